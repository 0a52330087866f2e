/*
 * Takes a row lock on the employee's hr_employee row through a select for update.
 */
#include "employeelock.h"

namespace employees {

namespace {

const QString kLockSql =
    QStringLiteral("Select emp_slno from hr0910.hr_employee where emp_slno=? for update");

} // namespace

void lockEmployee(platform::Db &db, const QString &serial)
{
    db.query(kLockSql, {serial.trimmed()});
}

} // namespace employees
