/*
 * Pay slip window: the shared slip window set to the pay kind, with no title and an untyped unit
 * box.
 */
#include "slips/ui/frmSalarySlip.h"

#include "reports/ui/reportwindowkeys.h"

frmSalarySlip::frmSalarySlip(QWidget *parent)
    : SlipWindow({.kind = slips::SlipKind::Pay,
                  .objectName = "frmSalarySlip",
                  .caption = QStringLiteral("Salary Slip"),
                  .periodLabel = QStringLiteral("Period"),
                  .title = QString(),
                  .unitTyped = false},
                 parent)
{
    // Only this slip window installs report keys, those of the salary slip, with no extra keys.
    reports::ui::installReportKeys(this, reports::ReportWindow::SalarySlip, {}, {});
}

void frmSalarySlip::BuildSalarySlips()
{
    buildSlips();
}
