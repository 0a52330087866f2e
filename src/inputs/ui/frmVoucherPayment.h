#pragma once

#include "inputs/ui/payentrywindow.h"

// Voucher payments: additions of the voucher heads ("Voucher Payment"), numbered in the
// one series of the additions of the company and unit. The voucher-payment day list opens
// it through SetForm; a stored payment is changed in the addition entry.
class frmVoucherPayment : public inputs::ui::PayEntryWindow
{
    Q_OBJECT

public:
    explicit frmVoucherPayment(QWidget *parent = nullptr);
};
