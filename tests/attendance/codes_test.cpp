/*
 * Checks the attendance code helpers. weeklyOff turns a stored value into a weekday number from 1
 * to 7, or into nothing. isWeeklyOff compares a date's weekday with that number. isAttendanceCode,
 * isPresent and lossOfPay classify a type code. Each case runs under a trace that names it.
 */
#include "attendance/codes.h"

#include <gtest/gtest.h>

using namespace attendance;

namespace {

TEST(WeeklyOffTest, OnlyOneToSevenNameAWeekday)
{
    struct Case
    {
        const char *name;
        QVariant stored;
        WeeklyOff expected;
    };
    // Text that reads as a whole number counts like the number. Other text and Null give no weekly
    // off, and 0, 8 and -1 fall outside the 1 to 7 range.
    const Case cases[] = {
        {"Sunday", 1, 1},
        {"Saturday", 7, 7},
        {"Wednesday", 4, 4},
        {"none ticked", 0, std::nullopt},
        {"eight", 8, std::nullopt},
        {"negative", -1, std::nullopt},
        {"Null", QVariant(), std::nullopt},
        {"text", QStringLiteral("Sunday"), std::nullopt},
        {"number as text", QStringLiteral("2"), 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(weeklyOff(c.stored), c.expected);
    }
}

TEST(WeeklyOffTest, ADayIsTheWeeklyOffWhenItsServerWeekdayNumberMatches)
{
    const QDate sunday(2026, 5, 3);
    const QDate saturday(2026, 5, 9);
    // Sunday matches 1 and Saturday 7, so this numbering starts from Sunday, unlike
    // QDate::dayOfWeek, which starts from Monday.
    EXPECT_TRUE(isWeeklyOff(sunday, 1));
    EXPECT_FALSE(isWeeklyOff(sunday, 7));
    EXPECT_TRUE(isWeeklyOff(saturday, 7));
    // The day after Saturday is a Sunday, so it is not the weekly off under 7.
    EXPECT_FALSE(isWeeklyOff(saturday.addDays(1), 7));
    EXPECT_FALSE(isWeeklyOff(sunday, std::nullopt));
}

TEST(ReadingRulesTest, CodesHaveTheirRolesExactly)
{
    struct Case
    {
        QString type;
        bool known;
        bool present;
        double lost;
    };
    // A blank or all-space type counts as present with no loss. Codes match exactly, so lower-case
    // l0006 and the unlisted L0009 are unknown, and an unknown code is not present.
    const Case cases[] = {
        {QString(), false, true, 0},
        {QStringLiteral("  "), false, true, 0},
        {QStringLiteral("L0001"), true, false, 0},
        {QStringLiteral("L0002"), true, false, 0},
        {QStringLiteral("L0003"), true, false, 0},
        {QStringLiteral("L0004"), true, false, 0},
        {QStringLiteral("L0005"), true, false, 0.5},
        {QStringLiteral("L0006"), true, false, 1},
        {QStringLiteral("L0007"), true, false, 0},
        {QStringLiteral("L0008"), true, false, 0},
        {QStringLiteral("L0009"), false, false, 0},
        {QStringLiteral("l0006"), false, false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        EXPECT_EQ(isAttendanceCode(c.type), c.known);
        EXPECT_EQ(isPresent(c.type), c.present);
        EXPECT_EQ(lossOfPay(c.type), c.lost);
    }
}

} // namespace
