/*
 * PF contribution window: lays out the PF sheet with the session's company and unit. Show checks
 * the boxes and the period, builds a PfRequest from the company, the dates, the chosen employee
 * and unit, loads the statement and writes it, then scrolls towards its totals. Export saves the
 * sheet.
 */
#include "slips/ui/frmrptPFContribution.h"

#include "slips/pfsheet.h"
#include "slips/pfstatement.h"

#include "platform/ui/datebox.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "reports/ui/selectionboxes.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"

#include <QLineEdit>

frmrptPFContribution::frmrptPFContribution(QWidget *parent)
    : StatementWindow("frmrptPFContribution", QStringLiteral("PF Contribution Statement"),
                      true, parent)
{
    FBPF = addButtons(false, "FBPF");
    layOut(QStringLiteral("Emp Code"), 2);
    resize(1180, 600);
    wire(
        reports::ReportWindow::PFContribution, [this] { BuildPFStatement(); },
        [this] { CmExport_Click(); });

    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    slips::layOutPfSheet(FBPF->worksheet(), s.CompName, s.UnitName);
}

void frmrptPFContribution::BuildPFStatement()
{
    if (!takeBoxes())
        return;
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    platform::Worksheet &sheet = FBPF->worksheet();
    // Unlike the bank statement, the heading names the session's unit, not the unit chosen in the
    // box.
    slips::writePfHeading(sheet, s.CompName, s.UnitName);
    FBPF->setTopRow(slips::kPfFirstMemberRow);
    if (TxPeriod->text().isEmpty()) {
        platform::refuse(kSelectSalaryPeriod);
        TxPeriod->setFocus();
        return;
    }

    slips::PfRequest request;
    request.compCode = s.CompCode;
    request.from = DtFrom->date();
    request.to = DtTo->date();
    request.employeeSerial = m_employee->serial();
    request.unitCode = m_unit->code();
    slips::PfStatement statement;
    // A failed load ends the build with the sheet's rows as they were.
    if (!platform::showingErrors(
            [&] { statement = slips::loadPfStatement(mdlTarvelo::Conn(), request); }))
        return;
    // With no PF wage heads nothing is written.
    if (statement.noWageHeads) {
        platform::inform(kNoPfWageHeads);
        return;
    }
    const int totalsRow = slips::writePfStatement(sheet, statement, request.to);
    // The view follows the newest rows: the totals row stands ten rows under the top.
    if (totalsRow > 10)
        FBPF->setTopRow(totalsRow - 10);
}

void frmrptPFContribution::CmExport_Click()
{
    platform::exportQuietly(
        *FBPF, platform::captionFileName(windowTitle(), mdlTarvelo::session().UnitCode));
}
