#pragma once

#include "reports/inputs/ui/inputreportwindow.h"

// The current company's deductions of a range of days, grouped by pay head with their
// sub-totals and a grand total.
class frmrptSalaryDeductions : public reports::inputs::ui::InputReportWindow
{
    Q_OBJECT

public:
    explicit frmrptSalaryDeductions(QWidget *parent = nullptr);
};
