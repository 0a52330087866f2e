#include "platform/format.h"
#include "support/pinnedlocale.h"
#include "support/wholemonths.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

using namespace platform;

// Amounts round as their decimal text reads, not as the double stores them: 1.005 is held slightly
// below 1.005 yet gives 1.01, 99999.995 carries over to 100000.00, and -0.004 gives 0.00 with no
// minus sign.
TEST(FormatAmount, RoundsHalvesAwayFromZeroOnTheNumbersOwnText)
{
    struct Case { double value; int decimals; const char *text; };
    const Case cases[] = {
        {0.125, 2, "0.13"},     {-0.125, 2, "-0.13"},     {199.975, 2, "199.98"},
        {1030.125, 2, "1030.13"}, {1.005, 2, "1.01"},     {2.675, 2, "2.68"},
        {1030.124, 2, "1030.12"}, {2.5, 2, "2.50"},       {2.5, 0, "3"},
        {-2.5, 0, "-3"},        {0.0, 2, "0.00"},         {-0.004, 2, "0.00"},
        {5.0, 2, "5.00"},       {1234567.891, 2, "1234567.89"}, {0.0005, 3, "0.001"},
        {0.1 + 0.2, 2, "0.30"}, {99999.995, 2, "100000.00"}, {1e-20, 2, "0.00"},
        // An exact half at the 16th digit goes up into the 15 digits, then to the cents.
        {238081479647830.5, 2, "238081479647831.00"}, {89618823978816.25, 2, "89618823978816.30"},
        {-238081479647830.5, 2, "-238081479647831.00"}, {1e15 + 2, 2, "1000000000000000.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " / " + std::to_string(c.decimals));
        // Example: 1e15 + 2 has sixteen digits; rounded to fifteen it becomes 1000000000000000,
        // and only then are the cents added.
        EXPECT_EQ(formatAmount(c.value, c.decimals), QString::fromLatin1(c.text));
    }
}

TEST(FormatAmount, WritesThePointWhateverTheLocale)
{
    const QLocale before;
    // A German default locale would use a comma as the decimal mark, yet all three calls must
    // still write and read a point. EXPECT does not stop the test, so the default locale saved
    // above is always restored.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatAmount(1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(numberText(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(Val(QStringLiteral("12.5")), 12.5);
    QLocale::setDefault(before);
}

TEST(Rounding, RoundIsHalfToEvenAndRoundAwayIsHalfAwayFromZero)
{
    struct Case { double value; int decimals; double even; double away; };
    const Case cases[] = {
        {2.5, 0, 2, 3},            {3.5, 0, 4, 4},           {-2.5, 0, -2, -3},
        {-3.5, 0, -4, -4},         {0.5, 0, 0, 1},           {2.4999, 0, 2, 2},
        {0.125, 2, 0.12, 0.13},    {0.135, 2, 0.14, 0.14},   {199.975, 2, 199.98, 199.98},
        {199.965, 2, 199.96, 199.97}, {1030.125, 2, 1030.12, 1030.13},
        {1030.125, 0, 1030, 1030}, {1030.5, 0, 1030, 1031},  {1031.5, 0, 1032, 1032},
        {1.005, 2, 1.0, 1.01},     {-0.125, 2, -0.12, -0.13}, {0.0, 2, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " / " + std::to_string(c.decimals));
        // Round sends ties to the even digit and roundAway sends them away from zero: 0.125 gives
        // 0.12 and 0.13, and 0.135 gives 0.14 both ways. For 1.005, roundAway gives 1.01, so the
        // tie is judged on the decimal text.
        EXPECT_DOUBLE_EQ(Round(c.value, c.decimals), c.even);
        EXPECT_DOUBLE_EQ(roundAway(c.value, c.decimals), c.away);
    }
}

TEST(Rounding, RaiseToRupeeIsACeilingThatIgnoresBinaryNoise)
{
    struct Case { double value; double raised; };
    const Case cases[] = {
        {1030.125, 1031}, {1030.0, 1030}, {1030.0000000000002, 1030}, {0.01, 1},
        {-2.5, -2},       {0.0, 0},       {0.1 * 3 * 10, 3},          {199.975, 200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        // Tiny binary excess is dropped before the ceiling is taken: 1030.0000000000002 stays 1030
        // while 1030.125 goes to 1031, and negative values rise toward zero, so -2.5 gives -2.
        EXPECT_DOUBLE_EQ(raiseToRupee(c.value), c.raised);
    }
}

TEST(Val, ReadsTheLeadingNumberAndStopsAtTheFirstOtherCharacter)
{
    struct Case { const char *text; double value; };
    const Case cases[] = {
        {"123abc", 123}, {"  12 34", 1234}, {"-5.5x", -5.5}, {".5", 0.5},   {"abc", 0},
        {"", 0},         {"1e3", 1000},     {"1e", 1},       {"12.34.56", 12.34},
        {"1,234", 1},    {"+7", 7},         {"- 8", -8},     {"0.00", 0},   {"-", 0},
        {"52.75", 52.75}, {"5.", 5},       {"-.5", -0.5},   {"+0.25", 0.25}, {"1 e 2", 100},
        {"12.3e-1", 1.23}, {"1d2", 100},    {"-0", 0},       {" \t7.125\r\n", 7.125},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"0.1000000000000000055511151231257827021181583404541015625", 0.1},
        {"00000000000000000000000000000000000000000000012.5", 12.5},
        {"1e999", 0}, {"99999.995", 99999.995}, {"2.675", 2.675},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Val skips spaces inside a number ("  12 34" gives 1234, "1 e 2" gives 100), accepts d as
        // an exponent mark like e, stops at a comma ("1,234" gives 1), and returns 0 when the
        // exponent overflows ("1e999").
        EXPECT_DOUBLE_EQ(Val(QString::fromLatin1(c.text)), c.value);
    }
}

TEST(Val, ReadsAmountsToTheSameDoubleAsTheTextConversion)
{
    // Amounts as reports write and read them back, from cents to fifteen digits.
    std::uint64_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // Shifting off the low 11 bits keeps the top 53 bits of the state.
        return seed >> 11;
    };
    for (int i = 0; i < 20000; ++i) {
        // The scale runs from 10 to the power -2 up to 10 to the power 11; with the numerator
        // below a million divided by 1000, amounts reach about 1e14, and whenever i is divisible
        // by 3 the amount is negative.
        const double scale = std::pow(10.0, double(next() % 14) - 2);
        const double value = double(next() % 1000000) / 1000.0 * scale * (i % 3 ? 1 : -1);
        for (int decimals : {0, 2, 3}) {
            const QString text = formatAmount(value, decimals);
            SCOPED_TRACE(text.toStdString());
            // ASSERT stops at the first mismatch, so one faulty rule does not flood the output
            // with tens of thousands of traces.
            ASSERT_EQ(Val(text), text.toDouble());
        }
    }
}

