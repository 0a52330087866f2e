/*
 * Shows the pay split-up of one employee from the first period's From date to the second period's
 * To date. The constructor gathers the units the user may enter and limits the employee lookup to
 * them. It also makes the employee box refuse an empty entry. Show checks both periods, then works
 * inside build(): it clears the old rows, lays out the sheet, takes the employee and writes the
 * period line. It then loads the employee's periods within those units and writes them.
 */
#include "reports/salary/ui/frmrptPaySplitupEmp.h"

#include "reports/salary/employeesplitup.h"
#include "reports/salary/splitupsheet.h"
#include "reports/ticklists.h"

#include "platform/ui/datebox.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "shell/session.h"

#include <QLineEdit>

namespace {

// No tick lists, the in-service employees in the lookup, and a second period row.
reports::salary::ui::FramePieces paySplitupEmpPieces()
{
    reports::salary::ui::FramePieces pieces;
    pieces.name = QStringLiteral("frmrptPaySplitupEmp");
    pieces.keys = reports::ReportWindow::PaySplitupEmp;
    pieces.tickLists = false;
    pieces.designations = reports::DesignationOrder::ByCode;
    pieces.employees = shell::Listed::InService;
    pieces.secondPeriod = true;
    return pieces;
}

} // namespace

frmrptPaySplitupEmp::frmrptPaySplitupEmp(QWidget *parent)
    : SplitupFrame(paySplitupEmpPieces(), parent)
{
    // An error while reading the units is shown, and construction goes on with whatever units were
    // gathered.
    platform::showingErrors([this] {
        for (const shell::CodeName &unit :
             reports::unitTicks(mdlTarvelo::Conn(), mdlTarvelo::session().UserId))
            m_units << unit.code;
    });
    // Only employees posted in the gathered units are offered.
    restrictEmployeesToUnits(m_units);
    employeeBox()->require(kSelectEmployee);
    Load();
}

void frmrptPaySplitupEmp::SetupSheet(const QString &title, const QString &subtitle)
{
    try {
        m_heads = reports::salary::employeeSplitupHeads(mdlTarvelo::Conn());
    } catch (const platform::DbError &e) {
        platform::inform(e.text());
        m_heads.clear();
    }
    reports::salary::setUpEmployeeSplitupSheet(FbSalary->worksheet(), m_heads, title,
                                               subtitle);
}

bool frmrptPaySplitupEmp::checkChoice()
{
    if (!employeeBox()->take())
        return false;
    // Compares the two From dates, so the first period may not start after the second; the focus
    // goes back to the first period box.
    if (DtFrom->date() > DtFrom2->date()) {
        platform::inform(kPeriodsReversed);
        TxPeriod->setFocus();
        return false;
    }
    return true;
}

void frmrptPaySplitupEmp::CmShow_Click()
{
    if (!platform::periodInOrder(DtFrom, DtTo) || !platform::periodInOrder(DtFrom2, DtTo2))
        return;
    bool checked = false;
    const bool built = build([&] {
        platform::Worksheet &sheet = FbSalary->worksheet();
        // Clearing comes first, so a shorter report leaves nothing of a longer one.
        reports::salary::clearReportRows(sheet);
        SetupSheet(QString(), QString());
        // The heading names the employee as the box shows him once taken.
        const bool chosen = checkChoice();
        // The period line is written even when the choice is refused; it runs from the first From
        // date to the second To date.
        sheet.setText(2, 1, reports::salary::employeeSplitupLine(
                                TxEmpCode->text(), TxName->text(), DtFrom->date(),
                                DtTo2->date()));
        // Returning here still counts as a finished build, so `checked` stays false to keep back
        // the completion message.
        if (!chosen)
            return;
        checked = true;
        reports::salary::EmployeeSplitupRequest request;
        request.serial = employeeSerial();
        request.compCode = mdlTarvelo::session().CompCode;
        request.from = DtFrom->date();
        // The request spans DtFrom to DtTo2, the whole range between the two periods.
        request.to = DtTo2->date();
        // The units gathered in the constructor, also passed to the load.
        request.permittedUnits = m_units;
        const std::vector<reports::salary::EmployeePeriod> periods =
            reports::salary::loadEmployeeSplitup(mdlTarvelo::Conn(), request);
        reports::salary::writeEmployeeSplitup(sheet, m_heads, periods);
        FbSalary->setTopRow(1);
    });
    if (built && checked)
        platform::msgBox(reports::salary::ui::kPaySplitupCompleted, platform::Icon::None);
}
