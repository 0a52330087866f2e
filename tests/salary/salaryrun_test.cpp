/*
 * Drives whole-company and one-employee salary runs against a test database and checks what they
 * leave in the salary line, snapshot, hr_emp_sal_basic and marker tables. Most tests go through
 * the fixture's run helpers, which build the general rule set. The slice tests build a SalaryRun
 * directly with a FailingStep placed after the general step, so a server error strikes one chosen
 * employee. RunObserver callbacks record the order of events and whether a transaction is open
 * when a slice ends. A second connection counts rows to show what was committed, and the last
 * tests check the text of unpaidEmployeesMessage alone.
 */
#include "salary/generalstep.h"
#include "salary/nightallowancestep.h"
#include "salary/rulesets.h"
#include "salary/salarymonths.h"
#include "salary/salaryrun.h"

#include "salaryruntest.h"

#include "platform/format.h"
#include "platform/period.h"
#include "shell/salarywork.h"
#include "support/salary_builders.h"
#include "support/testdb.h"
#include "support/user_builders.h"
#include "support/wholemonths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace salary;
using namespace salarytest;

using namespace runtest;

TEST_F(SalaryRunTest, AllEmployeesAreTheActiveOnesOfEveryUnitOfTheCompany)
{
    insertEmployee(employee(kE1, QStringLiteral("0001"), 10000));
    // A posting unit other than the run's does not keep E2 out; his stored lines carry CRP, as
    // checked below.
    NewEmployee crp = employee(kE2, QStringLiteral("0002"), 8000);
    crp.postingUnit = QStringLiteral("CRP");
    insertEmployee(crp);
    // Each of the next three is left out for a single reason: disabled, flagged, or belonging to
    // company QY.
    NewEmployee disabled = employee(kE3, QStringLiteral("0003"), 8000);
    disabled.disable = 1;
    insertEmployee(disabled);
    NewEmployee flagged = employee(QStringLiteral("EQXTVM0000004"), QStringLiteral("0004"), 8000);
    flagged.flag = 1;
    insertEmployee(flagged);
    NewEmployee other = employee(QStringLiteral("EQYTVM0000001"), QStringLiteral("0005"), 8000);
    other.compCode = QStringLiteral("QY");
    insertEmployee(other);

    int started = -1;
    QStringList seen;
    std::vector<std::pair<int, int>> progress;
    // Starts below zero, so the max taken at each employee's end proves no marker existed yet at
    // that point.
    int markersWhileRunning = -1;
    RunObserver observer;
    observer.started = [&](int total) { started = total; };
    observer.employeeStarting = [&](const EmployeeRow &e) { seen << e.code; };
    observer.employeeDone = [&](int done, int total) {
        progress.emplace_back(done, total);
        markersWhileRunning = std::max(markersWhileRunning, markerCount());
    };
    // Each employee is told of as the run reaches him and once he is through, within a slice
    // as well; the slice's end once.
    std::vector<std::pair<int, int>> slices;
    observer.sliceDone = [&](int done, int total) { slices.emplace_back(done, total); };
    // Slices of two with an hour's work allowed; the hour is never reached, so the single slice
    // closes on its employee count, giving {2, 2}.
    const RunOutcome outcome = run(request(d(2026, 5, 1), d(2026, 5, 31)), observer,
                                   RunSlices{.employees = 2, .work = std::chrono::hours(1)});

    EXPECT_EQ(outcome.status, RunOutcome::Status::Completed);
    EXPECT_EQ(outcome.employeesDone, 2);
    EXPECT_EQ(started, 2);
    // Codes are the employee code with an E in front, in the order the run reached the employees.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("E0001"), QStringLiteral("E0002")}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    EXPECT_EQ(slices, (std::vector<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(markersWhileRunning, 0); // the markers follow the last employee
    EXPECT_EQ(snapshotCount(), 2);
    // E2 has one snapshot under the run's company although his unit differs.
    EXPECT_EQ(snapshotCount(QStringLiteral("emp_slno=? and emp_comp_code=?"), {kE2, kComp}), 1);
    // No line belongs to any serial outside the two that were picked.
    EXPECT_EQ(lineCount(QStringLiteral("emp_slno not in (?,?)"), {kE1, kE2}), 0);
    for (const StoredLine &l : storedLines(kE2))
        EXPECT_EQ(l.unitCode, QStringLiteral("CRP"));

    // field() sorts the four marker rows as SAL, ADD, DED, NA, so the collected list can be
    // compared in that order.
    platform::Reader m = db().query(QStringLiteral(
        "select * from hr0910.hr_finalize order by field(entry_type,'SAL','ADD','DED','NA')"));
    QStringList types;
    for (; !m.eof(); m.next()) {
        types << m.text(QStringLiteral("entry_type"));
        // Markers take the run's unit TVM, not E2's posting unit.
        EXPECT_EQ(m.text(QStringLiteral("unit_code")), QStringLiteral("TVM"));
        EXPECT_EQ(m.text(QStringLiteral("comp_code")), kComp);
        EXPECT_EQ(m.value(QStringLiteral("entry_date")).toDate(), d(2026, 5, 31));
        // The fixture pads the request's period text with blanks; the stored text has none.
        EXPECT_EQ(m.text(QStringLiteral("entry_period")),
                  QStringLiteral("01-May-2026 To 31-May-2026"));
        EXPECT_EQ(m.integer(QStringLiteral("created_by")), 1);
        EXPECT_EQ(m.text(QStringLiteral("created_date")), QStringLiteral("2026-06-10"));
        EXPECT_EQ(m.text(QStringLiteral("created_time")), QStringLiteral("10:00:00"));
    }
    EXPECT_EQ(types, (QStringList{QStringLiteral("SAL"), QStringLiteral("ADD"),
                                  QStringLiteral("DED"), QStringLiteral("NA")}));
}

