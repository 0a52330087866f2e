#pragma once

#include <QWidget>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace employees::ui {
class EmployeeBox;
}
namespace platform {
class Sheet;
}
namespace reports::ui {
class DepartmentBox;
class UnitBox;
}

// The bank statement of a salary period for the current company, on the sheet
// FbookClient: every unit or one, one employee, one department or all but one, the
// voucher-paid staff kept out, included or alone, and the account numbers.
class frmrptBankStatement : public QWidget
{
    Q_OBJECT

public:
    explicit frmrptBankStatement(QWidget *parent = nullptr);

    void BuildBankStatement();
    void PrintBankStatement();
    void CmExport_Click();
    void CmClose_Click();

private:
    QLineEdit *TxPeriod = nullptr;
    QDateEdit *DtFrom = nullptr;
    QDateEdit *DtTo = nullptr;
    QLineEdit *TxUnit = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLineEdit *TxName = nullptr;
    QLineEdit *TxDeptCode = nullptr;
    QCheckBox *ChAvoid = nullptr;
    QRadioButton *OpAvoid = nullptr;
    QRadioButton *OpInclude = nullptr;
    QRadioButton *OpVoucherOnly = nullptr;
    QRadioButton *OpAcNo = nullptr;
    QRadioButton *OpWithoutAcno = nullptr;
    QPushButton *CmShow = nullptr;
    QPushButton *CmPrint = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;
    platform::Sheet *FbookClient = nullptr;

    reports::ui::UnitBox *m_unit = nullptr;
    employees::ui::EmployeeBox *m_employee = nullptr;
    reports::ui::DepartmentBox *m_department = nullptr;
};
