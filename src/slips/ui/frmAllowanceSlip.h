#pragma once

#include "slips/ui/slipwindow.h"

// The remuneration slips of a salary period: the pay heads with allowance_visible 1, each
// employee's block straight after the last one's reference line. The unit box takes typing; a
// unit typed by hand carries no code, so with one employee chosen it finds no slip.
class frmAllowanceSlip : public slips::ui::SlipWindow
{
    Q_OBJECT

public:
    explicit frmAllowanceSlip(QWidget *parent = nullptr);

    void BuildRemunerationSlips();
};
