/*
 * Fixes the rules SalaryMonths applies to a company's paid periods: whether a whole-company or
 * one-employee run of a period is refused, whether a deletion is refused, which single-employee
 * periods a run closes, and what each refusal says. Each PaidPeriod pairs a period with what its
 * lines are (Ended, Stopped or OneEmployeeRuns), a count of employees with salary out of all
 * employees, and whether its record has ended. The case tables build their expected refusals with
 * the same message functions, so the rules are checked apart from the wording. Separate text tests
 * then fix the wording itself, including who is told to delete.
 */
#include "salary/salarymonths.h"

#include "platform/format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace salary;

// The company's months as given, and the runs and deletions they allow.
namespace {

// User numbers: 1 is the administrator, the one user the messages allow to delete salary. 16 is a
// clerk, whom refusals tell to ask user 1 instead.
constexpr int kAdministrator = 1;
constexpr int kClerk = 16;

Period period(int y1, int m1, int d1, int y2, int m2, int d2)
{
    return {QDate(y1, m1, d1), QDate(y2, m2, d2), QString()};
}

// First to last day of a calendar month: the first of the next month minus one day, so month(2026,
// 2) ends on 28-Feb-2026.
Period month(int y, int m)
{
    const QDate first(y, m, 1);
    return {first, first.addMonths(1).addDays(-1), QString()};
}

PaidPeriod ended(const Period &p)
{
    return {p, PeriodRun::Ended, {}};
}

// A run that stopped with 2,086 of 5,403 employees paid, the pair the messages print as "2,086 of
// 5,403".
PaidPeriod stopped(const Period &p)
{
    return {p, PeriodRun::Stopped, {2086, 5403}};
}

// One of 5,403 employees paid by single-employee runs. The period is not complete, so it holds the
// months after it.
PaidPeriod singles(const Period &p)
{
    return {p, PeriodRun::OneEmployeeRuns, {1, 5403}};
}

// A period of single employees' runs that every employee has his salary of.
PaidPeriod everyoneAlone(const Period &p)
{
    return {p, PeriodRun::OneEmployeeRuns, {5403, 5403}};
}

// A period of single employees that a later run found complete, lacking a hire since.
PaidPeriod completeWhenALaterRunWent(const Period &p)
{
    // The trailing true is the ended flag, which APeriodWhoseRecordEndedHoldsNothing clears. While
    // it is set, the one employee without salary does not hold later months.
    return {p, PeriodRun::OneEmployeeRuns, {5403, 5404}, true};
}

const Period kDecember2025 = month(2025, 12);
const Period kNovember2025 = month(2025, 11);
const Period kOctober2025 = month(2025, 10);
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

// One run request: run and kind are what is asked, refusal is the exact expected text or none for
// a run that goes, and user defaults to the administrator.
struct RunCase
{
    const char *name;
    std::vector<PaidPeriod> paid;
    Period run;
    RunKind kind;
    std::optional<QString> refusal;
    int user = kAdministrator;
};

// One deletion request, with the same meaning of refusal and user as a run case.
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
    // Traced in pairs: with April and May ended, a whole run of April is "already generated" and
    // names May to delete first, while a one-employee run of April goes. A stopped or
    // single-employee April refuses every run of May or June, one-employee runs included, yet lets
    // one-employee runs of April itself go. A calendar April over 16th-to-15th periods names the
    // first period it overlaps and the last one to delete.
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
         alreadyGeneratedMessage(true, kMay)},
        {"a paid month before the last, one employee", {ended(kApril), ended(kMay)}, kApril, one,
         {}},
        {"January after December", {ended(kDecember2025)}, kJanuary, whole, {}},
        {"November before December", {ended(kDecember2025)}, kNovember2025, whole,
         earlierPeriodMessage(ended(kDecember2025), true)},
        {"the 16th to the 15th after the last", {ended(kFeb16), ended(kMar16)}, kApr16, whole,
         {}},
        {"a calendar month across the 16th to the 15th", {ended(kMar16)}, kApril, whole,
         overlappingRunMessage(ended(kMar16), true)},
        {"a calendar month across two paid periods", {ended(kMar16), ended(kApr16)}, kApril,
         whole, overlappingRunMessage(ended(kMar16), true, kApr16)},
        {"the 16th to the 15th before the last", {ended(kMar16)}, kFeb16, one,
         earlierPeriodMessage(ended(kMar16), true)},
        {"sharing days with a stopped run", {stopped(kApril)},
         period(2026, 4, 15, 2026, 5, 14), whole, overlappingRunMessage(stopped(kApril), true)},
        {"the stopped month, whole", {ended(kMarch), stopped(kApril)}, kApril, whole,
         unfinishedRunMessage({2086, 5403}, true)},
        {"the stopped month, one employee", {ended(kMarch), stopped(kApril)}, kApril, one, {}},
        {"a stopped month under a later one, whole", {stopped(kApril), ended(kMay)}, kApril,
         whole, unfinishedRunMessage({2086, 5403}, true, kMay)},
        {"the month after a stopped run", {stopped(kApril)}, kMay, whole,
         afterStoppedRunMessage(stopped(kApril), true)},
        {"one employee of the month after a stopped run", {stopped(kApril)}, kMay, one,
         afterStoppedRunMessage(stopped(kApril), true)},
        {"two months after a stopped run", {ended(kMarch), stopped(kApril)}, kJune, whole,
         afterStoppedRunMessage(stopped(kApril), true)},
        {"a paid month after a stopped run, one employee", {stopped(kApril), ended(kMay)}, kMay,
         one, afterStoppedRunMessage(stopped(kApril), true, kMay)},
        {"a month after a stopped run and a later one", {stopped(kApril), ended(kMay)}, kJune,
         whole, afterStoppedRunMessage(stopped(kApril), true, kMay)},
        {"the month before a stopped run", {stopped(kApril)}, kMarch, whole,
         earlierPeriodMessage(stopped(kApril), true)},
        {"the month of single employees, whole", {singles(kApril)}, kApril, whole,
         oneEmployeeRunsMessage({1, 5403}, true)},
        {"the month of single employees, one employee more", {singles(kApril)}, kApril, one, {}},
        {"the month of single employees under a later one, whole", {singles(kApril),
         ended(kMay)}, kApril, whole, oneEmployeeRunsMessage({1, 5403}, true, kMay)},
        {"the month of single employees under a later one, one employee more",
         {singles(kApril), ended(kMay)}, kApril, one, {}},
        {"the month after single employees", {singles(kApril)}, kMay, whole,
         afterSingleEmployeesMessage(singles(kApril), true)},
        {"one employee of the month after single employees", {singles(kApril)}, kMay, one,
         afterSingleEmployeesMessage(singles(kApril), true)},
        {"two months after single employees", {ended(kMarch), singles(kApril)}, kJune, whole,
         afterSingleEmployeesMessage(singles(kApril), true)},
        {"January after a December of single employees", {singles(kDecember2025)}, kJanuary,
         whole, afterSingleEmployeesMessage(singles(kDecember2025), true)},
        {"a paid month after single employees, one employee", {singles(kApril), ended(kMay)},
         kMay, one, afterSingleEmployeesMessage(singles(kApril), true, kMay)},
        {"a month after single employees and a later one", {singles(kApril), ended(kMay)},
         kJune, whole, afterSingleEmployeesMessage(singles(kApril), true, kMay)},
        {"the month after every employee alone", {everyoneAlone(kApril)}, kMay, whole, {}},
        {"a month after one complete when a later run went",
         {completeWhenALaterRunWent(kApril), ended(kMay)}, kJune, whole, {}},
        {"one employee of a month complete when a later run went",
         {completeWhenALaterRunWent(kApril), ended(kMay)}, kMay, one, {}},
        {"the earlier of two months held names it", {stopped(kMarch), singles(kApril)}, kMay,
         whole, afterStoppedRunMessage(stopped(kMarch), true, kApril)},
        {"the month before single employees", {singles(kApril)}, kMarch, whole,
         earlierPeriodMessage(singles(kApril), true)},
        {"the paid month itself, by a clerk", {ended(kApril)}, kApril, whole,
         alreadyGeneratedMessage(false), kClerk},
        {"the month after a stopped run, by a clerk", {stopped(kApril)}, kMay, one,
         afterStoppedRunMessage(stopped(kApril), false), kClerk},
        {"the month after single employees, by a clerk", {singles(kApril)}, kMay, whole,
         afterSingleEmployeesMessage(singles(kApril), false), kClerk},
        {"a paid month before the last, by a clerk", {ended(kApril), ended(kMay)}, kApril,
         whole, alreadyGeneratedMessage(false, kMay), kClerk},
    };
    for (const RunCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh SalaryMonths per case, built from that case's paid periods alone.
        const std::optional<QString> refusal =
            SalaryMonths(c.paid).runRefusal(c.run, c.kind, c.user);
        // Presence is checked apart from text, so a missing or unexpected refusal reads plainly.
        // Texts are turned into std::string so gtest can print them on failure.
        EXPECT_EQ(refusal.has_value(), c.refusal.has_value());
        EXPECT_EQ(refusal.value_or(QString()).toStdString(),
                  c.refusal.value_or(QString()).toStdString());
    }
}

