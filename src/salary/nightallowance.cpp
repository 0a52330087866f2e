/*
 * Prices each night-allowance entry, either through rate tiers or at one flat rate, and makes one
 * line per entry whose price is above 0.
 */
#include "nightallowance.h"

namespace salary {

namespace {

template<typename Price>
SalaryLines linesOf(const std::vector<double> &entryNights, Price price)
{
    SalaryLines lines;
    for (const double nights : entryNights) {
        const double amount = price(nights);
        // A zero price, as with no tiers, no rate or zero nights, yields no line.
        if (amount > 0)
            lines.push_back(SalaryLine::of(heads::NightAllowance, amount));
    }
    return lines;
}

} // namespace

// Example with tiers {10 nights at 50, 5 at 80}: 12 nights give 10×50 + 2×80 = 660, and 20 nights
// give 500 + 400 = 900, with 5 nights left unpaid.
double priceNightsTiered(double nights, const std::vector<NightTier> &tiers)
{
    double amount = 0;
    double left = nights;
    for (const NightTier &tier : tiers) {
        // Once every night has been placed, the remaining tiers add nothing.
        if (left == 0)
            break;
        if (left > tier.nights) {
            amount += tier.nights * tier.amount;
            left -= tier.nights;
        } else {
            amount += left * tier.amount;
            left = 0;
        }
    }
    return amount;
}

double priceNightsFlat(double nights, const std::optional<double> &rate)
{
    // Without a rate the price is 0, so the entry produces no line.
    return rate ? nights * *rate : 0.0;
}

SalaryLines nightAllowanceLines(const std::vector<double> &entryNights,
                                const std::vector<NightTier> &tiers)
{
    return linesOf(entryNights, [&](double n) { return priceNightsTiered(n, tiers); });
}

SalaryLines nightAllowanceLinesFlat(const std::vector<double> &entryNights,
                                    const std::optional<double> &rate)
{
    return linesOf(entryNights, [&](double n) { return priceNightsFlat(n, rate); });
}

} // namespace salary
