#include "salary/salarymonths.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace salary;

// The company's months as given, and the runs and deletions they allow.
namespace {

constexpr int kAdministrator = 1;
constexpr int kClerk = 16;

Period period(int y1, int m1, int d1, int y2, int m2, int d2)
{
    return {QDate(y1, m1, d1), QDate(y2, m2, d2), QString()};
}

Period month(int y, int m)
{
    const QDate first(y, m, 1);
    return {first, first.addMonths(1).addDays(-1), QString()};
}

PaidPeriod ended(const Period &p)
{
    return {p, PeriodRun::Ended, {}};
}

PaidPeriod stopped(const Period &p)
{
    return {p, PeriodRun::Stopped, {2086, 5403}};
}

PaidPeriod singles(const Period &p)
{
    return {p, PeriodRun::OneEmployeeRuns, {1, 5403}};
}

const Period kDecember2025 = month(2025, 12);
const Period kNovember2025 = month(2025, 11);
const Period kJanuary = month(2026, 1);
const Period kMarch = month(2026, 3);
const Period kApril = month(2026, 4);
const Period kMay = month(2026, 5);
const Period kJune = month(2026, 6);
const Period kJuly = month(2026, 7);
// Periods from the 16th to the 15th.
const Period kFeb16 = period(2026, 2, 16, 2026, 3, 15);
const Period kMar16 = period(2026, 3, 16, 2026, 4, 15);
const Period kApr16 = period(2026, 4, 16, 2026, 5, 15);

struct RunCase
{
    const char *name;
    std::vector<PaidPeriod> paid;
    Period run;
    RunKind kind;
    std::optional<QString> refusal;
    int user = kAdministrator;
};

struct DeletionCase
{
    const char *name;
    std::vector<PaidPeriod> paid;
    Period deleted;
    std::optional<QString> refusal;
    int user = kAdministrator;
};

} // namespace

TEST(SalaryMonths, ARunGoesInTheOrderOfTheMonthsAndAPaidPeriodKeepsItsOwnRules)
{
    const RunKind whole = RunKind::Whole;
    const RunKind one = RunKind::OneEmployee;
    const RunCase cases[] = {
        {"nothing paid", {}, kApril, whole, {}},
        {"the month after the last", {ended(kMarch), ended(kApril)}, kMay, whole, {}},
        {"one employee of the month after the last", {ended(kApril)}, kMay, one, {}},
        {"a month before the last", {ended(kApril), ended(kMay)}, kMarch, whole,
         earlierPeriodMessage(ended(kMay), true)},
        {"one employee of a month before the last", {ended(kApril), ended(kMay)}, kMarch, one,
         earlierPeriodMessage(ended(kMay), true)},
        {"the paid month itself", {ended(kApril)}, kApril, whole, alreadyGeneratedMessage(true)},
        {"a paid month before the last, whole", {ended(kApril), ended(kMay)}, kApril, whole,
         alreadyGeneratedMessage(true)},
        {"a paid month before the last, one employee", {ended(kApril), ended(kMay)}, kApril, one,
         {}},
        {"January after December", {ended(kDecember2025)}, kJanuary, whole, {}},
        {"November before December", {ended(kDecember2025)}, kNovember2025, whole,
         earlierPeriodMessage(ended(kDecember2025), true)},
        {"the 16th to the 15th after the last", {ended(kFeb16), ended(kMar16)}, kApr16, whole,
         {}},
        {"a calendar month across the 16th to the 15th", {ended(kMar16)}, kApril, whole,
         overlappingRunMessage(ended(kMar16), true)},
        {"the 16th to the 15th before the last", {ended(kMar16)}, kFeb16, one,
         earlierPeriodMessage(ended(kMar16), true)},
        {"sharing days with a stopped run", {stopped(kApril)},
         period(2026, 4, 15, 2026, 5, 14), whole, overlappingRunMessage(stopped(kApril), true)},
        {"the stopped month, whole", {ended(kMarch), stopped(kApril)}, kApril, whole,
         unfinishedRunMessage({2086, 5403}, true)},
        {"the stopped month, one employee", {ended(kMarch), stopped(kApril)}, kApril, one, {}},
        {"the month after a stopped run", {stopped(kApril)}, kMay, whole,
         afterStoppedRunMessage(stopped(kApril), true)},
        {"one employee of the month after a stopped run", {stopped(kApril)}, kMay, one,
         afterStoppedRunMessage(stopped(kApril), true)},
        {"two months after a stopped run", {ended(kMarch), stopped(kApril)}, kJune, whole,
         afterStoppedRunMessage(stopped(kApril), true)},
        {"a paid month after a stopped run, one employee", {stopped(kApril), ended(kMay)}, kMay,
         one, afterStoppedRunMessage(stopped(kApril), true)},
        {"the month before a stopped run", {stopped(kApril)}, kMarch, whole,
         earlierPeriodMessage(stopped(kApril), true)},
        {"the month of single employees, whole", {singles(kApril)}, kApril, whole,
         oneEmployeeRunsMessage({1, 5403}, true)},
        {"the month of single employees, one employee more", {singles(kApril)}, kApril, one, {}},
        {"the month after single employees", {singles(kApril)}, kMay, whole, {}},
        {"the month before single employees", {singles(kApril)}, kMarch, whole,
         earlierPeriodMessage(singles(kApril), true)},
        {"the paid month itself, by a clerk", {ended(kApril)}, kApril, whole,
         alreadyGeneratedMessage(false), kClerk},
        {"the month after a stopped run, by a clerk", {stopped(kApril)}, kMay, one,
         afterStoppedRunMessage(stopped(kApril), false), kClerk},
    };
    for (const RunCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> refusal =
            SalaryMonths(c.paid).runRefusal(c.run, c.kind, c.user);
        EXPECT_EQ(refusal.has_value(), c.refusal.has_value());
        EXPECT_EQ(refusal.value_or(QString()).toStdString(),
                  c.refusal.value_or(QString()).toStdString());
    }
}

