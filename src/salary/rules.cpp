/*
 * Runs a company's salary steps in their fixed order: RuleSet forwards prepare, undoEarlierRun and
 * compute to each step in turn, and the EmployeeStep defaults let a step skip preparing and
 * undoing.
 */
#include "rules.h"

namespace salary {

std::optional<QString> EmployeeStep::prepare(platform::Db &, const RunScope &)
{
    return std::nullopt;
}

void EmployeeStep::undoEarlierRun(platform::Db &, const RunScope &, EmployeeRow &)
{
}

RuleSet::RuleSet(std::vector<std::unique_ptr<EmployeeStep>> steps)
    : m_steps(std::move(steps))
{
}

std::optional<QString> RuleSet::prepare(platform::Db &db, const RunScope &scope)
{
    for (const auto &step : m_steps) {
        // The first refusal ends preparation, and the steps after it are not prepared.
        if (std::optional<QString> refusal = step->prepare(db, scope))
            return refusal;
    }
    return std::nullopt;
}

void RuleSet::undoEarlierRun(platform::Db &db, const RunScope &scope, EmployeeRow &row)
{
    for (const auto &step : m_steps)
        step->undoEarlierRun(db, scope, row);
}

// The row is taken by value, so a step's change, such as a raised basic, reaches later steps but
// not the caller's row.
EmployeeSalary RuleSet::compute(platform::Db &db, const RunScope &scope, EmployeeRow row)
{
    EmployeeSalary salary;
    for (const auto &step : m_steps)
        step->apply(db, scope, row, salary);
    return salary;
}

} // namespace salary
