#pragma once

#include "generalrules.h"
#include "rules.h"

#include <QHash>

namespace salary {

// The inputs of the general computation for every employee of a run, read at once:
// the company's rates (the current unit's payroll settings, else the company's row of
// the lowest unit), the scales, the company's DA slabs, the CCA and HRA rows, and the
// period's marks without pay, standing additions and overtime of the run's employees.
class GeneralInputs
{
public:
    // A refusal text when the company has no payroll settings.
    std::optional<QString> load(platform::Db &db, const RunScope &scope);

    GeneralInput inputFor(const EmployeeRow &row, const RunScope &scope) const;
    std::optional<PayScale> scale(const QString &scaleCode) const;

private:
    PayrollRates m_rates;
    std::vector<DaSlab> m_slabs;
    QHash<QString, PayScale> m_scales;
    QHash<QString, std::vector<double>> m_cca;
    QHash<QString, std::vector<std::optional<double>>> m_hra;
    QHash<QString, std::vector<StandingAddition>> m_additions;
    QHash<QString, std::pair<int, int>> m_unpaid; // marks of a day and of a half day
    QHash<QString, double> m_overtime;
};

inline const QString kNoPayrollSettings =
    QStringLiteral("Payroll settings of the company are not found.   ");

// The general computation as a step of the run: the increment and its stored update,
// and the lines of the general rules.
class GeneralComputationStep : public EmployeeStep
{
public:
    std::optional<QString> prepare(platform::Db &db, const RunScope &scope) override;
    void undoEarlierRun(platform::Db &db, const RunScope &scope, EmployeeRow &row) override;
    void apply(platform::Db &db, const RunScope &scope, EmployeeRow &row,
               EmployeeSalary &salary) override;

private:
    GeneralInputs m_inputs;
};

} // namespace salary
