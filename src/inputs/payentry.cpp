#include "payentry.h"

#include "inputs/entryemployee.h"
#include "masters/rowsave.h"
#include "platform/columnwidth.h"
#include "shell/markers.h"

namespace inputs {

const PayEntryKind kDeductions{
    {QStringLiteral("hr_sal_deductions"), QStringLiteral("sal_ded_slno"),
     QStringLiteral("sal_ded_date"), QStringLiteral("sal_ded_emp_slno"),
     QStringLiteral("sal_ded_emp_code"), QStringLiteral("sal_ded_code"),
     QStringLiteral("sal_ded_remarks"), QStringLiteral("sal_ded_amount"),
     QStringLiteral("EMPD_")},
    {QStringLiteral("allowance_flag=1  and allowance_sys_flag=0"),
     QStringLiteral("Salary Deduction"), QStringLiteral("Salary Deductions"), QString()},
    MarkerDay::Included,
};

const PayEntryKind kVoucherPayments{
    {QStringLiteral("hr_sal_additions"), QStringLiteral("sal_add_slno"),
     QStringLiteral("sal_add_date"), QStringLiteral("sal_add_emp_slno"),
     QStringLiteral("sal_add_emp_code"), QStringLiteral("sal_add_code"),
     QStringLiteral("sal_add_remarks"), QStringLiteral("sal_add_amount"),
     QStringLiteral("EMPA_")},
    {QStringLiteral("allowance_flag=0  and allowance_sys_flag=1 and allowance_visible=1"),
     QStringLiteral("Salary Additions"), QStringLiteral("Salary Additions"), QString()},
    MarkerDay::Included,
};

const PayEntryKind kAdditions{
    .columns = {QStringLiteral("hr_sal_additions"), QStringLiteral("sal_add_slno"),
                QStringLiteral("sal_add_date"), QStringLiteral("sal_add_emp_slno"),
                QStringLiteral("sal_add_emp_code"), QStringLiteral("sal_add_code"),
                QStringLiteral("sal_add_remarks"), QStringLiteral("sal_add_amount"),
                QStringLiteral("EMPA_")},
    .heads = {QStringLiteral("allowance_flag=0  and allowance_sys_flag=0"),
              QStringLiteral("Salary Additions"), QStringLiteral("Salary Additions"),
              // The voucher payments of the table are changed here too.
              QStringLiteral("allowance_flag=0")},
    .insertFrom = MarkerDay::Excluded,
    .rowUnit = RowUnit::Keyed,
    .editScope = EditScope::AnyUnit,
    .updateWritesHead = false,
    .amountRequired = false,
};

const PayEntryKind kBonus{
    .columns = {QStringLiteral("hr_emp_bonus"), QStringLiteral("bonus_code"),
                QStringLiteral("emp_date"), QStringLiteral("emp_slno"),
                QStringLiteral("emp_code"), QStringLiteral("emp_allowance_code"), QString(),
                QStringLiteral("emp_bonus"), QStringLiteral("EMPB_")},
    .heads = {QStringLiteral("allowance_flag=0 and allowance_code in "
                             "('OTH0000000041','OTH0000000042')  and allowance_sys_flag=0"),
              QStringLiteral("Salary Additions"), QStringLiteral("Salary Additions"), QString()},
    .insertFrom = MarkerDay::Excluded,
    .rowUnit = RowUnit::Employee,
    .editScope = EditScope::AnyUnit,
    .updateWritesHead = true,
    .amountRequired = true,
    .insertedSerial = SerialCase::AsTyped,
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
    // {remarks} is the entry table's remarks column, or '' for a table that keeps none.
    return sql
        .replace(QStringLiteral("{remarks}"), c.remarks.isEmpty()
                                                  ? QStringLiteral("''")
                                                  : QStringLiteral("{table}.") + c.remarks)
        .replace(QStringLiteral("{table}"), c.table)
        .replace(QStringLiteral("{serial}"), c.serial)
        .replace(QStringLiteral("{date}"), c.date)
        .replace(QStringLiteral("{empSerial}"), c.employeeSerial)
        .replace(QStringLiteral("{empCode}"), c.employeeCode)
        .replace(QStringLiteral("{head}"), c.head)
        .replace(QStringLiteral("{amount}"), c.amount);
}

// A column of the row with the value it takes.
struct Assignment
{
    QString column;
    QVariant value;
};

QString insertStatement(const QString &table, const QList<Assignment> &row)
{
    QStringList columns;
    QStringList marks;
    for (const Assignment &a : row) {
        columns << a.column;
        marks << QStringLiteral("?");
    }
    return QStringLiteral("Insert into %1 (%2) values (%3)")
        .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

platform::Params valuesOf(const QList<Assignment> &row)
{
    platform::Params values;
    for (const Assignment &a : row)
        values << a.value;
    return values;
}

// Blanks around a stored serial or head must not hide an entry from the test.
const QString kDuplicate = QStringLiteral(
    "Select {serial} from {table} where trim({empSerial})=? and comp_code=? and trim({head})=?");
const QString kOnOrAfter = QStringLiteral(" and {date}>=?");
const QString kAfter = QStringLiteral(" and {date}>?");
const QString kOtherEntry = QStringLiteral(" and {serial}<>?");
const QString kEditable = QStringLiteral("Select {serial} from {table} where {serial}=?");
const QString kInUnit = QStringLiteral(" and unit_code=?");
const QString kLockRow = QStringLiteral(" for update");
const QString kUpdate = QStringLiteral("Update {table} set %1 where {serial}=?");
// The entry's columns are named with their table: the bonus table shares names with the
// employee row.
const QString kLoad = QStringLiteral(
    "Select {table}.{serial},{table}.{date},{table}.{empCode},emp_name,hr_employee.emp_slno,"
    "dept_name,desig_name,unit_name,comp_name,{table}.{head},allowance_name,{table}.{amount},"
    "{remarks} from {table} inner join hr_employee on hr_employee.emp_slno={table}.{empSerial} "
    "inner join hr_otherallowance on allowance_code={table}.{head} Left Outer Join "
    "hr_designation on desig_code=emp_desig_code Left Outer Join hr_department on "
    "dept_code=emp_dept_code Left Outer Join tarvelo.unitmaster on "
    "unitmaster.unit_code=hr_employee.emp_unit_code Left Outer Join tarvelo.acc_companymaster "
    "on acc_companymaster.comp_code=hr_employee.comp_code where {table}.{serial}=? order by "
    "{table}.{serial}");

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
    return check(entry, SaveKind::Insert);
}

EntryProblem PayEntryStore::check(const PayEntry &entry, SaveKind save) const
{
    if (entry.employeeCode.trimmed().isEmpty())
        return EntryProblem::NoEmployee;
    if (entry.head.trimmed().isEmpty())
        return EntryProblem::NoHead;
    if (m_kind.amountRequired && entry.amount == 0)
        return EntryProblem::NoAmount;
    const PayEntryColumns &c = m_kind.columns;
    if (!mayStoreEmployee(m_db, {c.table, c.serial, c.employeeSerial, c.employeeCode}, save,
                          entry.serial, m_session.CompCode, entry.employeeSerial,
                          entry.employeeCode))
        return EntryProblem::EmployeeNotChosen;
    // An edit may take the heads of the entries of another kind it shows.
    const QString &heads = save == SaveKind::Update && !m_kind.heads.editCondition.isEmpty()
                               ? m_kind.heads.editCondition
                               : m_kind.heads.condition;
    if (m_db.query(kHeadOfKind.arg(heads), {entry.head.trimmed()}).eof())
        return EntryProblem::HeadNotOfKind;
    if (!remarksFit(entry.remarks))
        return EntryProblem::RemarksTooLong;
    return EntryProblem::None;
}

bool PayEntryStore::remarksFit(const QString &remarks) const
{
    const PayEntryColumns &c = m_kind.columns;
    if (c.remarks.isEmpty())
        return true;
    // The server counts characters, not the halves of a surrogate pair; and it would cut
    // the rest off without a word.
    const int width = platform::columnWidth(m_db, c.table + QLatin1Char('.') + c.remarks);
    return width <= 0 || remarks.trimmed().toUcs4().size() <= width;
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
                        QList<Assignment> row = {
                            {QStringLiteral("unit_code"), rowUnit(entry)},
                            {QStringLiteral("comp_code"), m_session.CompCode},
                            {c.serial, serial},
                            {c.date, entry.date},
                            {c.employeeSerial, insertedSerial(entry)},
                            {c.employeeCode, masters::nonNull(entry.employeeCode.trimmed())},
                            {c.head, masters::upperTrimmed(entry.head)},
                            {c.amount, entry.amount},
                            {QStringLiteral("created_by"), m_session.userIdNumber()},
                            {QStringLiteral("created_date"), stamp.date},
                            {QStringLiteral("created_time"), stamp.time}};
                        if (!c.remarks.isEmpty())
                            row << Assignment{c.remarks,
                                              masters::nonNull(entry.remarks.trimmed())};
                        m_db.exec(insertStatement(c.table, row), valuesOf(row));
                    })};
    } catch (const platform::DbError &e) {
        return {EntryProblem::None, {masters::Outcome::Failed, {}, e.text()}};
    }
}