TEST(SalaryMonths, RunsAreDeletedLatestFirst)
{
    // Deletions that go: the last period, part of it, a span covering the last two, or a month
    // after all of them. A period before the last is refused and names the latest, even a month
    // with no lines of its own, whatever kind either period is.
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
        {"a month of single employees under a later one", {singles(kApril), ended(kMay)},
         kApril, earlierDeletionMessage(ended(kMay), true)},
        {"the last month, of single employees", {ended(kApril), singles(kMay)}, kMay, {}},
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

// A refusal that asks for a deletion names the deletion to make first: the company's last paid
// period, when it comes after the period to be deleted. Made as asked, the latest first back to
// that period, each deletion goes; then that period is generated again and the run goes.
TEST(SalaryMonths, TheDeletionsARefusalAsksForGoInItsOrderAndThenTheRun)
{
    const RunKind whole = RunKind::Whole;
    const struct
    {
        const char *name;
        std::vector<PaidPeriod> paid; // in the order of their days
        Period run;
        RunKind kind;
        Period asked; // the period whose deletion the refusal asks for
    } cases[] = {
        {"already generated", {ended(kApril)}, kApril, whole, kApril},
        {"already generated, under later months", {ended(kApril), ended(kMay), ended(kJune)},
         kApril, whole, kApril},
        {"stopped, under a later month", {stopped(kApril), ended(kMay)}, kApril, whole, kApril},
        {"single employees, under a later month", {singles(kNovember2025), ended(kDecember2025)},
         kNovember2025, whole, kNovember2025},
        {"sharing days with two paid periods", {ended(kMar16), ended(kApr16)}, kApril, whole,
         kMar16},
        {"after a stopped run", {stopped(kApril)}, kMay, whole, kApril},
        {"after a stopped run and a later month", {stopped(kApril), ended(kMay)}, kJune,
         RunKind::OneEmployee, kApril},
        {"after single employees", {singles(kApril)}, kMay, whole, kApril},
        {"after single employees and later months",
         {singles(kOctober2025), ended(kNovember2025), ended(kDecember2025)}, kJanuary, whole,
         kOctober2025},
    };
    // Traced for "after single employees and later months": the refusal of January must name
    // December 2025 to delete first. The loop then deletes December, November and October in that
    // order, each allowed as the last one left, after which October and then January may run.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, since deletions pop from it.
        std::vector<PaidPeriod> paid = c.paid;
        const std::optional<QString> refusal =
            SalaryMonths(paid).runRefusal(c.run, c.kind, kAdministrator);
        ASSERT_TRUE(refusal.has_value());
        // The latest paid period is the back, because the list is in order of days.
        const Period latest = paid.back().period;
        // When the asked period is itself the latest, there is no later period to name, so only
        // the other cases check this wording.
        if (!sameDays(latest, c.asked)) {
            EXPECT_TRUE(refusal->contains(
                QStringLiteral("delete the salary of %1 first")
                    .arg(platform::periodText(latest.from, latest.to)),
                Qt::CaseInsensitive))
                << refusal->toStdString();
        }
        // Pops from the back while a period starts on or after the asked one, so the asked period
        // is deleted too.
        while (!paid.empty() && paid.back().period.from >= c.asked.from) {
            const Period deleted = paid.back().period;
            SCOPED_TRACE(platform::periodText(deleted.from, deleted.to).toStdString());
            EXPECT_EQ(SalaryMonths(paid).deletionRefusal(deleted, kAdministrator), std::nullopt);
            paid.pop_back();
        }
        // Both runs are checked against the periods left after the deletions. The regenerated
        // asked period is not added to that list.
        EXPECT_EQ(SalaryMonths(paid).runRefusal(c.asked, whole, kAdministrator), std::nullopt);
        EXPECT_EQ(SalaryMonths(paid).runRefusal(c.run, c.kind, kAdministrator), std::nullopt);
    }
}

