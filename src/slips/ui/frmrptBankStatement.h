#pragma once

#include "slips/ui/statementwindow.h"

class QCheckBox;
class QRadioButton;

namespace platform {
class Sheet;
}
namespace reports::ui {
class DepartmentBox;
}

// The bank statement of a salary period for the current company, on the sheet
// FbookClient: every unit or one, one employee, one department or all but one, the
// voucher-paid staff kept out, included or alone, and the account numbers.
class frmrptBankStatement : public slips::ui::StatementWindow
{
    Q_OBJECT

public:
    explicit frmrptBankStatement(QWidget *parent = nullptr);

    void BuildBankStatement();
    void PrintBankStatement();
    void CmExport_Click();

private:
    QLineEdit *TxDeptCode = nullptr;
    QCheckBox *ChAvoid = nullptr;
    QRadioButton *OpAvoid = nullptr;
    QRadioButton *OpInclude = nullptr;
    QRadioButton *OpVoucherOnly = nullptr;
    QRadioButton *OpAcNo = nullptr;
    QRadioButton *OpWithoutAcno = nullptr;
    platform::Sheet *FbookClient = nullptr;

    reports::ui::DepartmentBox *m_department = nullptr;
};
