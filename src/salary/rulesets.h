#pragma once

#include "rules.h"

#include <QString>

#include <memory>

namespace salary {

// The rules by company: QM and QN have rule sets of their own, every other company
// the general one.
std::unique_ptr<RuleSet> ruleSetFor(const QString &compCode);

// The general rules: the general computation, the month's items, the tiered night
// allowance.
std::unique_ptr<RuleSet> generalRules();

// The rules of QM: the yearly wage-board raise, the QM computation, the month's items,
// the flat night allowance.
std::unique_ptr<RuleSet> wageBoardRules();

// The rules of QN: the QN computation (no increment), the month's items, the tiered
// night allowance.
std::unique_ptr<RuleSet> plainRules();

} // namespace salary
