#include "rules.h"

#include "companystep.h"
#include "generalstep.h"
#include "monthlyitems.h"
#include "nightallowancestep.h"
#include "phonerecovery.h"
#include "wageboardstep.h"

namespace salary {

namespace {

const QString kWageBoardCompany = QStringLiteral("QM");
const QString kPlainCompany = QStringLiteral("QN");

// The month's additions, deductions and phone recovery, common to every company's
// rules; they come between the computation and the night allowance.
std::vector<std::unique_ptr<EmployeeStep>> monthlySteps()
{
    std::vector<std::unique_ptr<EmployeeStep>> steps;
    steps.push_back(std::make_unique<MonthlyAdditionsStep>());
    steps.push_back(std::make_unique<MonthlyDeductionsStep>());
    steps.push_back(std::make_unique<PhoneRecoveryStep>());
    return steps;
}

} // namespace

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

EmployeeSalary RuleSet::compute(platform::Db &db, const RunScope &scope, EmployeeRow row)
{
    EmployeeSalary salary;
    for (const auto &step : m_steps)
        step->apply(db, scope, row, salary);
    return salary;
}

std::unique_ptr<RuleSet> generalRules()
{
    std::vector<std::unique_ptr<EmployeeStep>> steps;
    steps.push_back(std::make_unique<GeneralComputationStep>());
    for (auto &step : monthlySteps())
        steps.push_back(std::move(step));
    steps.push_back(std::make_unique<NightAllowanceStep>(NightPricing::Tiered));
    return std::make_unique<RuleSet>(std::move(steps));
}

std::unique_ptr<RuleSet> wageBoardRules()
{
    std::vector<std::unique_ptr<EmployeeStep>> steps;
    steps.push_back(std::make_unique<WageBoardRaiseStep>());
    steps.push_back(std::make_unique<CompanyComputationStep>(CompanyRules::WageBoard));
    for (auto &step : monthlySteps())
        steps.push_back(std::move(step));
    steps.push_back(std::make_unique<NightAllowanceStep>(NightPricing::Flat));
    return std::make_unique<RuleSet>(std::move(steps));
}

std::unique_ptr<RuleSet> plainRules()
{
    std::vector<std::unique_ptr<EmployeeStep>> steps;
    steps.push_back(std::make_unique<CompanyComputationStep>(CompanyRules::Plain));
    for (auto &step : monthlySteps())
        steps.push_back(std::move(step));
    steps.push_back(std::make_unique<NightAllowanceStep>(NightPricing::Tiered));
    return std::make_unique<RuleSet>(std::move(steps));
}

std::unique_ptr<RuleSet> ruleSetFor(const QString &compCode)
{
    if (compCode == kWageBoardCompany)
        return wageBoardRules();
    if (compCode == kPlainCompany)
        return plainRules();
    return generalRules();
}

} // namespace salary
