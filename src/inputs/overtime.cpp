/*
 * Stores overtime entries and works out the hours of a span. overtimeMinutes counts minutes
 * between two date-times on the calendar, and overtimeHoursText and overtimeTimeText format them
 * for display and storage. OvertimeEntryStore checks an entry, then either inserts it under the
 * next serial of its counter or updates the locked row. A save that fails while another entry of
 * the employee holds the same overtime day is reported as Duplicate by dayTakenAsDuplicate. load
 * reads a stored entry by column name.
 */
#include "overtime.h"

#include "inputs/entryemployee.h"
#include "masters/rowsave.h"
#include "platform/format.h"
#include "platform/storedvalue.h"

namespace inputs {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

const QString kCounterPrefix = QStringLiteral("OT_");

// The columns mayStoreEmployee uses to find the employee an update's entry was stored with.
const EntryEmployeeColumns kEntryEmployee{QStringLiteral("hr0910.hr_emp_overtime"),
                                          QStringLiteral("emp_ot_slno"),
                                          QStringLiteral("emp_slno"), QStringLiteral("emp_code")};

// One entry per employee per overtime day. The serial is compared exactly, so the callers pass it
// trimmed.
const QString kDuplicate = QStringLiteral(
    "Select * from hr0910.hr_emp_overtime Where emp_slno=?  and emp_ot_date=?");
const QString kOtherEntry = QStringLiteral(" and emp_ot_slno<>?");
const QString kInsert = QStringLiteral(
    "Insert into hr0910.hr_emp_overtime(unit_code,comp_code,emp_ot_slno,emp_slno,emp_code,"
    "emp_date,emp_ot_date,emp_time_from,emp_time_to,emp_hours,emp_max_hours,created_by,"
    "created_date,created_time) Values(?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
const QString kEditable = QStringLiteral(
    "Select emp_ot_slno from hr0910.hr_emp_overtime where emp_ot_slno=? for update");
const QString kUpdate = QStringLiteral(
    "Update hr0910.hr_emp_overtime Set emp_slno=?,emp_code=?,emp_ot_date=?, emp_time_from=?,"
    "emp_time_to=?,emp_hours=?,emp_max_hours=? Where  emp_ot_slno=?");
// load reads these columns by name, not by position.
const QString kLoad = QStringLiteral(
    "Select hr_emp_overtime.*,hr_emp_overtime.emp_slno,hr_emp_overtime.emp_code,emp_name,"
    "dept_name,unit_name,desig_name,comp_name From hr_emp_overtime Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_overtime.emp_slno Left Outer Join tarvelo.acc_companymaster "
    "on acc_companymaster.comp_code=hr0910.hr_employee.comp_code  Left Outer Join "
    "hr0910.hr_department on dept_code=emp_dept_code Left Outer Join hr_designation on "
    "desig_code=emp_desig_code Left Outer Join tarvelo.unitmaster on "
    "unitmaster.unit_code=hr_employee.emp_unit_code  Where emp_ot_slno=? order by emp_ot_slno");

// The overtime day and both times, which every save writes; throws DbError.
void requireDays(const Overtime &entry)
{
    // All three dates are checked before any query. Both times are written as text that includes
    // their date part.
    platform::requireDate(entry.overtimeDay);
    platform::requireDate(entry.timeFrom.date());
    platform::requireDate(entry.timeTo.date());
}

int minuteOfDay(const QTime &time)
{
    // An invalid time counts as midnight, minute 0.
    return time.isValid() ? time.hour() * 60 + time.minute() : 0;
}

} // namespace

int overtimeMinutes(const QDateTime &from, const QDateTime &to)
{
    // Counted on the calendar, so that no clock change of the workstation's zone enters.
    const qint64 days = from.date().daysTo(to.date());
    // From 22:30 on one day to 01:15 on the next: 1 day gives 1440 + 75 − 1350 = 165 minutes.
    qint64 minutes = days * kMinutesPerDay + minuteOfDay(to.time()) - minuteOfDay(from.time());
    // The same date from 23:00 to 01:00 gives 60 − 1380 = −1320, which becomes 120 after adding
    // one day.
    if (minutes < 0)
        minutes += kMinutesPerDay;
    return int(minutes);
}

QString overtimeHoursText(const QDateTime &from, const QDateTime &to)
{
    // 165 minutes gives 2.75 hours before formatting.
    return platform::formatAmount(overtimeMinutes(from, to) / 60.0);
}

QString overtimeTimeText(const QDateTime &time)
{
    platform::requireStorable(time);
    // The date part is written with colons between its fields, in the same way as the time part.
    return time.toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
}

OvertimeEntryStore::OvertimeEntryStore(platform::Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db)
    , m_session(session)
{}

QString OvertimeEntryStore::counterId() const
{
    return kCounterPrefix + m_session.CompCode + QLatin1Char('_') + m_session.UnitCode;
}

OvertimeProblem OvertimeEntryStore::check(const Overtime &entry) const
{
    // The public check always tests as an insert, so it never accepts an employee only because he
    // is the stored entry's own.
    return check(entry, SaveKind::Insert);
}

OvertimeProblem OvertimeEntryStore::check(const Overtime &entry, SaveKind save) const
{
    if (entry.employeeCode.trimmed().isEmpty())
        return OvertimeProblem::NoEmployee;
    // Zero or negative hours, such as 0, are refused.
    if (entry.hours <= 0)
        return OvertimeProblem::NoHours;
    if (!mayStoreEmployee(m_db, kEntryEmployee, save, entry.serial, m_session.CompCode,
                          entry.employeeSerial, entry.employeeCode))
        return OvertimeProblem::EmployeeNotChosen;
    return OvertimeProblem::None;
}

OvertimeSave OvertimeEntryStore::insert(const Overtime &entry)
{
    try {
        // The entry date is checked here, and the overtime day and both times in requireDays.
        platform::requireDate(entry.date);
        requireDays(entry);
        if (const OvertimeProblem problem = check(entry); problem != OvertimeProblem::None)
            return {problem, {}};
        const QString employee = entry.employeeSerial.trimmed();
        // The entry belongs where the employee is posted, read now: never a unit left in
        // the window by an employee chosen before. A chosen employee is of this company.
        const std::optional<QString> unit =
            chosenEmployeeUnit(m_db, m_session.CompCode, employee, entry.employeeCode);
        if (!unit)
            return {OvertimeProblem::EmployeeNotChosen, {}};
        // Used both as the insert's duplicate test and afterwards to recognise a failed write as a
        // taken day.
        const masters::RowQuery taken{kDuplicate, {employee, entry.overtimeDay}};
        return {OvertimeProblem::None,
                dayTakenAsDuplicate(
                    masters::insertUnderNextCode(
                        m_db, counterId(), taken,
                        [&](const QString &serial, const masters::AuditStamp &stamp) {
                            m_db.exec(kInsert,
                                      {*unit, m_session.CompCode, serial, employee,
                                       masters::upperTrimmed(entry.employeeCode), entry.date,
                                       entry.overtimeDay, overtimeTimeText(entry.timeFrom),
                                       overtimeTimeText(entry.timeTo), entry.hours,
                                       entry.maxHours, m_session.userIdNumber(), stamp.date,
                                       stamp.time});
                        }),
                    taken)};
    } catch (const platform::DbError &e) {
        // problem stays None with a Failed result, so the caller shows the database's text.
        return {OvertimeProblem::None, {masters::Outcome::Failed, {}, e.text()}};
    }
}

OvertimeSave OvertimeEntryStore::update(const Overtime &entry)
{
    try {
        requireDays(entry);
        if (const OvertimeProblem problem = check(entry, SaveKind::Update);
            problem != OvertimeProblem::None)
            return {problem, {}};
        const QString serial = masters::nonNull(entry.serial.trimmed());
        const QString employee = entry.employeeSerial.trimmed();
        // The update passes no duplicate test of its own. A clash with another entry on the same
        // day is found only after a failure, by the query that leaves this entry out.
        return {OvertimeProblem::None,
                dayTakenAsDuplicate(
                    masters::updateExistingRow(
                        m_db, serial, {kEditable, {serial}}, std::nullopt,
                        [&](const masters::AuditStamp &) {
                            // Unit, company, entry date and the created fields are not in the
                            // statement, so they keep the values the insert wrote.
                            m_db.exec(kUpdate, {employee, entry.employeeCode.trimmed(),
                                                entry.overtimeDay,
                                                overtimeTimeText(entry.timeFrom),
                                                overtimeTimeText(entry.timeTo), entry.hours,
                                                entry.maxHours, serial});
                        }),
                    {kDuplicate + kOtherEntry, {employee, entry.overtimeDay, serial}})};
    } catch (const platform::DbError &e) {
        return {OvertimeProblem::None, {masters::Outcome::Failed, {}, e.text()}};
    }
}

masters::SaveResult OvertimeEntryStore::dayTakenAsDuplicate(const masters::SaveResult &result,
                                                            const masters::RowQuery &taken) const
{
    // Only a failed save is looked at again. For example, a failure while another entry of the
    // employee holds that day becomes Duplicate, keeping the code and dropping the message.
    if (result.outcome != masters::Outcome::Failed ||
        m_db.query(taken.sql, taken.params).eof())
        return result;
    return {masters::Outcome::Duplicate, result.code, {}};
}

std::optional<ShownOvertime> OvertimeEntryStore::load(const QString &serial) const
{
    const platform::Reader r = m_db.query(kLoad, {serial.trimmed()});
    if (r.eof())
        return std::nullopt;
    ShownOvertime shown;
    Overtime &e = shown.entry;
    // Read by name. kLoad selects hr_emp_overtime.* and then emp_slno and emp_code once more.
    e.serial = r.text(QStringLiteral("emp_ot_slno"));
    e.date = r.value(QStringLiteral("emp_date")).toDate();
    e.employeeCode = r.text(QStringLiteral("emp_code"));
    e.employeeSerial = r.text(QStringLiteral("emp_slno"));
    e.overtimeDay = r.value(QStringLiteral("emp_ot_date")).toDate();
    e.timeFrom = r.value(QStringLiteral("emp_time_from")).toDateTime();
    e.timeTo = r.value(QStringLiteral("emp_time_to")).toDateTime();
    e.hours = r.number(QStringLiteral("emp_hours"));
    e.maxHours = r.number(QStringLiteral("emp_max_hours"));
    // The joined names are empty where the employee's codes name nothing.
    shown.employeeName = r.text(QStringLiteral("emp_name"));
    shown.department = r.text(QStringLiteral("dept_name"));
    shown.designation = r.text(QStringLiteral("desig_name"));
    shown.unit = r.text(QStringLiteral("unit_name"));
    shown.company = r.text(QStringLiteral("comp_name"));
    return shown;
}

} // namespace inputs
