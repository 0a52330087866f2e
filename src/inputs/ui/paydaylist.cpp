/*
 * Serves the additions, deductions and bonus day lists from one window class. Each Kind names the
 * window and caption, the finalize marker, the rows to read and the entry window. The window reads
 * its rows by the From day and opens an entry by its serial.
 */
#include "paydaylist.h"

#include "inputs/ui/entrywindow.h"
#include "platform/db.h"
#include "platform/ui/sheet.h"
#include "shell/session.h"

namespace inputs::ui {

const std::vector<platform::ListColumn> &payDayColumns()
{
    // Built once, on the first call, and shared by reference by every pay-day list. Amount, the
    // fifth column, is the one the windows align right.
    static const std::vector<platform::ListColumn> columns = {
        {QStringLiteral("Sl No"), 3500},         {QStringLiteral("Emp Code"), 2500},
        {QStringLiteral("Employee Name"), 5500}, {QStringLiteral("Description"), 10500},
        {QStringLiteral("Amount"), 5500, platform::ListCells::Amount},
        {QStringLiteral("Sl No"), 0}};
    return columns;
}

// The bonus has no marker of its own: its day follows the additions'.
const PayDayListWindow::Kind PayDayListWindow::kAdditions{
    QStringLiteral("frmSalaryAdditionsList"), QStringLiteral("Salary Additions List"),
    QStringLiteral("ADD"), PayDayList::Additions, QStringLiteral("frmAdditions")};
const PayDayListWindow::Kind PayDayListWindow::kDeductions{
    QStringLiteral("frmSalaryDeductionsList"), QStringLiteral("Salary Deductions List"),
    QStringLiteral("DED"), PayDayList::Deductions, QStringLiteral("frmDeductions")};
const PayDayListWindow::Kind PayDayListWindow::kBonus{
    QStringLiteral("frmBonusFAList"), QStringLiteral("Bonus & Festival Allowance List"),
    QStringLiteral("ADD"), PayDayList::Bonus, QStringLiteral("frmBonusFA")};

// m_kind is held by reference, so the Kind passed must outlive the window, as the three static
// kinds do.
PayDayListWindow::PayDayListWindow(const Kind &kind, QWidget *parent)
    : EntryListWindow({.objectName = kind.objectName,
                       .caption = kind.caption,
                       .markerType = kind.markerType,
                       .sheetName = "FbookClient",
                       .columns = payDayColumns(),
                       .deleteName = "Command2",
                       .rightAligned = 5,
                       .headingOpens = true},
                      parent)
    , m_kind(kind)
{
    layOut({});
    FormLoad();
}

std::vector<QStringList> PayDayListWindow::rows(const Listing &listing)
{
    return payDayRows(platform::Db::shared(), m_kind.list, mdlTarvelo::session().CompCode,
                      listing.from);
}

void PayDayListWindow::newEntry()
{
    startEntry(m_kind.entryWindow, fromDate());
}

void PayDayListWindow::openRow(int row)
{
    // Column 1 holds the entry's own serial; the hidden sixth column holds the employee serial.
    openEntry(m_kind.entryWindow, sheet()->text(row, 1));
}

} // namespace inputs::ui
