#pragma once

#include "slips/ui/slipwindow.h"

// The pay slips of a salary period: the pay heads with allowance_visible 0, the company QN's
// relabelling, the employer's PF share under "Net Pay".
class frmSalarySlip : public slips::ui::SlipWindow
{
    Q_OBJECT

public:
    explicit frmSalarySlip(QWidget *parent = nullptr);

    void BuildSalarySlips();
};
