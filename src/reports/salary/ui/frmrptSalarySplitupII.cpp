/*
 * Shows gross and net pay per employee for one period, on the split-up frame, with designations
 * listed by name and no extra boxes. SetupSheet lays out the gross-net sheet. Show checks the
 * period and reads the selection. Inside build() it loads the rows and writes them, and shows
 * "Completed" when the build finished.
 */
#include "reports/salary/ui/frmrptSalarySplitupII.h"

#include "reports/salary/grossnet.h"

#include "platform/ui/datebox.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "shell/session.h"

namespace {

reports::salary::ui::FramePieces salarySplitupIIPieces()
{
    reports::salary::ui::FramePieces pieces;
    pieces.name = QStringLiteral("frmrptSalarySplitupII");
    pieces.keys = reports::ReportWindow::SalarySplitupII;
    // The designation list is ordered by name, unlike the other split-up windows.
    pieces.designations = reports::DesignationOrder::ByName;
    pieces.employees = shell::Listed::Active;
    return pieces;
}

} // namespace

frmrptSalarySplitupII::frmrptSalarySplitupII(QWidget *parent)
    : SplitupFrame(salarySplitupIIPieces(), parent)
{
    Load();
}

void frmrptSalarySplitupII::SetupSheet(const QString &title, const QString &subtitle)
{
    reports::salary::setUpGrossNetSheet(FbSalary->worksheet(), title, subtitle);
}

void frmrptSalarySplitupII::CmShow_Click()
{
    if (!platform::periodInOrder(DtFrom, DtTo))
        return;
    // The selection is read before the build, so the rows use the ticks in force when Show was
    // pressed.
    const reports::salary::SplitupSelection chosen = selection();
    const bool built = build([&] {
        const std::vector<reports::salary::GrossNetRow> rows =
            reports::salary::loadGrossNet(mdlTarvelo::Conn(), chosen);
        reports::salary::writeGrossNet(FbSalary->worksheet(), chosen.from, chosen.to, rows);
        FbSalary->setTopRow(1);
    });
    // No message after a refused or failed build.
    if (built)
        platform::msgBox(kGrossNetCompleted, platform::Icon::None);
}
