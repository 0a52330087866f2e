#pragma once

#include "employees/employeerecord.h"
#include "employees/placements.h"
#include "employees/problem.h"

#include <optional>

namespace employees {

// The type code of the scale-paid employees, who must have a class.
inline const QString kScalePaidType = QStringLiteral("EMPT000000001");

// The tests a record passes before it is saved, in the form's order; the first that
// fails comes back with its message, tab and the control to put the focus on.
std::optional<Problem> checkEmployee(const EmployeeRecord &record, const PlacementLists &lists);
// The last four of those tests: the employee has a unit and a company of their lists (a code
// typed that is not there is refused as an empty box is), and every addition and deduction
// names a pay head from the list.
std::optional<Problem> checkPlacementAndPayHeads(const EmployeeRecord &record,
                                                 const PlacementLists &lists);

} // namespace employees