EntrySave PayEntryStore::update(const PayEntry &entry)
{
    try {
        if (const EntryProblem problem = check(entry, SaveKind::Update);
            problem != EntryProblem::None)
            return {problem, {}};
        const PayEntryColumns &c = m_kind.columns;
        const QString serial = masters::nonNull(entry.serial.trimmed());
        // An edit measures from the latest salary run of any company.
        const QDate from = shell::latestMarkerOfAll(m_db, QStringLiteral("SAL"));
        QString where;
        platform::Params key{serial};
        if (m_kind.editScope == EditScope::CurrentUnit) {
            where = kInUnit;
            key << m_session.UnitCode;
        }
        const masters::RowQuery editable{statement(c, kEditable + where + kLockRow), key};
        const masters::RowQuery duplicate =
            duplicateQuery(c, entry, m_session.CompCode, from, MarkerDay::Included, serial);
        QList<Assignment> change = {
            {c.employeeSerial, masters::nonNull(entry.employeeSerial.trimmed())},
            {c.employeeCode, masters::nonNull(entry.employeeCode.trimmed())}};
        if (m_kind.updateWritesHead)
            change << Assignment{c.head, masters::nonNull(entry.head.trimmed())};
        change << Assignment{c.amount, entry.amount};
        if (!c.remarks.isEmpty())
            change << Assignment{c.remarks, masters::nonNull(entry.remarks.trimmed())};
        QStringList sets;
        for (const Assignment &a : std::as_const(change))
            sets << a.column + QStringLiteral("=?");
        const QString update =
            statement(c, kUpdate.arg(sets.join(QLatin1Char(',')))) + where;
        return {EntryProblem::None,
                masters::updateExistingRow(
                    m_db, serial, editable, duplicate, [&](const masters::AuditStamp &) {
                        m_db.exec(update, valuesOf(change) + key);
                    })};
    } catch (const platform::DbError &e) {
        return {EntryProblem::None, {masters::Outcome::Failed, {}, e.text()}};
    }
}

QString PayEntryStore::insertedSerial(const PayEntry &entry) const
{
    if (m_kind.insertedSerial == SerialCase::Capitals)
        return masters::upperTrimmed(entry.employeeSerial);
    return masters::nonNull(entry.employeeSerial.trimmed());
}

QString PayEntryStore::rowUnit(const PayEntry &entry) const
{
    if (m_kind.rowUnit == RowUnit::Keyed)
        return m_session.UnitCode;
    return masters::nonNull(chosenEmployeeUnit(m_db, m_session.CompCode, entry.employeeSerial,
                                               entry.employeeCode)
                                .value_or(QString()));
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
