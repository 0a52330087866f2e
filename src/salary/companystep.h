#pragma once

#include "companyrules.h"
#include "rules.h"

#include <QHash>

namespace salary {

// A row the computation of an employee needs is missing: the run stops at that employee,
// whose salary is not saved. The text names the table.
class MissingRow : public platform::DbError
{
public:
    using platform::DbError::DbError;
};

// Which company's rules a computation step follows.
enum class CompanyRules { WageBoard, Plain };

// The inputs of the QM and QN computations for every employee of a run, read at once:
// the company's rates (the current unit's payroll settings, else the company's row of
// the lowest unit), the units' HRA and transport percents, and the period's marks
// without pay, standing additions and (QM) overtime of the run's employees.
class CompanyInputs
{
public:
    void load(platform::Db &db, const RunScope &scope, CompanyRules rules);

    // Throws MissingRow when the company has no payroll settings.
    CompanyInput inputFor(const EmployeeRow &row, const RunScope &scope) const;

private:
    std::optional<PayrollRates> m_rates;
    QHash<QString, std::optional<double>> m_hra;       // by unit; empty: no number
    QHash<QString, double> m_transport;                // by unit
    QHash<QString, std::vector<StandingAddition>> m_additions;
    QHash<QString, std::pair<int, int>> m_unpaid;      // marks of a day and of a half day
    QHash<QString, double> m_overtime;
};

// The computation of QM or QN as a step of the run.
class CompanyComputationStep : public EmployeeStep
{
public:
    explicit CompanyComputationStep(CompanyRules rules);

    std::optional<QString> prepare(platform::Db &db, const RunScope &scope) override;
    void apply(platform::Db &db, const RunScope &scope, EmployeeRow &row,
               EmployeeSalary &salary) override;

private:
    CompanyRules m_rules;
    CompanyInputs m_inputs;
};

} // namespace salary