TEST_F(SalaryRunTest, MarkersOfAnotherUnitAreNotWrittenAgain)
{
    insertEmployee(employee(kE1, QStringLiteral("0001"), 10000));
    // ADD and NA are already marked for the company and period end under CRP, so the run adds only
    // the other two types under TVM: four rows in all, two of them TVM.
    insertMarker(QStringLiteral("CRP"), kComp, QStringLiteral("ADD"), d(2026, 5, 31));
    insertMarker(QStringLiteral("CRP"), kComp, QStringLiteral("NA"), d(2026, 5, 31));
    ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
    EXPECT_EQ(markerCount(), 4);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_finalize"), QStringLiteral("unit_code=?"),
                            {QStringLiteral("TVM")}),
              2);
}

TEST_F(SalaryRunTest, ASecondWholeRunOfThePeriodIsRefusedAndChangesNothing)
{
    // The second run must leave the raised 6050 as it is rather than raise it again.
    raisedEmployee(kE1, 5950);
    const RunRequest april = request(d(2026, 4, 1), d(2026, 4, 30));
    ASSERT_EQ(run(april).status, RunOutcome::Status::Completed);
    const int lines = lineCount();
    ASSERT_EQ(storedBasic(kE1), 6050);

    const RunOutcome again = run(april);
    EXPECT_EQ(again.status, RunOutcome::Status::Refused);
    EXPECT_EQ(again.message, alreadyGeneratedMessage(true));
    // Lines, the one snapshot, the four markers and the raised basic stay as the first run left
    // them.
    EXPECT_EQ(lineCount(), lines);
    EXPECT_EQ(snapshotCount(), 1);
    EXPECT_EQ(markerCount(), 4);
    EXPECT_EQ(storedBasic(kE1), 6050);
}

// Another workstation holds the company: a run that went as far as the hold would be told so.
// A period longer than one month is refused before that, by the run itself, whatever window
// calls it; a whole month goes on to the hold.
TEST_F(SalaryRunTest, APeriodLongerThanAMonthIsRefusedByTheRunBeforeItReadsOrWritesAnything)
{
    insertEmployee(employee(kE1, QStringLiteral("0001"), 9000));
    // A second connection takes the company's work lock with a zero timeout and keeps it while
    // open, so every run below meets the hold unless it is refused first.
    platform::Db elsewhere(QStringLiteral("elsewhere"));
    elsewhere.open(testdb::params());
    ASSERT_EQ(elsewhere.singleValue(QStringLiteral("select get_lock(?,0)"),
                                    {shell::salaryWorkLock(kComp)}),
              QStringLiteral("1"));
    for (const testsupport::WholeMonth &m : testsupport::kWholeMonths) {
        SCOPED_TRACE(m.name);
        // One day past the month's end makes the period longer than a month; the message offers
        // the month's last day as the latest To.
        const QDate past = m.end.addDays(1);
        // A whole run and a one-employee run are refused the same way.
        for (const std::optional<QString> &serial :
             {std::optional<QString>(), std::optional(kE1)}) {
            const RunOutcome refused = run(request(m.from, past, serial));
            EXPECT_EQ(refused.status, RunOutcome::Status::Refused);
            EXPECT_EQ(refused.message,
                      QStringLiteral("The period %1 To %2 is longer than one month. Set To on or "
                                     "before %3.")
                          .arg(platform::longDate(m.from), platform::longDate(past),
                               platform::longDate(m.end)));
        }
        // The exact month passes the length check and stops at the other connection's hold.
        EXPECT_EQ(run(request(m.from, m.end)).message,
                  companyHeldMessage(CompanyHold::Work::Deletion));
    }
    // Neither the refusals nor the held runs wrote lines, snapshots, markers or hr_sal_run rows.
    EXPECT_EQ(lineCount(), 0);
    EXPECT_EQ(snapshotCount(), 0);
    EXPECT_EQ(markerCount(), 0);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_sal_run")), 0);
}