// A run that goes ends the records of the periods of single employees before it that hold
// nothing (one that has ended stays as it ended); those that hold, or that come after it, stay
// as they are.
TEST(SalaryMonths, ARunEndsTheRecordsOfTheCompletePeriodsOfSingleEmployeesBeforeIt)
{
    // Before June, March (everyone alone) and January (ended) count. April still holds, May is not
    // a single-employee period, and July comes after June. The result is in order of days although
    // the list is not, and nothing comes before January.
    const SalaryMonths months({everyoneAlone(kMarch), singles(kApril), ended(kMay),
                               completeWhenALaterRunWent(kJanuary), everyoneAlone(kJuly)});
    const std::vector<Period> complete = months.completeBefore(kJune);
    ASSERT_EQ(complete.size(), 2U);
    EXPECT_TRUE(sameDays(complete.front(), kJanuary));
    EXPECT_TRUE(sameDays(complete.back(), kMarch));
    EXPECT_TRUE(months.completeBefore(kJanuary).empty());
}

// An ended record holds nothing, whoever lacks his salary of its period now; the same period
// with its record open holds the later months.
TEST(SalaryMonths, APeriodWhoseRecordEndedHoldsNothing)
{
    // 5,403 of 5,404 have their salary, so only the ended flag keeps this period from holding.
    // With the flag set, a whole run of April after March goes.
    PaidPeriod january = completeWhenALaterRunWent(kJanuary);
    EXPECT_FALSE(holdsLaterMonths(january));
    EXPECT_EQ(SalaryMonths({january, ended(kMarch)}).runRefusal(kApril, RunKind::Whole,
                                                                kAdministrator),
              std::nullopt);
    // Reopening the same record makes the missing employee hold later months again.
    january.ended = false;
    EXPECT_TRUE(holdsLaterMonths(january));
}

