#pragma once

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace employees::ui {
class EmployeeBox;
}
namespace platform {
class Sheet;
}
namespace reports::ui {
class PeriodBox;
class UnitBox;
}

// The PF contribution statement of the current company for a salary period, of every
// member or of one unit or one employee, on the sheet FBPF.
class frmrptPFContribution : public QWidget
{
    Q_OBJECT

public:
    explicit frmrptPFContribution(QWidget *parent = nullptr);

    void BuildPFStatement();
    void CmExport_Click();
    void CmClose_Click();

private:
    QLineEdit *TxPeriod = nullptr;
    QDateEdit *DtFrom = nullptr;
    QDateEdit *DtTo = nullptr;
    QLineEdit *TxUnit = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLineEdit *TxName = nullptr;
    QPushButton *CmShow = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;
    platform::Sheet *FBPF = nullptr;

    reports::ui::UnitBox *m_unit = nullptr;
    employees::ui::EmployeeBox *m_employee = nullptr;
};

inline const QString kSelectSalaryPeriod =
    QStringLiteral("Please Select the Salary Period Correctly.   ");
inline const QString kNoPfWageHeads =
    QStringLiteral("No PF Wage Heads Are Defined for This Company.   ");
