#pragma once

#include "nightallowance.h"
#include "rules.h"

#include <QHash>

namespace salary {

// How the nights are priced: by the tiers of the employee's type and class (general
// companies and QN), or at the first flat rate of the type (QM).
enum class NightPricing { Tiered, Flat };

// The night allowance of the period: one line per valid entry dated in the period.
class NightAllowanceStep : public EmployeeStep
{
public:
    explicit NightAllowanceStep(NightPricing pricing);

    std::optional<QString> prepare(platform::Db &db, const RunScope &scope) override;
    void apply(platform::Db &db, const RunScope &scope, EmployeeRow &row,
               EmployeeSalary &salary) override;

private:
    NightPricing m_pricing;
    QHash<QString, std::vector<double>> m_entries; // nights of each entry, by serial
    QHash<QString, std::vector<NightTier>> m_tiers; // by type and class
    QHash<QString, double> m_flatRates;             // by type
};

} // namespace salary
