#include "frmNightAllowanceList.h"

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
                       .deleteActs = true},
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

bool frmNightAllowanceList::takeFilters()
{
    if (!m_employee->take())
        return false;
    m_taken = Listed{fromDate(), m_employee->serial()};
    return true;
}

std::vector<QStringList> frmNightAllowanceList::rows()
{
    return inputs::nightAllowanceRows(platform::Db::shared(), mdlTarvelo::session().CompCode,
                                      m_taken.day, m_taken.employee);
}

void frmNightAllowanceList::listFilled(int)
{
    // A fill that failed left the rows before it on the sheet, and with them their day.
    m_listed = m_taken;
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
    if (!platform::typedValuesHold(this) || !takeFilters())
        return;
    const QString compCode = mdlTarvelo::session().CompCode;
    if (!shell::rights::allowed(shell::rights::Right::CancelNightAllowanceAfterRun)) {
        // Whether the salary is run already goes by the day of the entries listed, whatever
        // day the From box shows since: the entry cancelled is one of them. Before the first
        // fill nothing is listed, and the day shown is the one the fill below lists.
        const QDate day = m_listed ? m_listed->day : fromDate();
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
    writeRows();
}
