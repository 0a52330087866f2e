#include "frmNightAllowanceList.h"

#include "employees/employeestore.h"
#include "inputs/daylists.h"
#include "inputs/ui/employeefilter.h"
#include "inputs/ui/entrywindow.h"
#include "platform/db.h"
#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/typedboxes.h"
#include "shell/rights.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"

#include <QPushButton>

frmNightAllowanceList::frmNightAllowanceList(QWidget *parent)
    : EntryListWindow({.objectName = QStringLiteral("frmNightAllowanceList"),
                       .caption = kCaption,
                       .markerType = QStringLiteral("NA"),
                       .sheetName = "FbNightAllowance",
                       .columns = {{QStringLiteral("Sl No"), 1500},
                                   {QStringLiteral("Date"), 2500},
                                   {QStringLiteral("Unit"), 2500},
                                   {QStringLiteral("Emp Code"), 2500},
                                   {QStringLiteral("Employee Name"), 15700},
                                   {QStringLiteral("Days"), 2500, platform::ListCells::Number},
                                   {QStringLiteral("Allowance"), 0},
                                   {QStringLiteral("Sl No"), 0}},
                       .deleteActs = true,
                       .relistAfterSaves = {inputs::kNightAllowanceTable,
                                            employees::kEmployeeTable}},
                      parent)
{
    const inputs::ui::EmployeeFilter filter =
        inputs::ui::employeeFilter(this, [this] { FillList(); });
    m_employee = filter.box;
    layOut(filter.widgets);

    connect(deleteButton(), &QPushButton::clicked, this, &frmNightAllowanceList::CmDelete_Click);

    FormLoad();
}

QString frmNightAllowanceList::employeeFilter() const
{
    return m_employee->serial();
}

bool frmNightAllowanceList::takeFilters(Listing &listing)
{
    if (!m_employee->take())
        return false;
    listing.employee = m_employee->serial();
    return true;
}

std::vector<QStringList> frmNightAllowanceList::rows(const Listing &listing)
{
    return inputs::nightAllowanceRows(platform::Db::shared(), mdlTarvelo::session().CompCode,
                                      listing.from, listing.employee);
}

void frmNightAllowanceList::newEntry()
{
    startEntry(kEntryWindow, fromDate());
}

void frmNightAllowanceList::openRow(int row)
{
    inputs::ui::openEntry(kEntryWindow, sheet()->text(row, kSerialColumn));
}

void frmNightAllowanceList::CmDelete_Click()
{
    // The list is filled again afterwards from what the boxes show, so they are read first:
    // a text they cannot take refuses the Delete before anything is cancelled, rather than
    // leave a cancelled entry listed.
    const std::optional<Listing> listing = takeListing();
    if (!listing)
        return;
    const QString compCode = mdlTarvelo::session().CompCode;
    if (!shell::rights::allowed(shell::rights::Right::CancelNightAllowanceAfterRun)) {
        // Whether the salary is run already goes by the day of the entries listed, whatever
        // day the From box shows since: the entry cancelled is one of them. Before the first
        // fill nothing is listed, and the day shown is the one the fill below lists.
        const QDate day = listed() ? listed()->from : fromDate();
        bool generated = false;
        if (!platform::showingErrors([&] {
                generated = inputs::salaryGeneratedFrom(platform::Db::shared(), compCode, day);
            }))
            return;
        if (generated) {
            platform::inform(kSalaryGenerated);
            return;
        }
    }
    {
        platform::Hourglass busy;
        if (const int row = currentEntryRow(); row > 0 && platform::confirm(kConfirmCancel)) {
            const QString serial = sheet()->text(row, kSerialColumn);
            if (platform::showingErrors(
                    [&] { inputs::cancelNightAllowance(platform::Db::shared(), serial); }))
                platform::inform(kCancelled);
        }
    }
    writeRows(*listing);
}