TEST_F(SalaryRunTest, OneEmployeeRunReplacesOnlyThatEmployeesLinesAndSnapshot)
{
    insertEmployee(employee(kE1, QStringLiteral("0001"), 9000));
    insertEmployee(employee(kE2, QStringLiteral("0002"), 8000));
    ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
    // Kept to show E2's amounts come through E1's one-employee run unchanged.
    const std::vector<StoredLine> before = storedLines(kE2);

    insertAttendance(kE1, d(2026, 5, 4), QStringLiteral("L0006"));
    // The serial carries a trailing blank and still selects E1 alone.
    const RunOutcome one = runMay(kE1 + QStringLiteral(" "));
    EXPECT_EQ(one.status, RunOutcome::Status::Completed);
    EXPECT_EQ(one.employeesDone, 1);
    // One day's entry takes 9000 / 30 = 300 off the basic: 8700.
    EXPECT_EQ(amountOf(kE1, QStringLiteral("OTH0000000002")), 8700);
    // E1 still has one line and one snapshot: the old ones were replaced, not added to.
    EXPECT_EQ(lineCount(QStringLiteral("emp_slno=?"), {kE1}), 1);
    EXPECT_EQ(snapshotCount(QStringLiteral("emp_slno=?"), {kE1}), 1);
    EXPECT_EQ(snapshotCount(), 2);
    const std::vector<StoredLine> after = storedLines(kE2);
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].dr + after[i].cr, before[i].dr + before[i].cr);
    // The one-employee run adds no markers beside the whole run's four.
    EXPECT_EQ(markerCount(), 4);
}

TEST_F(SalaryRunTest, OneEmployeeRunAfterTheWholeRunKeepsTheRaisedPay)
{
    // 5950 is raised into the next stage; taking back that stage's increment would
    // leave 5900.
    raisedEmployee(kE1, 5950);
    const RunRequest april = request(d(2026, 4, 1), d(2026, 4, 30));
    ASSERT_EQ(run(april).status, RunOutcome::Status::Completed);
    ASSERT_EQ(storedBasic(kE1), 6050);
    EXPECT_EQ(storedOldBasic(kE1), 0);

    RunRequest one = april;
    one.serial = kE1;
    ASSERT_EQ(run(one).status, RunOutcome::Status::Completed);
    EXPECT_EQ(storedBasic(kE1), 6050);
    // The line holds 6050, not 5900, and there is still only one line of that head.
    EXPECT_EQ(amountOf(kE1, QStringLiteral("OTH0000000002")), 6050);
    EXPECT_EQ(lineCount(QStringLiteral("emp_sal_type='OTH0000000002'")), 1);
}

TEST_F(SalaryRunTest, OneEmployeeRunOfANewPeriodGivesTheIncrementOnce)
{
    raisedEmployee(kE1, 5950);
    RunRequest one = request(d(2026, 4, 1), d(2026, 4, 30), kE1);
    ASSERT_EQ(run(one).status, RunOutcome::Status::Completed);
    EXPECT_EQ(storedBasic(kE1), 6050);
    // A one-employee run of a period never run before writes the four markers as well.
    EXPECT_EQ(markerCount(), 4);
}

namespace {

struct SliceFailure
{
    // Printed by PrintTo as the parameter's label.
    const char *name;
    int failing; // the employee that fails, counted from 1
};

// gtest calls this to print the parameter, so a failing case shows its name.
void PrintTo(const SliceFailure &c, std::ostream *os)
{
    *os << c.name;
}

// Slices of a few employees, however long they take.
RunSlices slicesOf(int employees)
{
    // An hour of work is never reached in these tests, so each slice ends on its employee count.
    return RunSlices{.employees = employees, .work = std::chrono::hours(1)};
}

} // namespace

class SliceFailureTest : public SalaryRunTest, public ::testing::WithParamInterface<SliceFailure>
{
};

