/*
 * Builds the SQL condition and bound value that limit a run to one employee's serial, or to the
 * company's enabled, unflagged employees.
 */
#include "runscope.h"

namespace salary {

QString RunScope::employeeCondition(const QString &serialColumn) const
{
    if (oneEmployee())
        return serialColumn + QStringLiteral("=?");
    return serialColumn
           + QStringLiteral(" in (select emp_slno from hr0910.hr_employee where comp_code=?"
                            " and emp_disable=0 and emp_flag=0)");
}

// Binds exactly one value, matching the single placeholder employeeCondition writes in either
// case; the serial is bound trimmed.
platform::Params RunScope::employeeParams() const
{
    if (oneEmployee())
        return {serial->trimmed()};
    return {compCode};
}

} // namespace salary
