#pragma once

#include "slips/ui/statementwindow.h"

namespace platform {
class Sheet;
}

// The professional-tax statement of the current company for a range of dates, of every
// liable employee or of one unit or one employee, on the sheet FBPF.
class frmrptPTaxStatement : public slips::ui::StatementWindow
{
    Q_OBJECT

public:
    explicit frmrptPTaxStatement(QWidget *parent = nullptr);

    void BuildPTaxStatement();
    void CmExport_Click();

private:
    platform::Sheet *FBPF = nullptr;
};
