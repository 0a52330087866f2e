#include "frmNightAllowanceList.h"

#include "inputs/daylists.h"
#include "inputs/ui/entrywindow.h"
#include "masters/ui/recordbuttons.h"
#include "platform/db.h"
#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "shell/employeelookup.h"
#include "shell/rights.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmNightAllowanceList::frmNightAllowanceList(QWidget *parent)
    : DayListWindow({.objectName = QStringLiteral("frmNightAllowanceList"),
                     .caption = kCaption,
                     .markerType = QStringLiteral("NA"),
                     .sheetName = "FbNightAllowance",
                     .columns = {{QStringLiteral("Sl No"), 1500},
                                 {QStringLiteral("Date"), 2500},
                                 {QStringLiteral("Unit"), 2500},
                                 {QStringLiteral("Emp Code"), 2500},
                                 {QStringLiteral("Employee Name"), 15700},
                                 {QStringLiteral("Days"), 2500},
                                 {QStringLiteral("Allowance"), 0},
                                 {QStringLiteral("Sl No"), 0}},
                     .deleteActs = true},
                    parent)
{
    TxEmpCode = inputs::ui::typedBox(this, "TxEmpCode");
    TxName = inputs::ui::lockedBox(this, "TxName");
    TxName->setMinimumWidth(TxName->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    auto *label = new QLabel(QStringLiteral("Employee Code"), this);
    label->setBuddy(TxEmpCode);
    layOut({label, TxEmpCode, TxName});

    connect(deleteButton(), &QPushButton::clicked, this, &frmNightAllowanceList::CmDelete_Click);
    platform::onKey(TxEmpCode, Qt::Key_F1, [this] { lookUpEmployee(); });
    // Delete ends the filter; the code's text is left to the box's own editing.
    platform::onKey(TxEmpCode, Qt::Key_Delete, [this] {
        m_employee.clear();
        TxName->clear();
    });
    connect(TxEmpCode, &QLineEdit::textChanged, TxName, &QLineEdit::clear);
    masters::ui::onEnter(TxEmpCode, [this] {
        if (!TxName->text().isEmpty())
            FillList();
    });
    platform::selectAllOnFocus(TxEmpCode);

    FormLoad();
}

std::vector<QStringList> frmNightAllowanceList::rows()
{
    return inputs::nightAllowanceRows(platform::Db::shared(), mdlTarvelo::session().CompCode, day(),
                                      m_employee);
}

void frmNightAllowanceList::newEntry()
{
    startEntry(kEntryWindow, day());
}

void frmNightAllowanceList::openRow(int row)
{
    inputs::ui::openEntry(kEntryWindow, sheet()->text(row, kSerialColumn));
}

void frmNightAllowanceList::lookUpEmployee()
{
    shell::EmployeeLookup lookup;
    lookup.compCode = mdlTarvelo::session().CompCode;
    lookup.typed = TxEmpCode->text();
    lookup.extraFields = {QStringLiteral("emp_basic")};
    const std::optional<shell::LookupRow> row = frmListView::ShowForm(lookup.query(), this);
    if (!row)
        return;
    TxEmpCode->setText(row->value(1));
    TxName->setText(row->value(2));
    m_employee = row->value(7);
}

void frmNightAllowanceList::CmDelete_Click()
{
    const QString compCode = mdlTarvelo::session().CompCode;
    if (!shell::rights::allowed(shell::rights::Right::CancelNightAllowanceAfterRun)) {
        bool generated = false;
        if (!showingErrors([&] {
                generated = inputs::salaryGeneratedFrom(platform::Db::shared(), compCode, day());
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
            if (showingErrors(
                    [&] { inputs::cancelNightAllowance(platform::Db::shared(), serial); }))
                platform::inform(kCancelled);
        }
    }
    FillList();
}
