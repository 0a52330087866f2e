/*
 * Builds the professional-tax statement window on the shared statement frame and fills its sheet
 * when Show is pressed. The constructor asks for the buttons and the sheet first, then the page
 * layout, then wires Show, Export and the report keys, and finally lays out the empty sheet with
 * the signed-in company and unit names. A build takes the boxes, loads the employees for the scope
 * they give, and writes them row by row while scrolling so that the newest rows stay in view.
 */
#include "slips/ui/frmrptPTaxStatement.h"

#include "slips/ptaxstatement.h"

#include "platform/ui/prompts.h"
#include "platform/ui/runguard.h"
#include "platform/ui/sheet.h"
#include "platform/ui/sheetexport.h"
#include "reports/ui/selectionboxes.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"

#include <QCoreApplication>
#include <QLineEdit>


frmrptPTaxStatement::frmrptPTaxStatement(QWidget *parent)
    : StatementWindow("frmrptPTaxStatement", QStringLiteral("Professional Tax Statement"), false,
                      parent)
{
    // There is no Print button, and the sheet has to exist before layOut places it.
    FBPF = addButtons(false, "FBPF");
    layOut(QStringLiteral("Emp Code"), 1);
    resize(1000, 600);
    wire(
        reports::ReportWindow::PTaxStatement, [this] { BuildPTaxStatement(); },
        [this] { CmExport_Click(); });

    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    slips::layOutPTaxSheet(FBPF->worksheet(), s.CompName, s.UnitName);
}

void frmrptPTaxStatement::BuildPTaxStatement()
{
    if (platform::Hourglass::showing() || !takeBoxes())
        return;
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    // The scope is read only after takeBoxes, so it reflects what the unit and employee boxes
    // accepted.
    const slips::PTaxRequest request = scope();
    platform::Worksheet &sheet = FBPF->worksheet();
    FBPF->setTopRow(slips::kPTaxFirstRow);
    std::vector<slips::PTaxEmployee> employees;
    try {
        employees = slips::loadPTaxStatement(mdlTarvelo::Conn(), request);
    } catch (const platform::DbError &e) {
        // The rows of an earlier statement would pass for this one's.
        slips::writePTaxStatement(sheet, {}, s.CompName, s.UnitName, request.from);
        platform::inform(e.text());
        return;
    }
    // The build lets the window repaint after each row; Show and Export do nothing till its end.
    const platform::RunGuard building(this);
    const int totalsRow = slips::writePTaxStatement(
        sheet, employees, s.CompName, s.UnitName, request.from, [this](int r) {
            // Keeps the row just written ten rows below the top. Writing row 25 puts row 15 at the
            // top; rows up to 10 leave the scroll alone.
            if (r > 10)
                FBPF->setTopRow(r - 10);
            QCoreApplication::processEvents();
        });
    // The build ends the same way with the totals row in view: totals on row 40 show the sheet
    // from row 30.
    if (totalsRow > 10)
        FBPF->setTopRow(totalsRow - 10);
}

void frmrptPTaxStatement::CmExport_Click()
{
    // Does nothing while the build goes, which is work under way.
    platform::exportQuietly(
        *FBPF, platform::captionFileName(windowTitle(), mdlTarvelo::session().UnitCode));
}
