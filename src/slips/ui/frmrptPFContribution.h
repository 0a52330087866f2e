#pragma once

#include "slips/ui/statementwindow.h"

namespace platform {
class Sheet;
}

// The PF contribution statement of the current company for a salary period, of every
// member or of one unit or one employee, on the sheet FBPF.
class frmrptPFContribution : public slips::ui::StatementWindow
{
    Q_OBJECT

public:
    explicit frmrptPFContribution(QWidget *parent = nullptr);

    void BuildPFStatement();
    void CmExport_Click();

private:
    platform::Sheet *FBPF = nullptr;
};

inline const QString kSelectSalaryPeriod =
    QStringLiteral("Please Select the Salary Period Correctly.   ");
inline const QString kNoPfWageHeads =
    QStringLiteral("No PF Wage Heads Are Defined for This Company.   ");
