/*
 * Exercises the deletion of a company's salary run for April 2026. Each test seeds the test
 * database, runs the period through runSalary, and then calls deleteRun directly or presses the
 * delete button of frmGenerateSalary. The checks cover which lines go and whether basic pay comes
 * back only where the run raised it. They also check that snapshots and markers stay, that a
 * failed statement or a held row leaves lines and pay as they were, and how progress is reported.
 * RunDeletionTest's SetUp inserts the payroll settings and the QX scale that every run here needs.
 */
#include "salary/rundeletion.h"
#include "salary/salaryrecords.h"
#include "salary/salaryrun.h"
#include "salary/ui/frmGenerateSalary.h"

#include "platform/format.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include "platform/ui/datebox.h"
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

using namespace salary;
using namespace salarytest;

namespace {

const QString kComp = QStringLiteral("QX");
const QString kOther = QStringLiteral("QY");
// The QX scale from SetUp, which every employee made by addEmployee is on.
const QString kScale = QStringLiteral("SQXTVM0001");
const QString kE1 = QStringLiteral("EQXTVM0000001");
const QString kE2 = QStringLiteral("EQXTVM0000002");
const QString kE3 = QStringLiteral("EQXTVM0000003");
const QString kE4 = QStringLiteral("EQXTVM0000004");
// kY1 belongs to QY, whose lines and pay a QX deletion must leave alone.
const QString kY1 = QStringLiteral("EQYTVM0000001");

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

const Period kApril{d(2026, 4, 1), d(2026, 4, 30), QStringLiteral("01-Apr-2026 To 30-Apr-2026")};

int count(const char *table, const QString &where = QString(),
          const platform::Params &params = {})
{
    // Every table name is looked up in the hr0910 schema, so callers pass the bare name.
    return testdb::count(QStringLiteral("hr0910.") + QString::fromLatin1(table), where, params);
}

// A line written straight into the table, for an employee and a period of its own.
void insertLine(const QString &serial, const QString &comp, const QDate &from, const QDate &to)
{
    // The line goes into the table with nothing else written: no run, no raise of pay. Only its
    // serial, company and dates vary between cases.
    testdb::connect().exec(
        QStringLiteral("insert into hr0910.hr_emp_salary (unit_code,comp_code,emp_code,emp_slno,"
                       "emp_sal_date_from,emp_sal_date_to,emp_sal_dr,emp_sal_cr,emp_sal_type,"
                       "emp_sal_slno,emp_sal_ad) values ('TVM',?,'E1',?,?,?,100,0,"
                       "'OTH0000000002',1,1)"),
        {comp, serial, from, to});
}

// A line as the comparisons below see it.
QStringList linesText(const QString &serial)
{
    QStringList out;
    for (const StoredLine &l : storedLines(serial)) {
        // Each stored line becomes one string of head, debit, credit, print order and group, so
        // two runs can be compared as lists in stored order.
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(l.head, platform::numberText(l.dr), platform::numberText(l.cr),
                        platform::numberText(l.printOrder), QString::number(l.group));
    }
    return out;
}

} // namespace

class RunDeletionTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Both companies get payroll settings with a 12 % PF, so either can be run.
        for (const QString &comp : {kComp, kOther}) {
            NewRates rates;
            rates.pf = 12;
            insertPayrollSettings(QStringLiteral("TVM"), comp, rates);
        }
        // On this scale the runs below raise 5,950 to 6,050 and 5,900 to 6,000, and leave 11,000
        // where it is.
        insertScale(kScale, kComp, {5000, 100, 6000, 150, 7500, 200, 9000, 250, 11000});
    }

    void addEmployee(const QString &serial, double basic, const QDate &scaleDate,
                     double oldBasic = 0, int disable = 0, const QString &comp = kComp)
    {
        NewEmployee e;
        e.serial = serial;
        e.compCode = comp;
        e.code = serial.right(4);
        e.type = QStringLiteral("EMPT000000003");
        e.basic = basic;
        e.scaleCode = kScale;
        e.scaleDate = scaleDate;
        e.oldBasic = oldBasic;
        e.disable = disable;
        e.pfFlag = 1;
        insertEmployee(e);
    }

    RunOutcome runApril(const QString &comp = kComp)
    {
        RunRequest r = runRequest(comp, kApril);
        // A fixed date and time after the period make the run repeatable; deleteApril passes the
        // same date as the day of deletion.
        r.today = d(2026, 5, 2);
        r.now = QTime(9, 0, 0);
        return runSalary(r);
    }

    DeletionOutcome deleteApril(const DeletionObserver &observer = {})
    {
        return deleteRun(kComp, kApril, d(2026, 5, 2), observer);
    }

    // The company's employees of every kind an April run meets.
    void company()
    {
        addEmployee(kE1, 5950, d(2025, 3, 15));             // raised into the next stage
        addEmployee(kE2, 7000, d(2025, 9, 1), 6800);         // not due; an old raise kept
        addEmployee(kE3, 6000, d(2025, 3, 15), 5900, 1);     // disabled: not in the run
        addEmployee(kE4, 11000, d(2025, 4, 1));              // due, at the top of the scale
        addEmployee(kY1, 5950, d(2025, 3, 15), 0, 0, kOther); // another company
        // A dated addition in April and a standing deduction give E1 lines beyond his pay, and
        // linesText compares all of them across runs.
        insertDatedAddition(kE1, d(2026, 4, 10), QStringLiteral("OTH0000000023"), 100);
        insertStandingDeduction(kE1, QStringLiteral("OTH0000000037"), 50);
    }
};

TEST_F(RunDeletionTest, DeleteRestoresThePayFromBeforeTheRunAndOnlyWhereTheRunRaisedIt)
{
    company();
    ASSERT_EQ(runApril().status, RunOutcome::Status::Completed);
    ASSERT_EQ(runApril(kOther).status, RunOutcome::Status::Completed);
    const QStringList firstRun = linesText(kE1);
    // QY's line count is taken after its own run, so the QX deletion can be shown to leave it
    // whole.
    const int otherLines = count("hr_emp_salary", QStringLiteral("comp_code=?"), {kOther});
    ASSERT_EQ(storedBasic(kE1), 6050);
    ASSERT_EQ(storedBasic(kY1), 6050);
    // Snapshot and marker counts after both runs; each deletion pass is expected to leave both
    // tables at these counts.
    const int snapshots = count("hr_emp_sal_det");
    const int markers = count("hr_finalize");

    struct Expected
    {
        const QString &serial;
        double basic;
    };
    // E3 was disabled and left out of the run, E2 was not due and E4 is at the top, so only E1
    // goes back. Y1 keeps the raise of its own company's run.
    const Expected restored[] = {{kE1, 5950}, {kE2, 7000}, {kE3, 6000}, {kE4, 11000},
                                 {kY1, 6050}};
    // A second deletion finds no lines and changes nothing.
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass);
        const DeletionOutcome outcome = deleteApril();
        EXPECT_TRUE(outcome.completed) << outcome.message.toStdString();
        EXPECT_EQ(count("hr_emp_salary", QStringLiteral("comp_code=?"), {kComp}), 0);
        EXPECT_EQ(count("hr_emp_salary", QStringLiteral("comp_code=?"), {kOther}), otherLines);
        EXPECT_EQ(count("hr_emp_sal_det"), snapshots);
        EXPECT_EQ(count("hr_finalize"), markers);
        for (const Expected &e : restored) {
            SCOPED_TRACE(e.serial.toStdString());
            EXPECT_EQ(storedBasic(e.serial), e.basic);
        }
    }

    // Run, delete, run again: the lines, pay and snapshots of a single run.
    ASSERT_EQ(runApril().status, RunOutcome::Status::Completed);
    // After the deletion, a new run writes the same lines as the first and only one snapshot for
    // E1, so the records are those of a single run.
    EXPECT_EQ(linesText(kE1), firstRun);
    EXPECT_EQ(count("hr_emp_sal_det"), snapshots);
    EXPECT_EQ(count("hr_emp_sal_det", QStringLiteral("emp_slno=?"), {kE1}), 1);
    EXPECT_EQ(storedBasic(kE1), 6050);
    EXPECT_EQ(storedBasic(kE2), 7000);
    EXPECT_EQ(storedBasic(kE4), 11000);
}

