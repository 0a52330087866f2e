/*
 * Lists overtime entries between the From and To days, for every employee or for one, and adds an
 * empty row and a total row of hours below them. rows builds the two extra rows from the summed
 * hours. listFilled then bolds and colours the total row and scrolls so it stays in view. A new
 * entry is started by calling the entry window's own New action. A listed row opens its entry by
 * the serial in the hidden last column.
 */
#include "frmOvertimeList.h"

#include "employees/employeestore.h"
#include "inputs/overtimelist.h"
#include "inputs/ui/employeefilter.h"
#include "inputs/ui/entrywindow.h"
#include "masters/ui/recordbuttons.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/periodcheck.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"

#include <QLabel>
#include <QMetaObject>

namespace {

// Maroon text marks the total row.
constexpr platform::Rgb kTotalColour{128, 0, 0};
// The 1-based column that gets the word Total, which is the Unit column.
constexpr int kTotalLabelColumn = 3;

} // namespace

frmOvertimeList::frmOvertimeList(QWidget *parent)
    : EntryListWindow({.objectName = QStringLiteral("frmOvertimeList"),
                       .caption = kCaption,
                       .markerType = QString(),
                       .sheetName = "FbOverTime",
                       .columns = {{QStringLiteral("Sl No"), 1500},
                                   {QStringLiteral("Date"), 2500},
                                   {QStringLiteral("Unit"), 2500},
                                   {QStringLiteral("Emp Code"), 2500},
                                   {QStringLiteral("Employee Name"), 7500},
                                   {QStringLiteral("Time From"), 4250},
                                   {QStringLiteral("Time To"), 4250},
                                   {QStringLiteral("Hours"), 2500, platform::ListCells::Number},
                                   {QStringLiteral("Sl No"), 0}},
                       .deleteName = "Command2",
                       .rightAligned = kHoursColumn,
                       .relistAfterSaves = {inputs::kOvertimeTable, employees::kEmployeeTable}},
                      parent)
{
    DtTo = platform::namedDateBox(this, QStringLiteral("DtTo"), QStringLiteral("dd-MM-yyyy"));
    auto *to = new QLabel(QStringLiteral("To"), this);
    to->setBuddy(DtTo);
    const inputs::ui::EmployeeFilter filter =
        inputs::ui::employeeFilter(this, [this] { FillList(); });
    m_employee = filter.box;
    layOut(QList<QWidget *>{to, DtTo} + filter.widgets);

    // Enter in From moves on to To.
    platform::onEnter(fromBox(), [this] { DtTo->setFocus(); });

    FormLoad();
}

bool frmOvertimeList::takeFilters(Listing &listing)
{
    // If either check fails, the listing stops before any of its fields are set.
    if (!platform::periodInOrder(fromBox(), DtTo) || !m_employee->take())
        return false;
    listing.to = DtTo->date();
    listing.employee = m_employee->serial();
    return true;
}

QString frmOvertimeList::employeeFilter() const
{
    return m_employee->serial();
}

std::vector<QStringList> frmOvertimeList::rows(const Listing &listing)
{
    inputs::OvertimeList list =
        inputs::overtimeListRows(platform::Db::shared(), mdlTarvelo::session().CompCode,
                                 listing.from, listing.to, listing.employee);
    // One empty row, then the total.
    list.rows.push_back({});
    // Eight empty cells, one for each visible column. A 1-based column maps to index minus one, so
    // Total lands at index 2 and the hours at index 7. The hidden serial cell is left out.
    QStringList total(kHoursColumn);
    total[kTotalLabelColumn - 1] = QStringLiteral("Total");
    total[kHoursColumn - 1] = platform::numberText(list.totalHours);
    list.rows.push_back(total);
    return std::move(list.rows);
}

void frmOvertimeList::listFilled(int listed)
{
    const int totalRow = listed + 1;
    platform::Worksheet &ws = sheet()->worksheet();
    const platform::CellRange row{totalRow, 1, totalRow, kHoursColumn};
    ws.setBold(row, true);
    ws.setTextColor(row, kTotalColour);
    // When there are more rows than fit, the top row moves down: a total on row 40 puts row 25 at
    // the top. showRow then makes sure the total row itself is visible.
    sheet()->setTopRow(totalRow > kRowsInView ? totalRow - kRowsInView : 1);
    sheet()->showRow(totalRow);
}

void frmOvertimeList::newEntry()
{
    // The slot CmNew_Click is called by name, at once and on this thread, and only when a window
    // of that name was shown. If the slot is renamed, the call does nothing. No From day is handed
    // over, unlike the day lists.
    if (QWidget *window = platform::Windows::showByName(kEntryWindow))
        QMetaObject::invokeMethod(window, "CmNew_Click", Qt::DirectConnection);
}

void frmOvertimeList::openRow(int row)
{
    inputs::ui::openEntry(kEntryWindow, sheet()->text(row, kSerialColumn));
}
