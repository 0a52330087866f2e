/*
 * Remuneration slip window: the shared slip window set to the remuneration kind, with a title and
 * a unit box that takes typing.
 */
#include "slips/ui/frmAllowanceSlip.h"

frmAllowanceSlip::frmAllowanceSlip(QWidget *parent)
    : SlipWindow({.kind = slips::SlipKind::Remuneration,
                  .objectName = "frmAllowanceSlip",
                  .caption = QStringLiteral("Remuneration Slip"),
                  .periodLabel = QStringLiteral(" Period"),
                  .title = QStringLiteral("Remuneration Slip"),
                  .unitTyped = true},
                 parent)
{
}

// All of the work happens in the shared buildSlips.
void frmAllowanceSlip::BuildRemunerationSlips()
{
    buildSlips();
}
