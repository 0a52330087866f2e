/*
 * Describes four kinds of pay entry: deductions, voucher payments, additions and bonus. Each pairs
 * a table's columns, its statements, the condition its pay heads must meet, and flags for unit,
 * edit scope, head writing, amount and serial case. PayEntryStore uses one kind for check, insert,
 * update and load. An insert needs a date, passes check and the remarks length test, and runs a
 * duplicate test from the company's latest "SAL" marker before taking a serial from the kind's
 * counter. An update locks the entry, tests duplicates from the latest marker of any company and
 * leaves the entry itself out. A DbError from either save is returned as a Failed outcome.
 */
#include "payentry.h"

#include "inputs/entryemployee.h"
#include "masters/rowsave.h"
#include "platform/columnwidth.h"
#include "platform/storedvalue.h"
#include "shell/markers.h"

namespace inputs {

// The statements of each entry table, written out as they run. The insert binds unit,
// company, serial, date, employee serial and code, head, amount and the audit stamp, then
// the remarks where the table keeps them; the update binds the employee serial and code,
// the head where the kind's edit changes it, the amount and the remarks, then the serial.
struct PayEntryStatements
{
    // An entry of the employee, company and pay head, whatever blanks are stored around the
    // serial and the head; the pieces after it narrow it down.
    QString duplicate;
    // These are the date limits. onOrAfter counts an entry dated on the marker day itself, while
    // after counts only later ones; duplicateQuery picks one of them by MarkerDay.
    QString onOrAfter;
    QString after;
    // Leaves the entry being edited out, so that it is never taken for its own duplicate.
    QString otherEntry;
    QString insert;
    // Finds the entry by serial. update adds the unit clause when the edit is scoped, then " for
    // update".
    QString editable;
    QString update;
    // The entry with the names shown beside its codes; the remarks last ('' for a table
    // that keeps none). Its columns are named with their table: the bonus table shares
    // names with the employee row.
    QString load;
};

namespace {

// The deduction update has no head placeholder, so any kind using these statements binds no head
// in the edit. The inner joins in load mean an entry whose employee or head row is gone loads
// nothing; the left joins only leave names empty. The select order gives load() its fixed column
// positions 0 to 12.
const PayEntryStatements kDeductionStatements{
    .duplicate = QStringLiteral("Select sal_ded_slno from hr_sal_deductions where "
                                "trim(sal_ded_emp_slno)=? and comp_code=? and "
                                "trim(sal_ded_code)=?"),
    .onOrAfter = QStringLiteral(" and sal_ded_date>=?"),
    .after = QStringLiteral(" and sal_ded_date>?"),
    .otherEntry = QStringLiteral(" and sal_ded_slno<>?"),
    .insert = QStringLiteral(
        "Insert into hr_sal_deductions (unit_code,comp_code,sal_ded_slno,sal_ded_date,"
        "sal_ded_emp_slno,sal_ded_emp_code,sal_ded_code,sal_ded_amount,created_by,created_date,"
        "created_time,sal_ded_remarks) values (?,?,?,?,?,?,?,?,?,?,?,?)"),
    .editable =
        QStringLiteral("Select sal_ded_slno from hr_sal_deductions where sal_ded_slno=?"),
    .update = QStringLiteral("Update hr_sal_deductions set sal_ded_emp_slno=?,"
                             "sal_ded_emp_code=?,sal_ded_amount=?,sal_ded_remarks=? where "
                             "sal_ded_slno=?"),
    .load = QStringLiteral(
        "Select hr_sal_deductions.sal_ded_slno,hr_sal_deductions.sal_ded_date,"
        "hr_sal_deductions.sal_ded_emp_code,emp_name,hr_employee.emp_slno,dept_name,desig_name,"
        "unit_name,comp_name,hr_sal_deductions.sal_ded_code,allowance_name,"
        "hr_sal_deductions.sal_ded_amount,hr_sal_deductions.sal_ded_remarks from "
        "hr_sal_deductions inner join hr_employee on "
        "hr_employee.emp_slno=hr_sal_deductions.sal_ded_emp_slno inner join hr_otherallowance "
        "on allowance_code=hr_sal_deductions.sal_ded_code Left Outer Join hr_designation on "
        "desig_code=emp_desig_code Left Outer Join hr_department on dept_code=emp_dept_code "
        "Left Outer Join tarvelo.unitmaster on unitmaster.unit_code=hr_employee.emp_unit_code "
        "Left Outer Join tarvelo.acc_companymaster on "
        "acc_companymaster.comp_code=hr_employee.comp_code where "
        "hr_sal_deductions.sal_ded_slno=? order by hr_sal_deductions.sal_ded_slno"),
};

// Used by both kVoucherPayments and kAdditions over the same table. The two kinds differ only in
// the head conditions and flags they set.
const PayEntryStatements kAdditionStatements{
    .duplicate = QStringLiteral("Select sal_add_slno from hr_sal_additions where "
                                "trim(sal_add_emp_slno)=? and comp_code=? and "
                                "trim(sal_add_code)=?"),
    .onOrAfter = QStringLiteral(" and sal_add_date>=?"),
    .after = QStringLiteral(" and sal_add_date>?"),
    .otherEntry = QStringLiteral(" and sal_add_slno<>?"),
    .insert = QStringLiteral(
        "Insert into hr_sal_additions (unit_code,comp_code,sal_add_slno,sal_add_date,"
        "sal_add_emp_slno,sal_add_emp_code,sal_add_code,sal_add_amount,created_by,created_date,"
        "created_time,sal_add_remarks) values (?,?,?,?,?,?,?,?,?,?,?,?)"),
    .editable =
        QStringLiteral("Select sal_add_slno from hr_sal_additions where sal_add_slno=?"),
    .update = QStringLiteral("Update hr_sal_additions set sal_add_emp_slno=?,"
                             "sal_add_emp_code=?,sal_add_amount=?,sal_add_remarks=? where "
                             "sal_add_slno=?"),
    .load = QStringLiteral(
        "Select hr_sal_additions.sal_add_slno,hr_sal_additions.sal_add_date,"
        "hr_sal_additions.sal_add_emp_code,emp_name,hr_employee.emp_slno,dept_name,desig_name,"
        "unit_name,comp_name,hr_sal_additions.sal_add_code,allowance_name,"
        "hr_sal_additions.sal_add_amount,hr_sal_additions.sal_add_remarks from "
        "hr_sal_additions inner join hr_employee on "
        "hr_employee.emp_slno=hr_sal_additions.sal_add_emp_slno inner join hr_otherallowance "
        "on allowance_code=hr_sal_additions.sal_add_code Left Outer Join hr_designation on "
        "desig_code=emp_desig_code Left Outer Join hr_department on dept_code=emp_dept_code "
        "Left Outer Join tarvelo.unitmaster on unitmaster.unit_code=hr_employee.emp_unit_code "
        "Left Outer Join tarvelo.acc_companymaster on "
        "acc_companymaster.comp_code=hr_employee.comp_code where "
        "hr_sal_additions.sal_add_slno=? order by hr_sal_additions.sal_add_slno"),
};

// The bonus table keeps no remarks; its edit changes the head too.
const PayEntryStatements kBonusStatements{
    .duplicate = QStringLiteral("Select bonus_code from hr_emp_bonus where trim(emp_slno)=? "
                                "and comp_code=? and trim(emp_allowance_code)=?"),
    .onOrAfter = QStringLiteral(" and emp_date>=?"),
    .after = QStringLiteral(" and emp_date>?"),
    .otherEntry = QStringLiteral(" and bonus_code<>?"),
    .insert = QStringLiteral(
        "Insert into hr_emp_bonus (unit_code,comp_code,bonus_code,emp_date,emp_slno,emp_code,"
        "emp_allowance_code,emp_bonus,created_by,created_date,created_time) values "
        "(?,?,?,?,?,?,?,?,?,?,?)"),
    .editable = QStringLiteral("Select bonus_code from hr_emp_bonus where bonus_code=?"),
    .update = QStringLiteral("Update hr_emp_bonus set emp_slno=?,emp_code=?,"
                             "emp_allowance_code=?,emp_bonus=? where bonus_code=?"),
    .load = QStringLiteral(
        "Select hr_emp_bonus.bonus_code,hr_emp_bonus.emp_date,hr_emp_bonus.emp_code,emp_name,"
        "hr_employee.emp_slno,dept_name,desig_name,unit_name,comp_name,"
        "hr_emp_bonus.emp_allowance_code,allowance_name,hr_emp_bonus.emp_bonus,'' from "
        "hr_emp_bonus inner join hr_employee on hr_employee.emp_slno=hr_emp_bonus.emp_slno "
        "inner join hr_otherallowance on allowance_code=hr_emp_bonus.emp_allowance_code Left "
        "Outer Join hr_designation on desig_code=emp_desig_code Left Outer Join hr_department "
        "on dept_code=emp_dept_code Left Outer Join tarvelo.unitmaster on "
        "unitmaster.unit_code=hr_employee.emp_unit_code Left Outer Join "
        "tarvelo.acc_companymaster on acc_companymaster.comp_code=hr_employee.comp_code where "
        "hr_emp_bonus.bonus_code=? order by hr_emp_bonus.bonus_code"),
};

} // namespace

// The counter prefix is "EMPD_". MarkerDay::Included makes an entry dated on the latest "SAL" day
// count as a duplicate on insert. Members not listed keep their default values.
const PayEntryKind kDeductions{
    {QStringLiteral("hr_sal_deductions"), QStringLiteral("sal_ded_slno"),
     QStringLiteral("sal_ded_date"), QStringLiteral("sal_ded_emp_slno"),
     QStringLiteral("sal_ded_emp_code"), QStringLiteral("sal_ded_code"),
     QStringLiteral("sal_ded_remarks"), QStringLiteral("sal_ded_amount"),
     QStringLiteral("EMPD_")},
    kDeductionStatements,
    {QStringLiteral("allowance_flag=1  and allowance_sys_flag=0"),
     QStringLiteral("Salary Deduction"), QStringLiteral("Salary Deductions"), QString()},
    MarkerDay::Included,
};

// This kind shares the table, statements and "EMPA_" prefix with kAdditions. Both therefore draw
// serials from the same counter per company and unit. Only heads with the system flag set and the
// visible flag set are offered.
const PayEntryKind kVoucherPayments{
    {QStringLiteral("hr_sal_additions"), QStringLiteral("sal_add_slno"),
     QStringLiteral("sal_add_date"), QStringLiteral("sal_add_emp_slno"),
     QStringLiteral("sal_add_emp_code"), QStringLiteral("sal_add_code"),
     QStringLiteral("sal_add_remarks"), QStringLiteral("sal_add_amount"),
     QStringLiteral("EMPA_")},
    kAdditionStatements,
    {QStringLiteral("allowance_flag=0  and allowance_sys_flag=1 and allowance_visible=1"),
     QStringLiteral("Salary Additions"), QStringLiteral("Salary Additions"), QString()},
    MarkerDay::Included,
};

// Excluded means an entry dated on the marker day itself does not block an insert. Keyed stores
// the session's unit, not the employee's. The wider editCondition lets an edit accept any head
// with allowance_flag=0, system heads included. amountRequired false lets a zero amount pass
// check.
const PayEntryKind kAdditions{
    .columns = {QStringLiteral("hr_sal_additions"), QStringLiteral("sal_add_slno"),
                QStringLiteral("sal_add_date"), QStringLiteral("sal_add_emp_slno"),
                QStringLiteral("sal_add_emp_code"), QStringLiteral("sal_add_code"),
                QStringLiteral("sal_add_remarks"), QStringLiteral("sal_add_amount"),
                QStringLiteral("EMPA_")},
    .statements = kAdditionStatements,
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

// Only the two listed head codes qualify. RowUnit::Employee stores the employee's own unit, read
// through chosenEmployeeUnit. updateWritesHead lets the edit change the head, matching the
// emp_allowance_code placeholder in the bonus update. AsTyped stores the employee serial trimmed
// but not upper-cased.
const PayEntryKind kBonus{
    .columns = {QStringLiteral("hr_emp_bonus"), QStringLiteral("bonus_code"),
                QStringLiteral("emp_date"), QStringLiteral("emp_slno"),
                QStringLiteral("emp_code"), QStringLiteral("emp_allowance_code"), QString(),
                QStringLiteral("emp_bonus"), QStringLiteral("EMPB_")},
    .statements = kBonusStatements,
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

// The kind's condition is put in by QString::arg as text, not bound, so the lookup takes no
// parameters.
const QString kHeadLookup = QStringLiteral(
    "Select allowance_code,allowance_name from hr0910.hr_otherallowance where %1 order by "
    "allowance_code");
// This returns a row only when the code exists and meets the condition. check turns an empty
// result into HeadNotOfKind.
const QString kHeadOfKind = QStringLiteral(
    "Select allowance_code from hr0910.hr_otherallowance where allowance_code=? and %1");
// An edit confined to the current unit narrows the entry it locks and changes.
const QString kInUnit = QStringLiteral(" and unit_code=?");
// Appended after the optional unit clause, so the select locks exactly the row the edit will
// change.
const QString kLockRow = QStringLiteral(" for update");

// The duplicate test from a "SAL" day on; no marker yet means every entry counts.
masters::RowQuery duplicateQuery(const PayEntryStatements &s, const PayEntry &entry,
                                 const QString &compCode, const QDate &from, MarkerDay day,
                                 const QString &except = QString())
{
    // Parameters are pushed in the same order as the pieces are appended: employee serial,
    // company, head, then the excluded serial, then the marker day.
    QString sql = s.duplicate;
    platform::Params params{entry.employeeSerial.trimmed(), compCode, entry.head.trimmed()};
    // An insert passes the default null string, so no exclusion is added. An edit always passes
    // its serial.
    if (!except.isNull()) {
        sql += s.otherEntry;
        params << except;
    }
    // An invalid date means no marker was found, so no date limit is added and every entry of that
    // employee, company and head counts.
    if (from.isValid()) {
        sql += day == MarkerDay::Included ? s.onOrAfter : s.after;
        params << from;
    }
    return {sql, params};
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
    // With prefix "EMPD_", company C and unit U the id is "EMPD_C_U", giving one counter per
    // prefix, company and unit.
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
    // The public check applies insert rules. update calls the private overload with
    // SaveKind::Update.
    return check(entry, SaveKind::Insert);
}

EntryProblem PayEntryStore::check(const PayEntry &entry, SaveKind save) const
{
    // The first failing test decides the problem, in this order: code, head, amount, employee,
    // head kind. The database is queried only after the text tests pass.
    if (entry.employeeCode.trimmed().isEmpty())
        return EntryProblem::NoEmployee;
    if (entry.head.trimmed().isEmpty())
        return EntryProblem::NoHead;
    // Only an exact zero fails here; a negative amount passes.
    if (m_kind.amountRequired && entry.amount == 0)
        return EntryProblem::NoAmount;
    const PayEntryColumns &c = m_kind.columns;
    // The save kind and the entry's serial go to mayStoreEmployee along with the kind's table and
    // columns, so an edit is judged against its own stored row.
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
    return EntryProblem::None;
}

void PayEntryStore::requireRemarksFit(const QString &remarks) const
{
    const PayEntryColumns &c = m_kind.columns;
    // Skipped for a kind with no remarks column, such as the bonus.
    if (!c.remarks.isEmpty())
        platform::requireFits(m_db, c.table + QLatin1Char('.') + c.remarks, remarks.trimmed());
}

EntrySave PayEntryStore::insert(const PayEntry &entry)
{
    try {
        // The date is required before check runs, so an entry without a valid date fails before
        // any employee or head test.
        platform::requireDate(entry.date);
        if (const EntryProblem problem = check(entry); problem != EntryProblem::None)
            return {problem, {}};
        requireRemarksFit(entry.remarks);
        const PayEntryStatements &s = m_kind.statements;
        // Insert limits the duplicate test by the latest "SAL" marker of the session's company
        // only.
        const QDate from = shell::latestMarker(m_db, QStringLiteral("SAL"), m_session.CompCode);
        // The duplicate query uses the kind's insertFrom, so whether the marker day counts depends
        // on the kind.
        const masters::OwnedDuplicate duplicate = oncePerEmployee(
            entry.employeeSerial,
            duplicateQuery(s, entry, m_session.CompCode, from, m_kind.insertFrom));
        return {EntryProblem::None,
                masters::insertUnderNextCode(
                    m_db, counterId(), duplicate,
                    [&](const QString &serial, const masters::AuditStamp &stamp) {
                        // The order must match the insert's column list: unit, company, serial,
                        // date, employee serial, code, head, amount, user, stamp date, stamp time.
                        // On insert the head is upper-cased and trimmed; the update writes it
                        // trimmed only.
                        platform::Params row{rowUnit(entry),
                                             m_session.CompCode,
                                             serial,
                                             entry.date,
                                             insertedSerial(entry),
                                             masters::nonNull(entry.employeeCode.trimmed()),
                                             masters::upperTrimmed(entry.head),
                                             entry.amount,
                                             m_session.userIdNumber(),
                                             stamp.date,
                                             stamp.time};
                        // Remarks are bound only when the kind keeps them, matching the
                        // eleven-placeholder bonus insert.
                        if (!m_kind.columns.remarks.isEmpty())
                            row << masters::nonNull(entry.remarks.trimmed());
                        m_db.exec(s.insert, row);
                    })};
    } catch (const platform::DbError &e) {
        // A DbError from the date, remarks, marker or save comes back as a Failed outcome carrying
        // the error text, with the problem left at None.
        return {EntryProblem::None, {masters::Outcome::Failed, {}, e.text()}};
    }
}

EntrySave PayEntryStore::update(const PayEntry &entry)
{
    try {
        if (const EntryProblem problem = check(entry, SaveKind::Update);
            problem != EntryProblem::None)
            return {problem, {}};
        requireRemarksFit(entry.remarks);
        const PayEntryStatements &s = m_kind.statements;
        const QString serial = masters::nonNull(entry.serial.trimmed());
        // An edit measures from the latest salary run of any company.
        const QDate from = shell::latestMarkerOfAll(m_db, QStringLiteral("SAL"));
        QString where;
        platform::Params key{serial};
        // When the edit is confined to the unit, the unit is added to both the lock query and the
        // update. key therefore carries serial then unit for both.
        if (m_kind.editScope == EditScope::CurrentUnit) {
            where = kInUnit;
            key << m_session.UnitCode;
        }
        const masters::RowQuery editable{s.editable + where + kLockRow, key};
        // The employee the entry will belong to, who may be another than it has now.
        const masters::OwnedDuplicate duplicate = oncePerEmployee(
            entry.employeeSerial,
            duplicateQuery(s, entry, m_session.CompCode, from, MarkerDay::Included, serial));
        // The order follows the update statement: employee serial, code, the head where written,
        // amount, remarks where kept; key then fills the where clause. For the bonus that is
        // emp_slno, emp_code, emp_allowance_code, emp_bonus, then bonus_code.
        platform::Params change{masters::nonNull(entry.employeeSerial.trimmed()),
                                masters::nonNull(entry.employeeCode.trimmed())};
        if (m_kind.updateWritesHead)
            change << masters::nonNull(entry.head.trimmed());
        change << entry.amount;
        if (!m_kind.columns.remarks.isEmpty())
            change << masters::nonNull(entry.remarks.trimmed());
        return {EntryProblem::None,
                masters::updateExistingRow(
                    m_db, serial, editable, duplicate, [&](const masters::AuditStamp &) {
                        m_db.exec(s.update + where, change + key);
                    })};
    } catch (const platform::DbError &e) {
        return {EntryProblem::None, {masters::Outcome::Failed, {}, e.text()}};
    }
}

QString PayEntryStore::insertedSerial(const PayEntry &entry) const
{
    // With Capitals, " ab12 " is stored as "AB12"; otherwise it is stored as "ab12".
    if (m_kind.insertedSerial == SerialCase::Capitals)
        return masters::upperTrimmed(entry.employeeSerial);
    return masters::nonNull(entry.employeeSerial.trimmed());
}

QString PayEntryStore::rowUnit(const PayEntry &entry) const
{
    // Keyed kinds store the session's unit. The others store the employee's unit, or an empty text
    // passed through nonNull when the lookup finds none.
    if (m_kind.rowUnit == RowUnit::Keyed)
        return m_session.UnitCode;
    return masters::nonNull(chosenEmployeeUnit(m_db, m_session.CompCode, entry.employeeSerial,
                                               entry.employeeCode)
                                .value_or(QString()));
}

std::optional<ShownPayEntry> PayEntryStore::load(const QString &serial) const
{
    // The serial is trimmed before binding. Because of the inner joins, an entry whose employee or
    // head row is missing returns nullopt.
    const platform::Reader r = m_db.query(m_kind.statements.load, {serial.trimmed()});
    if (r.eof())
        return std::nullopt;
    ShownPayEntry shown;
    // The positions follow the select lists of the load statements. For the bonus, column 12 is
    // the literal '', so remarks come back empty.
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
