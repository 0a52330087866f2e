/*
 * Checks night allowance pricing: tiered pricing fills each tier's nights at its rate in order,
 * flat pricing multiplies the nights by the type's rate, and the line builders give one line per
 * entry, with none for an entry priced at 0.
 */
#include "salary/nightallowance.h"

#include <gtest/gtest.h>

using namespace salary;

TEST(NightAllowance, NightsFillTheTiersInOrder)
{
    // Each tier is a count of nights and then a rate: 25 nights price as 10 at 5 + 10 at 7 + 5 at
    // 10 = 170, and 11 nights as 50 + 7 = 57.
    const std::vector<NightTier> three{{10, 5}, {10, 7}, {99, 10}};
    // Without the wide last tier, nights beyond 20 are dropped, so 25 nights give 50 + 70 = 120.
    const std::vector<NightTier> two{{10, 5}, {10, 7}};
    struct Case
    {
        const char *name;
        double nights;
        std::vector<NightTier> tiers;
        double expected;
    };
    const Case cases[] = {
        {"25 nights over three tiers", 25, three, 170},
        {"10 nights stay in the first tier", 10, three, 50},
        {"11 nights reach the second tier", 11, three, 57},
        {"nights beyond the last tier are not paid", 25, two, 120},
        {"a tier of 0 nights passes them on", 5, {{0, 100}, {10, 5}}, 25},
        {"no tiers", 25, {}, 0},
        {"no nights", 0, three, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(priceNightsTiered(c.nights, c.tiers), c.expected);
    }
}

TEST(NightAllowance, FlatRateOfTheType)
{
    EXPECT_EQ(priceNightsFlat(12, 40.0), 480);
    EXPECT_EQ(priceNightsFlat(12, std::nullopt), 0);
}

TEST(NightAllowance, OneLinePerPaidEntry)
{
    const std::vector<NightTier> tiers{{10, 5}, {10, 7}, {99, 10}};
    // The 0-night entry prices to 0 and gets no line, so lines[1] belongs to the 10-night entry
    // (50).
    const SalaryLines lines = nightAllowanceLines({25, 0, 10}, tiers);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], SalaryLine::of(heads::NightAllowance, 170));
    EXPECT_EQ(lines[1].amount, 50);
    EXPECT_EQ(lines[1].payHead, QStringLiteral("OTH0000000012"));
    EXPECT_EQ(lines[1].printOrder, 8);
    EXPECT_EQ(lines[1].group, kEarning);

    EXPECT_TRUE(nightAllowanceLines({25}, {}).empty());
    const SalaryLines flat = nightAllowanceLinesFlat({12, 3}, 40.0);
    ASSERT_EQ(flat.size(), 2u);
    EXPECT_EQ(flat[0].amount, 480);
    EXPECT_EQ(flat[1].amount, 120);
}
