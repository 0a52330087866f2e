#pragma once

#include "paylines.h"

#include <optional>
#include <vector>

namespace salary {

// One tier of the night-allowance rates of a type and class: so many nights at so much.
struct NightTier
{
    double nights = 0; // ns_day2
    double amount = 0; // ns_amount, per night
};

// The nights fill the tiers in order, each at its own rate; nights beyond the last
// tier are not paid.
double priceNightsTiered(double nights, const std::vector<NightTier> &tiers);

// All nights at one rate (the first rate of the employee's type), when there is one.
double priceNightsFlat(double nights, const std::optional<double> &rate);

// One line per entry of the period whose price is above 0, in the order of the entries.
SalaryLines nightAllowanceLines(const std::vector<double> &entryNights,
                                const std::vector<NightTier> &tiers);
SalaryLines nightAllowanceLinesFlat(const std::vector<double> &entryNights,
                                    const std::optional<double> &rate);

} // namespace salary