// Seven employees in slices of three: E1 to E3, E4 to E6, E7.
TEST_P(SliceFailureTest, AnErrorRollsBackThatEmployeeStopsTheRunAndKeepsTheEmployeesBefore)
{
    const SliceFailure &c = GetParam();
    constexpr int kEmployees = 7;
    for (int n = 1; n <= kEmployees; ++n)
        raisedEmployee(serialNo(n), 5950);
    std::vector<std::unique_ptr<EmployeeStep>> steps;
    steps.push_back(std::make_unique<GeneralComputationStep>());
    // Placed after the general step, so the failing employee's general computation has already run
    // when the server error strikes, and it must be rolled back with him.
    steps.push_back(std::make_unique<FailingStep>(serialNo(c.failing)));
    RuleSet rules(std::move(steps));
    std::vector<int> progress;
    RunObserver observer;
    // Records each finished slice; no transaction may be open when a slice ends.
    observer.sliceDone = [&](int done, int) {
        progress.push_back(done);
        EXPECT_FALSE(db().inTransaction());
    };

    const RunOutcome outcome = SalaryRun(db(), rules, slicesOf(3))
                                   .run(request(d(2026, 4, 1), d(2026, 4, 30)), observer);

    EXPECT_EQ(outcome.status, RunOutcome::Status::Failed);
    // Every employee before the failing one counts, even in a slice that never finished: a failure
    // at 2 leaves 1 done.
    EXPECT_EQ(outcome.employeesDone, c.failing - 1);
    // Codes are built from the serial's last four characters, so employee n is E000n.
    const QString named = QStringLiteral("Salary generation stopped at employee E000%1 (%2);")
                              .arg(c.failing)
                              .arg(serialNo(c.failing));
    EXPECT_TRUE(outcome.message.startsWith(named)) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("no_such_table")));
    EXPECT_FALSE(db().inTransaction());
    std::vector<int> slicesDone;
    // Expected slice ends: 3 only when employee 4 or 5 fails; none when 1, 2 or 3 fails.
    for (int done = 3; done < c.failing; done += 3)
        slicesDone.push_back(done);
    EXPECT_EQ(progress, slicesDone);
    // What stays is committed: another session sees it.
    platform::Db other(QStringLiteral("onlooker"));
    // A separate session sees only committed rows, so its counts prove what the failure kept.
    other.open(testdb::params());
    const auto countOf = [&other](const char *table, const QString &serial) {
        return other
            .singleValue(QStringLiteral("select count(*) from hr0910.") + QString::fromLatin1(table)
                             + QStringLiteral(" where emp_slno=?"),
                         {serial})
            .toInt();
    };
    for (int n = 1; n <= kEmployees; ++n) {
        const QString serial = serialNo(n);
        SCOPED_TRACE(serial.toStdString());
        // Employees before the failing one keep a snapshot, lines, one hr_emp_sal_basic row and
        // the raised 6050; the rest keep 5950 and have none.
        const bool kept = n < c.failing;
        EXPECT_EQ(countOf("hr_emp_sal_det", serial), kept ? 1 : 0);
        EXPECT_EQ(countOf("hr_emp_salary", serial) > 0, kept);
        EXPECT_EQ(countOf("hr_emp_sal_basic", serial), kept ? 1 : 0);
        EXPECT_EQ(other.singleValue(QStringLiteral("select emp_basic from hr0910.hr_employee "
                                                   "where emp_slno=?"),
                                    {serial}),
                  kept ? QStringLiteral("6050") : QStringLiteral("5950"));
    }
    // A failed run writes no markers.
    EXPECT_EQ(markerCount(), 0);
}

// Five places the failure can fall in slices of three, from the run's first employee to the middle
// of the second slice.
INSTANTIATE_TEST_SUITE_P(
    WhereverItFalls, SliceFailureTest,
    ::testing::Values(SliceFailure{"the run's first employee", 1},
                      SliceFailure{"in the middle of a slice", 2},
                      SliceFailure{"a slice's last employee", 3},
                      SliceFailure{"the next slice's first employee", 4},
                      SliceFailure{"in the middle of a later slice", 5}));

TEST_F(SalaryRunTest, ASaveMadeBetweenSlicesIsCommittedOnItsOwnAndOutlivesAFailureAfterIt)
{
    for (int n = 1; n <= 4; ++n)
        raisedEmployee(serialNo(n), 5950);
    std::vector<std::unique_ptr<EmployeeStep>> steps;
    steps.push_back(std::make_unique<GeneralComputationStep>());
    // Employee 3 fails, the first of the second slice of two.
    steps.push_back(std::make_unique<FailingStep>(serialNo(3)));
    RuleSet rules(std::move(steps));
    // Another window saves while the run lets events through after its first slice, and
    // the employee right after the save fails.
    bool openAtSave = true;
    RunObserver observer;
    observer.sliceDone = [&](int, int) {
        // Records whether the run still had its own transaction open when it let the save in; the
        // test needs it closed.
        openAtSave = db().inTransaction();
        platform::Transaction save(db());
        db().exec(QStringLiteral("insert into hr0910.hr_department (comp_code,dept_code,"
                                 "dept_name) values (?,?,?)"),
                  {kComp, QStringLiteral("DPTS"), QStringLiteral("SAVED MEANWHILE")});
        // This commit belongs to the save alone, and employee 3's later failure must not undo it.
        save.commit();
    };

    const RunOutcome outcome = SalaryRun(db(), rules, slicesOf(2))
                                   .run(request(d(2026, 4, 1), d(2026, 4, 30)), observer);

    EXPECT_EQ(outcome.status, RunOutcome::Status::Failed);
    // E1 and E2 finished in the first slice before E3 failed.
    EXPECT_EQ(outcome.employeesDone, 2);
    EXPECT_FALSE(openAtSave);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_department"), QStringLiteral("dept_code=?"),
                            {QStringLiteral("DPTS")}),
              1);
    // E2 keeps the raised basic, while E3 keeps his old one.
    EXPECT_EQ(storedBasic(serialNo(2)), 6050);
    EXPECT_EQ(storedBasic(serialNo(3)), 5950);
}

