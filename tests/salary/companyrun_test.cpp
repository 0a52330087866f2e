/*
 * Runs salary for the companies QM and QN against a test database and checks what each run writes:
 * pay lines, snapshots, markers and each employee's stored pay and held pay. The fixture seeds
 * payroll settings, unit HRA and transport rows for unit TVM of both companies, plus two
 * wage-board scales of QM. Each test then adds employees, attendance, overtime and night entries
 * through the builders and calls runSalary through request and run. The helpers count rows of the
 * salary line, snapshot and marker tables, and read a head's amounts back per serial. A
 * parameterised suite removes one required row at a time and checks at which employee the run
 * stops.
 */
#include "salary/rundeletion.h"
#include "salary/salaryrun.h"

#include "payheads.h"
#include "platform/format.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace salary;
using namespace salarytest;

namespace {

const QString kQm = QStringLiteral("QM");
const QString kQn = QStringLiteral("QN");
// Employee type that the run treats as scale-paid; contract employees (kContract) keep their pay
// through every run below.
const QString kScalePaid = QStringLiteral("EMPT000000001");
const QString kScale = QStringLiteral("SQMTVM0001");
// Inserted in SetUp with 810, which is where the raise of 800 stops in the first test.
const QString kCappedScale = QStringLiteral("SQMTVM0002");
const QString kNightHead = QStringLiteral("OTH0000000012");

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// Joins "E", the company, "TVM" and the number padded to seven digits, so tests can rebuild a
// serial without keeping the struct: QM and 1 give EQMTVM0000001.
QString serialOf(const QString &comp, int n)
{
    return QStringLiteral("E") + comp + QStringLiteral("TVM")
           + QString::number(n).rightJustified(7, '0');
}

NewEmployee employee(const QString &comp, int n, const QString &type, double basic)
{
    NewEmployee e;
    e.serial = serialOf(comp, n);
    e.compCode = comp;
    // The code is the number padded to four digits, so 3 gives 0003.
    e.code = QString::number(n).rightJustified(4, '0');
    e.type = type;
    e.basic = basic;
    return e;
}

// A scale-paid employee of QM whose yearly raise falls in March.
NewEmployee raisedInMarch(int n, double basic, const QString &scale = kScale)
{
    NewEmployee e = employee(kQm, n, kScalePaid, basic);
    e.scaleCode = scale;
    // The year lies before the 2026 runs. In these tests the month, March, is what makes a March
    // run raise the pay.
    e.scaleDate = d(2024, 3, 10);
    return e;
}

// An empty where counts every row, and params bind the placeholders of where in order.
int lineCount(const QString &where = QString(), const platform::Params &params = {})
{
    return testdb::count(QStringLiteral("hr0910.hr_emp_salary"), where, params);
}

int snapshotCount(const QString &where = QString(), const platform::Params &params = {})
{
    return testdb::count(QStringLiteral("hr0910.hr_emp_sal_det"), where, params);
}

int markerCount()
{
    return testdb::count(QStringLiteral("hr0910.hr_finalize"));
}

// Keeps the stored order and takes each line's debit plus credit, so a head compares the same way
// whichever side it was posted on.
std::vector<double> amountsOf(const QString &serial, const QString &head)
{
    std::vector<double> amounts;
    for (const StoredLine &l : storedLines(serial)) {
        if (l.head == head)
            amounts.push_back(l.dr + l.cr);
    }
    return amounts;
}

// Amounts are stored as their 15-digit text, so they compare to the paisa's fraction.
void expectAmounts(const QString &serial, const QString &head,
                   const std::vector<double> &expected)
{
    // Names the head in any failure, since a test checks several heads of one serial.
    SCOPED_TRACE(head.toStdString());
    const std::vector<double> got = amountsOf(serial, head);
    // ASSERT stops before indexing when the line count differs, so a missing or doubled line fails
    // here instead of reading past the end.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], expected[i], 1e-6);
}

} // namespace

class CompanyRunTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Both companies get the same TVM rows, so the same employee data can run under either
        // company's rules.
        for (const QString &comp : {kQm, kQn}) {
            insertPayrollSettings(QStringLiteral("TVM"), comp, NewRates{});
            // The 10% shows in the HRA heads below, for example 1000 on QN's pay of 10000.
            insertUnitHra(QStringLiteral("TVM"), comp, 10.0);
            // The 5 shows as QN's transport head: 500 on a pay of 10000.
            insertUnitTransport(QStringLiteral("TVM"), comp, 5);
        }
        // kScale, with 0, lets 1005 rise to 1030.12 and 800 to 820. kCappedScale, with 810, stops
        // 800 at 810.
        insertWageBoardScale(kScale, kQm, 0);
        insertWageBoardScale(kCappedScale, kQm, 810);
    }

    // Builds the period text from the dates. A serial runs that one employee; no serial runs the
    // whole company.
    RunRequest request(const QString &comp, QDate from, QDate to,
                       std::optional<QString> serial = std::nullopt)
    {
        return runRequest(comp, {from, to, platform::periodText(from, to)}, std::move(serial));
    }

    RunOutcome run(const RunRequest &r)
    {
        return runSalary(r);
    }

    // Two scale-paid employees of QM with a held pay: one raised in March, one without a scale
    // date.
    std::pair<NewEmployee, NewEmployee> insertHeldPays()
    {
        NewEmployee raised = raisedInMarch(1, 820);
        // 2000/3 has no finite decimal form, so the exact checks after Delete show the held pay
        // comes back to the last digit.
        raised.oldBasic = 2000.0 / 3;
        insertEmployee(raised);
        // No scale date, so this employee has no raise month at all.
        NewEmployee undated = employee(kQm, 2, kScalePaid, 5000);
        undated.scaleCode = kScale;
        undated.oldBasic = 4900;
        insertEmployee(undated);
        return {raised, undated};
    }

    RunOutcome runMarch(std::optional<QString> serial = std::nullopt)
    {
        return run(request(kQm, d(2026, 3, 1), d(2026, 3, 31), std::move(serial)));
    }

    RunOutcome runQnApril(std::optional<QString> serial = std::nullopt)
    {
        return run(request(kQn, d(2026, 4, 1), d(2026, 4, 30), std::move(serial)));
    }
};

TEST_F(CompanyRunTest, QmRaisesInTheMonthOfTheScaleDateAndPaysItsOwnLines)
{
    const QString e1 = serialOf(kQm, 1), e2 = serialOf(kQm, 2), e3 = serialOf(kQm, 3);
    // The expected raises here are 2.5% of the held pay, kept to two decimals: 1005 × 1.025 =
    // 1030.125 is stored as 1030.12.
    insertEmployee(raisedInMarch(1, 1005));
    // 800 would rise to 820, but the capped scale stops it at 810.
    insertEmployee(raisedInMarch(2, 800, kCappedScale));
    // A contract employee: the pay stays 9000 and nothing is held, as checked below.
    insertEmployee(employee(kQm, 3, kContract, 9000));
    // Only the marks QM recorded count, and only the exact codes.
    insertCompanyAttendance(e3, kQm, d(2026, 3, 4), QStringLiteral("L0006"));
    // L0005 counts as a half day, so together with the L0006 on the 4th the lost days are 1 + 0.5.
    insertCompanyAttendance(e3, kQm, d(2026, 3, 5), QStringLiteral("L0005"));
    // Recorded by QN, so QM's run leaves it out.
    insertCompanyAttendance(e3, kQn, d(2026, 3, 6), QStringLiteral("L0006"));
    // Lower case, so not the exact code, and not counted.
    insertCompanyAttendance(e3, kQm, d(2026, 3, 7), QStringLiteral("l0006"));
    // The extra argument 1 keeps this mark out of the count too, as lpFull of 1 below shows.
    insertCompanyAttendance(e3, kQm, d(2026, 3, 8), QStringLiteral("L0006"), 1);
    insertOvertime(e3, d(2026, 3, 20), 4);
    // The flat rate is the type's first; the tiers are the other companies'.
    insertFlatNightRate(kContract, QStringLiteral("001"), 40);
    insertFlatNightRate(kContract, QStringLiteral("002"), 99);
    insertNightTier(kContract, QString(), QStringLiteral("001"), 99, 10);
    insertNightEntry(e3, d(2026, 3, 15), 2);

    const RunOutcome outcome = runMarch();
    // The run's message is printed on failure, so a refused run shows its reason.
    ASSERT_EQ(outcome.status, RunOutcome::Status::Completed) << outcome.message.toStdString();
    EXPECT_EQ(outcome.employeesDone, 3);

    struct Raised
    {
        QString serial;
        double basic, held;
    };
    // Each entry pairs the raised pay with the pay held before the raise.
    for (const Raised &r : {Raised{e1, 1030.12, 1005}, Raised{e2, 810, 800}}) {
        SCOPED_TRACE(r.serial.toStdString());
        EXPECT_DOUBLE_EQ(storedBasic(r.serial), r.basic);
        EXPECT_DOUBLE_EQ(storedOldBasic(r.serial), r.held);
        expectAmounts(r.serial, kBasicHead, {r.basic});
        // A fifth of the raised pay as DA, then HRA and transport on both.
        expectAmounts(r.serial, QStringLiteral("OTH0000000047"), {r.basic * 20 / 100});
        // HRA at the unit's 10% of DA plus pay: for 810, (162 + 810) × 10 / 100 = 97.2.
        expectAmounts(r.serial, QStringLiteral("OTH0000000019"),
                      {(r.basic * 20 / 100 + r.basic) * 10 / 100});
    }

    EXPECT_DOUBLE_EQ(storedBasic(e3), 9000);
    EXPECT_DOUBLE_EQ(storedOldBasic(e3), 0);
    const std::vector<StoredLine> lines = storedLines(e3);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].head, kOtherBasicHead);
    // A day is a thirtieth of 9000, which is 300. With 1.5 days lost the line is 9000 − 450 =
    // 8550.
    EXPECT_DOUBLE_EQ(lines[0].dr, 9000 - (9000.0 / 30) * 1.5);
    EXPECT_EQ(lines[0].lpFull, 1);
    EXPECT_EQ(lines[0].lpHalf, 0.5);
    expectAmounts(e3, kOvertimeHead, {300});
    expectAmounts(e3, kNightHead, {80});
    // One snapshot per QM employee, the contract employee included.
    EXPECT_EQ(snapshotCount(QStringLiteral("emp_comp_code=?"), {kQm}), 3);
    EXPECT_EQ(markerCount(), 4);
}

