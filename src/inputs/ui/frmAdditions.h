#pragma once

#include "inputs/ui/payentrywindow.h"

// Salary additions ("Salary Additions"): one amount of an addition head for one employee on
// one day. No menu opens it: the additions day list calls SetForm, and the additions and
// voucher-payment lists hand a stored entry over by name, so a voucher payment is changed
// here too. An edit keeps the day and the head of the entry.
class frmAdditions : public inputs::ui::PayEntryWindow
{
    Q_OBJECT

public:
    explicit frmAdditions(QWidget *parent = nullptr);
};
