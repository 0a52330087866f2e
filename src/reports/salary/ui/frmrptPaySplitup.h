#pragma once

#include "reports/salary/payheadplacement.h"
#include "reports/salary/ui/splitupframe.h"

#include <vector>

// The pay split-up of one period ("Pay Split UP"), on the split-up frame: the employees of
// the period by their snapshot, one column per pay-slip head, the net and optionally the
// days without pay. The employee box has no effect on the report.
class frmrptPaySplitup : public reports::salary::ui::SplitupFrame
{
    Q_OBJECT

public:
    explicit frmrptPaySplitup(QWidget *parent = nullptr);

    void SetupSheet(const QString &title, const QString &subtitle) override;
    void CmShow_Click() override;

private:
    std::vector<reports::salary::PayHeadColumn> m_heads;
};