// The held pay (emp_old_bp) is QM's: an increment of the general rules leaves it as it was, its
// pay record keeping the pay it replaced, by which a run of one employee and the deletion give
// that pay back.
TEST_F(RunDeletionTest, AnIncrementLeavesTheHeldPayAndItsDeletionGivesBackThePay)
{
    addEmployee(kE1, 5950, d(2025, 3, 15));      // raised into the next stage
    addEmployee(kE2, 5900, d(2025, 3, 15), 800); // raised; a pay held by QM's rules before
    ASSERT_EQ(runApril().status, RunOutcome::Status::Completed);
    EXPECT_EQ(storedBasic(kE1), 6050);
    EXPECT_EQ(storedBasic(kE2), 6000);
    EXPECT_EQ(storedOldBasic(kE1), 0);
    EXPECT_EQ(storedOldBasic(kE2), 800);
    // Exactly one pay record for E1, keeping the 5,950 his raise replaced.
    EXPECT_EQ(count("hr_emp_sal_basic", QStringLiteral("emp_slno=? and basic_replaced=5950"),
                    {kE1}),
              1);

    RunRequest one = runRequest(kComp, kApril, kE1);
    one.today = d(2026, 5, 2);
    // Running E1 alone over the same period does not raise him again: his pay stays 6,050.
    ASSERT_EQ(runSalary(one).status, RunOutcome::Status::Completed);
    EXPECT_EQ(storedBasic(kE1), 6050);
    EXPECT_EQ(storedOldBasic(kE1), 0);

    ASSERT_TRUE(deleteApril().completed);
    EXPECT_EQ(storedBasic(kE1), 5950);
    // Both raises are undone, and E2's held 800 is untouched.
    EXPECT_EQ(storedBasic(kE2), 5900);
    EXPECT_EQ(storedOldBasic(kE1), 0);
    EXPECT_EQ(storedOldBasic(kE2), 800);
}

TEST_F(RunDeletionTest, OnlyTheCompanysLinesWithinThePeriodOfEmployeesOnTheRollsGo)
{
    addEmployee(kE1, 5000, d(2025, 9, 1));
    addEmployee(kE2, 5000, d(2025, 9, 1), 0, 1);
    addEmployee(kY1, 5000, d(2025, 9, 1), 0, 0, kOther);
    // gone has flag set to 1, which the cases below treat as off the rolls.
    NewEmployee gone;
    gone.serial = kE4;
    gone.compCode = kComp;
    gone.code = QStringLiteral("0004");
    gone.flag = 1;
    insertEmployee(gone);
    struct Case
    {
        const char *name;
        QString serial;
        QString comp; // on the line
        QDate from;
        QDate to;
        bool deleted;
    };
    // Only QX lines with both dates inside April, for employees on the rolls, are expected to go.
    // A disabled employee and one now in QY still lose theirs, since the line's own company is
    // what counts.
    const Case cases[] = {
        {"the period", kE1, kComp, d(2026, 4, 1), d(2026, 4, 30), true},
        {"its first half", kE1, kComp, d(2026, 4, 1), d(2026, 4, 15), true},
        {"its second half", kE1, kComp, d(2026, 4, 16), d(2026, 4, 30), true},
        {"a disabled employee", kE2, kComp, d(2026, 4, 1), d(2026, 4, 30), true},
        {"an employee now of another company", kY1, kComp, d(2026, 4, 1), d(2026, 4, 30), true},
        {"reaching back before it", kE1, kComp, d(2026, 3, 15), d(2026, 4, 14), false},
        {"reaching past it", kE1, kComp, d(2026, 4, 1), d(2026, 5, 15), false},
        {"the month before", kE1, kComp, d(2026, 3, 1), d(2026, 3, 31), false},
        {"an employee off the rolls", kE4, kComp, d(2026, 4, 1), d(2026, 4, 30), false},
        {"a line of another company", kE1, kOther, d(2026, 4, 1), d(2026, 4, 30), false},
    };
    // One line per case, each with a debit of 100.
    for (const Case &c : cases)
        insertLine(c.serial, c.comp, c.from, c.to);

    SalaryRecords records(db());
    EXPECT_TRUE(records.companyHasLines(kComp, kApril));
    const DeletionOutcome outcome = deleteApril();
    EXPECT_TRUE(outcome.completed);
    // Five cases are marked deleted, and the count shows that no other line went.
    EXPECT_EQ(outcome.linesDeleted, 5);
    // What is left no longer refuses a new run of the period.
    EXPECT_FALSE(records.companyHasLines(kComp, kApril));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(count("hr_emp_salary",
                        QStringLiteral("emp_slno=? and comp_code=? and emp_sal_date_from=? and "
                                       "emp_sal_date_to=?"),
                        {c.serial, c.comp, c.from, c.to}),
                  c.deleted ? 0 : 1);
    }
    // None of these lines came from a run, so there is no raise to give back and E1 keeps 5,000.
    EXPECT_EQ(storedBasic(kE1), 5000);
}