TEST_F(SalaryRunTest, ASessionEndedDuringARunsStatementStopsTheRunAsALostConnection)
{
    raisedEmployee(kE1, 5950);
    raisedEmployee(kE2, 5950);
    // This connection holds E2's row: the run's record of E2's pay reads it and waits.
    platform::Transaction held(db());
    // FOR UPDATE inside the open transaction holds E2's row until held.commit().
    db().query(QStringLiteral("select emp_basic from hr0910.hr_employee where emp_slno=? for "
                              "update"),
               {kE2});
    RunOutcome stopped;
    RunOutcome again;
    QString session;
    // The runs go on the other workstation's own connection; stopped, session and again are read
    // only after join().
    userbuilders::OtherWorkstation other([&](platform::Db &own) {
        const std::unique_ptr<RuleSet> rules = generalRules();
        stopped = SalaryRun(own, *rules).run(request(d(2026, 4, 1), d(2026, 4, 30)));
        // Taken between the two runs, to show the killed session was replaced.
        session = own.singleValue(QStringLiteral("select connection_id()"));
        again = SalaryRun(own, *rules).run(request(d(2026, 4, 1), d(2026, 4, 30), kE2));
    });
    // The kill must come while the run is stuck on E2's row.
    EXPECT_TRUE(other.waitForLockWait()) << "the run never waited for E2's row";
    // Ends the run's session in the middle of its statement; the commit then frees the row for the
    // second run.
    db().exec(QStringLiteral("KILL CONNECTION ?"), {other.connectionId()});
    held.commit();
    other.join();
    // The other workstation raised no error of its own: the run reported the loss through its
    // outcome.
    EXPECT_EQ(other.error(), QString());

    EXPECT_EQ(stopped.status, RunOutcome::Status::Failed);
    // E1 was done before the run reached E2.
    EXPECT_EQ(stopped.employeesDone, 1);
    EXPECT_TRUE(stopped.message.contains(kE2)) << stopped.message.toStdString();
    EXPECT_TRUE(stopped.message.contains(QStringLiteral("The connection to the database was lost.")))
        << stopped.message.toStdString();
    // The statement after it runs on a new session, and so does a run.
    EXPECT_NE(session, QString::number(other.connectionId()));
    // A one-employee run of E2 on the new session finishes and raises him to 6050.
    EXPECT_EQ(again.status, RunOutcome::Status::Completed) << again.message.toStdString();
    EXPECT_EQ(storedBasic(kE1), 6050);
    EXPECT_EQ(storedBasic(kE2), 6050);
    EXPECT_EQ(snapshotCount(QStringLiteral("emp_slno=?"), {kE2}), 1);
}

TEST_F(SalaryRunTest, NoEmployeeWritesNothing)
{
    int started = -1;
    RunObserver observer;
    observer.started = [&](int total) { started = total; };
    // With no employee the run still completes, reports a total of 0 and writes no markers.
    const RunOutcome outcome = run(request(d(2026, 5, 1), d(2026, 5, 31)), observer);
    EXPECT_EQ(outcome.status, RunOutcome::Status::Completed);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(markerCount(), 0);
}

TEST_F(SalaryRunTest, ACompanyWithoutPayrollSettingsIsRefused)
{
    // Removes every unit's payroll settings, the TVM row from SetUp included.
    db().exec(QStringLiteral("delete from hr0910.hr_master"));
    insertEmployee(employee(kE1, QStringLiteral("0001"), 10000));
    const RunOutcome outcome = runMay();
    EXPECT_EQ(outcome.status, RunOutcome::Status::Refused);
    // The refusal comes before anything is written.
    EXPECT_EQ(outcome.message, kNoPayrollSettings);
    EXPECT_EQ(snapshotCount(), 0);
    EXPECT_EQ(lineCount(), 0);
    EXPECT_EQ(markerCount(), 0);
}

TEST_F(SalaryRunTest, RatesComeFromTheCurrentUnitElseTheLowestUnit)
{
    // Replaces SetUp's settings with three units at different pf rates.
    db().exec(QStringLiteral("delete from hr0910.hr_master"));
    NewRates rates;
    for (const auto &[unit, pf] : {std::pair{"CRP", 10.0}, {"TVM", 12.0}, {"BKM", 8.0}}) {
        rates.pf = pf;
        insertPayrollSettings(QString::fromLatin1(unit), kComp, rates);
    }
    NewEmployee e = employee(kE1, QStringLiteral("0001"), 5000);
    e.pfFlag = 1;
    insertEmployee(e);
    struct Case
    {
        const char *unit;
        double pf;
    };
    // On a 5000 basic: TVM's 12 gives 600 and CRP's 10 gives 500; KTM has no settings and falls
    // back to BKM, the lowest of the three codes, at 8: 400.
    for (const Case &c : {Case{"TVM", 600}, Case{"CRP", 500}, Case{"KTM", 400}}) {
        SCOPED_TRACE(c.unit);
        // Clears the lines between cases so each one-employee run writes them afresh.
        db().exec(QStringLiteral("delete from hr0910.hr_emp_salary"));
        RunRequest r = request(d(2026, 5, 1), d(2026, 5, 31), kE1);
        r.unitCode = QString::fromLatin1(c.unit);
        ASSERT_EQ(run(r).status, RunOutcome::Status::Completed);
        EXPECT_EQ(amountOf(kE1, QStringLiteral("OTH0000000014")), c.pf);
    }
}