TEST(SalaryMonths, APeriodsRunIsWhatItsOwnLinesAre)
{
    // The list is given out of order. runOf matches a period only by its exact days, so part of
    // April finds no run even though April is stopped.
    const SalaryMonths months({singles(kMay), ended(kMarch), stopped(kApril)});
    EXPECT_EQ(months.runOf(kMarch), PeriodRun::Ended);
    EXPECT_EQ(months.runOf(kApril), PeriodRun::Stopped);
    EXPECT_EQ(months.runOf(kMay), PeriodRun::OneEmployeeRuns);
    EXPECT_EQ(months.runOf(kJune), PeriodRun::None);
    EXPECT_EQ(months.runOf(period(2026, 4, 1, 2026, 4, 15)), PeriodRun::None);
}

// Counts print with a thousands separator and periods as two dd-MMM-yyyy dates joined by To, as in
// 5,403 and 01-Jun-2026 To 30-Jun-2026.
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
    EXPECT_EQ(afterSingleEmployeesMessage(singles(kJune), true),
              QStringLiteral("The salary of 01-Jun-2026 To 30-Jun-2026 was generated for single "
                             "employees only (1 of 5,403 employees have their salary), and this "
                             "period comes after it. A company's months are paid in order: "
                             "generate the salary of that period for each of its other "
                             "employees, or delete it and generate it for the whole company, "
                             "before generating this period."));
    // The notice after a one-employee run into a stopped period. This period counts 8 of 8 paid
    // yet stays stopped, and a clerk is sent to user 1.
    EXPECT_EQ(stoppedPeriodNotice({8, 8}, kClerk),
              QStringLiteral("The salary of this employee is generated. The salary run of this "
                             "period stopped before it ended (8 of 8 employees have their "
                             "salary), and runs of single employees leave it stopped: to "
                             "generate a later period, ask the administrator (user 1), who "
                             "alone may delete salary, to delete it, and generate it again for "
                             "the whole company."));
    EXPECT_EQ(earlierDeletionMessage(ended(kJuly), true),
              QStringLiteral("The salary of 01-Jul-2026 To 31-Jul-2026 is generated for the "
                             "company, and this period comes before it. Salary runs are deleted "
                             "latest first, as they were made: delete the salary of the later "
                             "periods before deleting this one."));
}

