#pragma once

#include "reports/inputs/payentryreport.h"
#include "reports/inputs/ui/inputreportwindow.h"

// The current company's additions of a range of days in serial order, a group for each
// run of one pay head. A double-click hands the first cell of any row to the addition
// entry, so a detail row opens its addition and a title or total row an empty entry.
class frmrptSalaryAdditions : public reports::inputs::ui::InputReportWindow
{
    Q_OBJECT

public:
    explicit frmrptSalaryAdditions(QWidget *parent = nullptr);

protected:
    // The window's two configurations: the pay-slip heads chosen among the addition heads,
    // or every head chosen among the voucher heads.
    frmrptSalaryAdditions(const QString &objectName, reports::ReportWindow keys,
                          const PayHead &payHead, reports::inputs::AdditionHeads heads,
                          QWidget *parent);
};

// The additions report over every pay head, voucher payments included, chosen among the
// voucher heads ("Pay Type"). No menu opens it; it is shown by name.
class frmrptVoucherPayment : public frmrptSalaryAdditions
{
    Q_OBJECT

public:
    explicit frmrptVoucherPayment(QWidget *parent = nullptr);
};
