#pragma once

#include "inputs/ui/payentrywindow.h"

// Bonus and festival allowance ("Bonus + Festival Allowance"): one amount of either head
// for one employee. A new entry always falls on the first working day after the last
// finalized additions day of the unit, whatever day the bonus list hands over; the row
// carries the employee's unit. No menu opens it: the bonus day list does.
class frmBonusFA : public inputs::ui::PayEntryWindow
{
    Q_OBJECT

public:
    explicit frmBonusFA(QWidget *parent = nullptr);

    inline static const QString kTypeMissing = QStringLiteral("Please Select the Type.   ");
    inline static const QString kAmountMissing = QStringLiteral("Please Enter the Amount.   ");

protected:
    QDate newEntryDay(const QDate &shown) const override;
};