TEST_F(RunDeletionTest, AnErrorLeavesLinesAndPayAsTheyWere)
{
    addEmployee(kE1, 5950, d(2025, 3, 15));
    addEmployee(kE2, 5950, d(2025, 3, 15));
    ASSERT_EQ(runApril().status, RunOutcome::Status::Completed);
    const int lines = count("hr_emp_salary");
    // The trigger rejects every row delete on the lines table with SQLSTATE 45000 and its message
    // text, so the deletion fails at that step.
    testdb::connect().exec(QStringLiteral(
        "create trigger hr0910.test_no_delete before delete on hr0910.hr_emp_salary for each row "
        "signal sqlstate '45000' set message_text = 'salary lines are locked'"));
    const DeletionOutcome outcome = deleteApril();
    // Dropped straight after the call and before any check, so no later statement in the test
    // meets it.
    testdb::connect().exec(QStringLiteral("drop trigger if exists hr0910.test_no_delete"));

    EXPECT_FALSE(outcome.completed);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("salary lines are locked")));
    // The line count and both raised pays are as the run left them, so the pay given back before
    // the failed delete was undone with it.
    EXPECT_EQ(count("hr_emp_salary"), lines);
    EXPECT_EQ(storedBasic(kE1), 6050);
    EXPECT_EQ(storedBasic(kE2), 6050);
}

TEST_F(RunDeletionTest, ProgressCountsEveryEmployeeOnTheRollsAndEndsOnceTheLinesAreGone)
{
    company();
    ASSERT_EQ(runApril().status, RunOutcome::Status::Completed);
    // Another workstation sees the lines go only with the deletion's commit.
    platform::Db onlooker(QStringLiteral("onlooker"));
    onlooker.open(testdb::params());
    // Counts QX lines through the onlooker connection at each progress report.
    const auto linesSeen = [&onlooker] {
        return onlooker.singleValue(QStringLiteral("select count(*) from hr0910.hr_emp_salary "
                                                   "where comp_code=?"),
                                    {kComp})
                   .toInt()
               > 0;
    };
    int started = -1;
    std::vector<std::tuple<int, int, bool>> progress;
    DeletionObserver observer;
    // started receives the number of employees the deletion will walk, before any of them is done.
    observer.started = [&](int total) { started = total; };
    observer.employeeDone = [&](int done, int total) {
        progress.emplace_back(done, total, linesSeen());
    };
    ASSERT_TRUE(deleteApril(observer).completed);
    // Four QX employees are on the rolls, E3 included though disabled; Y1 of QY is not counted.
    EXPECT_EQ(started, 4);
    // The first three reports still see the lines and the last sees none, so the commit comes
    // before the fourth employee's report.
    EXPECT_EQ(progress, (std::vector<std::tuple<int, int, bool>>{
                            {1, 4, true}, {2, 4, true}, {3, 4, true}, {4, 4, false}}));
}