TEST(SalaryMonths, RunsAreDeletedLatestFirst)
{
    const DeletionCase cases[] = {
        {"the last month", {ended(kApril), ended(kMay)}, kMay, {}},
        {"the month before the last", {ended(kApril), ended(kMay)}, kApril,
         earlierDeletionMessage(ended(kMay), true)},
        {"both months at once", {ended(kApril), ended(kMay)}, period(2026, 4, 1, 2026, 5, 31),
         {}},
        {"a month without lines before the last", {ended(kMay)}, kMarch,
         earlierDeletionMessage(ended(kMay), true)},
        {"a month after the last", {ended(kApril)}, kMay, {}},
        {"part of the last month", {ended(kApril)}, period(2026, 4, 1, 2026, 4, 15), {}},
        {"December under January", {ended(kDecember2025), ended(kJanuary)}, kDecember2025,
         earlierDeletionMessage(ended(kJanuary), true)},
        {"the 16th to the 15th under the next", {ended(kMar16), ended(kApr16)}, kMar16,
         earlierDeletionMessage(ended(kApr16), true)},
        {"the last 16th to 15th", {ended(kMar16), ended(kApr16)}, kApr16, {}},
        {"a stopped month under a later one", {stopped(kApril), ended(kMay)}, kApril,
         earlierDeletionMessage(ended(kMay), true)},
        {"the stopped last month", {ended(kMarch), stopped(kApril)}, kApril, {}},
        {"a month under one of single employees", {ended(kApril), singles(kMay)}, kApril,
         earlierDeletionMessage(singles(kMay), true)},
        {"the month before the last, by a clerk", {ended(kApril), ended(kMay)}, kApril,
         earlierDeletionMessage(ended(kMay), false), kClerk},
    };
    for (const DeletionCase &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> refusal =
            SalaryMonths(c.paid).deletionRefusal(c.deleted, c.user);
        EXPECT_EQ(refusal.has_value(), c.refusal.has_value());
        EXPECT_EQ(refusal.value_or(QString()).toStdString(),
                  c.refusal.value_or(QString()).toStdString());
    }
}