// Where later paid periods would refuse the deletion asked for, the refusal names the last of
// them to be deleted first.
TEST(SalaryMonthsText, ARefusalNamesTheLastPaidPeriodToBeDeletedFirst)
{
    // Given a later period, each message replaces its plain deletion advice with "delete the
    // salary of" that period "first, then of each period before it back to" this one, that one or
    // that run, followed by what to generate.
    const struct
    {
        const char *name;
        QString refusal;
        const char *expected;
    } cases[] = {
        {"single employees, whole", oneEmployeeRunsMessage({1, 8}, true, kDecember2025),
         "The salary of this period was generated for single employees only: 1 of 8 employees "
         "have their salary. Delete the salary of 01-Dec-2025 To 31-Dec-2025 first, then of "
         "each period before it back to this one, before generating it for the whole company."},
        {"already generated, by a clerk", alreadyGeneratedMessage(false, kMay),
         "Salary of this period is already generated for the company. Ask the administrator "
         "(user 1), who alone may delete salary, to delete the salary of 01-May-2026 To "
         "31-May-2026 first, then of each period before it back to this one, before generating "
         "again.   "},
        {"sharing days", overlappingRunMessage(ended(kNovember2025), true, kDecember2025),
         "The salary of 01-Nov-2025 To 30-Nov-2025 is generated for the company, and that "
         "period shares days with this one. Delete the salary of 01-Dec-2025 To 31-Dec-2025 "
         "first, then of each period before it back to that one, before generating this "
         "period."},
        {"after a stopped run", afterStoppedRunMessage(stopped(kApril), true, kMay),
         "The salary run of 01-Apr-2026 To 30-Apr-2026 stopped before it ended (2,086 of 5,403 "
         "employees have their salary), and this period comes after it. A company's months are "
         "paid in order: delete the salary of 01-May-2026 To 31-May-2026 first, then of each "
         "period before it back to that run, and generate it again before generating this "
         "period."},
        {"after single employees", afterSingleEmployeesMessage(singles(kApril), true, kMay),
         "The salary of 01-Apr-2026 To 30-Apr-2026 was generated for single employees only (1 "
         "of 5,403 employees have their salary), and this period comes after it. A company's "
         "months are paid in order: generate the salary of that period for each of its other "
         "employees, or delete the salary of 01-May-2026 To 31-May-2026 first, then of each "
         "period before it back to that one, and generate that one for the whole company, "
         "before generating this period."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.refusal.toStdString(), std::string(c.expected));
    }
}

// A whole Generate of a period that runs of single employees completed: every employee has his
// salary of it, so nothing is left to generate and nothing is to be deleted, whoever asks.
TEST(SalaryMonthsText, AWholeRunOfAPeriodEveryoneHasAloneSaysNothingIsLeftToGenerate)
{
    const QString everyone = QStringLiteral(
        "The salary of this period was generated for single employees only, and every one of "
        "its 5,403 employees has his salary of it: nothing is left to generate for the whole "
        "company.");
    // The counts are equal, so the text asks for no deletion and does not change for a clerk or a
    // later period. runRefusal gives the same text even to user 16.
    EXPECT_EQ(oneEmployeeRunsMessage({5403, 5403}, true), everyone);
    EXPECT_EQ(oneEmployeeRunsMessage({5403, 5403}, false, kJune), everyone);
    EXPECT_EQ(SalaryMonths({everyoneAlone(kApril)}).runRefusal(kApril, RunKind::Whole, kClerk),
              everyone);
}

// Only the administrator may delete a run: a clerk who may not is never told to delete one, but
// whom to ask.
TEST(SalaryMonthsText, ARefusalThatAsksForADeletionNamesWhoMayDeleteToAClerkWhoMayNot)
{
    // The phrase a clerk must be given, matched regardless of case.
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
        {"after single employees", afterSingleEmployeesMessage(singles(kMay), true),
         afterSingleEmployeesMessage(singles(kMay), false)},
        {"after single employees, under a later month",
         afterSingleEmployeesMessage(singles(kMay), true, kJune),
         afterSingleEmployeesMessage(singles(kMay), false, kJune)},
        {"single employees, under a later month", oneEmployeeRunsMessage({1, 5403}, true, kJune),
         oneEmployeeRunsMessage({1, 5403}, false, kJune)},
        {"a deletion before the last", earlierDeletionMessage(ended(kMay), true),
         earlierDeletionMessage(ended(kMay), false)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // "elete " matches both "Delete " and "delete ", so any deletion advice passes for the
        // administrator.
        EXPECT_FALSE(c.forTheAdministrator.contains(QStringLiteral("administrator")));
        EXPECT_TRUE(c.forTheAdministrator.contains(QStringLiteral("elete ")));
        EXPECT_TRUE(c.forAClerk.contains(administrator, Qt::CaseInsensitive))
            << c.forAClerk.toStdString();
        // These checks are case-sensitive, so the clerk's "to delete" inside the ask phrase
        // passes, while a sentence starting with Delete or a ": delete" instruction fails.
        EXPECT_FALSE(c.forAClerk.contains(QStringLiteral("Delete ")));
        EXPECT_FALSE(c.forAClerk.contains(QStringLiteral(": delete ")));
    }
    // The whole texts of one pair, with the trailing three spaces.
    EXPECT_EQ(alreadyGeneratedMessage(true),
              QStringLiteral("Salary of this period is already generated for the company. Delete "
                             "it before generating again.   "));
    EXPECT_EQ(alreadyGeneratedMessage(false),
              QStringLiteral("Salary of this period is already generated for the company. Ask the "
                             "administrator (user 1), who alone may delete salary, to delete it "
                             "before generating again.   "));
}
