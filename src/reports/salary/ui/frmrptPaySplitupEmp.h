#pragma once

#include "reports/salary/payheadplacement.h"
#include "reports/salary/ui/splitupframe.h"

#include <vector>

// The pay split-up of one employee over the salary periods between two periods ("Pay
// Split Up - Employee"), on the split-up frame with a second period box and no tick lists.
// The employee lookup offers the disabled employees too, of the units the user may enter;
// Show takes the employee the box names (shell::ui::LookupBox::take), and an empty box is
// refused.
class frmrptPaySplitupEmp : public reports::salary::ui::SplitupFrame
{
    Q_OBJECT

public:
    explicit frmrptPaySplitupEmp(QWidget *parent = nullptr);

    inline static const QString kSelectEmployee = QStringLiteral("Please Select Employee");
    inline static const QString kPeriodsReversed =
        QStringLiteral("From Period Cannot be Greater than To Period");

    void SetupSheet(const QString &title, const QString &subtitle) override;
    void CmShow_Click() override;

private:
    // False, with its message shown and the focus moved, when Show cannot run.
    bool checkChoice();

    std::vector<reports::salary::PayHeadColumn> m_heads;
    QStringList m_units; // the units the user may enter
};