TEST_F(SalaryRunTest, DaSlabsAreTheRunCompanysOnly)
{
    NewRates rates;
    rates.cpiLast = 200;
    rates.cpiCurrent = 250;
    db().exec(QStringLiteral("delete from hr0910.hr_master"));
    insertPayrollSettings(QStringLiteral("TVM"), kComp, rates);
    // Only QX's slab of 10 applies: 10 % of 5000 is 500, and a quarter of that for the CPI rise
    // from 200 to 250 gives 125; QY's slab plays no part.
    insertSlab(kComp, 1, 0, 10, 0, 0);
    insertSlab(QStringLiteral("QY"), 1, 4000, 50, 0, 0);
    NewEmployee e = employee(kE1, QStringLiteral("0001"), 5000);
    e.type = QStringLiteral("EMPT000000001");
    insertEmployee(e);
    ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
    EXPECT_EQ(amountOf(kE1, QStringLiteral("OTH0000000017")), 125);
}

TEST_F(SalaryRunTest, OnlyThePeriodsValidInputsCount)
{
    insertEmployee(employee(kE1, QStringLiteral("0001"), 9000));
    insertEmployee(employee(kE2, QStringLiteral("0002"), 9000));
    // Only the two entries of 4 May count, one full day and one half day as checked below; E2's
    // entry on 8 May is his alone.
    insertAttendance(kE1, d(2026, 5, 4), QStringLiteral("L0006"));
    insertAttendance(kE1, d(2026, 5, 4), QStringLiteral("L0005"));
    insertAttendance(kE1, d(2026, 5, 5), QStringLiteral("L0006"), 1); // cancelled
    // The entries of 6 and 7 May and 1 June are not counted: a different code, the same code in
    // lower case, and a date past the period.
    insertAttendance(kE1, d(2026, 5, 6), QStringLiteral("L0007"));
    insertAttendance(kE1, d(2026, 5, 7), QStringLiteral("l0006"));
    insertAttendance(kE1, d(2026, 6, 1), QStringLiteral("L0006"));
    insertAttendance(kE2, d(2026, 5, 8), QStringLiteral("L0006"));
    // Only this overtime entry inside the period is paid.
    insertOvertime(kE1, d(2026, 5, 31), 4);
    insertOvertime(kE1, d(2026, 6, 1), 6); // worked in May, entered after it
    // The addition ending 30 April is not paid; the one ending 1 May is.
    insertStandingAddition(kE1, QStringLiteral("OTH0000000023"), 300, d(2026, 4, 30));
    insertStandingAddition(kE1, QStringLiteral("OTH0000000023"), 200, d(2026, 5, 1));
    // One tier of up to 99 nights at 10: the 3 and 2 nights give 30 and 20, and the cancelled and
    // June entries are left out.
    insertNightTier(QStringLiteral("EMPT000000003"), QString(), QStringLiteral("001"), 99, 10);
    insertNightEntry(kE1, d(2026, 5, 1), 3);
    insertNightEntry(kE1, d(2026, 5, 31), 2);
    insertNightEntry(kE1, d(2026, 5, 20), 4, 1); // cancelled
    insertNightEntry(kE1, d(2026, 6, 1), 5);

    ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
    const std::vector<StoredLine> lines = storedLines(kE1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].lpFull, 1);
    EXPECT_EQ(lines[0].lpHalf, 0.5);
    // 9000 less 1.5 days at 9000 / 30 = 300 each: 8550.
    EXPECT_EQ(lines[0].dr, 8550);
    QStringList heads;
    std::vector<double> amounts;
    for (const StoredLine &l : lines) {
        heads << l.head;
        amounts.push_back(l.dr + l.cr);
    }
    // A standing addition ending on the first day is paid (less 1.5 days, to the paisa);
    // 4 hours at (9000 / 240) x 2; the two valid nights' entries.
    EXPECT_EQ(heads, (QStringList{QStringLiteral("OTH0000000002"), QStringLiteral("OTH0000000023"),
                                  QStringLiteral("OTH0000000034"), QStringLiteral("OTH0000000012"),
                                  QStringLiteral("OTH0000000012")}));
    // 190 is 200 less 1.5 days at 200 / 30, and 300 is 4 x 37.5 x 2.
    EXPECT_EQ(amounts, (std::vector<double>{8550, 190, 300, 30, 20}));
}

