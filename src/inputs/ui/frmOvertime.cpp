/*
 * Drives the overtime entry: an overtime day, two clock times, the hours worked and the ceiling of
 * hours for the employee's department. A change of the day sets both times back to its midnight,
 * and a change of either time rewrites the hours text. LoadRecord therefore sets the day first,
 * then the times, and then the stored hours. Choosing an employee fills the ceiling through the
 * lookup's extra fill step. A save gathers the boxes into one entry and hands it to the store,
 * then turns the store's answer into a report or a refusal at the box to correct.
 */
#include "frmOvertime.h"

#include "inputs/daylists.h"
#include "inputs/entryemployee.h"
#include "masters/overtimesettings.h"
#include "masters/ui/recordbuttons.h"
#include "platform/format.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/prompts.h"
#include "platform/ui/timebox.h"
#include "shell/session.h"
#include "shell/ui/employeecodebox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using inputs::OvertimeProblem;

frmOvertime::frmOvertime(QWidget *parent)
    : EntryWindow(QStringLiteral("frmOvertime"), kCaption, parent)
    , m_store(platform::Db::shared(), mdlTarvelo::session())
{
    DtOt = platform::namedDateBox(this, QStringLiteral("DtOt"));
    // The day is the overtime day's; the clerk sets the time of day only.
    const QString clock = QStringLiteral("HH:mm");
    // Both boxes show only hours and minutes, yet they hold full date-times on the overtime day,
    // and the entry stores those date-times as they are.
    DTTimeFrom = platform::namedTimeBox(this, QStringLiteral("DTTimeFrom"), clock);
    DTTimeTo = platform::namedTimeBox(this, QStringLiteral("DTTimeTo"), clock);
    TxMaxHours = inputs::ui::lockedBox(this, "TxMaxHours");
    TxHours = inputs::ui::typedBox(this, "TxHours");
    for (QLineEdit *box : {TxMaxHours, TxHours})
        box->setAlignment(Qt::AlignRight);

    // "From" and "To" stand on the overtime day's line.
    auto *times = new QWidget(this);
    // A margin-free row inside a bare widget holds From, the To label and To, so the pair fills
    // one cell beside OT Date. The label's buddy passes its focus on to To.
    auto *timesRow = new QHBoxLayout(times);
    timesRow->setContentsMargins(0, 0, 0, 0);
    timesRow->addWidget(DTTimeFrom, 1);
    auto *to = new QLabel(QStringLiteral("To"), times);
    to->setBuddy(DTTimeTo);
    timesRow->addWidget(to);
    timesRow->addWidget(DTTimeTo, 1);
    layOut(QStringLiteral("Date"), {},
           {{QStringLiteral("OT Date"), DtOt, QStringLiteral("From"), times},
            {QStringLiteral("Hours Allowed"), TxMaxHours, QStringLiteral("Hours"), TxHours}});
    // The update keeps the entry date: an edit leaves its picker disabled.
    setEntryBoxes({DtDate, DtOt, DTTimeFrom, DTTimeTo, TxMaxHours, TxHours});
    setNewEntryOnlyBoxes({DtDate});
    setEditChangesDate(true);
    setAfterEmployee(DtOt);
    // The employee lookup also fetches emp_basic. After a chosen row fills the employee boxes, the
    // ceiling is looked up again for that employee.
    employeeBox()->selectAlso({QStringLiteral("emp_basic")});
    employeeBox()->fillAlso([this](const shell::LookupRow &) { showCeiling(); });

    // A click on the day sets the times back to its midnight even when the day stays.
    connect(DtOt, &platform::DateBox::dateChanged, this, &frmOvertime::overtimeDayChanged);
    connect(DtOt, &platform::DateBox::clicked, this, &frmOvertime::overtimeDayChanged);
    connect(DTTimeFrom, &platform::TimeBox::dateTimeChanged, this, &frmOvertime::timesChanged);
    connect(DTTimeTo, &platform::TimeBox::dateTimeChanged, this, &frmOvertime::timesChanged);
    // Enter walks from the day to From, then to To, then to the New button.
    platform::onEnter(DtOt, [this] { DTTimeFrom->setFocus(); });
    platform::onEnter(DTTimeFrom, [this] { DTTimeTo->setFocus(); });
    platform::onEnter(DTTimeTo, [this] { buttons().cmNew->setFocus(); });

    FormLoad();
}

QString frmOvertime::storedTable() const
{
    return inputs::kOvertimeTable;
}

QString frmOvertime::counterId() const
{
    return m_store.counterId();
}

