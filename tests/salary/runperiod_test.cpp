/*
 * Checks when a salary run may cover a period from From to To on a given server day.
 * runPeriodRefusal either accepts the period or returns the date box to retype and a message.
 * lastRunDay gives the latest day any run may reach. A table of periods fixes the messages, a
 * shared list of whole months fixes how long one month may be, and a table of days fixes the last
 * run day across month lengths, year ends and leap years.
 */
#include "salary/runperiod.h"

#include "platform/format.h"
#include "support/wholemonths.h"

#include <gtest/gtest.h>

#include <optional>

using namespace salary;

namespace {

// The server's today of every row: the run may reach 31 January 2027 at the latest.
const QDate kToday(2026, 12, 14);

// One row of the table: retype and message are both empty for an accepted period, and the message
// is compared whole, formatted dates included.
struct PeriodCase
{
    const char *name;
    QDate from;
    QDate to;
    std::optional<PeriodBox> retype; // none: the run takes the period
    QString message;
};

} // namespace

TEST(RunPeriodTest, ARunTakesAtMostOneMonthEndingNoLaterThanTheEndOfNextMonth)
{
    // Traced with today 14-Dec-2026: a period that is too long is told to end on the day before
    // From's day next month, but no later than 31-Jan-2027. So 15-Jan-2027 to 31-Mar-2027 is given
    // 31-Jan-2027, not 14-Feb-2027. Only a From already after 31-Jan-2027 asks for both boxes.
    const PeriodCase cases[] = {
        {"a calendar month", QDate(2026, 11, 1), QDate(2026, 11, 30), {}, {}},
        {"the 26th to the 25th", QDate(2026, 12, 26), QDate(2027, 1, 25), {}, {}},
        {"a month ending next month", QDate(2027, 1, 1), QDate(2027, 1, 31), {}, {}},
        {"one day", QDate(2027, 1, 31), QDate(2027, 1, 31), {}, {}},
        {"two months", QDate(2026, 11, 1), QDate(2026, 12, 31), PeriodBox::To,
         QStringLiteral("The period 01-Nov-2026 To 31-Dec-2026 is longer than one month. Set "
                        "To on or before 30-Nov-2026.")},
        {"thirteen months", QDate(2025, 12, 1), QDate(2026, 12, 31), PeriodBox::To,
         QStringLiteral("The period 01-Dec-2025 To 31-Dec-2026 is longer than one month. Set "
                        "To on or before 31-Dec-2025.")},
        {"a month and a day", QDate(2026, 12, 1), QDate(2027, 1, 1), PeriodBox::To,
         QStringLiteral("The period 01-Dec-2026 To 01-Jan-2027 is longer than one month. Set "
                        "To on or before 31-Dec-2026.")},
        {"a month a day past next month", QDate(2027, 1, 2), QDate(2027, 2, 1), PeriodBox::To,
         QStringLiteral("The period 02-Jan-2027 To 01-Feb-2027 ends after 31-Jan-2027, the "
                        "last day of next month. Set To on or before 31-Jan-2027.")},
        {"longer than a month and past next month", QDate(2027, 1, 15), QDate(2027, 3, 31),
         PeriodBox::To,
         QStringLiteral("The period 15-Jan-2027 To 31-Mar-2027 is longer than one month. Set "
                        "To on or before 31-Jan-2027.")},
        {"the year 3112", QDate(3112, 12, 1), QDate(3112, 12, 31), PeriodBox::From,
         QStringLiteral("The period 01-Dec-3112 To 31-Dec-3112 ends after 31-Jan-2027, the "
                        "last day of next month. Set From and To on or before 31-Jan-2027.")},
        {"a month two months ahead", QDate(2027, 2, 1), QDate(2027, 2, 28), PeriodBox::From,
         QStringLiteral("The period 01-Feb-2027 To 28-Feb-2027 ends after 31-Jan-2027, the "
                        "last day of next month. Set From and To on or before 31-Jan-2027.")},
    };
    for (const PeriodCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<PeriodRefusal> refusal = runPeriodRefusal(c.from, c.to, kToday);
        // Stops the loop at once when acceptance differs, since the refusal is dereferenced below.
        ASSERT_EQ(refusal.has_value(), c.retype.has_value());
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->retype, *c.retype);
        EXPECT_EQ(refusal->message, c.message);
    }
}

// The server's today is From's, so that only the month's length decides.
TEST(RunPeriodTest, ARunReachesTheDayBeforeFromsDayNextMonthOrTheLastDayOfAMonthThatLacksIt)
{
    for (const testsupport::WholeMonth &m : testsupport::kWholeMonths) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(runPeriodRefusal(m.from, m.end, m.from), std::nullopt);
        // One day more than the month allows, so the message must name m.end as the last To.
        const QDate past = m.end.addDays(1);
        const std::optional<PeriodRefusal> refusal = runPeriodRefusal(m.from, past, m.from);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->retype, PeriodBox::To);
        EXPECT_EQ(refusal->message,
                  QStringLiteral("The period %1 To %2 is longer than one month. Set To on or "
                                 "before %3.")
                      .arg(platform::longDate(m.from), platform::longDate(past),
                           platform::longDate(m.end)));
    }
}

TEST(RunPeriodTest, TheLastDayARunReachesIsTheLastDayOfTheMonthAfterToday)
{
    // The rows are a mid-month day, the last day of a year, the first day of a year, 31 January of
    // a leap year and 31 July. Each expects the last day of the following month, not today plus
    // one month: 14-Dec gives 31-Jan, not 14-Jan.
    const struct
    {
        QDate today;
        QDate lastDay;
    } cases[] = {
        {QDate(2026, 12, 14), QDate(2027, 1, 31)},
        {QDate(2026, 12, 31), QDate(2027, 1, 31)},
        {QDate(2027, 1, 1), QDate(2027, 2, 28)},
        {QDate(2028, 1, 31), QDate(2028, 2, 29)},
        {QDate(2026, 7, 31), QDate(2026, 8, 31)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(lastRunDay(c.today), c.lastDay);
    }
}