TEST_F(SalaryRunTest, OneScalePaidEmployeeThroughTheWholeRun)
{
    // Replaces SetUp's settings with one TVM row carrying every rate this employee needs.
    db().exec(QStringLiteral("delete from hr0910.hr_master"));
    NewRates rates;
    rates.pf = 12;
    rates.pfCeiling = 6500;
    rates.esiEmployee = 1.75;
    rates.esiEmployer = 4.75;
    rates.medical = 100;
    rates.cpiLast = 200;
    rates.cpiCurrent = 250;
    insertPayrollSettings(QStringLiteral("TVM"), kComp, rates);
    insertSlab(kComp, 1, 0, 10, 0, 0);
    // Stages of the scale: from 5000 by 100 to 6000, then by 150 to 7500, by 200 to 9000 and by
    // 250 to 11000.
    insertScale(kScale, kComp, {5000, 100, 6000, 150, 7500, 200, 9000, 250, 11000});
    insertCca(kScale, QStringLiteral("TVM"), 300);
    insertHraOld(kScale, QStringLiteral("TVM"), 10.0);
    NewEmployee e;
    e.serial = kE1;
    e.classCode = QStringLiteral("CLS0001");
    e.scaleCode = kScale;
    e.scaleDate = d(2025, 3, 15);
    e.basic = 5950;
    e.performanceAllowance = 400;
    e.interimRelief = 200;
    e.pfFlag = 1;
    e.esiFlag = 1;
    e.employerEsiFlag = 1;
    insertEmployee(e);
    insertStandingAddition(kE1, QStringLiteral("OTH0000000006"), 300);
    insertStandingAddition(kE1, QStringLiteral("OTH0000000023"), 150, d(2026, 3, 31));
    // Three full days and one half day: each prorated amount is its full value times 26.5 / 30.
    for (int day : {6, 7, 8})
        insertAttendance(kE1, d(2026, 4, day), QStringLiteral("L0006"));
    insertAttendance(kE1, d(2026, 4, 9), QStringLiteral("L0005"));
    insertOvertime(kE1, d(2026, 4, 20), 4);
    // Two tiers, the first 5 nights at 50 and the rest up to 99 at 80, so 8 nights give 250 + 240
    // = 490.
    insertNightTier(e.type, e.classCode, QStringLiteral("001"), 5, 50);
    insertNightTier(e.type, e.classCode, QStringLiteral("002"), 99, 80);
    insertNightEntry(kE1, d(2026, 4, 25), 8);

    ASSERT_EQ(run(request(d(2026, 4, 1), d(2026, 4, 30))).status, RunOutcome::Status::Completed);

    // Basic 5950 raised to 6050, less 3.5 days; DA 10 % of 6050 raised by a quarter
    // (151.25), less 3.5 days; ESI on the wage without the conveyance allowance.
    struct Expected
    {
        const char *head;
        double dr, cr, order;
        int group;
    };
    // Traced: 6050 x 26.5 / 30 = 5344.1667; 151.25 x 26.5 / 30 = 133.6042; 10 % of their sum
    // 5477.7708 is 547.7771; 300, 400 and 200 become 265, 353.33 and 176.67; overtime is (6050 +
    // 151.25) / 240 x 2 x 4 = 206.7083; 12 % of 5477.7708 is stored as 657.
    const Expected expected[] = {
        {"OTH0000000001", 5344.16666666667, 0, 1, 1},
        {"OTH0000000017", 133.604166666667, 0, 2, 1},
        {"OTH0000000020", 265, 0, 4, 1},
        {"OTH0000000019", 547.777083333333, 0, 3, 1},
        {"OTH0000000016", 353.33, 0, 3, 3},
        {"OTH0000000015", 176.67, 0, 4, 3},
        {"OTH0000000006", 265, 0, 5, 1},
        {"OTH0000000022", 0, 120, 8, 2},
        {"OTH0000000031", 0, 323.976026041667, 5, 3},
        {"OTH0000000014", 0, 657, 7, 2},
        {"OTH0000000032", 0, 657, 6, 3},
        {"OTH0000000034", 206.708333333333, 0, 8, 1},
        {"OTH0000000012", 490, 0, 8, 1},
    };
    // 323.976 is 4.75 % of 6820.548, the sum of the basic, the DA, 547.78, 353.33, 176.67 and one
    // of the two 265 lines.
    const std::vector<StoredLine> lines = storedLines(kE1);
    // Lines come back in a fixed order, so each is matched against the row of the same index.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(expected[i].head);
        EXPECT_EQ(lines[i].head, QString::fromLatin1(expected[i].head));
        EXPECT_NEAR(lines[i].dr, expected[i].dr, 1e-9);
        EXPECT_NEAR(lines[i].cr, expected[i].cr, 1e-9);
        EXPECT_EQ(lines[i].printOrder, expected[i].order);
        EXPECT_EQ(lines[i].group, expected[i].group);
        EXPECT_EQ(lines[i].unitCode, QStringLiteral("TVM"));
        EXPECT_EQ(lines[i].empCode, QStringLiteral("E0001"));
    }
    // The days are stored on the first line, the CPI pair on the second.
    EXPECT_EQ(lines[0].lpFull, 3);
    EXPECT_EQ(lines[0].lpHalf, 0.5);
    EXPECT_EQ(lines[1].cpiCurrent, 250);
    EXPECT_EQ(lines[1].cpiLast, 200);
    EXPECT_EQ(storedBasic(kE1), 6050);
    // The pay the increment replaced is in its pay record; the held pay is QM's alone.
    EXPECT_EQ(storedOldBasic(kE1), 0);
}

