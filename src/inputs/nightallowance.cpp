/*
 * Stores night-allowance entries. check runs the field tests in NightProblem's order and then
 * mayStoreEmployee. insert and update pass the write to masters::insertUnderNextCode or
 * updateExistingRow. Each comes with an oncePerEmployee duplicate test that duplicateQuery builds
 * from a "SAL" marker day. presentWindow and presentDays count the attendance that the insert
 * stores. A DbError thrown during a save, a missing date included, comes back as a Failed result
 * carrying its text.
 */
#include "nightallowance.h"

#include "attendance/attendancerows.h"
#include "inputs/entryemployee.h"
#include "masters/rowsave.h"
#include "platform/storedvalue.h"
#include "shell/markers.h"
#include "shell/rights.h"

namespace inputs {

namespace {

const QString kCounterPrefix = QStringLiteral("NS_");
// The columns mayStoreEmployee uses to find the employee an entry was stored with during an
// update.
const EntryEmployeeColumns kEntryEmployee{
    QStringLiteral("hr_night_allowance"), QStringLiteral("ns_slno"),
    QStringLiteral("ns_emp_slno"), QStringLiteral("ns_emp_code")};

// The stored serial is trimmed before comparing, so an entry stored with blanks around it still
// counts as that employee's.
const QString kDuplicate =
    QStringLiteral("Select ns_slno from hr_night_allowance where trim(ns_emp_slno)=?");
const QString kOnOrAfter = QStringLiteral(" and ns_entry_date>=?");
const QString kOtherEntry = QStringLiteral(" and ns_slno<>?");
const QString kEmployeeHome =
    QStringLiteral("Select emp_unit_code,comp_code from hr_employee where emp_slno=?");
const QString kInsert = QStringLiteral("Insert into hr_night_allowance "
                                       "(unit_code,comp_code,ns_slno,ns_entry_date,ns_emp_code,"
                                       "ns_emp_slno,ns_days,ns_days_worked,created_by,created_date,"
                                       "created_time) values "
                                       "(?,?,?,?,?,?,?,?,?,?,?)");
// Selected with for update, so the entry's row stays locked for the rest of the transaction it
// runs in.
const QString kEditable =
    QStringLiteral("Select ns_slno from hr_night_allowance where ns_slno=? for update");
const QString kUpdate = QStringLiteral("Update hr_night_allowance set "
                                       "ns_emp_slno=?,ns_emp_code=?,ns_entry_date=?,ns_days=?,"
                                       "ns_days_worked=? where ns_slno=?");
// load reads the columns by position, from 0 to 14. The inner join drops an entry whose employee
// row is gone, so load then finds nothing.
const QString kLoad = QStringLiteral("Select ns_slno,ns_entry_date,ns_emp_code,emp_class_code,"
                                     "(select class_name from hr_class where "
                                     "class_code=emp_class_code),emp_type,"
                                     "(select emp_type_name from hr_emptype where "
                                     "emp_type_code=emp_type),emp_name,ns_emp_slno,"
                                     "dept_name,desig_name,unit_name,comp_name,ns_days,ns_days_"
                                     "worked from hr_night_allowance "
                                     "inner join hr_employee on emp_slno=ns_emp_slno Left Outer "
                                     "Join tarvelo.acc_companymaster "
                                     "on acc_companymaster.comp_code=hr_employee.comp_code Left "
                                     "Outer Join hr_department on "
                                     "dept_code=emp_dept_code Left Outer Join hr_designation on "
                                     "desig_code=emp_desig_code Left "
                                     "Outer Join tarvelo.unitmaster on "
                                     "unitmaster.unit_code=hr_employee.emp_unit_code where "
                                     "ns_slno=?");

// The one-entry rule from a "SAL" day on; no marker yet means every entry
// counts.
masters::RowQuery duplicateQuery(const NightAllowance &entry, const QDate &from,
                                 const QString &except = QString())
{
    QString sql = kDuplicate;
    platform::Params params{entry.employeeSerial.trimmed()};
    // A null except, the insert's default, adds no exclusion. The update passes its own serial, so
    // the entry is not counted as its own duplicate.
    if (!except.isNull()) {
        sql += kOtherEntry;
        params << except;
    }
    // An invalid day, which means no marker, leaves out the date bound, so every stored entry of
    // the employee counts.
    if (from.isValid()) {
        sql += kOnOrAfter;
        params << from;
    }
    return {sql, params};
}

} // namespace

NightAllowanceStore::NightAllowanceStore(platform::Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db)
    , m_session(session)
{}

QString NightAllowanceStore::counterId() const
{
    // For company C1 and unit U2 this gives "NS_C1_U2".
    return kCounterPrefix + m_session.CompCode + QLatin1Char('_') + m_session.UnitCode;
}

PresentWindow NightAllowanceStore::presentWindow(const QDate &entryDay) const
{
    const QDate run = shell::latestMarker(m_db, QStringLiteral("SAL"), m_session.CompCode);
    // With no run yet, an entry dated the 15th of a month counts from the 15th of the month before
    // through the entry's day.
    if (!run.isValid())
        return {entryDay.addMonths(-1), entryDay};
    // addMonths keeps the day number, or takes the later month's last day when it
    // is short.
    return {run, run.addMonths(1)};
}

int NightAllowanceStore::presentDays(const QString &employeeSerial, const QDate &entryDay) const
{
    const QString serial = employeeSerial.trimmed();
    // A blank serial gives 0 without querying attendance.
    if (serial.isEmpty())
        return 0;
    const PresentWindow window = presentWindow(entryDay);
    // The count is looked up under serialKey(serial), with 0 when the result holds nothing for
    // that employee.
    return attendance::countDaysWorked(m_db, window.from, window.to,
                                       attendance::EmployeeSet::one(serial))
        .value(attendance::serialKey(serial), 0);
}

NightProblem NightAllowanceStore::check(const NightAllowance &entry) const
{
    // The public check always tests as an insert, so for it a stored entry's employee who has
    // since left fails.
    return check(entry, SaveKind::Insert);
}

NightProblem NightAllowanceStore::check(const NightAllowance &entry, SaveKind save) const
{
    // The first failing test wins: a blank code with 30 nights gives NoEmployee, not
    // TooManyNights.
    if (entry.employeeCode.trimmed().isEmpty())
        return NightProblem::NoEmployee;
    // 28 nights gives TooManyNights and 0 gives NoNights.
    if (entry.nights > kMaxNights)
        return NightProblem::TooManyNights;
    if (entry.nights <= 0)
        return NightProblem::NoNights;
    if (!mayStoreEmployee(m_db, kEntryEmployee, save, entry.serial, m_session.CompCode,
                          entry.employeeSerial, entry.employeeCode))
        return NightProblem::EmployeeNotChosen;
    return NightProblem::None;
}

NightSave NightAllowanceStore::insert(const NightAllowance &entry)
{
    try {
        // A missing date throws DbError, which the catch below turns into a Failed result.
        platform::requireDate(entry.date);
        if (const NightProblem problem = check(entry); problem != NightProblem::None)
            return {problem, {}};
        // The serial is upper-cased and trimmed, and this same form goes into the home query, the
        // count, the lock and the stored row.
        const QString employee = masters::upperTrimmed(entry.employeeSerial);
        // The row belongs where the employee is posted, read now: never a unit or
        // company left in the window by an employee chosen before.
        const platform::Reader home = m_db.query(kEmployeeHome, {employee});
        const QString unit = home.text(0);
        const QString company = home.text(1);
        // Counted now and stored with the row. The update instead writes the present days the
        // window holds.
        const int present = presentDays(employee, entry.date);
        // This company's latest run bounds the insert's duplicate test.
        const QDate from = shell::latestMarker(m_db, QStringLiteral("SAL"), m_session.CompCode);
        return {NightProblem::None,
                masters::insertUnderNextCode(
                    m_db, counterId(), oncePerEmployee(employee, duplicateQuery(entry, from)),
                    [&](const QString &serial, const masters::AuditStamp &stamp) {
                        m_db.exec(kInsert, {unit, company, serial, entry.date,
                                            masters::upperTrimmed(entry.employeeCode), employee,
                                            entry.nights, present, m_session.userIdNumber(),
                                            stamp.date, stamp.time});
                    })};
    } catch (const platform::DbError &e) {
        // problem stays None while the result says Failed, so saved() is false and the text
        // reaches the caller.
        return {NightProblem::None, {masters::Outcome::Failed, {}, e.text()}};
    }
}

NightSave NightAllowanceStore::update(const NightAllowance &entry)
{
    // The right is checked before anything else, so a user without it gets NotAllowed even for an
    // entry that would fail other tests.
    if (!shell::rights::allowed(shell::rights::Right::EditNightAllowance, m_session.userIdNumber()))
        return {NightProblem::NotAllowed, {}};
    try {
        platform::requireDate(entry.date);
        if (const NightProblem problem = check(entry, SaveKind::Update);
            problem != NightProblem::None)
            return {problem, {}};
        // The trimmed serial is both the row that gets locked and the entry left out of the
        // duplicate test.
        const QString serial = masters::nonNull(entry.serial.trimmed());
        // An edit measures from the latest salary run of any company.
        const QDate from = shell::latestMarkerOfAll(m_db, QStringLiteral("SAL"));
        return {NightProblem::None,
                masters::updateExistingRow(
                    m_db, serial, {kEditable, {serial}},
                    oncePerEmployee(entry.employeeSerial, duplicateQuery(entry, from, serial)),
                    [&](const masters::AuditStamp &) {
                        // Unit, company and the created fields are not in the statement, so they
                        // keep the values the insert wrote.
                        m_db.exec(kUpdate,
                                  {entry.employeeSerial.trimmed(), entry.employeeCode.trimmed(),
                                   entry.date, entry.nights, entry.presentDays, serial});
                    })};
    } catch (const platform::DbError &e) {
        return {NightProblem::None, {masters::Outcome::Failed, {}, e.text()}};
    }
}

std::optional<ShownNightAllowance> NightAllowanceStore::load(const QString &serial) const
{
    const platform::Reader r = m_db.query(kLoad, {serial.trimmed()});
    if (r.eof())
        return std::nullopt;
    ShownNightAllowance shown;
    shown.entry.serial = r.text(0);
    // The date column is read as a QDate; the other fields follow kLoad's positions, so 13 is the
    // nights and 14 the present days.
    shown.entry.date = r.value(1).toDate();
    shown.entry.employeeCode = r.text(2);
    shown.classCode = r.text(3);
    shown.className = r.text(4);
    shown.typeCode = r.text(5);
    shown.typeName = r.text(6);
    shown.employeeName = r.text(7);
    shown.entry.employeeSerial = r.text(8);
    shown.department = r.text(9);
    shown.designation = r.text(10);
    shown.unit = r.text(11);
    shown.company = r.text(12);
    shown.entry.nights = r.value(13).toInt();
    shown.entry.presentDays = r.value(14).toInt();
    return shown;
}

} // namespace inputs