TEST_F(RunDeletionTest, EachCompanysRulesPutBackOnlyWhatTheirRunChanged)
{
    // QM raises a scale-paid employee in his scale date's month; QN raises nobody.
    const QString qm1 = QStringLiteral("EQMTVM0000001");
    const QString qm2 = QStringLiteral("EQMTVM0000002");
    const QString qn1 = QStringLiteral("EQNTVM0000001");
    for (const QString &comp : {QStringLiteral("QM"), QStringLiteral("QN")}) {
        insertPayrollSettings(QStringLiteral("TVM"), comp, NewRates{});
        insertUnitHra(QStringLiteral("TVM"), comp, 10.0);
        insertUnitTransport(QStringLiteral("TVM"), comp, 5);
    }
    insertWageBoardScale(QStringLiteral("SQMTVM0001"), QStringLiteral("QM"), 0);
    struct Row
    {
        const QString &serial;
        const char *comp;
        QDate scaleDate;
        double oldBasic;
        double raised;
    };
    // qm1's scale date is in April, so QM raises his 800 by 2.5 %, 20, to 820. qm2's is in June,
    // and qn1 is QN's, so both expect 800 to stay.
    const Row rows[] = {
        {qm1, "QM", d(2024, 4, 10), 0, 820},   // raised 2.5 %
        {qm2, "QM", d(2024, 6, 10), 700, 800}, // not his month
        {qn1, "QN", d(2024, 4, 10), 700, 800},
    };
    for (const Row &r : rows) {
        NewEmployee e;
        e.serial = r.serial;
        e.compCode = QString::fromLatin1(r.comp);
        e.code = r.serial.right(4);
        e.type = QStringLiteral("EMPT000000001");
        e.basic = 800;
        e.scaleCode = QStringLiteral("SQMTVM0001");
        e.scaleDate = r.scaleDate;
        e.oldBasic = r.oldBasic;
        insertEmployee(e);
    }
    for (const char *comp : {"QM", "QN"}) {
        SCOPED_TRACE(comp);
        RunRequest run = runRequest(QString::fromLatin1(comp), kApril);
        run.today = d(2026, 5, 2);
        ASSERT_EQ(runSalary(run).status, RunOutcome::Status::Completed);
        for (const Row &r : rows) {
            // r.comp and comp are C strings, so they are compared through std::string to match by
            // content, not by pointer.
            if (r.comp == std::string(comp)) {
                EXPECT_EQ(storedBasic(r.serial), r.raised);
            }
        }
        // Each company's run is deleted before the next company runs, with the run's own date as
        // the day of deletion.
        ASSERT_TRUE(deleteRun(run.compCode, kApril, run.today).completed);
    }
    for (const Row &r : rows) {
        SCOPED_TRACE(r.serial.toStdString());
        EXPECT_EQ(storedBasic(r.serial), 800);
    }
    // The two deletions together leave no line of either company.
    EXPECT_EQ(count("hr_emp_salary"), 0);
}

class DeleteButtonTest : public RunDeletionTest
{
protected:
    void SetUp() override
    {
        RunDeletionTest::SetUp();
        // The form acts on the session's company, so QX is set before any form is made.
        mdlTarvelo::session().CompCode = kComp;
        addEmployee(kE1, 5950, d(2025, 3, 15));
        addEmployee(kE2, 5000, d(2025, 9, 1));
        // After this run E1 is at 6,050 and E2 still at 5,000, the pay each test checks against.
        ASSERT_EQ(runApril().status, RunOutcome::Status::Completed);
    }

    void pressDelete(frmGenerateSalary &w)
    {
        // The dates go in through the named DateBox children, then CmDelete is clicked with the
        // mouse.
        w.findChild<platform::DateBox *>(QStringLiteral("DtFrom"))->setDate(kApril.from);
        w.findChild<platform::DateBox *>(QStringLiteral("DtTo"))->setDate(kApril.to);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("CmDelete")), Qt::LeftButton);
    }

    // Records each prompt the form shows, with its text, icon and hourglass flag, for the tests to
    // read.
    testsupport::PromptsDouble prompts;
};

TEST_F(DeleteButtonTest, OtherUsersAreRefusedAndNothingIsDeleted)
{
    const int lines = count("hr_emp_salary");
    for (const char *user : {"16", "18", "2"}) {
        SCOPED_TRACE(user);
        // Cleared for each user, so the single prompt checked is this user's.
        prompts.shown.clear();
        mdlTarvelo::session().UserId = QString::fromLatin1(user);
        frmGenerateSalary w;
        pressDelete(w);
        ASSERT_EQ(prompts.shown.size(), 1u);
        // The expected text ends in three spaces and is matched exactly.
        EXPECT_EQ(prompts.lastText(),
                  QStringLiteral("You are not allowed to Perform this Task.   "));
        EXPECT_EQ(prompts.shown.back().icon, platform::Icon::Critical);
        EXPECT_EQ(count("hr_emp_salary"), lines);
        EXPECT_EQ(storedBasic(kE1), 6050);
    }
}

