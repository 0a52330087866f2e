/*
 * Builds each company's rule set as an ordered list of steps and chooses one by company code.
 * Every set runs its computation first, then the month's additions, deductions and phone recovery,
 * then the night allowance, and lines are written in that step order. The wage-board set puts its
 * raise step before the computation, so the computation reads the raised basic from the row. The
 * sets differ only in their computation step, the raise step and the night-allowance pricing.
 */
#include "rulesets.h"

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
    // The order here is the order in which these lines are written.
    steps.push_back(std::make_unique<MonthlyAdditionsStep>());
    steps.push_back(std::make_unique<MonthlyDeductionsStep>());
    steps.push_back(std::make_unique<PhoneRecoveryStep>());
    return steps;
}

} // namespace

std::unique_ptr<RuleSet> generalRules()
{
    std::vector<std::unique_ptr<EmployeeStep>> steps;
    steps.push_back(std::make_unique<GeneralComputationStep>());
    // The steps are moved out of the temporary vector that monthlySteps returns.
    for (auto &step : monthlySteps())
        steps.push_back(std::move(step));
    steps.push_back(std::make_unique<NightAllowanceStep>(NightPricing::Tiered));
    return std::make_unique<RuleSet>(std::move(steps));
}

std::unique_ptr<RuleSet> wageBoardRules()
{
    std::vector<std::unique_ptr<EmployeeStep>> steps;
    // This step must come before the computation, which reads the basic as the raise leaves it.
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
    // The comparison is exact and case-sensitive, and any other code gets the general rules.
    if (compCode == kWageBoardCompany)
        return wageBoardRules();
    if (compCode == kPlainCompany)
        return plainRules();
    return generalRules();
}

} // namespace salary
