/*
 * Builds the SQL narrowing of the split-up windows from their ticked lists. Each list becomes an
 * in-condition on the column the caller names, so one selection can narrow either the present
 * employee row or the period's salary snapshot.
 */
#include "reports/salary/splitupselection.h"

namespace reports::salary {

ClassColumns employeeColumns()
{
    return {QStringLiteral("hr_employee.emp_unit_code"), QStringLiteral("hr_employee.comp_code"),
            QStringLiteral("hr_employee.emp_dept_code"),
            QStringLiteral("hr_employee.emp_desig_code"), QStringLiteral("hr_employee.emp_type"),
            QStringLiteral("hr_employee.emp_group_code")};
}

SqlCondition selectionConditions(const SplitupSelection &selection, const ClassColumns &columns)
{
    SqlCondition where;
    where += inCondition(columns.unit, unitsInForce(selection.units, selection.permittedUnits));
    where += inCondition(columns.company, selection.companies);
    where += inCondition(columns.department, selection.departments);
    where += inCondition(columns.designation, selection.designations);
    where += inCondition(columns.type, selection.types);
    // A query without a group column is given an empty one, and the group ticks are then ignored.
    if (!columns.group.isEmpty())
        where += inCondition(columns.group, selection.groups);
    return where;
}

bool coversNoUnit(const SplitupSelection &selection)
{
    return unitsInForce(selection.units, selection.permittedUnits).isEmpty();
}

} // namespace reports::salary
