/*
 * Shows the pay split-up for one period, on the shared split-up frame, with the tick lists, the
 * active employees, designations ordered by code and a Loss Of Pay box. SetupSheet fetches the pay
 * heads and lays the sheet out from them. Show checks the period and reads the selection and the
 * box. Inside build() it fetches the heads again, loads the report and writes it. It then shows
 * the completion message.
 */
#include "reports/salary/ui/frmrptPaySplitup.h"

#include "reports/salary/paysplitup.h"

#include "platform/ui/datebox.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "shell/session.h"

#include <QCheckBox>

namespace {

// Keeps the frame's default tick lists and employee box, and adds the Loss Of Pay box.
reports::salary::ui::FramePieces paySplitupPieces()
{
    reports::salary::ui::FramePieces pieces;
    pieces.name = QStringLiteral("frmrptPaySplitup");
    pieces.keys = reports::ReportWindow::PaySplitup;
    pieces.designations = reports::DesignationOrder::ByCode;
    pieces.employees = shell::Listed::Active;
    pieces.lossOfPay = true;
    return pieces;
}

} // namespace

frmrptPaySplitup::frmrptPaySplitup(QWidget *parent)
    : SplitupFrame(paySplitupPieces(), parent)
{
    Load();
}

void frmrptPaySplitup::SetupSheet(const QString &title, const QString &subtitle)
{
    try {
        // A database error is shown and the heads are emptied, so the sheet is still laid out,
        // with no head columns, and the error does not escape from Load().
        m_heads = reports::salary::paySplitupHeads(mdlTarvelo::Conn());
    } catch (const platform::DbError &e) {
        platform::inform(e.text());
        m_heads.clear();
    }
    reports::salary::setUpPaySplitupSheet(FbSalary->worksheet(), m_heads, title, subtitle,
                                          ChLop->isChecked());
}

void frmrptPaySplitup::CmShow_Click()
{
    if (!platform::periodInOrder(DtFrom, DtTo))
        return;
    // The selection and the box are read before the build starts, so the report uses the values in
    // force when Show was pressed.
    const reports::salary::SplitupSelection chosen = selection();
    const bool lossOfPay = ChLop->isChecked();
    const bool built = build([&] {
        // The heads are fetched again inside the build, so the columns written match the data just
        // loaded; an error here ends the build through build()'s error display.
        m_heads = reports::salary::paySplitupHeads(mdlTarvelo::Conn());
        const reports::salary::PaySplitup report =
            reports::salary::loadPaySplitup(mdlTarvelo::Conn(), chosen, lossOfPay);
        const QString last = reports::salary::writePaySplitup(FbSalary->worksheet(), m_heads,
                                                              chosen.from, chosen.to, report);
        FbSalary->setTopRow(1);
        // A non-empty string from the writer becomes the window caption.
        if (!last.isEmpty())
            setWindowTitle(last);
    });
    // The message appears only when the build ran to its end; a refused or failed build shows
    // none.
    if (built)
        platform::msgBox(reports::salary::ui::kPaySplitupCompleted, platform::Icon::None);
}