TEST_F(CompanyRunTest, QmOneEmployeeRerunsRaiseOnceInAnyOrderOfPeriods)
{
    const QString e1 = serialOf(kQm, 1);
    insertEmployee(raisedInMarch(1, 800));
    insertEmployee(employee(kQm, 2, kContract, 5000));
    // The first whole run raises 800 to 820 and holds 800; each rerun below must give the same
    // result.
    ASSERT_EQ(runMarch().status, RunOutcome::Status::Completed);
    ASSERT_DOUBLE_EQ(storedBasic(e1), 820);

    struct Rerun
    {
        const char *name;
        QDate from, to;
        double basic, held;
    };
    const Rerun reruns[] = {
        {"March again: set back to 800 and raised once", d(2026, 3, 1), d(2026, 3, 31), 820, 800},
        {"March once more", d(2026, 3, 1), d(2026, 3, 31), 820, 800},
        {"April: no raise, the pay stays and the held pay is let go", d(2026, 4, 1),
         d(2026, 4, 30), 820, 0},
        {"March after April: still raised once", d(2026, 3, 1), d(2026, 3, 31), 820, 800},
    };
    // Each rerun is of e1 alone. A raise applied twice would show as 840.5, and a line or snapshot
    // left from the run before would make the counts 2.
    for (const Rerun &r : reruns) {
        SCOPED_TRACE(r.name);
        ASSERT_EQ(run(request(kQm, r.from, r.to, e1)).status, RunOutcome::Status::Completed);
        EXPECT_DOUBLE_EQ(storedBasic(e1), r.basic);
        EXPECT_DOUBLE_EQ(storedOldBasic(e1), r.held);
        // Exactly one basic line of e1 for the rerun's period, however many times it ran.
        EXPECT_EQ(lineCount(QStringLiteral("emp_slno=? and emp_sal_type=? and "
                                           "emp_sal_date_from=?"),
                            {e1, kBasicHead, r.from}),
                  1);
        EXPECT_EQ(snapshotCount(QStringLiteral("emp_slno=? and emp_sal_date_from=?"),
                                {e1, r.from}),
                  1);
    }
}

