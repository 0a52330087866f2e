#pragma once

#include "reports/salary/drilldown.h"
#include "reports/salary/ui/splitupframe.h"

#include "reports/employees/ui/splituptarget.h"

#include <vector>

// The drill-down sheet of the head-count summary ("Salary Split"): a figure's employees
// with their company mobile numbers, or with their pay split up over the period or by
// status. No menu item opens it; the summary's double-click hands the selection over
// through GetValues. A double-click on an employee row opens that employee.
class frmrptSalarySplitup : public reports::salary::ui::SplitupFrame,
                            public reports::employees::ui::SplitUpTarget
{
    Q_OBJECT

public:
    explicit frmrptSalarySplitup(QWidget *parent = nullptr);

    // Stores the selection, sets the period and the dates, shows the window and builds.
    void GetValues(const reports::employees::SplitUpHandOver &values) override;

    void SetupSheet(const QString &title, const QString &subtitle) override;
    void CmShow_Click() override;

    const reports::salary::DrillDownSelection &storedSelection() const { return m_selection; }
    // The builder that Show runs now.
    reports::salary::DrillDownBuild currentBuild() const;

private:
    void ShowSplitupForPeriod();
    void ShowSplitupByStatus();
    void ShowCugReport();
    void FbSalary_DblClick(int row, int col);

    reports::salary::DrillDownSelection m_selection;
    std::vector<reports::salary::PayHeadColumn> m_heads;
};
