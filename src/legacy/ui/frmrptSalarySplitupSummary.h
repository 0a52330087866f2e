#pragma once

#include "reports/salary/payheadplacement.h"
#include "reports/salary/ui/splitupframe.h"

#include <vector>

class QCheckBox;

// The pay split-up summary over a date range ("Salary Split"), on the split-up frame: the
// employees with salary lines of exactly From to To, chosen by the unit, company,
// department, designation and type lists on their present employee row and listed by
// unit, with the sums of their lines inside the range, one column per pay-slip head and
// the net. The products list, the joining-date and status boxes of the "Options" page and
// the employee and period boxes have no effect on the report (the period box only sets
// the dates). No menu opens it; it writes nothing to the database.
class frmrptSalarySplitupSummary : public reports::salary::ui::SplitupFrame
{
    Q_OBJECT

public:
    explicit frmrptSalarySplitupSummary(QWidget *parent = nullptr);

    void SetupSheet(const QString &title, const QString &subtitle) override;
    void CmShow_Click() override;

private:
    void makeOptions();

    std::vector<reports::salary::PayHeadColumn> m_heads;
    QCheckBox *ChFrom = nullptr;
    QCheckBox *ChTo = nullptr;
    QCheckBox *ChActive = nullptr;
    QCheckBox *ChInactive = nullptr;
    platform::DateBox *DTPicker1 = nullptr;
    platform::DateBox *DTPicker2 = nullptr;
};