TEST_F(SalaryRunTest, APeriodThatEndsBeforeItStartsIsRefusedBeforeAnythingIsWritten)
{
    raisedEmployee(kE1, 5950);
    for (const std::optional<QString> &serial : {std::optional<QString>(), std::optional(kE1)}) {
        SCOPED_TRACE(serial ? "one employee" : "the whole company");
        // From 20 November to 10 November: refused in both forms before anything is written, and
        // E1's basic is not raised.
        const RunOutcome outcome = run(request(d(2026, 11, 20), d(2026, 11, 10), serial));
        EXPECT_EQ(outcome.status, RunOutcome::Status::Refused);
        EXPECT_EQ(outcome.message, platform::kPeriodEndsBeforeItStarts);
        EXPECT_EQ(lineCount(), 0);
        EXPECT_EQ(snapshotCount(), 0);
        EXPECT_EQ(markerCount(), 0);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_sal_basic")), 0);
        EXPECT_EQ(storedBasic(kE1), 5950);
    }
}

TEST_F(SalaryRunTest, OneEmployeeRunOfAnEmployeeNoLongerSelectableUndoesHisPeriod)
{
    struct Case
    {
        const char *name;
        const char *column;
        QVariant value;
    };
    const Case cases[] = {
        {"taken off the rolls", "emp_flag", 1},
        {"moved to another company", "comp_code", QStringLiteral("QY")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from empty tables, or the first case's run would get the second case's
        // whole run refused.
        testdb::reset({QStringLiteral("hr0910.hr_employee"), QStringLiteral("hr0910.hr_emp_salary"),
                       QStringLiteral("hr0910.hr_emp_sal_det"),
                       QStringLiteral("hr0910.hr_emp_sal_basic"),
                       QStringLiteral("hr0910.hr_finalize")});
        raisedEmployee(kE1, 5950);
        insertEmployee(employee(kE2, QStringLiteral("0002"), 8000));
        const RunRequest april = request(d(2026, 4, 1), d(2026, 4, 30));
        ASSERT_EQ(run(april).status, RunOutcome::Status::Completed);
        ASSERT_EQ(storedBasic(kE1), 6050);
        const int othersLines = lineCount(QStringLiteral("emp_slno=?"), {kE2});
        // Makes E1 unselectable through one column only: flagged, or moved to QY.
        db().exec(QStringLiteral("update hr0910.hr_employee set %1=? where emp_slno=?")
                      .arg(QString::fromLatin1(c.column)),
                  {c.value, kE1});

        RunRequest one = april;
        one.serial = kE1;
        const RunOutcome outcome = run(one);
        EXPECT_EQ(outcome.status, RunOutcome::Status::Completed);
        // Completes with nobody done, yet E1's April lines, snapshot and hr_emp_sal_basic row are
        // removed and his basic falls back to 5950.
        EXPECT_EQ(outcome.employeesDone, 0);
        EXPECT_EQ(lineCount(QStringLiteral("emp_slno=?"), {kE1}), 0);
        EXPECT_EQ(snapshotCount(QStringLiteral("emp_slno=?"), {kE1}), 0);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_sal_basic"),
                                QStringLiteral("emp_slno=?"), {kE1}),
                  0);
        EXPECT_EQ(storedBasic(kE1), 5950);
        // E2's results are left untouched.
        EXPECT_EQ(lineCount(QStringLiteral("emp_slno=?"), {kE2}), othersLines);
        EXPECT_EQ(snapshotCount(QStringLiteral("emp_slno=?"), {kE2}), 1);
    }
}

TEST(UnpaidEmployeesMessageTest, NamesTheCodesTenALineUpToAScreenful)
{
    const QString head = QStringLiteral(
        "The bank statement will leave out these employees, whose pay is not above zero. "
        "Check their deductions:");
    EXPECT_EQ(unpaidEmployeesMessage({QStringLiteral("E0008"), QStringLiteral("E0011")}),
              head + QStringLiteral("\nE0008, E0011"));

    QStringList codes;
    for (int i = 1; i <= 105; ++i)
        codes << QStringLiteral("E%1").arg(i, 4, 10, QLatin1Char('0'));
    // 105 codes give the head line, ten lines of ten codes (100), then one line for the 5 left
    // over: 12 lines.
    const QStringList lines = unpaidEmployeesMessage(codes).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[1], codes.mid(0, 10).join(QStringLiteral(", ")));
    EXPECT_EQ(lines[10], codes.mid(90, 10).join(QStringLiteral(", ")));
    EXPECT_EQ(lines[11], QStringLiteral("and 5 more."));
}

TEST(UnpaidEmployeesMessageTest, NamesThoseWithNothingToPayApart)
{
    const QString nothing = QStringLiteral(
        "These employees have nothing to pay this period: their salary has no earnings or "
        "deductions, so the bank statement leaves them out and they have no pay slip. Check "
        "their basic pay:");
    EXPECT_EQ(unpaidEmployeesMessage({}, {QStringLiteral("E0005")}),
              nothing + QStringLiteral("\nE0005"));
    // With both lists, the not-above-zero part comes first, then a blank line, then the
    // nothing-to-pay part.
    EXPECT_EQ(unpaidEmployeesMessage({QStringLiteral("E0008")}, {QStringLiteral("E0005")}),
              unpaidEmployeesMessage({QStringLiteral("E0008")}) + QStringLiteral("\n\n")
                  + nothing + QStringLiteral("\nE0005"));
}