TEST(SalaryMonths, APeriodsRunIsWhatItsOwnLinesAre)
{
    const SalaryMonths months({singles(kMay), ended(kMarch), stopped(kApril)});
    EXPECT_EQ(months.runOf(kMarch), PeriodRun::Ended);
    EXPECT_EQ(months.runOf(kApril), PeriodRun::Stopped);
    EXPECT_EQ(months.runOf(kMay), PeriodRun::OneEmployeeRuns);
    EXPECT_EQ(months.runOf(kJune), PeriodRun::None);
    EXPECT_EQ(months.runOf(period(2026, 4, 1, 2026, 4, 15)), PeriodRun::None);
}

TEST(SalaryMonthsText, ARefusalNamesWhatThePeriodsLinesAreWithHowManyHaveTheirSalary)
{
    EXPECT_EQ(earlierPeriodMessage(singles(kJune), true),
              QStringLiteral("The salary of 01-Jun-2026 To 30-Jun-2026 was generated for single "
                             "employees only (1 of 5,403 employees have their salary), and this "
                             "period comes before it. A company's months are paid in order: "
                             "delete the salary of the later periods before generating this "
                             "one."));
    EXPECT_EQ(afterStoppedRunMessage(stopped(kJune), true),
              QStringLiteral("The salary run of 01-Jun-2026 To 30-Jun-2026 stopped before it "
                             "ended (2,086 of 5,403 employees have their salary), and this "
                             "period comes after it. A company's months are paid in order: "
                             "delete that run, and generate it again before generating this "
                             "period."));
    EXPECT_EQ(earlierDeletionMessage(ended(kJuly), true),
              QStringLiteral("The salary of 01-Jul-2026 To 31-Jul-2026 is generated for the "
                             "company, and this period comes before it. Salary runs are deleted "
                             "latest first, as they were made: delete the salary of the later "
                             "periods before deleting this one."));
}

// Only the administrator may delete a run: a clerk who may not is never told to delete one, but
// whom to ask.
TEST(SalaryMonthsText, ARefusalThatAsksForADeletionNamesWhoMayDeleteToAClerkWhoMayNot)
{
    const QString administrator =
        QStringLiteral("ask the administrator (user 1), who alone may delete salary, to delete");
    const struct
    {
        const char *name;
        QString forTheAdministrator;
        QString forAClerk;
    } cases[] = {
        {"already generated", alreadyGeneratedMessage(true), alreadyGeneratedMessage(false)},
        {"stopped", unfinishedRunMessage({2086, 5403}, true),
         unfinishedRunMessage({2086, 5403}, false)},
        {"single employees", oneEmployeeRunsMessage({1, 5403}, true),
         oneEmployeeRunsMessage({1, 5403}, false)},
        {"sharing days", overlappingRunMessage(ended(kMay), true),
         overlappingRunMessage(ended(kMay), false)},
        {"before the last", earlierPeriodMessage(ended(kMay), true),
         earlierPeriodMessage(ended(kMay), false)},
        {"after a stopped run", afterStoppedRunMessage(stopped(kMay), true),
         afterStoppedRunMessage(stopped(kMay), false)},
        {"a deletion before the last", earlierDeletionMessage(ended(kMay), true),
         earlierDeletionMessage(ended(kMay), false)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.forTheAdministrator.contains(QStringLiteral("administrator")));
        EXPECT_TRUE(c.forTheAdministrator.contains(QStringLiteral("elete ")));
        EXPECT_TRUE(c.forAClerk.contains(administrator, Qt::CaseInsensitive))
            << c.forAClerk.toStdString();
        EXPECT_FALSE(c.forAClerk.contains(QStringLiteral("Delete ")));
        EXPECT_FALSE(c.forAClerk.contains(QStringLiteral(": delete ")));
    }
    EXPECT_EQ(alreadyGeneratedMessage(true),
              QStringLiteral("Salary of this period is already generated for the company. Delete "
                             "it before generating again.   "));
    EXPECT_EQ(alreadyGeneratedMessage(false),
              QStringLiteral("Salary of this period is already generated for the company. Ask the "
                             "administrator (user 1), who alone may delete salary, to delete it "
                             "before generating again.   "));
}
