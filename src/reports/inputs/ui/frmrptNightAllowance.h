#pragma once

#include "reports/inputs/ui/inputreportwindow.h"

// The current company's night-allowance entries of a range of days, one numbered row
// each.
class frmrptNightAllowance : public reports::inputs::ui::InputReportWindow
{
    Q_OBJECT

public:
    explicit frmrptNightAllowance(QWidget *parent = nullptr);
};