// Run alone outside his raise month, or without a scale date, a scale-paid employee of QM has
// his held pay let go and his pay left as it was. The run records it, so Delete gives the held
// pay back to the last digit, and leaves a pay and held pay that another workstation set since.
TEST_F(CompanyRunTest, QmOneEmployeeRunOutsideTheRaiseMonthLetsTheHeldPayGoAndDeleteGivesItBack)
{
    const auto [raised, undated] = insertHeldPays();
    const QDate from = d(2026, 4, 1), to = d(2026, 4, 30);
    // Delete is dated 2 May, after the April period it removes.
    const auto deleteApril = [&] {
        return deleteRun(kQm, {from, to, platform::periodText(from, to)}, d(2026, 5, 2));
    };

    for (const NewEmployee &e : {raised, undated}) {
        SCOPED_TRACE(e.serial.toStdString());
        // April is outside March, so each employee keeps his pay and has the held pay cleared to
        // 0.
        ASSERT_EQ(run(request(kQm, from, to, e.serial)).status, RunOutcome::Status::Completed);
        EXPECT_EQ(storedBasic(e.serial), e.basic);
        EXPECT_EQ(storedOldBasic(e.serial), 0);
    }
    // Delete puts back the held pay it cleared, 2000/3 and 4900, exactly.
    ASSERT_TRUE(deleteApril().completed);
    for (const NewEmployee &e : {raised, undated}) {
        SCOPED_TRACE(e.serial.toStdString());
        EXPECT_EQ(storedBasic(e.serial), e.basic);
        EXPECT_EQ(storedOldBasic(e.serial), e.oldBasic);
    }

    ASSERT_EQ(run(request(kQm, from, to, raised.serial)).status, RunOutcome::Status::Completed);
    // Changes both values after the run, as another workstation would. Delete then leaves 900 and
    // 750 in place rather than writing back what the run recorded.
    testdb::connect().exec(QStringLiteral("update hr0910.hr_employee set emp_basic=?, "
                                          "emp_old_bp=? where emp_slno=?"),
                           {900, 750, raised.serial});
    ASSERT_TRUE(deleteApril().completed);
    EXPECT_EQ(storedBasic(raised.serial), 900);
    EXPECT_EQ(storedOldBasic(raised.serial), 750);
}

// Run with the whole company outside the raise month, the same employees keep their held pay
// and their pay: only a run of one employee lets the held pay go.
TEST_F(CompanyRunTest, QmWholeRunOutsideTheRaiseMonthKeepsTheHeldPay)
{
    const auto [raised, undated] = insertHeldPays();

    // The same April period as the test before, but for the whole company: both employees are done
    // and neither loses the held pay.
    const RunOutcome april = run(request(kQm, d(2026, 4, 1), d(2026, 4, 30)));
    ASSERT_EQ(april.status, RunOutcome::Status::Completed) << april.message.toStdString();
    EXPECT_EQ(april.employeesDone, 2);
    for (const NewEmployee &e : {raised, undated}) {
        SCOPED_TRACE(e.serial.toStdString());
        EXPECT_EQ(storedBasic(e.serial), e.basic);
        EXPECT_EQ(storedOldBasic(e.serial), e.oldBasic);
    }
}

TEST_F(CompanyRunTest, QmFirstRunOfTheMonthForOneEmployeeKeepsLastYearsRaise)
{
    // 820 since last March's raise from 800: this March raises from 820.
    NewEmployee e = raisedInMarch(1, 820);
    e.oldBasic = 800;
    insertEmployee(e);
    ASSERT_EQ(runMarch(e.serial).status, RunOutcome::Status::Completed);
    // 820 × 1.025 = 840.5, and the 820 it rose from becomes the held pay in place of 800.
    EXPECT_DOUBLE_EQ(storedBasic(e.serial), 840.5);
    EXPECT_DOUBLE_EQ(storedOldBasic(e.serial), 820);
}

TEST_F(CompanyRunTest, QmOneEmployeeRunOfAnotherTypeLeavesTheRowAlone)
{
    NewEmployee e = employee(kQm, 1, kContract, 5000);
    e.scaleCode = kScale;
    e.scaleDate = d(2024, 3, 10);
    e.oldBasic = 4000;
    insertEmployee(e);
    // A contract employee with a scale code and a March date still is not scale-paid. Neither the
    // March run nor the April run changes 5000 or the held 4000.
    ASSERT_EQ(runMarch(e.serial).status, RunOutcome::Status::Completed);
    ASSERT_EQ(run(request(kQm, d(2026, 4, 1), d(2026, 4, 30), e.serial)).status,
              RunOutcome::Status::Completed);
    EXPECT_DOUBLE_EQ(storedBasic(e.serial), 5000);
    EXPECT_DOUBLE_EQ(storedOldBasic(e.serial), 4000);
}

