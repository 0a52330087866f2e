#pragma once

#include "employeerow.h"
#include "paylines.h"
#include "payrecord.h"
#include "runscope.h"

#include "platform/db.h"

#include <memory>
#include <optional>
#include <vector>

namespace salary {

// What a run writes for one employee besides the snapshot.
struct EmployeeSalary
{
    SalaryLines lines;
    std::optional<BasicPayChange> basicPay;
};

// One step of an employee's salary: a company's computation, the month's additions or
// deductions, the night allowance. Steps read their inputs for the whole run at once
// in prepare(), then add each employee's lines in apply(). Database errors are thrown
// as platform::DbError and stop the run at that employee.
class EmployeeStep
{
public:
    virtual ~EmployeeStep() = default;

    // A refusal text when the run cannot go on (nothing is written then).
    virtual std::optional<QString> prepare(platform::Db &db, const RunScope &scope);

    // Before a one-employee run, or the deletion, of a period computed by a run that left
    // no pay record (one made before runs kept them): puts back in the row what that
    // computation changed, as far as the row tells, inside the employee's transaction.
    virtual void undoEarlierRun(platform::Db &db, const RunScope &scope, EmployeeRow &row);

    // A step may change the row for the steps after it (a raised basic pay).
    virtual void apply(platform::Db &db, const RunScope &scope, EmployeeRow &row,
                       EmployeeSalary &salary) = 0;
};

// The steps of one company's rules, in the order their lines are written; rulesets.h
// puts together each company's.
class RuleSet
{
public:
    explicit RuleSet(std::vector<std::unique_ptr<EmployeeStep>> steps);

    std::optional<QString> prepare(platform::Db &db, const RunScope &scope);
    void undoEarlierRun(platform::Db &db, const RunScope &scope, EmployeeRow &row);
    EmployeeSalary compute(platform::Db &db, const RunScope &scope, EmployeeRow row);

private:
    std::vector<std::unique_ptr<EmployeeStep>> m_steps;
};

} // namespace salary