void frmOvertime::ClearFields()
{
    // Clearing empties both hour boxes and sets both the entry date and the overtime day to today.
    clearEmployee();
    TxHours->clear();
    TxMaxHours->clear();
    DtDate->setDate(QDate::currentDate());
    DtOt->setDate(QDate::currentDate());
    // Set even when the day did not change, so the times are the day's midnight.
    overtimeDayChanged();
}

void frmOvertime::overtimeDayChanged()
{
    // Both times get the same midnight, so the span starts at nothing and the clerk moves the
    // times from there.
    const QDateTime midnight(DtOt->date(), QTime(0, 0));
    DTTimeFrom->setDateTime(midnight);
    DTTimeTo->setDateTime(midnight);
}

void frmOvertime::timesChanged()
{
    // Runs on every change of either time and replaces whatever hours were typed. The text is
    // worked out from both full date-times.
    TxHours->setText(inputs::overtimeHoursText(DTTimeFrom->dateTime(), DTTimeTo->dateTime()));
}

void frmOvertime::showCeiling()
{
    // The ceiling is the chosen employee's department's: none there empties the box
    // rather than keep the ceiling of an employee chosen before.
    TxMaxHours->clear();
    // Lookup errors are shown rather than passed on. A serial with no codes, or a department with
    // no ceiling, leaves the box empty.
    platform::showingErrors([this] {
        platform::Db &db = platform::Db::shared();
        if (const auto codes = inputs::employeeCodes(db, TxSlNo->text())) {
            const masters::OvertimeStore ceilings(db, mdlTarvelo::session());
            if (const std::optional<double> hours = ceilings.ceiling(codes->department))
                TxMaxHours->setText(platform::numberText(*hours));
        }
    });
}

inputs::Overtime frmOvertime::entry() const
{
    inputs::Overtime e;
    e.serial = LbSerialNo->text();
    e.date = DtDate->date();
    e.employeeSerial = TxSlNo->text();
    e.employeeCode = TxEmpCode->text();
    e.overtimeDay = DtOt->date();
    e.timeFrom = DTTimeFrom->dateTime();
    e.timeTo = DTTimeTo->dateTime();
    // Both numbers are read from the box texts, so typed hours are stored even when they differ
    // from what the times give.
    e.hours = platform::Val(TxHours->text());
    e.maxHours = platform::Val(TxMaxHours->text());
    return e;
}

bool frmOvertime::InsertRecord()
{
    return showSave(m_store.insert(entry()));
}

bool frmOvertime::UpdateRecord()
{
    return showSave(m_store.update(entry()));
}

bool frmOvertime::showSave(const inputs::OvertimeSave &save)
{
    // Only a save with no problem reaches report, which gets the duplicate message and the
    // employee box. Each problem is refused at the box that fixes it: the code box for employee
    // problems, From for missing hours.
    switch (save.problem) {
    case OvertimeProblem::None:
        return report(save.result, kDuplicate, TxEmpCode);
    case OvertimeProblem::NoEmployee:
        return refuseAt(kEmployeeMissing, TxEmpCode);
    case OvertimeProblem::NoHours:
        return refuseAt(kNoHours, DTTimeFrom);
    case OvertimeProblem::EmployeeNotChosen:
        return refuseAt(kEmployeeNotChosen, TxEmpCode);
    }
    // Reached only by a problem value outside the listed cases, and the save then counts as
    // failed.
    return false;
}

bool frmOvertime::LoadRecord(const QString &serial)
{
    const std::optional<inputs::ShownOvertime> shown = m_store.load(serial);
    // An unknown serial leaves every box as it was.
    if (!shown)
        return false;
    const inputs::Overtime &e = shown->entry;
    LbSerialNo->setText(e.serial);
    DtDate->setDate(e.date);
    TxEmpCode->setText(e.employeeCode);
    TxName->setText(shown->employeeName);
    TxSlNo->setText(e.employeeSerial);
    TxDept->setText(shown->department);
    TxDesignation->setText(shown->designation);
    TxUnit->setText(shown->unit);
    TxCompany->setText(shown->company);
    // The day before the times, since a change of the day resets them.
    DtOt->setDate(e.overtimeDay);
    DTTimeFrom->setDateTime(e.timeFrom);
    DTTimeTo->setDateTime(e.timeTo);
    // The stored hours, whatever the times say.
    TxHours->setText(platform::numberText(e.hours));
    // The ceiling shown is the one stored with the entry, not a fresh lookup for the department.
    TxMaxHours->setText(platform::numberText(e.maxHours));
    return true;
}