TEST(NumberText, IsTheShortestTextUpToFifteenSignificantDigits)
{
    struct Case { double value; const char *text; };
    const Case cases[] = {
        {0.5, "0.5"},           {1030.0, "1030"},          {0.1 + 0.2, "0.3"},
        {-2.25, "-2.25"},       {1e16, "1E+16"},           {123456789012345.6, "123456789012346"},
        {0.0, "0"},             {-0.0, "0"},               {1030.125, "1030.125"},
        {199.975, "199.975"},   {1e-5, "1E-05"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Output is kept to fifteen significant digits with trailing zeros dropped, so
        // 123456789012345.6 becomes 123456789012346. Exponents carry a sign and at least two
        // digits, as in 1E+16 and 1E-05.
        EXPECT_EQ(numberText(c.value), QString::fromLatin1(c.text));
    }
}

TEST(NumberAsWritten, IsTheNumberThatNumberTextReadsBackAs)
{
    const double cases[] = {
        0.0, -0.0, 0.5, 1030.0, 0.1 + 0.2, -2.25, 1e16, 123456789012345.6, 1e-5, 199.975,
        1234.5678901234567, -1234.5678901234567, 1.0 / 3.0, 15000.0 * 12 / 100,
        // An exact half at the 16th digit: the text decides it.
        123456.0009765625, 238081479647830.5, -89618823978816.25,
        5e-324, 2.2250738585072014e-308, 1.7976931348623157e308, -1.7976931348623157e308,
        999999999999999.0, 1e15 + 2,
    };
    const auto same = [](double value) {
        // The expected value is whatever numberText's string reads back as, so numberAsWritten
        // must match it exactly, sign included: -0.0 is written as 0 and must come back as +0.
        const double want = numberText(value).toDouble();
        const double got = numberAsWritten(value);
        EXPECT_EQ(got, want);
        EXPECT_EQ(std::signbit(got), std::signbit(want));
    };
    for (const double value : cases) {
        SCOPED_TRACE(numberText(value).toStdString());
        same(value);
    }
    // Amounts as the salary rules make them: parts of a month, percents, hourly rates.
    for (int i = 1; i <= 20000; ++i) {
        // Example: for i = 1, basic is 3007.5, giving 2907.25, 1353.375, an hourly part, and
        // 52.63125.
        const double basic = 3000 + i * 7.5;
        for (const double value : {basic - basic / 30 * (i % 31), basic * 45 / 100,
                                   (basic + i / 8.0) / 30 / 8 * 2 * (i % 17), basic * 1.75 / 100}) {
            SCOPED_TRACE(std::to_string(value));
            same(value);
        }
    }
}

TEST(DateTexts, FollowTheConventions)
{
    const QDate d(2024, 3, 5);
    EXPECT_EQ(sqlDate(d), QStringLiteral("2024-03-05"));
    EXPECT_EQ(auditDate(d), QStringLiteral("2024/03/05"));
    EXPECT_EQ(auditTime(QTime(9, 5, 7)), QStringLiteral("09:05:07"));
    EXPECT_EQ(gridDate(d), QStringLiteral("05-03-2024"));
    EXPECT_EQ(gridDate(QDate(1999, 12, 31)), QStringLiteral("31-12-1999"));
    EXPECT_EQ(gridDate(QDate(2026, 10, 1)), QStringLiteral("01-10-2026"));
    // The year 999 is checked against the C locale's own formatting rather than a fixed text, so
    // the check does not depend on how a year below 1000 is padded.
    EXPECT_EQ(gridDate(QDate(999, 1, 2)), QLocale::c().toString(QDate(999, 1, 2),
                                                                 QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(gridDate(QDate()), QString());
    EXPECT_EQ(longDate(d), QStringLiteral("05-Mar-2024"));
    EXPECT_EQ(periodText(QDate(2024, 2, 1), QDate(2024, 2, 29)),
              QStringLiteral("01-Feb-2024 To 29-Feb-2024"));
}

TEST(DateTexts, TheShortDateIsTheWorkstationsDayFirstOrMonthFirst)
{
    const char *const formats[] = {"dd/MM/yyyy", "M/d/yy"};
    const char *const dates[] = {"05/03/2024", "3/5/24"};
    // eachLocale runs the body with an index i into the two expected formats, one day-first and
    // one month-first; the short date and its format must follow each in turn.
    testsupport::eachLocale([&](size_t i) {
        EXPECT_EQ(shortDateFormat(), QString::fromLatin1(formats[i]));
        EXPECT_EQ(shortDate(QDate(2024, 3, 5)), QString::fromLatin1(dates[i]));
        EXPECT_EQ(shortDate(QDate()), QString());
    });
}

TEST(MonthEnds, AWholeMonthEndsTheDayBeforeFromsDayOrOnTheLastDayOfAMonthThatLacksIt)
{
    for (const testsupport::WholeMonth &m : testsupport::kWholeMonths) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(wholeMonthEnd(m.from), m.end);
    }
    EXPECT_EQ(wholeMonthEnd(QDate()), QDate());
}

TEST(MonthEnds, DateAdditionEndsTheMonthADayBeforeTheNextMonthsLastDayWhenItLacksFromsDay)
{
    struct Case { const char *name; QDate from; QDate end; };
    const Case cases[] = {
        {"from the 1st", {2027, 1, 1}, {2027, 1, 31}},
        {"from the 15th", {2027, 1, 15}, {2027, 2, 14}},
        {"from 29 January", {2027, 1, 29}, {2027, 2, 27}},
        {"from 31 January", {2027, 1, 31}, {2027, 2, 27}},
        {"from 31 January of a leap year", {2028, 1, 31}, {2028, 2, 28}},
        {"from 30 March", {2027, 3, 30}, {2027, 4, 29}},
        {"from 31 March", {2027, 3, 31}, {2027, 4, 29}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // When the next month lacks the start's day, the period ends the day before that month's
        // last day: from 31 January 2027 it ends on 27 February, one day before the 28th, and in
        // 2028 on 28 February; from 31 March it ends on 29 April.
        EXPECT_EQ(clampedMonthEnd(c.from), c.end);
    }
}

TEST(DateTexts, APeriodTextReadsBackFromItsFirstAndLastElevenCharacters)
{
    struct Case { const char *text; bool valid; QDate from; QDate to; };
    const Case cases[] = {
        {"01-Feb-2024 To 29-Feb-2024", true, QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"21-Dec-2023 To 20-Jan-2024", true, QDate(2023, 12, 21), QDate(2024, 1, 20)},
        {"01-Feb-2024", true, QDate(2024, 2, 1), QDate(2024, 2, 1)},
        {"", false, {}, {}},
        {"February 2024", false, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // A lone date serves as both its first and its last eleven characters, so it reads as a
        // one-day period; "February 2024" fails because its first eleven characters, "February
        // 20", are not a date.
        const auto p = parsePeriod(QString::fromLatin1(c.text));
        ASSERT_EQ(p.has_value(), c.valid);
        if (p) {
            EXPECT_EQ(p->from, c.from);
            EXPECT_EQ(p->to, c.to);
        }
    }
}
