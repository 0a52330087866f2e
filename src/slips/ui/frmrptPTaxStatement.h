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
class UnitBox;
}

// The professional-tax statement of the current company for a range of dates, of every
// liable employee or of one unit or one employee, on the sheet FBPF.
class frmrptPTaxStatement : public QWidget
{
    Q_OBJECT

public:
    explicit frmrptPTaxStatement(QWidget *parent = nullptr);

    void BuildPTaxStatement();
    void CmExport_Click();
    void CmClose_Click();

private:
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
    // A build lets the window repaint after each row; Show and Export wait for its end.
    bool m_building = false;
};
