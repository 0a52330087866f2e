#include "otherworkstation.h"
#include "payheads.h"
#include "salaryruntest.h"

#include "employees/employeeloader.h"
#include "employees/employeestore.h"
#include "salary/generalstep.h"
#include "salary/periodhold.h"
#include "salary/rundeletion.h"
#include "shell/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

// Clerks at several workstations on one server: the salary work of the same company and
// period at another workstation, in a process of its own, and what is done meanwhile or
// after it in this one.
using namespace runtest;
using Work = PeriodHold::Work;

namespace {

const QDate kFrom(2026, 4, 1);
const QDate kTo(2026, 4, 30);
constexpr int kEmployees = 5;
// Raised in April by one stage increment of the scale.
constexpr double kPayBefore = 5950;
constexpr double kPayRaised = 6050;

} // namespace

TEST(StoppedRunMessage, CountsTheEmployeesWithThousandsGrouped)
{
    EXPECT_EQ(unfinishedRunMessage(502, 5403),
              QStringLiteral("The salary run of this period stopped before it ended: 502 of 5,403 "
                             "employees have their salary. Delete it before generating again."));
    EXPECT_TRUE(unfinishedRunMessage(0, 1234567).contains(QStringLiteral(" 0 of 1,234,567 ")));
}

class WorkstationsTest : public SalaryRunTest
{
protected:
    void SetUp() override
    {
        SalaryRunTest::SetUp();
        for (int n = 1; n <= kEmployees; ++n)
            raisedEmployee(serialNo(n), kPayBefore);
    }

    RunOutcome generate(std::optional<QString> serial = std::nullopt)
    {
        return run(request(kFrom, kTo, std::move(serial)));
    }

    DeletionOutcome deleteApril()
    {
        return deleteRun(kComp, {kFrom, kTo, platform::periodText(kFrom, kTo)}, d(2026, 5, 3));
    }

    // Generate (of all employees, or of the one given) and Delete are refused while another
    // workstation does `going` to the period.
    void expectRefusedWhile(Work going, const std::optional<QString> &serial)
    {
        const RunOutcome generated = generate(serial);
        EXPECT_EQ(generated.status, RunOutcome::Status::Refused);
        EXPECT_EQ(generated.message, periodHeldMessage(going));
        const DeletionOutcome deleted = deleteApril();
        EXPECT_FALSE(deleted.completed);
        EXPECT_EQ(deleted.message, periodHeldMessage(going));
    }

    // Every employee has his lines and snapshot of the period once, and his pay raised once.
    void expectEveryonePaidOnce()
    {
        for (int n = 1; n <= kEmployees; ++n) {
            const QString serial = serialNo(n);
            SCOPED_TRACE(serial.toStdString());
            EXPECT_EQ(lineCount(QStringLiteral("emp_slno=? and emp_sal_type=?"),
                                {serial, kOtherBasicHead}),
                      1);
            EXPECT_EQ(snapshotCount(QStringLiteral("emp_slno=?"), {serial}), 1);
            EXPECT_EQ(storedBasic(serial), kPayRaised);
        }
        EXPECT_EQ(markerCount(), 4);
    }
};

TEST_F(WorkstationsTest, OfTwoWholeRunsStartedTogetherOneWorksAndTheOtherIsToldSo)
{
    OtherWorkstation first(Work::Generation, kComp, kFrom, kTo);
    OtherWorkstation second(Work::Generation, kComp, kFrom, kTo);
    // The one that works waits after its first employee, holding the period.
    const bool firstWorks = first.reach(1);
    const bool secondWorks = second.reach(1);
    ASSERT_NE(firstWorks, secondWorks);
    OtherWorkstation &working = firstWorks ? first : second;
    OtherWorkstation &told = firstWorks ? second : first;
    EXPECT_EQ(told.message(), periodHeldMessage(Work::Generation));

    EXPECT_TRUE(working.finish());
    expectEveryonePaidOnce();
}

TEST_F(WorkstationsTest, WhileARunGoesElsewhereGenerateAndDeleteAreRefusedAndWriteNothing)
{
    OtherWorkstation other(Work::Generation, kComp, kFrom, kTo);
    ASSERT_TRUE(other.reach(2));
    const int lines = lineCount();

    for (const std::optional<QString> &serial : {std::optional<QString>(), std::optional(kE3)})
        expectRefusedWhile(Work::Generation, serial);
    EXPECT_EQ(lineCount(), lines);
    EXPECT_EQ(storedBasic(kE1), kPayRaised);

    EXPECT_TRUE(other.finish());
    expectEveryonePaidOnce();
}

TEST_F(WorkstationsTest, WhileADeletionGoesElsewhereGenerateIsRefusedAndTheDeletionEndsWhole)
{
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    OtherWorkstation other(Work::Deletion, kComp, kFrom, kTo);
    ASSERT_TRUE(other.reach(2));

    for (const std::optional<QString> &serial : {std::optional<QString>(), std::optional(kE1)})
        expectRefusedWhile(Work::Deletion, serial);

    EXPECT_TRUE(other.finish());
    EXPECT_EQ(lineCount(), 0);
    for (int n = 1; n <= kEmployees; ++n)
        EXPECT_EQ(storedBasic(serialNo(n)), kPayBefore);
    // Deleted, the period is generated again as any.
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    expectEveryonePaidOnce();
}