TEST_F(CompanyRunTest, QnPaysItsOwnLinesAndNeverChangesTheBasicPay)
{
    const QString e1 = serialOf(kQn, 1), e2 = serialOf(kQn, 2);
    // A scale date in April of an earlier year: a general company would raise in April.
    NewEmployee scale = employee(kQn, 1, kScalePaid, 10000);
    // A QN scale code, unlike the QM scales SetUp inserts.
    scale.scaleCode = QStringLiteral("SQNTVM0001");
    scale.scaleDate = d(2025, 4, 15);
    scale.oldBasic = 700;
    insertEmployee(scale);
    insertEmployee(employee(kQn, 2, kContract, 9000));
    // Every mark of the serial counts, whatever company recorded it.
    insertCompanyAttendance(e2, kQm, d(2026, 4, 6), QStringLiteral("L0006"));
    insertCompanyAttendance(e2, kQn, d(2026, 4, 7), QStringLiteral("L0006"));
    insertCompanyAttendance(e2, kQn, d(2026, 4, 8), QStringLiteral("l0005"));
    insertOvertime(e2, d(2026, 4, 20), 4);
    insertNightTier(kContract, QString(), QStringLiteral("001"), 1, 50);
    insertNightTier(kContract, QString(), QStringLiteral("002"), 99, 80);
    insertFlatNightRate(kContract, QStringLiteral("001"), 40);
    insertNightEntry(e2, d(2026, 4, 15), 3);

    ASSERT_EQ(runQnApril().status, RunOutcome::Status::Completed);
    expectAmounts(e1, kBasicHead, {10000});
    // The 4500 is checked as given. Head 19 is 10% of the pay alone here, and head 48 is the 5%
    // transport.
    expectAmounts(e1, QStringLiteral("OTH0000000017"), {4500});
    expectAmounts(e1, QStringLiteral("OTH0000000019"), {1000});
    expectAmounts(e1, QStringLiteral("OTH0000000048"), {500});
    // Two full days are lost: the QM and QN marks on the 6th and 7th count, the lowercase l0005
    // does not. So 9000 − 2 × 300 = 8400.
    expectAmounts(e2, kOtherBasicHead, {8400});
    EXPECT_TRUE(amountsOf(e2, kOvertimeHead).empty());
    // Three nights by the tiers: one at the first tier's 50, the other two at 80, so 50 + 160 =
    // 210. The flat rate of 40 is not used.
    expectAmounts(e2, kNightHead, {210});
    // Four marker rows, as QM's run writes.
    EXPECT_EQ(markerCount(), 4);

    // A one-employee rerun replaces that employee's lines; the pay stays as stored.
    const std::vector<StoredLine> before = storedLines(e2);
    // Adds a full day's mark for e1 after the first run, so his rerun must differ from his first
    // lines.
    insertAttendance(e1, d(2026, 4, 9), QStringLiteral("L0006"));
    ASSERT_EQ(runQnApril(e1).status, RunOutcome::Status::Completed);
    // 10000 less one day of 10000/30.
    expectAmounts(e1, kBasicHead, {10000 - 10000.0 / 30});
    EXPECT_EQ(snapshotCount(QStringLiteral("emp_slno=?"), {e1}), 1);
    // e2's lines keep their count, so the rerun touched only e1.
    EXPECT_EQ(storedLines(e2).size(), before.size());
    EXPECT_DOUBLE_EQ(storedBasic(e1), 10000);
    EXPECT_DOUBLE_EQ(storedBasic(e2), 9000);
    // The held pay of 700 stays: QN changes neither pay nor held pay, even for a scale-paid
    // employee.
    EXPECT_DOUBLE_EQ(storedOldBasic(e1), 700);
}

TEST_F(CompanyRunTest, QnWithNoEmployeeWritesNothing)
{
    // The only employee belongs to QM, so QN's run has nobody. It completes without writing lines,
    // snapshots or markers.
    insertEmployee(employee(kQm, 1, kContract, 5000));
    const RunOutcome outcome = runQnApril();
    EXPECT_EQ(outcome.status, RunOutcome::Status::Completed);
    EXPECT_EQ(outcome.employeesDone, 0);
    EXPECT_EQ(markerCount(), 0);
    EXPECT_EQ(snapshotCount(), 0);
    EXPECT_EQ(lineCount(), 0);
}

