/*
 * Checks the employee typed into an entry window against the employee table, and reads the codes
 * an entry copies from that employee. isChosenEmployee and mayStoreEmployee both rest on
 * chosenEmployeeUnit, which trims serial and code and looks for an active row of the company.
 * Before that, mayStoreEmployee lets an update keep the employee already stored on its own entry.
 * oncePerEmployee pairs a duplicate test with a lock on the employee's row, and the lock is taken
 * before the test runs.
 */
#include "entryemployee.h"

#include "employees/employeelock.h"

namespace inputs {

namespace {

// The typed code is compared with the prefix and the number joined, so "A12" matches a row stored
// as "A" and 12.
const QString kChosenSql = QStringLiteral(
    "Select emp_unit_code from hr_employee where emp_slno=? and "
    "concat(emp_code_char,emp_code)=? and comp_code=? and emp_disable=0 and emp_flag=0");

const QString kCodesSql =
    QStringLiteral("Select emp_dept_code,emp_desig_code,comp_code,emp_unit_code,emp_type,"
                   "(select emp_type_name from hr_emptype where emp_type_code=emp_type) from "
                   "hr_employee where emp_slno=?");

// Named by the columns of the entry table: %1 table, %2 serial, %3 and %4 the employee's
// serial and code. Blanks stored around them do not make another employee.
const QString kOwnEmployeeSql =
    QStringLiteral("Select %2 from %1 where %2=? and trim(%3)=? and trim(%4)=?");

} // namespace

bool isChosenEmployee(platform::Db &db, const QString &compCode, const QString &serial,
                      const QString &code)
{
    return chosenEmployeeUnit(db, compCode, serial, code).has_value();
}

std::optional<QString> chosenEmployeeUnit(platform::Db &db, const QString &compCode,
                                          const QString &serial, const QString &code)
{
    const QString s = serial.trimmed();
    const QString c = code.trimmed();
    // A blank serial or code never reaches the query, so an empty field is never taken as a match.
    if (s.isEmpty() || c.isEmpty())
        return std::nullopt;
    const platform::Reader r = db.query(kChosenSql, {s, c, compCode});
    if (r.eof())
        return std::nullopt;
    return r.text(0);
}

std::optional<EmployeeCodes> employeeCodes(platform::Db &db, const QString &employeeSerial)
{
    // The serial is matched regardless of whether the employee is disabled or flagged.
    const platform::Reader r = db.query(kCodesSql, {employeeSerial.trimmed()});
    if (r.eof())
        return std::nullopt;
    return EmployeeCodes{r.text(0), r.text(1), r.text(2), r.text(3), r.text(4), r.text(5)};
}

bool mayStoreEmployee(platform::Db &db, const EntryEmployeeColumns &columns, SaveKind save,
                      const QString &entrySerial, const QString &compCode,
                      const QString &serial, const QString &code)
{
    const QString s = serial.trimmed();
    const QString c = code.trimmed();
    // The entry's own employee is looked for only on an update with both fields filled. In every
    // other case, or when that row is missing, the active-employee test alone decides.
    if (save == SaveKind::Update && !s.isEmpty() && !c.isEmpty()) {
        const QString sql = kOwnEmployeeSql.arg(columns.table, columns.serial,
                                                columns.employeeSerial, columns.employeeCode);
        if (!db.query(sql, {entrySerial.trimmed(), s, c}).eof())
            return true;
    }
    return isChosenEmployee(db, compCode, s, c);
}

masters::OwnedDuplicate oncePerEmployee(const QString &employeeSerial,
                                        const masters::RowQuery &duplicate)
{
    // The lambda keeps its own copy of the serial, so it stays usable after the caller's string is
    // gone.
    return {[employeeSerial](platform::Db &db) { employees::lockEmployee(db, employeeSerial); },
            duplicate};
}

} // namespace inputs