TEST_F(DeleteButtonTest, ADeletionThatWaitsTooLongForARowSaysWhatFailedAndChangesNothing)
{
    const int lines = count("hr_emp_salary");
    // Another workstation holds E1's row while the deletion would give back his pay.
    platform::Db elsewhere(QStringLiteral("elsewhere"));
    elsewhere.open(testdb::params());
    // The transaction stays open until holding.commit(), so E1's employee row stays locked for
    // update throughout the press.
    platform::Transaction holding(elsewhere);
    elsewhere.query(QStringLiteral("select emp_basic from hr0910.hr_employee where emp_slno=? "
                                   "for update"),
                    {kE1});
    // A one-second lock wait makes the deletion fail quickly at E1's row; the session default is
    // put back after the press.
    db().exec(QStringLiteral("set session innodb_lock_wait_timeout=1"));
    frmGenerateSalary w;
    pressDelete(w);
    db().exec(QStringLiteral("set session innodb_lock_wait_timeout=default"));
    holding.commit();

    ASSERT_EQ(prompts.shown.size(), 1u);
    const QString shown = prompts.lastText();
    // The message starts with the deletion's failure prefix and ends with the held-record text.
    EXPECT_TRUE(shown.startsWith(deletionFailedMessage(QString()))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(platform::kRecordHeldElsewhere)) << shown.toStdString();
    EXPECT_FALSE(prompts.shown[0].hourglass);
    EXPECT_EQ(count("hr_emp_salary"), lines);
    EXPECT_EQ(storedBasic(kE1), 6050);
}

// The lines go last, after every employee's pay came back: a failure there undoes it all,
// and the bar shows nothing done, not how far the deletion got before.
TEST_F(DeleteButtonTest, ADeletionThatFailsAtItsEndShowsNothingDone)
{
    const int lines = count("hr_emp_salary");
    frmGenerateSalary w;
    {
        // Inside this block every delete statement on the lines table fails; leaving the block
        // ends that before the checks.
        const testdb::FailingStatements failing(QStringLiteral("hr0910.hr_emp_salary"),
                                                QStringLiteral("delete"));
        pressDelete(w);
    }
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().startsWith(deletionFailedMessage(QString())));
    EXPECT_FALSE(prompts.shown[0].hourglass);
    EXPECT_EQ(count("hr_emp_salary"), lines);
    EXPECT_EQ(storedBasic(kE1), 6050);
    // The bar and label are back at 0 and "0%", even though every employee's pay had been given
    // back before the failure.
    EXPECT_EQ(w.findChild<QProgressBar *>(QStringLiteral("PBar"))->value(), 0);
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("LbPercentage"))->text(), QStringLiteral("0%"));
}

TEST_F(DeleteButtonTest, TheWholeCompanyIsDeletedWhateverTheEmployeeBoxHolds)
{
    frmGenerateSalary w;
    // An employee code in the box does not narrow the deletion.
    w.findChild<QLineEdit *>(QStringLiteral("TxEmpCode"))->setText(QStringLiteral("E0002"));
    pressDelete(w);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(count("hr_emp_salary"), 0);
    EXPECT_EQ(storedBasic(kE1), 5950);
    EXPECT_EQ(storedBasic(kE2), 5000);
    // The bar ends at 2, one for each QX employee, and the label reads "100 %" with a space,
    // unlike the "0%" of a failure.
    EXPECT_EQ(w.findChild<QProgressBar *>(QStringLiteral("PBar"))->value(), 2);
    EXPECT_EQ(w.findChild<QLabel *>(QStringLiteral("LbPercentage"))->text(),
              QStringLiteral("100 %"));
    // CmGenerate is enabled once the deletion has finished.
    EXPECT_TRUE(w.findChild<QPushButton *>(QStringLiteral("CmGenerate"))->isEnabled());
}
