#include "otherworkstation.h"
#include "payheads.h"
#include "salaryruntest.h"

#include "employees/employeeloader.h"
#include "employees/employeestore.h"
#include "salary/companyhold.h"
#include "salary/generalstep.h"
#include "salary/rundeletion.h"
#include "salary/salarymonths.h"
#include "salary/salaryrecords.h"
#include "shell/rights.h"
#include "shell/salarywork.h"
#include "shell/session.h"
#include "support/heldtables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <ostream>
#include <utility>

// Clerks at several workstations on one server: the salary work of the same company and
// period at another workstation, in a process of its own, and what is done meanwhile or
// after it in this one.
using namespace runtest;
using Work = CompanyHold::Work;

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
    EXPECT_EQ(unfinishedRunMessage({502, 5403}, true),
              QStringLiteral("The salary run of this period stopped before it ended: 502 of 5,403 "
                             "employees have their salary. Delete it before generating again."));
    EXPECT_TRUE(
        unfinishedRunMessage({0, 1234567}, true).contains(QStringLiteral(" 0 of 1,234,567 ")));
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

    DeletionOutcome deleteApril() { return deletePeriod(kFrom, kTo); }

    DeletionOutcome deletePeriod(const QDate &from, const QDate &to)
    {
        return deleteRun(kComp, {from, to, platform::periodText(from, to)}, d(2026, 5, 3));
    }

    // Generate (of all employees, or of the one given) and Delete are refused while another
    // workstation does `going` to the company's salary, whatever dates each names: the same
    // period, a wider one and a narrower one.
    void expectRefusedWhile(Work going, const std::optional<QString> &serial)
    {
        const std::pair<QDate, QDate> periods[] = {
            {kFrom, kTo}, {d(2026, 3, 31), kTo}, {d(2026, 4, 10), d(2026, 4, 20)},
            {d(2026, 4, 1), d(2026, 4, 29)}, {d(2026, 4, 15), d(2026, 5, 14)}};
        for (const auto &[from, to] : periods) {
            SCOPED_TRACE(platform::periodText(from, to).toStdString());
            const RunOutcome generated = run(request(from, to, serial));
            EXPECT_EQ(generated.status, RunOutcome::Status::Refused);
            EXPECT_EQ(generated.message, companyHeldMessage(going));
            const DeletionOutcome deleted = deletePeriod(from, to);
            EXPECT_FALSE(deleted.completed);
            EXPECT_EQ(deleted.message, companyHeldMessage(going));
        }
    }

    // The run under the general computation that fails at the employee `serial` with an error
    // of the server, as a run that stopped there.
    RunOutcome runFailingAt(const QString &serial, const RunRequest &r)
    {
        std::vector<std::unique_ptr<EmployeeStep>> steps;
        steps.push_back(std::make_unique<GeneralComputationStep>());
        steps.push_back(std::make_unique<FailingStep>(serial));
        RuleSet failing(std::move(steps));
        return SalaryRun(db(), failing).run(r);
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
    EXPECT_EQ(told.message(), companyHeldMessage(Work::Generation));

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
    EXPECT_EQ(refused.message, unfinishedRunMessage({c.killedAfter, kEmployees}, true));
    // A one-employee run of the last employee leaves the run stopped.
    ASSERT_EQ(generate(serialNo(kEmployees)).status, RunOutcome::Status::Completed);
    EXPECT_EQ(markerCount(), markers);
    EXPECT_EQ(generate().message,
              unfinishedRunMessage({std::min(c.killedAfter + 1, kEmployees), kEmployees}, true));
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
    ASSERT_EQ(runFailingAt(kE3, request(kFrom, kTo)).status, RunOutcome::Status::Failed);
    db().exec(QStringLiteral("update hr0910.hr_employee set emp_disable=1 where emp_slno=?"),
              {kE1});
    db().exec(QStringLiteral("update hr0910.hr_employee set comp_code='QY' where emp_slno=?"),
              {kE2});

    EXPECT_EQ(generate().message, unfinishedRunMessage({2, kEmployees}, true));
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

namespace {

// A run of a period that the company's paid periods refuse.
struct RefusedRun
{
    const char *name;
    QDate from;
    QDate to;
    bool oneEmployee;
};

void PrintTo(const RefusedRun &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class RefusedRunTest : public WorkstationsTest, public ::testing::WithParamInterface<RefusedRun>
{
protected:
    // The case's run is refused with `message`, which names `paid`, and the company's lines,
    // snapshots, markers, run records and pays stay as the paid runs left them.
    void expectRefused(const QString &message, const QString &paid)
    {
        const RefusedRun &c = GetParam();
        const int lines = lineCount();
        const int snapshots = snapshotCount();
        const int markers = markerCount();
        const int records = testdb::count(QStringLiteral("hr0910.hr_sal_run"));

        const RunOutcome refused =
            run(request(c.from, c.to, c.oneEmployee ? std::optional(kE1) : std::nullopt));
        EXPECT_EQ(refused.status, RunOutcome::Status::Refused);
        EXPECT_EQ(refused.message, message);
        EXPECT_TRUE(refused.message.contains(paid)) << refused.message.toStdString();
        EXPECT_EQ(lineCount(), lines);
        EXPECT_EQ(snapshotCount(), snapshots);
        EXPECT_EQ(markerCount(), markers);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_sal_run")), records);
        for (int n = 1; n <= kEmployees; ++n)
            EXPECT_EQ(storedBasic(serialNo(n)), kPayRaised);
    }
};

class OverlappingRunTest : public RefusedRunTest
{
};

// April is paid: a run of any other period that shares a day with it would pay that day twice.
TEST_P(OverlappingRunTest, IsRefusedNamingThePaidPeriodAndWritesNothing)
{
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    expectRefused(overlappingRunMessage({{kFrom, kTo, QString()}, PeriodRun::Ended, {}}, true),
                  QStringLiteral("01-Apr-2026 To 30-Apr-2026"));
}

INSTANTIATE_TEST_SUITE_P(
    AfterARunOfApril, OverlappingRunTest,
    ::testing::Values(
        RefusedRun{"the month less its last day", d(2026, 4, 1), d(2026, 4, 29), false},
        RefusedRun{"the month less its first day", d(2026, 4, 2), d(2026, 4, 30), false},
        RefusedRun{"half of April and half of May", d(2026, 4, 15), d(2026, 5, 14), false},
        RefusedRun{"March to April's first day", d(2026, 3, 2), d(2026, 4, 1), false},
        RefusedRun{"one employee, the first half of April", d(2026, 4, 1), d(2026, 4, 15),
                   true},
        RefusedRun{"one employee, half of April and half of May", d(2026, 4, 15),
                   d(2026, 5, 14), true}));

// April's run stopped at its third employee: a run sharing days with April calls it stopped, as
// Generate of April does, and a run of March, before it, is refused naming it so.
TEST_F(WorkstationsTest, ARunRefusedForAStoppedRunNamesItStopped)
{
    ASSERT_EQ(runFailingAt(kE3, request(kFrom, kTo)).status, RunOutcome::Status::Failed);
    const PaidPeriod april{{kFrom, kTo, QString()}, PeriodRun::Stopped, {2, kEmployees}};

    struct Case
    {
        const char *name;
        QDate from, to;
        QString message;
    };
    const Case cases[] = {
        {"half of April and half of May", d(2026, 4, 15), d(2026, 5, 14),
         overlappingRunMessage(april, true)},
        {"March", d(2026, 3, 1), d(2026, 3, 31), earlierPeriodMessage(april, true)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const RunOutcome refused = run(request(c.from, c.to));
        EXPECT_EQ(refused.status, RunOutcome::Status::Refused);
        EXPECT_EQ(refused.message, c.message);
        EXPECT_TRUE(refused.message.startsWith(
            QStringLiteral("The salary run of 01-Apr-2026 To 30-Apr-2026 stopped before it "
                           "ended (2 of 5 employees have their salary), and ")))
            << refused.message.toStdString();
    }
    EXPECT_EQ(lineCount(QStringLiteral("emp_sal_date_from<>?"), {kFrom}), 0);
}

class EarlierPeriodTest : public RefusedRunTest
{
};

// April raised every pay and May was paid on the raised pays: a run of a period before them
// would raise pays again that the later months were computed without. It is refused naming the
// company's last paid period, and writes nothing.
TEST_P(EarlierPeriodTest, IsRefusedNamingTheLastPaidPeriodAndWritesNothing)
{
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
    expectRefused(
        earlierPeriodMessage({{d(2026, 5, 1), d(2026, 5, 31), QString()}, PeriodRun::Ended, {}},
                             true),
        QStringLiteral("01-May-2026 To 31-May-2026"));
}

INSTANTIATE_TEST_SUITE_P(
    AfterAprilAndMay, EarlierPeriodTest,
    ::testing::Values(
        RefusedRun{"March, whole", d(2026, 3, 1), d(2026, 3, 31), false},
        RefusedRun{"March, one employee", d(2026, 3, 1), d(2026, 3, 31), true},
        RefusedRun{"January, a quarter's increment month", d(2026, 1, 1), d(2026, 1, 31),
                   false},
        RefusedRun{"the last day of March", d(2026, 3, 31), d(2026, 3, 31), false}));

// A paid period before the last keeps the replacement of one employee's lines; once the later
// month is deleted, the earlier one is generated as any.
TEST_F(WorkstationsTest, APaidPeriodBeforeTheLastIsRunForOneEmployeeAndMarchAfterAprilsDeletion)
{
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
    const RunOutcome one = generate(kE1);
    EXPECT_EQ(one.status, RunOutcome::Status::Completed) << one.message.toStdString();
    EXPECT_EQ(storedBasic(kE1), kPayRaised);
    EXPECT_EQ(generate().message,
              alreadyGeneratedMessage(true, Period{d(2026, 5, 1), d(2026, 5, 31), QString()}));

    ASSERT_TRUE(deletePeriod(d(2026, 5, 1), d(2026, 5, 31)).completed);
    ASSERT_TRUE(deleteApril().completed);
    const RunOutcome march = run(request(d(2026, 3, 1), d(2026, 3, 31)));
    EXPECT_EQ(march.status, RunOutcome::Status::Completed) << march.message.toStdString();
}

// A run of one employee in a period without lines writes the period's markers; Generate of the
// whole company then says how many employees have their salary, and that the period is to be
// deleted first, where "already generated" would leave the others unpaid for good.
TEST_F(WorkstationsTest, AWholeRunOfAPeriodOfOneEmployeeRunsSaysHowManyHaveTheirSalary)
{
    ASSERT_EQ(generate(kE1).status, RunOutcome::Status::Completed);
    EXPECT_EQ(markerCount(), 4);
    RunOutcome refused = generate();
    EXPECT_EQ(refused.status, RunOutcome::Status::Refused);
    EXPECT_EQ(refused.message, oneEmployeeRunsMessage({1, kEmployees}, true));
    EXPECT_EQ(refused.message,
              QStringLiteral("The salary of this period was generated for single employees "
                             "only: 1 of 5 employees have their salary. Delete it before "
                             "generating it for the whole company."));
    EXPECT_EQ(lineCount(QStringLiteral("emp_slno<>?"), {kE1}), 0);

    // A second employee alone is paid as any one-employee run pays him.
    ASSERT_EQ(generate(kE2).status, RunOutcome::Status::Completed);
    EXPECT_EQ(generate().message, oneEmployeeRunsMessage({2, kEmployees}, true));
    // Once every employee has his salary alone, nothing is left to generate, and no deletion
    // is asked for.
    for (int n = 3; n <= kEmployees; ++n)
        ASSERT_EQ(generate(serialNo(n)).status, RunOutcome::Status::Completed);
    const int lines = lineCount();
    EXPECT_EQ(generate().message,
              QStringLiteral("The salary of this period was generated for single employees "
                             "only, and every one of its 5 employees has his salary of it: "
                             "nothing is left to generate for the whole company."));
    EXPECT_EQ(lineCount(), lines);

    ASSERT_TRUE(deleteApril().completed);
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    expectEveryonePaidOnce();
    EXPECT_EQ(generate().message, alreadyGeneratedMessage(true));
}

namespace {

// What a refused run or deletion must leave as it was: the company's lines, snapshots, markers,
// run records, pay records and every employee's pay.
struct Written
{
    int lines, snapshots, markers, runRecords, payRecords;
    std::vector<double> pays;

    static Written now()
    {
        Written w{lineCount(),
                  snapshotCount(),
                  markerCount(),
                  testdb::count(QStringLiteral("hr0910.hr_sal_run")),
                  testdb::count(QStringLiteral("hr0910.hr_emp_sal_basic")),
                  {}};
        for (int n = 1; n <= kEmployees; ++n)
            w.pays.push_back(storedBasic(serialNo(n)));
        return w;
    }

    bool operator==(const Written &) const = default;
};

void PrintTo(const Written &w, std::ostream *os)
{
    *os << w.lines << " lines, " << w.snapshots << " snapshots, " << w.markers << " markers, "
        << w.runRecords << " run records, " << w.payRecords << " pay records, pays";
    for (double pay : w.pays)
        *os << ' ' << pay;
}

} // namespace

// A step that lets the test act as the run reads its rules' inputs: after the run has read the
// company's months, before it chooses its employees.
class SavedMeanwhile : public EmployeeStep
{
public:
    explicit SavedMeanwhile(std::function<void()> save)
        : m_save(std::move(save))
    {
    }
    std::optional<QString> prepare(platform::Db &, const RunScope &) override
    {
        m_save();
        return std::nullopt;
    }
    void apply(platform::Db &, const RunScope &, EmployeeRow &, EmployeeSalary &) override {}

private:
    std::function<void()> m_save;
};

// April holds the company's later months.
class HeldMonthsTest : public WorkstationsTest
{
protected:
    // The employee `serial` joined on `day`.
    void joinedOn(const QString &serial, const QDate &day)
    {
        db().exec(QStringLiteral("update hr0910.hr_employee set emp_doj=? where emp_slno=?"),
                  {day, serial});
    }

    // Runs of the months after April, whole and for an employee whom April paid and one whom
    // it did not: each is refused with `message`, which begins with `naming`, and writes
    // nothing.
    void expectLaterMonthsRefused(const QString &message, const QString &naming)
    {
        const Written written = Written::now();
        const struct
        {
            const char *name;
            QDate from, to;
            std::optional<QString> serial;
        } cases[] = {
            {"May, whole", d(2026, 5, 1), d(2026, 5, 31), std::nullopt},
            {"May, an employee April did not pay", d(2026, 5, 1), d(2026, 5, 31), kE3},
            {"May, an employee April paid", d(2026, 5, 1), d(2026, 5, 31), kE1},
            {"the day after April", d(2026, 5, 1), d(2026, 5, 1), std::nullopt},
            {"July, whole", d(2026, 7, 1), d(2026, 7, 31), std::nullopt},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.name);
            const RunOutcome refused = run(request(c.from, c.to, c.serial));
            EXPECT_EQ(refused.status, RunOutcome::Status::Refused);
            EXPECT_EQ(refused.message, message);
            EXPECT_TRUE(refused.message.startsWith(naming)) << refused.message.toStdString();
            EXPECT_EQ(Written::now(), written);
        }
    }
};

// April's run stopped at its third employee, with two of them raised: May, whole or for any one
// employee, and any month after it, would pay the three the run did not reach on the pay
// without April's increment. Each is refused naming April as stopped, and writes nothing; once
// April is deleted and generated again, May goes.
TEST_F(HeldMonthsTest, ARunOfAPeriodAfterAStoppedRunIsRefusedNamingItAndWritesNothing)
{
    ASSERT_EQ(runFailingAt(kE3, request(kFrom, kTo)).status, RunOutcome::Status::Failed);
    const PaidPeriod april{{kFrom, kTo, QString()}, PeriodRun::Stopped, {2, kEmployees}};
    expectLaterMonthsRefused(afterStoppedRunMessage(april, true),
                             QStringLiteral("The salary run of 01-Apr-2026 To 30-Apr-2026 "
                                            "stopped before it ended (2 of 5 employees have "
                                            "their salary), and this period comes after it."));

    // Runs of single employees pay them, and say that April stays stopped all the same.
    for (const QString &serial : {kE3, serialNo(4)}) {
        const RunOutcome alone = generate(serial);
        EXPECT_EQ(alone.status, RunOutcome::Status::Completed);
        EXPECT_EQ(alone.message, stoppedPeriodNotice({serial == kE3 ? 3 : 4, kEmployees},
                                                     shell::rights::kAdministrator));
    }
    EXPECT_TRUE(generate(serialNo(5)).message.startsWith(QStringLiteral(
        "The salary of this employee is generated. The salary run of this period stopped "
        "before it ended (5 of 5 employees have their salary), and runs of single employees "
        "leave it stopped: to generate a later period, delete it, and generate it again "
        "for the whole company.")));
    EXPECT_EQ(runMay().status, RunOutcome::Status::Refused);

    ASSERT_TRUE(deleteApril().completed);
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    const RunOutcome may = runMay();
    EXPECT_EQ(may.status, RunOutcome::Status::Completed) << may.message.toStdString();
    EXPECT_EQ(may.employeesDone, kEmployees);
}

// April and May are paid, May on the pays April raised: a deletion of April, or of a period
// that would take April and leave May, is refused naming May and changes nothing. May goes
// first, then April, each giving back what it did.
TEST_F(WorkstationsTest, ADeletionUnderALaterPaidMonthIsRefusedAndTheLatestGoesFirst)
{
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
    const PaidPeriod may{{d(2026, 5, 1), d(2026, 5, 31), QString()}, PeriodRun::Ended, {}};
    const Written written = Written::now();

    const struct
    {
        const char *name;
        QDate from, to;
    } cases[] = {
        {"April", kFrom, kTo},
        {"March, before both", d(2026, 3, 1), d(2026, 3, 31)},
        {"April and half of May", kFrom, d(2026, 5, 15)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const DeletionOutcome refused = deletePeriod(c.from, c.to);
        EXPECT_FALSE(refused.completed);
        EXPECT_EQ(refused.message, earlierDeletionMessage(may, true));
        EXPECT_TRUE(refused.message.startsWith(
            QStringLiteral("The salary of 01-May-2026 To 31-May-2026 is generated for the "
                           "company, and this period comes before it.")))
            << refused.message.toStdString();
        EXPECT_EQ(Written::now(), written);
    }

    const DeletionOutcome deletedMay = deletePeriod(d(2026, 5, 1), d(2026, 5, 31));
    ASSERT_TRUE(deletedMay.completed) << deletedMay.message.toStdString();
    EXPECT_EQ(lineCount(QStringLiteral("emp_sal_date_from=?"), {d(2026, 5, 1)}), 0);
    EXPECT_GT(lineCount(QStringLiteral("emp_sal_date_from=?"), {kFrom}), 0);
    for (int n = 1; n <= kEmployees; ++n)
        EXPECT_EQ(storedBasic(serialNo(n)), kPayRaised);
    const DeletionOutcome deletedApril = deleteApril();
    ASSERT_TRUE(deletedApril.completed) << deletedApril.message.toStdString();
    EXPECT_EQ(lineCount(), 0);
    for (int n = 1; n <= kEmployees; ++n)
        EXPECT_EQ(storedBasic(serialNo(n)), kPayBefore);
}

// One employee's April is all the company has paid of April: a whole March is refused naming
// April as a period of single employees, with how many have their salary, not as generated for
// the company; a clerk who may not delete is told whom to ask.
TEST_F(WorkstationsTest, ARefusalNamesAPeriodOfSingleEmployeesAndToAClerkTheAdministrator)
{
    ASSERT_EQ(generate(kE1).status, RunOutcome::Status::Completed);
    const PaidPeriod april{{kFrom, kTo, QString()}, PeriodRun::OneEmployeeRuns, {1, kEmployees}};
    const Written written = Written::now();

    RunRequest march = request(d(2026, 3, 1), d(2026, 3, 31));
    RunOutcome refused = run(march);
    EXPECT_EQ(refused.message, earlierPeriodMessage(april, true));
    EXPECT_TRUE(refused.message.startsWith(
        QStringLiteral("The salary of 01-Apr-2026 To 30-Apr-2026 was generated for single "
                       "employees only (1 of 5 employees have their salary), and this period "
                       "comes before it.")))
        << refused.message.toStdString();

    march.userId = 16;
    refused = run(march);
    EXPECT_EQ(refused.message, earlierPeriodMessage(april, false));
    EXPECT_TRUE(refused.message.endsWith(
        QStringLiteral("ask the administrator (user 1), who alone may delete salary, to delete "
                       "the salary of the later periods before generating this one.")))
        << refused.message.toStdString();
    RunRequest wholeApril = request(kFrom, kTo);
    wholeApril.userId = 16;
    EXPECT_EQ(run(wholeApril).message, oneEmployeeRunsMessage({1, kEmployees}, false));
    EXPECT_EQ(Written::now(), written);
}

// April for E1 alone: May, whole or for any employee, and any month after it, would pay the
// other four their later months before April. Each is refused naming April with how many have
// their salary, and writes nothing. The others' runs of April alone complete it, and then May
// goes; an employee who comes after that holds nothing.
TEST_F(HeldMonthsTest, APeriodOfSingleEmployeesHoldsTheLaterMonthsUntilEveryoneHasHisSalary)
{
    ASSERT_EQ(generate(kE1).status, RunOutcome::Status::Completed);
    const PaidPeriod april{{kFrom, kTo, QString()}, PeriodRun::OneEmployeeRuns, {1, kEmployees}};
    expectLaterMonthsRefused(afterSingleEmployeesMessage(april, true),
                             QStringLiteral("The salary of 01-Apr-2026 To 30-Apr-2026 was "
                                            "generated for single employees only (1 of 5 "
                                            "employees have their salary), and this period "
                                            "comes after it."));

    for (int n = 2; n < kEmployees; ++n)
        ASSERT_EQ(generate(serialNo(n)).status, RunOutcome::Status::Completed);
    PaidPeriod nearlyAll = april;
    nearlyAll.coverage.paid = kEmployees - 1;
    EXPECT_EQ(runMay().message, afterSingleEmployeesMessage(nearlyAll, true));
    ASSERT_EQ(generate(serialNo(kEmployees)).status, RunOutcome::Status::Completed);

    // Hired with no date of joining, he counts as one of April's employees; joined in May, he
    // holds nothing.
    const QString hire = serialNo(kEmployees + 1);
    raisedEmployee(hire, kPayBefore);
    PaidPeriod lackingTheHire = april;
    lackingTheHire.coverage = {kEmployees, kEmployees + 1};
    EXPECT_EQ(runMay().message, afterSingleEmployeesMessage(lackingTheHire, true));
    joinedOn(hire, d(2026, 5, 1));
    const RunOutcome may = runMay();
    EXPECT_EQ(may.status, RunOutcome::Status::Completed) << may.message.toStdString();
    EXPECT_EQ(may.employeesDone, kEmployees + 1);
}

// A hire who joined after April is no employee of April: he neither holds it nor is asked to
// be paid for it, while an employee of April still lacking his salary holds May.
TEST_F(HeldMonthsTest, AHireWhoJoinedAfterThePeriodNeitherHoldsItNorIsAskedForIt)
{
    for (int n = 1; n < kEmployees; ++n)
        ASSERT_EQ(generate(serialNo(n)).status, RunOutcome::Status::Completed);
    const QString hire = serialNo(kEmployees + 1);
    raisedEmployee(hire, kPayBefore);
    joinedOn(hire, d(2026, 5, 16));
    const PaidPeriod april{{kFrom, kTo, QString()}, PeriodRun::OneEmployeeRuns,
                           {kEmployees - 1, kEmployees}};
    expectLaterMonthsRefused(afterSingleEmployeesMessage(april, true),
                             QStringLiteral("The salary of 01-Apr-2026 To 30-Apr-2026 was "
                                            "generated for single employees only (4 of 5 "
                                            "employees have their salary)"));

    ASSERT_EQ(generate(serialNo(kEmployees)).status, RunOutcome::Status::Completed);
    const RunOutcome may = runMay();
    EXPECT_EQ(may.status, RunOutcome::Status::Completed) << may.message.toStdString();
    EXPECT_EQ(may.employeesDone, kEmployees + 1);
    EXPECT_EQ(lineCount(QStringLiteral("emp_slno=? and emp_sal_date_from=?"), {hire, kFrom}), 0);
}

// An employee has his salary of April once his run of it was made, whatever it wrote: one on
// no pay, whose run writes no line, completes April as any other. Snapshots that a deleted
// run left count for nobody.
TEST_F(HeldMonthsTest, AnEmployeeWhoseRunWroteNoLineHasHisSalary)
{
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    ASSERT_TRUE(deleteApril().completed);
    ASSERT_EQ(snapshotCount(), kEmployees); // a deletion leaves the snapshots
    ASSERT_EQ(generate(kE1).status, RunOutcome::Status::Completed);
    EXPECT_EQ(generate().message, oneEmployeeRunsMessage({1, kEmployees}, true));

    const QString unpaid = serialNo(kEmployees);
    db().exec(QStringLiteral("update hr0910.hr_employee set emp_basic=0 where emp_slno=?"),
              {unpaid});
    for (int n = 2; n < kEmployees; ++n)
        ASSERT_EQ(generate(serialNo(n)).status, RunOutcome::Status::Completed);
    const PaidPeriod april{{kFrom, kTo, QString()}, PeriodRun::OneEmployeeRuns,
                           {kEmployees - 1, kEmployees}};
    EXPECT_EQ(runMay().message, afterSingleEmployeesMessage(april, true));
    ASSERT_EQ(generate(unpaid).status, RunOutcome::Status::Completed);
    ASSERT_EQ(lineCount(QStringLiteral("emp_slno=? and emp_sal_date_from=?"), {unpaid, kFrom}),
              0);
    const RunOutcome may = runMay();
    EXPECT_EQ(may.status, RunOutcome::Status::Completed) << may.message.toStdString();
}

// April paid for each employee alone but one, who then left: complete when May went, April
// stays complete, and a later hire holds nothing of it.
TEST_F(HeldMonthsTest, APeriodCompleteWhenALaterRunWentNeverHoldsAgain)
{
    for (int n = 1; n < kEmployees; ++n)
        ASSERT_EQ(generate(serialNo(n)).status, RunOutcome::Status::Completed);
    db().exec(QStringLiteral("update hr0910.hr_employee set emp_disable=1 where emp_slno=?"),
              {serialNo(kEmployees)});
    const auto aprilEnded = [this] {
        return db()
            .singleValue(QStringLiteral("select ended_at is not null from hr0910.hr_sal_run "
                                        "where emp_sal_date_from=?"),
                         {kFrom})
            .toInt();
    };
    EXPECT_EQ(aprilEnded(), 0);
    const RunOutcome may = runMay();
    ASSERT_EQ(may.status, RunOutcome::Status::Completed) << may.message.toStdString();
    EXPECT_EQ(aprilEnded(), 1);

    raisedEmployee(serialNo(kEmployees + 1), kPayBefore);
    const RunOutcome june = run(request(d(2026, 6, 1), d(2026, 6, 30), kE1));
    EXPECT_EQ(june.status, RunOutcome::Status::Completed) << june.message.toStdString();
}

// A hire who joined after April, paid April alone all the same, has his salary of it without
// being one of April's employees: April lacks E5 still, and he does not stand in for him.
TEST_F(HeldMonthsTest, ALateJoinerPaidThePeriodCountsBesideItsEmployees)
{
    const QString lateJoiner = serialNo(kEmployees + 1);
    raisedEmployee(lateJoiner, kPayBefore);
    joinedOn(lateJoiner, d(2026, 5, 16));
    for (const QString &serial : {kE1, kE2, kE3, serialNo(4), lateJoiner})
        ASSERT_EQ(generate(serial).status, RunOutcome::Status::Completed);
    const PaidPeriod april{{kFrom, kTo, QString()}, PeriodRun::OneEmployeeRuns,
                           {kEmployees, kEmployees + 1}};
    EXPECT_EQ(runMay().message, afterSingleEmployeesMessage(april, true));
    EXPECT_TRUE(runMay().message.contains(QStringLiteral("(5 of 6 employees have their salary)")));
}

// A hire saved at another workstation while a whole May starts, after it read the company's
// months and before it chose its employees: April, complete without him, is read at the same
// moment as May's employees, whatever the isolation of the server's sessions, so he is in
// neither. May goes without him and ends April's
// record; he then holds nothing.
TEST_F(HeldMonthsTest, AHireSavedAsARunStartsIsInItsMonthsAndItsEmployeesOrInNeither)
{
    for (int n = 1; n <= kEmployees; ++n)
        ASSERT_EQ(generate(serialNo(n)).status, RunOutcome::Status::Completed);
    const QString hire = serialNo(kEmployees + 1);
    platform::Db otherWorkstation(QStringLiteral("other workstation"));
    otherWorkstation.open(testdb::params());
    std::vector<std::unique_ptr<EmployeeStep>> steps;
    steps.push_back(std::make_unique<GeneralComputationStep>());
    steps.push_back(std::make_unique<SavedMeanwhile>([&] {
        otherWorkstation.exec(
            QStringLiteral("insert into hr0910.hr_employee (unit_code,comp_code,emp_slno,"
                           "emp_name,emp_code,emp_type,emp_basic,emp_doj) values "
                           "('TVM',?,?,'HIRE','0006','EMPT000000003',?,?)"),
            {kComp, hire, kPayBefore, d(2026, 4, 10)});
    }));
    RuleSet hiring(std::move(steps));

    // So too where the server's sessions read what others committed at each statement.
    const struct ReadCommitted
    {
        ReadCommitted() { setLevel("read committed"); }
        ~ReadCommitted() { setLevel("repeatable read"); }
        static void setLevel(const char *level)
        {
            testdb::connect().exec(QStringLiteral("set session transaction isolation level ")
                                   + QLatin1String(level));
        }
    } readCommitted;
    const RunOutcome may = SalaryRun(db(), hiring).run(request(d(2026, 5, 1), d(2026, 5, 31)));
    ASSERT_EQ(may.status, RunOutcome::Status::Completed) << may.message.toStdString();
    EXPECT_EQ(may.employeesDone, kEmployees);
    EXPECT_EQ(lineCount(QStringLiteral("emp_slno=?"), {hire}), 0);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_sal_run"),
                            QStringLiteral("emp_sal_date_from=? and ended_at is not null"),
                            {kFrom}),
              1);
    const RunOutcome june = run(request(d(2026, 6, 1), d(2026, 6, 30)));
    EXPECT_EQ(june.status, RunOutcome::Status::Completed) << june.message.toStdString();
}

// April as an earlier build paid it, before runs kept their record: every employee's lines and
// the marker, and E5's snapshot alone, his pay being nothing. E1's run alone replaces his own
// salary and leaves E5's: E5 has his salary of April still.
TEST_F(HeldMonthsTest, AOneEmployeeRunOfAPeriodWithoutItsRecordKeepsTheOthersSnapshots)
{
    const QString unpaid = serialNo(kEmployees);
    db().exec(QStringLiteral("update hr0910.hr_employee set emp_basic=0 where emp_slno=?"),
              {unpaid});
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    db().exec(QStringLiteral("delete from hr0910.hr_sal_run"));
    ASSERT_EQ(lineCount(QStringLiteral("emp_slno=?"), {unpaid}), 0);
    ASSERT_EQ(snapshotCount(QStringLiteral("emp_slno=?"), {unpaid}), 1);

    ASSERT_EQ(generate(kE1).status, RunOutcome::Status::Completed);
    EXPECT_EQ(snapshotCount(QStringLiteral("emp_slno=?"), {unpaid}), 1);
    EXPECT_EQ(snapshotCount(), kEmployees);
    EXPECT_EQ(SalaryRecords(db()).companyRunCoverage(kComp, {kFrom, kTo, QString()}).paid,
              kEmployees);
}

// As an earlier build left it: April for E1 alone, May for the whole company, and April's
// record open again. A run of June is told both ways round April, and the first, the others'
// runs of April alone, lets June go with nothing deleted.
TEST_F(HeldMonthsTest, ARefusalUnderALaterMonthNamesTheOneEmployeeRunsThatReleaseIt)
{
    ASSERT_EQ(generate(kE1).status, RunOutcome::Status::Completed);
    db().exec(QStringLiteral("update hr0910.hr_sal_run set ended_at=now()"));
    ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
    db().exec(QStringLiteral("update hr0910.hr_sal_run set ended_at=null where whole_run=0"));
    const Period may{d(2026, 5, 1), d(2026, 5, 31), QString()};
    const PaidPeriod april{{kFrom, kTo, QString()}, PeriodRun::OneEmployeeRuns, {1, kEmployees}};

    const RunOutcome refused = run(request(d(2026, 6, 1), d(2026, 6, 30)));
    EXPECT_EQ(refused.message, afterSingleEmployeesMessage(april, true, may));
    EXPECT_TRUE(refused.message.contains(
        QStringLiteral("generate the salary of that period for each of its other employees, or "
                       "delete the salary of 01-May-2026 To 31-May-2026 first")))
        << refused.message.toStdString();

    for (int n = 2; n <= kEmployees; ++n) {
        const RunOutcome alone = generate(serialNo(n));
        ASSERT_EQ(alone.status, RunOutcome::Status::Completed) << alone.message.toStdString();
    }
    const RunOutcome june = run(request(d(2026, 6, 1), d(2026, 6, 30)));
    EXPECT_EQ(june.status, RunOutcome::Status::Completed) << june.message.toStdString();
}

// April and May are paid. A whole April, and a run sharing days with both, are told to delete
// May first and then April; each deletion goes as it is asked for, and then so does the run.
TEST_F(WorkstationsTest, ARefusalsAdviceFollowedThroughDeleteLetsTheRunGo)
{
    const Period may{d(2026, 5, 1), d(2026, 5, 31), QString()};
    const PaidPeriod april{{kFrom, kTo, QString()}, PeriodRun::Ended, {}};
    const struct
    {
        const char *name;
        QDate from, to;
        QString message;
    } cases[] = {
        {"April again", kFrom, kTo, alreadyGeneratedMessage(true, may)},
        {"half of April and half of May", d(2026, 4, 15), d(2026, 5, 14),
         overlappingRunMessage(april, true, may)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
        ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
        EXPECT_EQ(run(request(c.from, c.to)).message, c.message);

        const DeletionOutcome deletedMay = deletePeriod(may.from, may.to);
        EXPECT_TRUE(deletedMay.completed) << deletedMay.message.toStdString();
        const DeletionOutcome deletedApril = deleteApril();
        EXPECT_TRUE(deletedApril.completed) << deletedApril.message.toStdString();
        const RunOutcome again = run(request(c.from, c.to));
        EXPECT_EQ(again.status, RunOutcome::Status::Completed) << again.message.toStdString();
        ASSERT_TRUE(deletePeriod(c.from, c.to).completed);
    }
}

// April for E1 alone, then May for the whole company, as an earlier version of the program let
// it: a whole April is told to delete May first, then April, and as told, April goes whole.
TEST_F(WorkstationsTest, AWholeRunOfSingleEmployeesUnderALaterMonthIsToldToDeleteThatMonthFirst)
{
    ASSERT_EQ(generate(kE1).status, RunOutcome::Status::Completed);
    // That version ended the record of a period of single employees with its first run.
    db().exec(QStringLiteral("update hr0910.hr_sal_run set ended_at=now()"));
    ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
    const Period may{d(2026, 5, 1), d(2026, 5, 31), QString()};

    EXPECT_EQ(generate().message, oneEmployeeRunsMessage({1, kEmployees}, true, may));
    const DeletionOutcome deletedMay = deletePeriod(may.from, may.to);
    ASSERT_TRUE(deletedMay.completed) << deletedMay.message.toStdString();
    const DeletionOutcome deletedApril = deleteApril();
    ASSERT_TRUE(deletedApril.completed) << deletedApril.message.toStdString();
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    EXPECT_EQ(lineCount(QStringLiteral("emp_sal_type=?"), {kOtherBasicHead}), kEmployees);
    for (int n = 1; n <= kEmployees; ++n)
        EXPECT_EQ(storedBasic(serialNo(n)), kPayRaised);
}

// Its very period keeps the rules it had: a whole run is told it is generated, one employee's
// run replaces his lines; and a period next to it is generated as any.
TEST_F(WorkstationsTest, ThePaidPeriodItselfAndThePeriodAfterItAreNotOverlaps)
{
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    EXPECT_EQ(generate().message, alreadyGeneratedMessage(true));
    const RunOutcome one = generate(kE1);
    EXPECT_EQ(one.status, RunOutcome::Status::Completed) << one.message.toStdString();
    const RunOutcome may = runMay();
    EXPECT_EQ(may.status, RunOutcome::Status::Completed) << may.message.toStdString();
}

// The failed run of one employee over half of April left its record begun and no lines; the
// run of the whole month that follows is its own period, which it ends.
TEST_F(WorkstationsTest, AWholeRunAfterAFailedOneEmployeeRunOfPartOfThePeriodEnds)
{
    ASSERT_EQ(runFailingAt(kE1, request(kFrom, d(2026, 4, 15), kE1)).status,
              RunOutcome::Status::Failed);
    ASSERT_EQ(lineCount(), 0);

    const RunOutcome whole = generate();
    ASSERT_EQ(whole.status, RunOutcome::Status::Completed) << whole.message.toStdString();
    EXPECT_EQ(generate().message, alreadyGeneratedMessage(true));
    expectEveryonePaidOnce();
}

// April was run before runs kept their record; a failed run of one employee over half of it
// has left a record of its own part of the month since. The deletion of April still puts back
// what April's run did, judged by April's own record, which there is none of. Without a pay
// record the increment comes off by the stage of the scale that holds the raised pay: the pays
// here stay inside one stage (5900 raised to 6000).
TEST_F(WorkstationsTest, TheDeletionOfARunWithoutItsRecordPutsBackWhatItDid)
{
    constexpr double kInOneStage = 5900;
    db().exec(QStringLiteral("update hr0910.hr_employee set emp_basic=?"), {kInOneStage});
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    db().exec(QStringLiteral("delete from hr0910.hr_emp_sal_basic"));
    db().exec(QStringLiteral("delete from hr0910.hr_sal_run"));
    db().exec(QStringLiteral("insert into hr0910.hr_sal_run (comp_code,emp_sal_date_from,"
                             "emp_sal_date_to,begun_at) values (?,?,?,now())"),
              {kComp, kFrom, d(2026, 4, 15)});

    ASSERT_TRUE(deleteApril().completed);
    EXPECT_EQ(lineCount(), 0);
    for (int n = 1; n <= kEmployees; ++n)
        EXPECT_EQ(storedBasic(serialNo(n)), kInOneStage);
    // Generated again, each is raised once.
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    for (int n = 1; n <= kEmployees; ++n)
        EXPECT_EQ(storedBasic(serialNo(n)), kInOneStage + 100);
}

// The server ends the run's session between two slices (killed, or restarted) while another
// window of the program (the attendance register's clock) asks the server for the time: the
// hold went with the session, so the run stops there and is named as stopped.
TEST_F(WorkstationsTest, ARunWhoseSessionEndsBetweenSlicesStopsWhateverAsksTheServerMeanwhile)
{
    constexpr int kKilledAfter = 2;
    int clockFailures = 0;
    RunObserver observer;
    observer.sliceDone = [&](int done, int) {
        if (done != kKilledAfter)
            return;
        testdb::killSharedSession();
        // The clock asks twice: the first finds the session gone, the second would open it
        // again.
        for (int tick = 0; tick < 2; ++tick) {
            try {
                db().singleValue(QStringLiteral("select now()"));
            } catch (const platform::DbError &) {
                ++clockFailures;
            }
        }
    };
    const RunOutcome stopped =
        run(request(kFrom, kTo), observer, {.employees = 1, .work = std::chrono::hours(1)});
    EXPECT_EQ(clockFailures, 2) << "the clock's statement opened the connection again";
    EXPECT_EQ(stopped.status, RunOutcome::Status::Failed);
    EXPECT_TRUE(stopped.message.contains(
        QStringLiteral("The connection to the database was lost.")))
        << stopped.message.toStdString();
    EXPECT_EQ(stopped.employeesDone, kKilledAfter);
    EXPECT_EQ(markerCount(), 0);

    EXPECT_EQ(generate().message, unfinishedRunMessage({kKilledAfter, kEmployees}, true));
}

// A one-employee run of a generated period takes back his run and writes him again; stopped
// between the two (his lines fail to go in), he keeps the lines, snapshot, pay record and pay
// he had.
TEST_F(WorkstationsTest, AOneEmployeeRunStoppedBetweenItsTwoHalvesKeepsWhatHeHad)
{
    ASSERT_EQ(generate().status, RunOutcome::Status::Completed);
    const int lines = lineCount(QStringLiteral("emp_slno=?"), {kE1});
    ASSERT_GT(lines, 0);
    const int records = testdb::count(QStringLiteral("hr0910.hr_emp_sal_basic"),
                                      QStringLiteral("emp_slno=?"), {kE1});
    ASSERT_EQ(records, 1);

    RunOutcome stopped;
    {
        testdb::FailingStatements failing(QStringLiteral("hr0910.hr_emp_salary"));
        stopped = generate(kE1);
    }
    EXPECT_EQ(stopped.status, RunOutcome::Status::Failed);
    EXPECT_EQ(lineCount(QStringLiteral("emp_slno=?"), {kE1}), lines);
    EXPECT_EQ(snapshotCount(QStringLiteral("emp_slno=?"), {kE1}), 1);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_sal_basic"),
                            QStringLiteral("emp_slno=?"), {kE1}),
              records);
    EXPECT_EQ(storedBasic(kE1), kPayRaised);
}

// A workstation hangs in the middle of its work on E1 (its program stopped), holding his row:
// a correction of him at this workstation waits for it in vain and is told who holds him.
TEST_F(WorkstationsTest, ASaveOfAnEmployeeHeldByWorkElsewhereSaysWhoHoldsHim)
{
    mdlTarvelo::session().CompCode = kComp;
    const std::optional<employees::LoadedEmployee> read =
        employees::EmployeeLoader(db()).LoadEmployee(kE1, kTo);
    ASSERT_TRUE(read);
    const QString code = read->record.codeChar + read->record.code;
    for (const bool salaryWork : {true, false}) {
        SCOPED_TRACE(salaryWork ? "salary work" : "other work");
        platform::Db hung(QStringLiteral("hung"));
        hung.open(testdb::params());
        if (salaryWork)
            hung.singleValue(QStringLiteral("select get_lock(?,0)"),
                             {shell::salaryWorkLock(kComp)});
        platform::Transaction holding(hung);
        hung.query(QStringLiteral("select emp_basic from hr0910.hr_employee where emp_slno=? "
                                  "for update"),
                   {kE1});

        employees::EmployeeRecord form = read->record;
        form.address1 = QStringLiteral("NEW ROAD");
        employees::SaveResult saved;
        {
            const testdb::ShortLockWaits wait;
            saved = employees::EmployeeStore(db()).update(form);
        }
        EXPECT_FALSE(saved.saved);
        ASSERT_EQ(saved.problems.size(), 1u);
        EXPECT_EQ(saved.problems[0].text,
                  (salaryWork ? employees::kHeldBySalaryWork : employees::kHeldElsewhere)
                      .arg(code));
    }
    EXPECT_NE(db().singleValue(QStringLiteral("select emp_address from hr0910.hr_employee "
                                              "where emp_slno=?"),
                               {kE1}),
              QStringLiteral("NEW ROAD"));
}
