/*
 * Shows the drill-down behind a figure of the head-count summary. GetValues stores the summary's
 * selection, sets the period and dates, shows the window and builds. currentBuild picks one of
 * three builders from whether a period is typed and from the selection's mode. SetupSheet and Show
 * both ask it, so the layout matches the builder that runs. A double-click on an employee row
 * opens that employee's form.
 */
#include "reports/salary/ui/frmrptSalarySplitup.h"

#include "reports/salary/splitupsheet.h"

#include "employees/ui/employeelistpieces.h"
#include "platform/ui/datebox.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/typedboxes.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QLineEdit>

using reports::salary::DrillDownBuild;

namespace {

// No tick lists and no employee box, but the Detailed Report box.
reports::salary::ui::FramePieces salarySplitupPieces()
{
    reports::salary::ui::FramePieces pieces;
    pieces.name = QStringLiteral("frmrptSalarySplitup");
    pieces.keys = reports::ReportWindow::SalarySplitup;
    pieces.tickLists = false;
    pieces.designations = reports::DesignationOrder::ByCode;
    pieces.employeeBox = false;
    pieces.employees = shell::Listed::Active;
    pieces.details = true;
    return pieces;
}

} // namespace

frmrptSalarySplitup::frmrptSalarySplitup(QWidget *parent)
    : SplitupFrame(salarySplitupPieces(), parent)
{
    connect(FbSalary, &platform::Sheet::dblClicked, this,
            [this](int row, int col) { FbSalary_DblClick(row, col); });
    Load();
}

void frmrptSalarySplitup::GetValues(const reports::employees::SplitUpHandOver &values)
{
    // Stored before the boxes are filled and Show runs, because currentBuild reads both the period
    // box and the stored mode.
    m_selection = values;
    TxPeriod->setText(values.period);
    DtFrom->setDate(values.from);
    DtTo->setDate(values.to);
    show();
    CmShow_Click();
}

DrillDownBuild frmrptSalarySplitup::currentBuild() const
{
    // The builder follows whether the period box has text and whether the mode is non-zero;
    // chooseDrillDownBuild decides how they map.
    return reports::salary::chooseDrillDownBuild(!TxPeriod->text().isEmpty(),
                                                 m_selection.mode != 0);
}

void frmrptSalarySplitup::SetupSheet(const QString &title, const QString &subtitle)
{
    const DrillDownBuild kind = currentBuild();
    // Heads are fetched only for the period build; the other builds leave m_heads as it was.
    if (kind == DrillDownBuild::ForPeriod) {
        try {
            m_heads = reports::salary::drillDownHeads(mdlTarvelo::Conn());
        } catch (const platform::DbError &e) {
            platform::inform(e.text());
            m_heads.clear();
        }
    }
    // ChDetails always exists here, since the pieces ask for the details box.
    reports::salary::setUpDrillDownSheet(FbSalary->worksheet(), kind, ChDetails->isChecked(),
                                         m_heads, title, subtitle);
}

void frmrptSalarySplitup::CmShow_Click()
{
    switch (currentBuild()) {
    case DrillDownBuild::ForPeriod:
        ShowSplitupForPeriod();
        break;
    case DrillDownBuild::ByStatus:
        ShowSplitupByStatus();
        break;
    case DrillDownBuild::Cug:
        ShowCugReport();
        break;
    }
}

void frmrptSalarySplitup::ShowSplitupForPeriod()
{
    if (!platform::periodInOrder(DtFrom, DtTo))
        return;
    const QDate from = DtFrom->date();
    const QDate to = DtTo->date();
    // The build's result is not used, so this window shows no completion message.
    build([&] {
        m_heads = reports::salary::drillDownHeads(mdlTarvelo::Conn());
        const auto report =
            reports::salary::loadSplitupForPeriod(mdlTarvelo::Conn(), m_selection, from, to);
        // The sheet is laid out only after the report has loaded, so a failed load leaves the
        // previous sheet in place.
        SetupSheet(QString(), QString());
        reports::salary::writeDrillDownSplitup(FbSalary->worksheet(), from, to, report);
        FbSalary->setTopRow(1);
    });
}

void frmrptSalarySplitup::ShowSplitupByStatus()
{
    // The dates only head the sheet: each must show a date, in either order.
    if (!platform::typedValuesHold(DtFrom) || !platform::typedValuesHold(DtTo))
        return;
    const QDate from = DtFrom->date();
    const QDate to = DtTo->date();
    build([&] {
        // Only the stored selection decides the rows; the dates are only written into the heading.
        const auto report = reports::salary::loadSplitupByStatus(mdlTarvelo::Conn(), m_selection);
        SetupSheet(QString(), QString());
        reports::salary::writeDrillDownSplitup(FbSalary->worksheet(), from, to, report);
        FbSalary->setTopRow(1);
    });
}

void frmrptSalarySplitup::ShowCugReport()
{
    build([&] {
        // This build reads no dates, so it checks none.
        const auto report = reports::salary::loadCugReport(mdlTarvelo::Conn(), m_selection);
        SetupSheet(QString(), QString());
        reports::salary::writeCugReport(FbSalary->worksheet(), m_selection, report);
        FbSalary->setTopRow(1);
    });
}

void frmrptSalarySplitup::FbSalary_DblClick(int row, int /*col*/)
{
    // Only employee rows carry a serial; the head row's "Emp SlNo" names nobody.
    if (row <= reports::salary::kFirstReportRow)
        return;
    // Column 2 holds the serial; a click on row 4 or above is ignored, so the first row that can
    // open an employee is row 5.
    const QString serial = FbSalary->worksheet().text(row, 2);
    // Rows with an empty column 2 open nothing.
    if (serial.isEmpty())
        return;
    employees::ui::openEmployeeForm(serial);
}
