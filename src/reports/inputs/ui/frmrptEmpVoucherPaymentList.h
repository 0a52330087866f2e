#pragma once

#include "reports/inputs/ui/inputreportwindow.h"

// The current company's entries of the heads shown on voucher lists over a range of
// days, grouped by pay head in priority order; narrowed also by the employee's unit.
class frmrptEmpVoucherPaymentList : public reports::inputs::ui::InputReportWindow
{
    Q_OBJECT

public:
    explicit frmrptEmpVoucherPaymentList(QWidget *parent = nullptr);
};