// One row the run needs, removed before the employees are inserted, and what the failed run must
// then show.
struct MissingRowCase
{
    const char *name;
    QString comp;
    // Runs against the fixture's connection after SetUp's rows and the CRP rows exist.
    std::function<void(platform::Db &)> remove;
    QString table;
    int stoppedAt; // the employee named; the ones before him are written
};

// Lets gtest print a case by its name instead of the struct's bytes.
void PrintTo(const MissingRowCase &c, std::ostream *os)
{
    *os << c.name;
}

// Keeps the literal's pointer, which lives as long as the program, so the lambdas in the static
// case list stay valid.
std::function<void(platform::Db &)> execute(const char *sql)
{
    return [sql](platform::Db &db) { db.exec(QString::fromLatin1(sql)); };
}

class MissingRowTest : public CompanyRunTest, public ::testing::WithParamInterface<MissingRowCase>
{
};

TEST_P(MissingRowTest, StopsTheRunAtTheEmployeeWhoNeedsItWithNothingOfHimWritten)
{
    const MissingRowCase &c = GetParam();
    // CRP rows for both companies, so each case's removal is the only row missing.
    for (const QString &comp : {kQm, kQn}) {
        insertUnitHra(QStringLiteral("CRP"), comp, 10.0);
        insertUnitTransport(QStringLiteral("CRP"), comp, 5);
    }
    c.remove(db());
    // The first needs no percent; the second, posted at CRP, is scale-paid (and in QM
    // raised in March).
    insertEmployee(employee(c.comp, 1, kContract, 5000));
    NewEmployee second =
        c.comp == kQm ? raisedInMarch(2, 800) : employee(c.comp, 2, kScalePaid, 800);
    second.postingUnit = QStringLiteral("CRP");
    insertEmployee(second);

    // A whole-company March run, so the order decides which employee the missing row stops.
    const RunOutcome outcome = run(request(c.comp, d(2026, 3, 1), d(2026, 3, 31)));

    const QString stopped = serialOf(c.comp, c.stoppedAt);
    EXPECT_EQ(outcome.status, RunOutcome::Status::Failed);
    // Every employee before the one named is written; he and everyone after are not.
    EXPECT_EQ(outcome.employeesDone, c.stoppedAt - 1);
    EXPECT_TRUE(outcome.message.contains(stopped)) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(c.table)) << outcome.message.toStdString();
    EXPECT_EQ(snapshotCount(QStringLiteral("emp_slno=?"), {stopped}), 0);
    EXPECT_EQ(lineCount(QStringLiteral("emp_slno=?"), {stopped}), 0);
    // His pay and held pay stay 800 and 0, so no part of a raise survives the stop.
    EXPECT_DOUBLE_EQ(storedBasic(second.serial), 800);
    EXPECT_DOUBLE_EQ(storedOldBasic(second.serial), 0);
    EXPECT_EQ(snapshotCount(), c.stoppedAt - 1);
    // A failed run writes no marker, even for the employees it did finish.
    EXPECT_EQ(markerCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    CompanyRules, MissingRowTest,
    ::testing::Values(
        MissingRowCase{"no payroll settings", kQm,
                       execute("delete from hr0910.hr_master where comp_code='QM'"),
                       QStringLiteral("hr_master"), 1},
        MissingRowCase{"no HRA percent of the unit", kQm,
                       execute("delete from hr0910.hr_hra where unit_code='CRP'"),
                       QStringLiteral("hr_hra"), 2},
        MissingRowCase{"an HRA percent that is no number", kQm,
                       execute("update hr0910.hr_hra set value=null where unit_code='CRP'"),
                       QStringLiteral("hr_hra"), 2},
        MissingRowCase{"no transport percent of the unit", kQm,
                       execute("delete from hr0910.hr_transallow where unit_code='CRP'"),
                       QStringLiteral("hr_transallow"), 2},
        MissingRowCase{"no wage-board scale", kQm,
                       execute("delete from hr0910.hr_sal_scale_zaredevod where "
                               "scale_code='SQMTVM0001'"),
                       QStringLiteral("hr_sal_scale_zaredevod"), 2},
        MissingRowCase{"QN: no transport percent of the unit", kQn,
                       execute("delete from hr0910.hr_transallow where unit_code='CRP'"),
                       QStringLiteral("hr_transallow"), 2}));
