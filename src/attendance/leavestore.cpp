/*
 * Reads and writes leave entries in hr_leave, together with their per-day rows in hr_attendance
 * and the balance charges those rows make. insert, update and cancel each open one transaction,
 * lock the employee row and re-check the live state before writing. insert allocates a code from
 * the company counter and refuses a period that already holds live rows; update and cancel lock
 * the live entry row and give back what its uncancelled rows charged. writeDays is the one place
 * rows are written: it runs the day rule through leaveDays and charges each row as it goes.
 */
#include "leavestore.h"

#include "attendancerows.h"
#include "codes.h"

#include "employees/employeelock.h"
#include "platform/period.h"
#include "platform/columnwidth.h"
#include "platform/storedvalue.h"
#include "shell/employeelookup.h"
#include "shell/procedures.h"

#include <algorithm>

namespace attendance {

using masters::Outcome;
using masters::SaveResult;
using platform::Db;
using platform::Reader;

namespace {

// Columns come in the order department, designation, company, unit. postingOf reads indices 3 and
// 2 so that unitCode and compCode land in Posting's field order.
const QString kPosting = QStringLiteral(
    "select emp_dept_code,emp_desig_code,comp_code,emp_unit_code from  hr0910.hr_employee "
    "where emp_slno=?");
const QString kOffDay = QStringLiteral("Select emp_off_day from hr_employee where emp_slno=?");
// Thirteen placeholders, which insert binds in the listed column order.
const QString kInsertEntry = QStringLiteral(
    "Insert into hr_leave (unit_code, comp_code, leave_code, leave_entry_date, leave_emp_code, "
    "leave_emp_slno, leave_type, leave_from, leave_to, leave_remarks, created_by, "
    "created_date, created_time)values (?,?,?,?,?,?,?,?,?,?,?,?,?)");
// emp_leave_code holds the entry's code. entryCharge, kDeleteRows and kCancelRows find an entry's
// rows by it together with emp_slno.
const QString kInsertDay = QStringLiteral(
    "Insert into hr_attendance (unit_code,comp_code,emp_slno,emp_code,emp_date,emp_att_type,"
    "emp_leave_code) values(?,?,?,?,?,?,?)");
// Found by code and employee serial: codes of two companies may coincide.
const QString kLoad = QStringLiteral(
    "Select hr_leave.*,emp_name,emp_casual_leave,emp_earned_leave,dept_code,dept_name,"
    "desig_code,desig_name,emp_unit_code,unit_name from hr_leave Inner join hr_employee on "
    "hr_employee.emp_slno=hr_leave.leave_emp_slno Inner join hr_department on "
    "dept_code=emp_dept_code Inner Join hr_designation on desig_code=emp_desig_code Inner "
    "Join tarvelo.unitmaster on unitmaster.unit_code=emp_unit_code where leave_code=? and "
    "leave_emp_slno=?");
const QString kCompanyName =
    QStringLiteral("Select comp_name from tarvelo.acc_companymaster where comp_code=?");
const QString kTypeName =
    QStringLiteral("Select leave_name  from hr_leavemaster where leave_code=?");
// Only types with leave_visible=0 are offered. The three selected columns match typeLookup's three
// headings.
const QString kTypes = QStringLiteral(
    "Select leave_code,leave_name,leave_type  from hr_leavemaster where leave_visible=0  "
    "Order by leave_name");
// The stored entry an edit or a cancellation acts on, locked until the save ends.
const QString kLiveEntry = QStringLiteral(
    "Select leave_code from hr_leave where leave_code=? and leave_emp_slno=? and "
    "leave_cancel_flag=0 for update");
// Changes only the type, the period and the remarks. The entry date, the employee and the audit
// columns keep their stored values.
const QString kUpdateEntry = QStringLiteral(
    "Update hr_leave set leave_type=?,leave_from=?,leave_to=?,leave_remarks=? where "
    "leave_code=? and leave_emp_slno=?");
// Removes every row of the entry by code and serial, whatever the row's cancel flag.
const QString kDeleteRows =
    QStringLiteral("Delete from hr_attendance where emp_leave_code=? and emp_slno=?");
const QString kCancelEntry = QStringLiteral(
    "Update hr_leave set leave_cancel_flag=1 where leave_code=? and leave_emp_slno=?");
// The rows are flagged, not deleted, so a cancelled entry keeps its day rows.
const QString kCancelRows = QStringLiteral(
    "Update hr_attendance set emp_cancel_flag=1 where emp_leave_code=? and emp_slno=?");
const QString kBalances = QStringLiteral(
    "Select emp_casual_leave,emp_earned_leave from hr_employee where emp_slno=?");
const QString kRemarksColumn = QStringLiteral("hr_leave.leave_remarks");

// What every save writes as given, or throws DbError: the period, which its day rows
// follow, and the remarks, never cut to their column.
void requireAsGiven(Db &db, const LeaveEntry &entry)
{
    // insert and update call this before their transaction opens, so a missing date or over-long
    // remarks fails the save before anything is written. The caller turns the DbError into Failed.
    platform::requireDate(entry.from);
    platform::requireDate(entry.to);
    platform::requireFits(db, kRemarksColumn, entry.remarks.trimmed());
}

WeeklyOff weeklyOffOf(Db &db, const QString &serial)
{
    // An employee with no row gets a default WeeklyOff{}, which is then passed on to the day rule.
    const Reader r = db.query(kOffDay, {serial.trimmed()});
    return r.eof() ? WeeklyOff{} : weeklyOff(r.value(0));
}

} // namespace

QString leaveCounterId(const QString &compCode)
{
    // Example: company "01" gives "LEAVE_01_SLNO". The company code is used untrimmed.
    return QStringLiteral("LEAVE_") + compCode + QStringLiteral("_SLNO");
}

int dayCount(const QDate &from, const QDate &to)
{
    // Example: 1 to 3 May gives 2 + 1 = 3, and the same day twice gives 1.
    return int(from.daysTo(to)) + 1;
}

LeaveStore::LeaveStore(Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db)
    , m_session(session)
{}

shell::LookupQuery LeaveStore::employeeLookup(const QString &typed) const
{
    shell::EmployeeLookup lookup;
    lookup.compCode = m_session.CompCode;
    lookup.typed = typed;
    lookup.inServiceOnly = false; // leave is entered for every employee not disabled
    lookup.extraFields = {QStringLiteral("emp_casual_leave"),
                          QStringLiteral("emp_earned_leave")};
    shell::LookupQuery query = lookup.query();
    // Columns 8 and 9 are retitled and narrowed for the casual and earned balances requested
    // through extraFields.
    query.columns[8] = {500, QStringLiteral("Casual")};
    query.columns[9] = {500, QStringLiteral("Earned")};
    return query;
}

shell::LookupQuery LeaveStore::typeLookup()
{
    // The code column and the third column (leave_type) have width 0 and stay hidden, so only the
    // name shows.
    return shell::LookupQuery(kTypes, {}, QStringLiteral("Leave Type"), 6000,
                              {{0, QStringLiteral("Code")},
                               {6000, QStringLiteral("Leave")},
                               {0, QString()}});
}

std::optional<Posting> LeaveStore::postingOf(const QString &serial) const
{
    const Reader r = m_db.query(kPosting, {serial.trimmed()});
    if (r.eof())
        return std::nullopt;
    return Posting{r.text(0), r.text(1), r.text(3), r.text(2)};
}

LeaveProblem LeaveStore::checkPeriod(const LeaveEntry &entry)
{
    // Checks only the order of the period. Whether the dates are present is checked by requireDate
    // inside the save.
    return platform::endsBeforeItStarts(entry.from, entry.to) ? LeaveProblem::ToBeforeFrom
                                                              : LeaveProblem::None;
}

LeaveProblem LeaveStore::checkEarned(const LeaveEntry &entry, double earnedShown)
{
    // Other types skip both earned checks. The type is trimmed before it is compared.
    if (entry.type.trimmed() != kEarnedLeave)
        return LeaveProblem::None;
    // Example: 1 to 5 May gives 5 days. If 5 is not in kEarnedLeaveLengths the entry is refused
    // EarnedLength; otherwise, with an earned balance of 4 shown, it is refused EarnedBalance.
    // Length is checked before balance.
    const int days = dayCount(entry.from, entry.to);
    if (std::ranges::find(kEarnedLeaveLengths, days) == std::end(kEarnedLeaveLengths))
        return LeaveProblem::EarnedLength;
    if (earnedShown < days)
        return LeaveProblem::EarnedBalance;
    return LeaveProblem::None;
}

LeaveProblem LeaveStore::checkEdit(const LeaveEntry &entry, double earnedShown)
{
    if (const LeaveProblem problem = checkPeriod(entry); problem != LeaveProblem::None)
        return problem;
    return checkEarned(entry, earnedShown);
}

LeaveProblem LeaveStore::checkNew(const LeaveEntry &entry, double earnedShown) const
{
    if (const LeaveProblem problem = checkEdit(entry, earnedShown); problem != LeaveProblem::None)
        return problem;
    // Any live row of this employee in the period refuses the entry. This read runs outside a
    // transaction, which is why insert repeats it under its locks.
    if (!liveDays(m_db, entry.employeeSerial, entry.from, entry.to).isEmpty())
        return LeaveProblem::PeriodTaken;
    return LeaveProblem::None;
}

LeaveSave LeaveStore::insert(const LeaveEntry &entry, Balances &shown)
{
    // Of the rule checks, insert itself runs only the period check; the earned checks belong to
    // checkNew.
    if (const LeaveProblem problem = checkPeriod(entry); problem != LeaveProblem::None)
        return {problem, {}};
    // Works on a copy. shown is replaced only after the commit, so a refused or failed save leaves
    // the window's balances as they were.
    Balances balances = shown;
    try {
        platform::requireDate(entry.entryDate);
        requireAsGiven(m_db, entry);
        platform::Transaction t(m_db);
        const std::optional<QString> allocated = mdlTarvelo::allocateCode(m_db, counterId());
        // A missing or blank code reports CounterMissing before any row is written.
        if (!allocated || allocated->trimmed().isEmpty())
            return {LeaveProblem::None, {Outcome::CounterMissing, {}, {}}};
        // Looked at again under the counter's lock, which every new leave of the company
        // takes, and the employee's, which every change of his leave takes: a leave of this
        // employee saved or moved at another workstation since the window's check has
        // committed by now, and this one is refused rather than stored without its days.
        employees::lockEmployee(m_db, entry.employeeSerial);
        if (!liveDays(m_db, entry.employeeSerial, entry.from, entry.to).isEmpty())
            return {LeaveProblem::PeriodTaken, {}};
        const QString code = allocated->trimmed();
        const masters::AuditStamp stamp = masters::AuditStamp::now();
        m_db.exec(kInsertEntry,
                  {masters::nonNull(m_session.UnitCode), masters::nonNull(m_session.CompCode), code,
                   entry.entryDate, masters::nonNull(entry.employeeCode.trimmed()),
                   masters::nonNull(entry.employeeSerial.trimmed()),
                   masters::nonNull(entry.type.trimmed()), entry.from, entry.to,
                   masters::nonNull(entry.remarks.trimmed()), m_session.userIdNumber(),
                   stamp.date, stamp.time});
        // taken is empty because the re-check just above found no live day in the period.
        writeDays(entry, code, balances, {});
        t.commit();
        shown = balances;
        return {LeaveProblem::None, {Outcome::Saved, code, {}}};
    } catch (const platform::DbError &e) {
        return {LeaveProblem::None, {Outcome::Failed, {}, e.text()}};
    }
}

void LeaveStore::writeDays(const LeaveEntry &entry, const QString &code, Balances &balances,
                           const QSet<QDate> &taken)
{
    // Trimmed once here, then used for the weekly off, every row and every charge.
    const QString serial = entry.employeeSerial.trimmed();
    // Read once per entry, before any row is written.
    const WeeklyOff off = weeklyOffOf(m_db, serial);
    for (const LeaveDay &day :
         leaveDays(entry.type.trimmed(), entry.from, entry.to, off, balances, taken)) {
        // Day rows take the entry's unitCode and compCode (the employee's posting), whereas the
        // entry row written in insert takes the session's.
        m_db.exec(kInsertDay, {masters::nonNull(entry.unitCode), masters::nonNull(entry.compCode),
                               serial, masters::nonNull(entry.employeeCode), day.date, day.code,
                               code});
        // Each row's charge is applied right after its row, so the stored balance moves by the
        // same amounts that balances moved by in leaveDays.
        chargeEmployee(m_db, serial, day.charge);
    }
}

std::optional<ShownLeave> LeaveStore::load(const QString &code, const QString &serial) const
{
    const Reader r = m_db.query(kLoad, {code.trimmed(), serial.trimmed()});
    if (r.eof())
        return std::nullopt;
    ShownLeave s;
    LeaveEntry &e = s.entry;
    e.code = r.text(QStringLiteral("leave_code"));
    e.entryDate = r.value(QStringLiteral("leave_entry_date")).toDate();
    e.employeeCode = r.text(QStringLiteral("leave_emp_code"));
    e.employeeSerial = r.text(QStringLiteral("leave_emp_slno"));
    e.unitCode = r.text(QStringLiteral("emp_unit_code"));
    e.compCode = r.text(QStringLiteral("comp_code"));
    e.type = r.text(QStringLiteral("leave_type"));
    e.from = r.value(QStringLiteral("leave_from")).toDate();
    e.to = r.value(QStringLiteral("leave_to")).toDate();
    e.remarks = r.text(QStringLiteral("leave_remarks"));
    s.employeeName = r.text(QStringLiteral("emp_name"));
    s.balances = {r.number(QStringLiteral("emp_casual_leave")),
                  r.number(QStringLiteral("emp_earned_leave"))};
    s.deptCode = r.text(QStringLiteral("dept_code"));
    s.deptName = r.text(QStringLiteral("dept_name"));
    s.desigCode = r.text(QStringLiteral("desig_code"));
    s.desigName = r.text(QStringLiteral("desig_name"));
    s.unitName = r.text(QStringLiteral("unit_name"));
    // As in the list, only a flag of 1 counts as cancelled.
    s.cancelled = r.integer(QStringLiteral("leave_cancel_flag")) == 1;
    // compName and typeName each cost one more query, keyed by the entry's company code and type
    // code.
    s.compName = m_db.singleValue(kCompanyName, {e.compCode});
    s.typeName = m_db.singleValue(kTypeName, {e.type});
    return s;
}

LeaveSave LeaveStore::update(const LeaveEntry &stored, const LeaveEntry &edited,
                             Balances &shown)
{
    if (const LeaveProblem problem = checkPeriod(edited); problem != LeaveProblem::None)
        return {problem, {}};
    const QString code = stored.code.trimmed();
    const QString serial = stored.employeeSerial.trimmed();
    // A working copy again: shown changes only after the commit.
    Balances balances = shown;
    try {
        requireAsGiven(m_db, edited);
        platform::Transaction t(m_db);
        // A new leave of his saved at the same moment has committed by now, and the days
        // it took are left out below. Taken before the entry's lock, as a new leave takes
        // it before it writes its entry: the two never wait for each other crosswise.
        employees::lockEmployee(m_db, serial);
        // Takes the entry's row lock. If the entry is missing or cancelled, the edit reports
        // NothingSaved and writes nothing.
        if (m_db.query(kLiveEntry, {code, serial}).eof())
            return {LeaveProblem::None, {Outcome::NothingSaved, code, {}}};
        // The entry row is rewritten even when only the remarks changed. Its rows and the balances
        // are touched only below, and only on a change.
        m_db.exec(kUpdateEntry,
                  {masters::nonNull(edited.type.trimmed()), edited.from, edited.to,
                   masters::nonNull(edited.remarks.trimmed()), code, serial});
        // Types are compared trimmed and dates directly. A change of remarks alone leaves the rows
        // and the balances as they are.
        const bool changed = edited.type.trimmed() != stored.type.trimmed()
                             || edited.from != stored.from || edited.to != stored.to;
        if (changed) {
            // Exactly what the entry's own rows charged, whatever the holidays or the
            // balance were when they were written.
            const Balances back = entryCharge(m_db, code, serial);
            giveBackToEmployee(m_db, serial, back);
            // Added to the working balances so the day rule starts from the balance after the
            // give-back. Example: casual 0 is shown and the entry's rows charged 2 casual days, so
            // balances.casual becomes 2; a rewritten three-day casual leave then charges two days
            // and writes the third unpaid.
            balances.casual += back.casual;
            balances.earned += back.earned;
            // Deleted before liveDays is read below, so the entry's own old rows do not count as
            // taken days.
            m_db.exec(kDeleteRows, {code, serial});
            LeaveEntry rows = edited;
            // The rows go to the stored entry's serial, trimmed, whatever serial edited carries.
            rows.employeeSerial = serial;
            // Days in the new period that hold live rows of other entries are skipped: they are
            // neither written nor charged.
            writeDays(rows, code, balances, liveDays(m_db, serial, edited.from, edited.to));
        }
        t.commit();
        shown = balances;
        return {LeaveProblem::None, {Outcome::Saved, code, {}}};
    } catch (const platform::DbError &e) {
        return {LeaveProblem::None, {Outcome::Failed, {}, e.text()}};
    }
}

SaveResult LeaveStore::cancel(const LeaveEntry &stored)
{
    const QString code = stored.code.trimmed();
    const QString serial = stored.employeeSerial.trimmed();
    try {
        platform::Transaction t(m_db);
        // The employee first, as an edit takes him: a new leave of his at the same moment
        // and this cancellation never wait for each other crosswise.
        employees::lockEmployee(m_db, serial);
        if (m_db.query(kLiveEntry, {code, serial}).eof())
            return {Outcome::NothingSaved, code, {}};
        // Counted before the rows are flagged: flagged rows no longer count.
        const Balances back = entryCharge(m_db, code, serial);
        // The entry and its rows are flagged in the same transaction, not deleted.
        m_db.exec(kCancelEntry, {code, serial});
        m_db.exec(kCancelRows, {code, serial});
        // Given back after the flagging and inside the same transaction, so the flags and the
        // balance change commit together.
        giveBackToEmployee(m_db, serial, back);
        t.commit();
        return {Outcome::Saved, code, {}};
    } catch (const platform::DbError &e) {
        return {Outcome::Failed, {}, e.text()};
    }
}

std::optional<Balances> LeaveStore::balancesOf(const QString &serial) const
{
    // Reads the balances as stored, not the working copy a save keeps.
    const Reader r = m_db.query(kBalances, {serial.trimmed()});
    if (r.eof())
        return std::nullopt;
    return Balances{r.number(QStringLiteral("emp_casual_leave")),
                    r.number(QStringLiteral("emp_earned_leave"))};
}

} // namespace attendance
