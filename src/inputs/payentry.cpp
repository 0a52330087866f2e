#include "payentry.h"

#include "inputs/entryemployee.h"
#include "masters/rowsave.h"
#include "shell/markers.h"

namespace inputs {

const PayEntryKind kDeductions{
    {QStringLiteral("hr_sal_deductions"), QStringLiteral("sal_ded_slno"),
     QStringLiteral("sal_ded_date"), QStringLiteral("sal_ded_emp_slno"),
     QStringLiteral("sal_ded_emp_code"), QStringLiteral("sal_ded_code"),
     QStringLiteral("sal_ded_remarks"), QStringLiteral("sal_ded_amount"),
     QStringLiteral("EMPD_")},
    {QStringLiteral("allowance_flag=1  and allowance_sys_flag=0"),
     QStringLiteral("Salary Deduction"), QStringLiteral("Salary Deductions")},
    MarkerDay::Included,
};

const PayEntryKind kVoucherPayments{
    {QStringLiteral("hr_sal_additions"), QStringLiteral("sal_add_slno"),
     QStringLiteral("sal_add_date"), QStringLiteral("sal_add_emp_slno"),
     QStringLiteral("sal_add_emp_code"), QStringLiteral("sal_add_code"),
     QStringLiteral("sal_add_remarks"), QStringLiteral("sal_add_amount"),
     QStringLiteral("EMPA_")},
    {QStringLiteral("allowance_flag=0  and allowance_sys_flag=1 and allowance_visible=1"),
     QStringLiteral("Salary Additions"), QStringLiteral("Salary Additions")},
    MarkerDay::Included,
};

namespace {

const QString kHeadLookup = QStringLiteral(
    "Select allowance_code,allowance_name from hr0910.hr_otherallowance where %1 order by "
    "allowance_code");
const QString kHeadOfKind = QStringLiteral(
    "Select allowance_code from hr0910.hr_otherallowance where allowance_code=? and %1");

// The statements of a table, named by the columns of its kind: {table}, {serial} ...
QString statement(const PayEntryColumns &c, QString sql)
{
    return sql.replace(QStringLiteral("{table}"), c.table)
        .replace(QStringLiteral("{serial}"), c.serial)
        .replace(QStringLiteral("{date}"), c.date)
        .replace(QStringLiteral("{empSerial}"), c.employeeSerial)
        .replace(QStringLiteral("{empCode}"), c.employeeCode)
        .replace(QStringLiteral("{head}"), c.head)
        .replace(QStringLiteral("{remarks}"), c.remarks)
        .replace(QStringLiteral("{amount}"), c.amount);
}

// Blanks around a stored serial or head must not hide an entry from the test.
const QString kDuplicate = QStringLiteral(
    "Select {serial} from {table} where trim({empSerial})=? and comp_code=? and trim({head})=?");
const QString kOnOrAfter = QStringLiteral(" and {date}>=?");
const QString kAfter = QStringLiteral(" and {date}>?");
const QString kOtherEntry = QStringLiteral(" and {serial}<>?");
const QString kInsert = QStringLiteral(
    "Insert into {table} (unit_code,comp_code,{serial},{date},{empSerial},{empCode},{head},"
    "{remarks},{amount},created_by,created_date,created_time) values (?,?,?,?,?,?,?,?,?,?,?,?)");
const QString kEditable =
    QStringLiteral("Select {serial} from {table} where {serial}=? and unit_code=? for update");
const QString kUpdate = QStringLiteral(
    "Update {table} set {empSerial}=?,{empCode}=?,{amount}=?,{remarks}=? where {serial}=? and "
    "unit_code=?");
const QString kLoad = QStringLiteral(
    "Select {serial},{date},{empCode},emp_name,emp_slno,dept_name,desig_name,unit_name,"
    "comp_name,{head},allowance_name,{amount},{remarks} from {table} inner join hr_employee on "
    "emp_slno={empSerial} inner join hr_otherallowance on allowance_code={head} Left Outer "
    "Join hr_designation on desig_code=emp_desig_code Left Outer Join hr_department on "
    "dept_code=emp_dept_code Left Outer Join tarvelo.unitmaster on "
    "unitmaster.unit_code=hr_employee.emp_unit_code Left Outer Join tarvelo.acc_companymaster "
    "on acc_companymaster.comp_code=hr_employee.comp_code where {serial}=? order by {serial}");

// The duplicate test from a "SAL" day on; no marker yet means every entry counts.
masters::RowQuery duplicateQuery(const PayEntryColumns &c, const PayEntry &entry,
                                 const QString &compCode, const QDate &from, MarkerDay day,
                                 const QString &except = QString())
{
    QString sql = kDuplicate;
    platform::Params params{entry.employeeSerial.trimmed(), compCode, entry.head.trimmed()};
    if (!except.isNull()) {
        sql += kOtherEntry;
        params << except;
    }
    if (from.isValid()) {
        sql += day == MarkerDay::Included ? kOnOrAfter : kAfter;
        params << from;
    }
    return {statement(c, sql), params};
}

} // namespace

PayEntryStore::PayEntryStore(platform::Db &db, const mdlTarvelo::SessionState &session,
                             const PayEntryKind &kind)
    : m_db(db)
    , m_session(session)
    , m_kind(kind)
{}

QString PayEntryStore::counterId() const
{
    return m_kind.columns.counterPrefix + m_session.CompCode + QLatin1Char('_') +
           m_session.UnitCode;
}

shell::LookupQuery PayEntryStore::headLookup() const
{
    return shell::LookupQuery(kHeadLookup.arg(m_kind.heads.condition), {},
                              m_kind.heads.caption, 4000,
                              {{0, QStringLiteral("Code")}, {4000, m_kind.heads.heading}});
}

EntryProblem PayEntryStore::check(const PayEntry &entry) const
{
    if (entry.employeeCode.trimmed().isEmpty())
        return EntryProblem::NoEmployee;
    if (entry.head.trimmed().isEmpty())
        return EntryProblem::NoHead;
    if (!isChosenEmployee(m_db, m_session.CompCode, entry.employeeSerial, entry.employeeCode))
        return EntryProblem::EmployeeNotChosen;
    if (m_db.query(kHeadOfKind.arg(m_kind.heads.condition), {entry.head.trimmed()}).eof())
        return EntryProblem::HeadNotOfKind;
    return EntryProblem::None;
}

EntrySave PayEntryStore::insert(const PayEntry &entry)
{
    try {
        if (const EntryProblem problem = check(entry); problem != EntryProblem::None)
            return {problem, {}};
        const PayEntryColumns &c = m_kind.columns;
        const QDate from = shell::latestMarker(m_db, QStringLiteral("SAL"), m_session.CompCode);
        const masters::RowQuery duplicate =
            duplicateQuery(c, entry, m_session.CompCode, from, m_kind.insertFrom);
        return {EntryProblem::None,
                masters::insertUnderNextCode(
                    m_db, counterId(), duplicate,
                    [&](const QString &serial, const masters::AuditStamp &stamp) {
                        m_db.exec(statement(c, kInsert),
                                  {m_session.UnitCode, m_session.CompCode, serial, entry.date,
                                   masters::upperTrimmed(entry.employeeSerial),
                                   masters::nonNull(entry.employeeCode.trimmed()),
                                   masters::nonNull(entry.head.trimmed()),
                                   masters::nonNull(entry.remarks.trimmed()), entry.amount,
                                   m_session.userIdNumber(), stamp.date, stamp.time});
                    })};
    } catch (const platform::DbError &e) {
        return {EntryProblem::None, {masters::Outcome::Failed, {}, e.text()}};
    }
}

EntrySave PayEntryStore::update(const PayEntry &entry)
{
    try {
        if (const EntryProblem problem = check(entry); problem != EntryProblem::None)
            return {problem, {}};
        const PayEntryColumns &c = m_kind.columns;
        const QString serial = masters::nonNull(entry.serial.trimmed());
        // An edit measures from the latest salary run of any company.
        const QDate from = shell::latestMarkerOfAll(m_db, QStringLiteral("SAL"));
        const masters::RowQuery editable{statement(c, kEditable), {serial, m_session.UnitCode}};
        const masters::RowQuery duplicate =
            duplicateQuery(c, entry, m_session.CompCode, from, MarkerDay::Included, serial);
        return {EntryProblem::None,
                masters::updateExistingRow(
                    m_db, serial, editable, duplicate, [&](const masters::AuditStamp &) {
                        m_db.exec(statement(c, kUpdate),
                                  {masters::nonNull(entry.employeeSerial.trimmed()),
                                   masters::nonNull(entry.employeeCode.trimmed()), entry.amount,
                                   masters::nonNull(entry.remarks.trimmed()), serial,
                                   m_session.UnitCode});
                    })};
    } catch (const platform::DbError &e) {
        return {EntryProblem::None, {masters::Outcome::Failed, {}, e.text()}};
    }
}

std::optional<ShownPayEntry> PayEntryStore::load(const QString &serial) const
{
    const platform::Reader r =
        m_db.query(statement(m_kind.columns, kLoad), {serial.trimmed()});
    if (r.eof())
        return std::nullopt;
    ShownPayEntry shown;
    shown.entry.serial = r.text(0);
    shown.entry.date = r.value(1).toDate();
    shown.entry.employeeCode = r.text(2);
    shown.employeeName = r.text(3);
    shown.entry.employeeSerial = r.text(4);
    shown.department = r.text(5);
    shown.designation = r.text(6);
    shown.unit = r.text(7);
    shown.company = r.text(8);
    shown.entry.head = r.text(9);
    shown.headName = r.text(10);
    shown.entry.amount = r.value(11).toDouble();
    shown.entry.remarks = r.text(12);
    return shown;
}

} // namespace inputs