namespace {

struct StoppedRun
{
    const char *name;
    int killedAfter;   // employees committed when the process is killed, of five
    bool deletedBefore; // the period was run and deleted before the run that is killed
};

void PrintTo(const StoppedRun &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class StoppedRunTest : public WorkstationsTest, public ::testing::WithParamInterface<StoppedRun>
{
};

// The kill frees the period at once: the next Generate is told of the stopped run, not of a
// run going elsewhere.
TEST_P(StoppedRunTest, AWholeRunOfThePeriodIsRefusedSayingHowFarTheKilledRunGot)
{
    const StoppedRun &c = GetParam();
    if (c.deletedBefore) {
        ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
        ASSERT_TRUE(deleteApril().completed);
    }
    const int markers = markerCount();
    {
        OtherWorkstation other(Work::Generation, kComp, kFrom, kTo);
        ASSERT_TRUE(other.reach(c.killedAfter));
        other.kill();
    }
    EXPECT_EQ(markerCount(), markers);

    const RunOutcome refused = generate();
    EXPECT_EQ(refused.status, RunOutcome::Status::Refused);
    EXPECT_EQ(refused.message, unfinishedRunMessage(c.killedAfter, kEmployees));
    // A one-employee run of the last employee leaves the run stopped.
    ASSERT_EQ(generate(serialNo(kEmployees)).status, RunOutcome::Status::Completed);
    EXPECT_EQ(markerCount(), markers);
    EXPECT_EQ(generate().message,
              unfinishedRunMessage(std::min(c.killedAfter + 1, kEmployees), kEmployees));
}

INSTANTIATE_TEST_SUITE_P(
    KilledProcess, StoppedRunTest,
    ::testing::Values(StoppedRun{"in the middle of the employees", 3, false},
                      StoppedRun{"after the last employee, before the markers", 5, false},
                      StoppedRun{"after the period was run and deleted", 3, true},
                      StoppedRun{"at its first employee, after the period was run and deleted",
                                 1, true}));

// The count names the employees whose lines refuse the run, whatever became of them since:
// one disabled, one moved to another company.
TEST_F(WorkstationsTest, AStoppedRunIsCountedOverTheEmployeesWhoseLinesRefuseTheRun)
{
    std::vector<std::unique_ptr<EmployeeStep>> steps;
    steps.push_back(std::make_unique<GeneralComputationStep>());
    steps.push_back(std::make_unique<FailingStep>(kE3));
    RuleSet failing(std::move(steps));
    ASSERT_EQ(SalaryRun(db(), failing).run(request(kFrom, kTo)).status,
              RunOutcome::Status::Failed);
    db().exec(QStringLiteral("update hr0910.hr_employee set emp_disable=1 where emp_slno=?"),
              {kE1});
    db().exec(QStringLiteral("update hr0910.hr_employee set comp_code='QY' where emp_slno=?"),
              {kE2});

    EXPECT_EQ(generate().message, unfinishedRunMessage(2, kEmployees));
}

namespace {

struct FormSave
{
    const char *name;
    const char *typedPay; // empty: the pay box as read
    bool saved;
};

void PrintTo(const FormSave &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class FormReadBeforeTheRunTest : public WorkstationsTest,
                                 public ::testing::WithParamInterface<FormSave>
{
};

// The employee form read E1 before the run at the other workstation raised his pay, and is
// saved after it.
TEST_P(FormReadBeforeTheRunTest, NeverWritesBackThePayTheRunReplaced)
{
    const FormSave &c = GetParam();
    mdlTarvelo::session().CompCode = kComp;
    std::optional<employees::LoadedEmployee> read =
        employees::EmployeeLoader(db()).LoadEmployee(kE1, kTo);
    ASSERT_TRUE(read);
    {
        OtherWorkstation other(Work::Generation, kComp, kFrom, kTo);
        ASSERT_TRUE(other.finish());
    }
    ASSERT_EQ(storedBasic(kE1), kPayRaised);

    employees::EmployeeRecord form = read->record;
    form.address1 = QStringLiteral("NEW ROAD");
    if (*c.typedPay)
        form.basicPay = QString::fromLatin1(c.typedPay);
    const employees::SaveResult saved = employees::EmployeeStore(db()).update(form);
    EXPECT_EQ(saved.saved, c.saved);
    EXPECT_EQ(storedBasic(kE1), kPayRaised);
    EXPECT_EQ(db().singleValue(QStringLiteral("select emp_address from hr0910.hr_employee "
                                              "where emp_slno=?"),
                               {kE1}) == QStringLiteral("NEW ROAD"),
              c.saved);
    if (!c.saved) {
        ASSERT_EQ(saved.problems.size(), 1u);
        EXPECT_EQ(saved.problems[0].text, employees::kPayChangedSince.arg("6,050.00"));
    }
    // The deletion takes off the increment the run gave, from the pay the run left.
    ASSERT_TRUE(deleteApril().completed);
    EXPECT_EQ(storedBasic(kE1), kPayBefore);
}

INSTANTIATE_TEST_SUITE_P(
    SavedAfterTheRun, FormReadBeforeTheRunTest,
    ::testing::Values(FormSave{"the address changed, the pay as read", "", true},
                      FormSave{"a pay typed", "6000", false}));
