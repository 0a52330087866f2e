#include "salary/payrecord.h"
#include "salary/rundeletion.h"
#include "salary/rulesets.h"
#include "salary/salaryrecords.h"
#include "salary/salaryrun.h"

#include "payheads.h"
#include "platform/format.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

using namespace salary;
using namespace salarytest;

// A run records what it did to each employee's basic pay; deleting the run and running
// one employee again undo exactly that record, whatever was corrected in the employee
// row since. Without a record (a run made before runs kept them) the row tells.
namespace {

const QString kGeneral = QStringLiteral("QX");
const QString kQm = QStringLiteral("QM");
const QString kScalePaid = QStringLiteral("EMPT000000001");
const QString kGeneralScale = QStringLiteral("SQXTVM0001");
const QString kWageBoardScale = QStringLiteral("SQMTVM0001");

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

const Period kApril2010{d(2010, 4, 1), d(2010, 4, 30),
                        QStringLiteral("01-Apr-2010 To 30-Apr-2010")};

// Scale dates of an earlier year: the general increment is due in April for a March
// date, the QM raise for an April one; a September date makes neither due.
const QDate kMarch2009 = d(2009, 3, 15);
const QDate kApril2009 = d(2009, 4, 10);
const QDate kSeptember2009 = d(2009, 9, 1);

int count(const char *table, const QString &where = QString(),
          const platform::Params &params = {})
{
    return testdb::count(QStringLiteral("hr0910.") + QString::fromLatin1(table), where, params);
}

double paidBasic(const QString &serial)
{
    double paid = 0;
    for (const StoredLine &l : storedLines(serial)) {
        if (l.head == kBasicHead || l.head == kOtherBasicHead)
            paid += l.dr;
    }
    return paid;
}

void setEmployee(platform::Db &db, const QString &column, const QVariant &value,
                 const QString &serial)
{
    db.exec(QStringLiteral("update hr0910.hr_employee set ") + column
                + QStringLiteral("=? where emp_slno=?"),
            {value, serial});
}

void setEmployee(const QString &column, const QVariant &value, const QString &serial)
{
    setEmployee(testdb::connect(), column, value, serial);
}

// To the last digit, as the run and its undo keep the pays.
QString exact(double value)
{
    return QString::number(value, 'g', 17);
}

// The employee's lines, pay record and pays, to compare one run's result with another's.
QStringList resultOf(const QString &serial)
{
    QStringList out;
    for (const StoredLine &l : storedLines(serial)) {
        out << QStringList{l.head, exact(l.dr), exact(l.cr), exact(l.lpFull), exact(l.lpHalf),
                           exact(l.cpiCurrent), exact(l.cpiLast)}
                   .join(QLatin1Char(' '));
    }
    for (platform::Reader r = testdb::connect().query(
             QStringLiteral("select basic_change,basic_before,basic_stored,basic_replaced,"
                            "old_bp_before from hr0910.hr_emp_sal_basic where emp_slno=?"),
             {serial});
         !r.eof(); r.next()) {
        out << QStringList{r.text(0), exact(r.value(1).toDouble()), exact(r.value(2).toDouble()),
                           exact(r.value(3).toDouble()), exact(r.value(4).toDouble())}
                   .join(QLatin1Char(' '));
    }
    out << exact(storedBasic(serial)) << exact(storedOldBasic(serial));
    return out;
}

enum class Undo { Delete, OneEmployeeRun };

struct PayCase
{
    const char *name;
    const char *company;
    double basic;      // the row before the run
    double held;       // emp_old_bp before the run
    QDate scaleDate;   // at the run
    // What changes in the row after the run.
    QDate movedScaleDate; // invalid: not moved
    double correctedPay;  // 0: not corrected
    bool recordKept;      // false: as a run made before runs kept records
    Undo undo;
    // The row afterwards, and after a one-employee run the basic pay it paid.
    double basicAfter;
    double heldAfter;
    double paidAfter;
};

void PrintTo(const PayCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class PayRecordTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        for (const QString &comp : {kGeneral, kQm})
            insertPayrollSettings(QStringLiteral("TVM"), comp, NewRates{});
        insertUnitHra(QStringLiteral("TVM"), kQm, 10.0);
        insertUnitTransport(QStringLiteral("TVM"), kQm, 5);
        insertScale(kGeneralScale, kGeneral, {5000, 100, 6000, 150, 7500, 200, 9000, 250, 11000});
        insertWageBoardScale(kWageBoardScale, kQm, 0);
    }

    static QString serialOf(const QString &comp, int n = 1)
    {
        return QStringLiteral("E") + comp + QStringLiteral("TVM")
               + QString::number(n).rightJustified(7, '0');
    }

    // The company's own scale unless `scaleCode` names another.
    void addEmployee(const QString &comp, double basic, double held, const QDate &scaleDate,
                     int n = 1, const QString &scaleCode = QString())
    {
        NewEmployee e;
        e.serial = serialOf(comp, n);
        e.compCode = comp;
        e.code = QString::number(n).rightJustified(4, '0');
        e.type = kScalePaid;
        e.basic = basic;
        e.oldBasic = held;
        e.scaleCode = !scaleCode.isEmpty() ? scaleCode
                      : comp == kQm        ? kWageBoardScale
                                           : kGeneralScale;
        e.scaleDate = scaleDate;
        insertEmployee(e);
    }

    RunOutcome run(const QString &comp, std::optional<QString> serial = std::nullopt)
    {
        return runSalary(runRequest(comp, kApril2010, std::move(serial)));
    }

    DeletionOutcome deleteApril(const QString &comp)
    {
        return deleteRun(comp, kApril2010, d(2010, 5, 3));
    }

    // The company's run, one employee a slice; once the first employee is committed, another
    // workstation saves `pay` as the basic pay of the employee `serial`.
    RunOutcome runCorrecting(const QString &comp, const QString &serial, double pay)
    {
        platform::Db elsewhere(QStringLiteral("elsewhere"));
        elsewhere.open(testdb::params());
        RunObserver observer;
        observer.sliceDone = [&](int done, int) {
            if (done == 1)
                setEmployee(elsewhere, QStringLiteral("emp_basic"), pay, serial);
        };
        const std::unique_ptr<RuleSet> rules = ruleSetFor(comp);
        const RunSlices oneBySlice{.employees = 1, .work = std::chrono::hours(1)};
        return SalaryRun(db(), *rules, oneBySlice).run(runRequest(comp, kApril2010), observer);
    }
};

class PayUndoTest : public PayRecordTest, public ::testing::WithParamInterface<PayCase>
{
};

TEST_P(PayUndoTest, UndoesWhatTheRunRecorded)
{
    const PayCase &c = GetParam();
    const QString comp = QString::fromLatin1(c.company);
    const QString serial = serialOf(comp);
    addEmployee(comp, c.basic, c.held, c.scaleDate);
    const RunOutcome first = run(comp);
    ASSERT_EQ(first.status, RunOutcome::Status::Completed) << first.message.toStdString();
    // A record only of a pay the run changed.
    ASSERT_EQ(count("hr_emp_sal_basic", QStringLiteral("emp_slno=?"), {serial}),
              storedBasic(serial) != c.basic ? 1 : 0);

    if (c.movedScaleDate.isValid())
        setEmployee(QStringLiteral("emp_scale_date"), c.movedScaleDate, serial);
    if (c.correctedPay > 0)
        setEmployee(QStringLiteral("emp_basic"), c.correctedPay, serial);
    if (!c.recordKept) {
        db().exec(QStringLiteral("delete from hr0910.hr_emp_sal_basic"));
        db().exec(QStringLiteral("delete from hr0910.hr_sal_run"));
    }

    if (c.undo == Undo::Delete) {
        const DeletionOutcome deleted = deleteApril(comp);
        ASSERT_TRUE(deleted.completed) << deleted.message.toStdString();
        EXPECT_EQ(count("hr_emp_salary"), 0);
        EXPECT_EQ(count("hr_emp_sal_basic"), 0);
    } else {
        const RunOutcome again = run(comp, serial);
        ASSERT_EQ(again.status, RunOutcome::Status::Completed) << again.message.toStdString();
        EXPECT_DOUBLE_EQ(paidBasic(serial), c.paidAfter);
        // The rerun's own record replaces the one it undid, when it changed the pay.
        EXPECT_EQ(count("hr_emp_sal_basic"), c.basicAfter != c.basic || c.heldAfter != c.held);
    }
    EXPECT_DOUBLE_EQ(storedBasic(serial), c.basicAfter);
    EXPECT_DOUBLE_EQ(storedOldBasic(serial), c.heldAfter);
}

INSTANTIATE_TEST_SUITE_P(
    RecordedPay, PayUndoTest,
    ::testing::Values(
        PayCase{"general: the increment given is taken back though no longer due", "QX",
                5900, 0, kMarch2009, kSeptember2009, 0, true, Undo::Delete, 5900, 0, 0},
        PayCase{"general: an increment carrying the pay into the next stage comes off whole",
                "QX", 5950, 0, kMarch2009, QDate(), 0, true, Undo::Delete, 5950, 0, 0},
        PayCase{"general: an employee the run did not raise keeps his pay", "QX", 6400,
                6000, kSeptember2009, kMarch2009, 0, true, Undo::Delete, 6400, 6000, 0},
        PayCase{"QM: the raise given is taken back though the scale date moved", "QM", 800, 0,
                kApril2009, kSeptember2009, 0, true, Undo::Delete, 800, 0, 0},
        PayCase{"QM: last year's raise is kept when this run raised nothing", "QM", 820, 800,
                kSeptember2009, kApril2009, 0, true, Undo::Delete, 820, 800, 0},
        PayCase{"general: a corrected pay loses only the increment and is raised again",
                "QX", 5900, 0, kMarch2009, QDate(), 6500, true, Undo::OneEmployeeRun, 6550,
                0, 6550},
        PayCase{"QM: a raise now due is given, last year's kept", "QM", 820, 800, kSeptember2009,
                kApril2009, 0, true, Undo::OneEmployeeRun, 840.5, 820, 840.5},
        PayCase{"QM: a raise no longer due is taken back", "QM", 800, 0, kApril2009,
                kSeptember2009, 0, true, Undo::OneEmployeeRun, 800, 0, 800},
        PayCase{"QM: a rerun of the raise's period raises once", "QM", 800, 0, kApril2009,
                QDate(), 0, true, Undo::OneEmployeeRun, 820, 800, 820},
        // Without a record the row as it stands decides.
        PayCase{"no record, general: an increment no longer due stays", "QX", 5900, 0,
                kMarch2009, kSeptember2009, 0, false, Undo::Delete, 6000, 0, 0},
        PayCase{"no record, general: the increment comes off by the scale, the held pay "
                "stays QM's",
                "QX", 5900, 800, kMarch2009, QDate(), 0, false, Undo::Delete, 5900, 800, 0},
        PayCase{"no record, QM: a raise now due is set back to the held pay", "QM", 820, 800,
                kSeptember2009, kApril2009, 0, false, Undo::Delete, 800, 800, 0}));

TEST_F(PayRecordTest, TheRunRecordsThePayBeforeAndStoredWithThePeriodAndCompany)
{
    addEmployee(kGeneral, 5900, 0, kMarch2009, 1);
    addEmployee(kGeneral, 7000, 6800, kSeptember2009, 2);
    addEmployee(kQm, 800, 300, kApril2009, 1);
    addEmployee(kQm, 5000, 0, kSeptember2009, 2);
    for (const QString &comp : {kGeneral, kQm})
        ASSERT_EQ(run(comp).status, RunOutcome::Status::Completed);

    struct Expected
    {
        QString serial;
        const char *change;
        double before, stored, replaced, heldBefore;
    };
    const Expected expected[] = {
        {serialOf(kGeneral, 1), "INCREMENT", 5900, 6000, 5900, 0},
        {serialOf(kQm, 1), "RAISE", 800, 820, 800, 300},
    };
    // The run keeps its record, so an employee whose pay it left has none.
    for (const QString &left : {serialOf(kGeneral, 2), serialOf(kQm, 2)})
        EXPECT_EQ(count("hr_emp_sal_basic", QStringLiteral("emp_slno=?"), {left}), 0);
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.serial.toStdString());
        const platform::Reader r = db().query(
            QStringLiteral("select * from hr0910.hr_emp_sal_basic where emp_slno=?"), {e.serial});
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_EQ(r.text(QStringLiteral("comp_code")), e.serial.mid(1, 2));
        EXPECT_EQ(r.value(QStringLiteral("emp_sal_date_from")).toDate(), kApril2010.from);
        EXPECT_EQ(r.value(QStringLiteral("emp_sal_date_to")).toDate(), kApril2010.to);
        EXPECT_EQ(r.text(QStringLiteral("basic_change")), QString::fromLatin1(e.change));
        EXPECT_EQ(r.number(QStringLiteral("basic_before")), e.before);
        EXPECT_EQ(r.number(QStringLiteral("basic_stored")), e.stored);
        EXPECT_EQ(r.number(QStringLiteral("basic_replaced")), e.replaced);
        EXPECT_EQ(r.number(QStringLiteral("old_bp_before")), e.heldBefore);
    }
}

TEST_F(PayRecordTest, InAPeriodRunBeforeRunsKeptTheirRecordAnEmployeeRunAloneIsRecorded)
{
    // Run, then made a run of before runs kept records: neither its own record nor pay records.
    addEmployee(kGeneral, 7000, 6800, kSeptember2009, 1);
    const QString serial = serialOf(kGeneral, 1);
    ASSERT_EQ(run(kGeneral).status, RunOutcome::Status::Completed);
    db().exec(QStringLiteral("delete from hr0910.hr_sal_run"));
    ASSERT_EQ(count("hr_emp_sal_basic"), 0);

    const RunOutcome again = run(kGeneral, serial);
    ASSERT_EQ(again.status, RunOutcome::Status::Completed) << again.message.toStdString();
    // Without it the deletion would take him for an employee of that older run and infer
    // from his row what it did.
    EXPECT_EQ(count("hr_emp_sal_basic", QStringLiteral("emp_slno=? and basic_change=''"),
                    {serial}),
              1);
    EXPECT_EQ(count("hr_sal_run"), 0);
}

// April raised him, May did not; both were run before runs kept their records. A run of him
// alone for May since has given him a pay record of May, which says nothing of April: deleting
// the two months takes April's increment back, as deleting April alone does.
TEST_F(PayRecordTest, ADeletionOverTwoRunsTakesBackARunThatHisPayRecordIsNotOf)
{
    const Period may{d(2010, 5, 1), d(2010, 5, 31), QStringLiteral("01-May-2010 To 31-May-2010")};
    addEmployee(kGeneral, 5900, 0, kMarch2009, 1);
    addEmployee(kGeneral, 7000, 0, kSeptember2009, 2);
    const QString raised = serialOf(kGeneral, 1);
    ASSERT_EQ(run(kGeneral).status, RunOutcome::Status::Completed);
    ASSERT_EQ(runSalary(runRequest(kGeneral, may)).status, RunOutcome::Status::Completed);
    ASSERT_EQ(storedBasic(raised), 6000);
    db().exec(QStringLiteral("delete from hr0910.hr_emp_sal_basic"));
    db().exec(QStringLiteral("delete from hr0910.hr_sal_run"));
    const RunOutcome alone = runSalary(runRequest(kGeneral, may, raised));
    ASSERT_EQ(alone.status, RunOutcome::Status::Completed) << alone.message.toStdString();
    ASSERT_EQ(count("hr_emp_sal_basic", QStringLiteral("emp_slno=? and emp_sal_date_from=?"),
                    {raised, may.from}),
              1);

    const DeletionOutcome deleted =
        deleteRun(kGeneral, {kApril2010.from, may.to, QString()}, d(2010, 6, 3));
    ASSERT_TRUE(deleted.completed) << deleted.message.toStdString();
    EXPECT_EQ(count("hr_emp_salary"), 0);
    EXPECT_EQ(count("hr_emp_sal_basic"), 0);
    EXPECT_EQ(storedBasic(raised), 5900);
    EXPECT_EQ(storedBasic(serialOf(kGeneral, 2)), 7000);

    // April generated again raises him once.
    ASSERT_EQ(run(kGeneral).status, RunOutcome::Status::Completed);
    EXPECT_EQ(storedBasic(raised), 6000);
    EXPECT_EQ(paidBasic(raised), 6000);
}

TEST_F(PayRecordTest, TheRecordKeepsTheHeldPayToTheLastDigit)
{
    // More digits than the fifteen the run writes of its own amounts: the record must keep
    // exactly what the row held.
    const double held = 6800.0 / 7.0;
    addEmployee(kGeneral, 5900, held, kMarch2009, 1);
    // Not raised: his row is found holding the held pay as read, so he is paid.
    addEmployee(kGeneral, 7000, held, kSeptember2009, 2);
    const RunOutcome done = run(kGeneral);
    ASSERT_EQ(done.status, RunOutcome::Status::Completed) << done.message.toStdString();
    EXPECT_EQ(count("hr_emp_sal_det"), 2);

    // The server compares the held pay the raised one's record kept with the one the other
    // row still holds.
    EXPECT_EQ(count("hr_emp_sal_basic",
                    QStringLiteral("old_bp_before=(select emp_old_bp from hr0910.hr_employee e "
                                   "where e.emp_slno=?)"),
                    {serialOf(kGeneral, 2)}),
              1);
    // The increment leaves the held pay as it was, as the run left the other's.
    EXPECT_EQ(count("hr_employee", QStringLiteral("emp_old_bp=?"), {held}), 2);
}

namespace {

// The employee row kept on the server as it stands, to be compared with the row later column
// by column with <=>, to the last digit.
class KeptRow
{
public:
    explicit KeptRow(const QString &serial)
        : m_table(QStringLiteral("hr0910.kept_employee_%1").arg(++s_tables))
    {
        testdb::connect().exec(QStringLiteral("create temporary table ") + m_table
                                   + QStringLiteral(" as select * from hr0910.hr_employee where "
                                                    "emp_slno=?"),
                               {serial});
    }
    ~KeptRow()
    {
        testdb::connect().exec(QStringLiteral("drop temporary table ") + m_table);
    }
    KeptRow(const KeptRow &) = delete;
    KeptRow &operator=(const KeptRow &) = delete;

    // The columns that differ from the row kept, each with the value kept and the value now:
    // "" when none does.
    std::string changed() const
    {
        platform::Db &db = testdb::connect();
        QStringList columns;
        for (platform::Reader r = db.query(
                 QStringLiteral("select column_name from information_schema.columns where "
                                "table_schema=? and table_name=? order by ordinal_position"),
                 {QStringLiteral("hr0910"), QStringLiteral("hr_employee")});
             !r.eof(); r.next())
            columns << r.text(0);
        QStringList same;
        for (const QString &c : columns)
            same << QStringLiteral("k.`%1` <=> e.`%1`").arg(c);
        const QString rows = QStringLiteral(" from ") + m_table
                             + QStringLiteral(" k join hr0910.hr_employee e on "
                                              "e.emp_slno=k.emp_slno");
        const platform::Reader r =
            db.query(QStringLiteral("select ") + same.join(QLatin1Char(',')) + rows);
        if (r.eof())
            return "the row is gone";
        QStringList differ;
        for (int i = 0; i < columns.size(); ++i) {
            if (r.value(i).toInt() == 1)
                continue;
            const platform::Reader values = db.query(
                QStringLiteral("select cast(k.`%1` as char), cast(e.`%1` as char)")
                    .arg(columns.at(i))
                + rows);
            differ << QStringLiteral("%1: %2 -> %3")
                          .arg(columns.at(i), values.text(0), values.text(1));
        }
        return differ.join(QStringLiteral("; ")).toStdString();
    }

private:
    inline static int s_tables = 0;
    QString m_table;
};

struct DigitCase
{
    const char *name;
    const char *company;
    const char *scaleCode; // "": the company's own
    QDate scaleDate;
    // Both beyond the fifteen digits the run writes of its own amounts.
    double basic;
    double held;
    bool changesPay;
    // A run of him alone lets his held pay go (QM, outside his raise month).
    bool aloneLetsHeldPayGo = false;
};

void PrintTo(const DigitCase &c, std::ostream *os)
{
    *os << c.name;
}

const QString kCappedScale = QStringLiteral("SQMTVM0002");

} // namespace

class PayDigitsTest : public PayRecordTest, public ::testing::WithParamInterface<DigitCase>
{
};

TEST_P(PayDigitsTest, AnUndoneRunGivesBackTheRowToTheLastDigit)
{
    const DigitCase &c = GetParam();
    ASSERT_NE(platform::numberAsWritten(c.basic), c.basic);
    ASSERT_NE(platform::numberAsWritten(c.held), c.held);
    insertWageBoardScale(kCappedScale, kQm, 5000);
    const QString comp = QString::fromLatin1(c.company);
    const QString serial = serialOf(comp);
    addEmployee(comp, c.basic, c.held, c.scaleDate, 1, QString::fromLatin1(c.scaleCode));
    const KeptRow before(serial);

    // The deletion right after the run, and after one-employee runs made over it: each
    // undoes the run before it, so each gives the run's own row again, but for a held pay it
    // lets go, which the deletion gives back as well.
    for (const int reruns : {0, 2}) {
        SCOPED_TRACE(reruns);
        const RunOutcome first = run(comp);
        ASSERT_EQ(first.status, RunOutcome::Status::Completed) << first.message.toStdString();
        EXPECT_EQ(before.changed().empty(), !c.changesPay);
        const KeptRow ran(serial);
        for (int i = 0; i < reruns; ++i) {
            const RunOutcome again = run(comp, serial);
            ASSERT_EQ(again.status, RunOutcome::Status::Completed) << again.message.toStdString();
            const std::string changed = ran.changed();
            if (c.aloneLetsHeldPayGo)
                EXPECT_TRUE(changed.starts_with("emp_old_bp: ") && changed.ends_with(" -> 0"))
                    << changed;
            else
                EXPECT_EQ(changed, "");
        }
        const DeletionOutcome deleted = deleteApril(comp);
        ASSERT_TRUE(deleted.completed) << deleted.message.toStdString();
        EXPECT_EQ(before.changed(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    RecordedPay, PayDigitsTest,
    ::testing::Values(
        DigitCase{"QM: a raise", "QM", "", kApril2009, 808.08080808080808,
                  971.42857142857144, true},
        DigitCase{"QM: a raise lowering a pay above the cap", "QM", "SQMTVM0002", kApril2009,
                  5500.3333333333330, 5366.1626016260161, true},
        DigitCase{"general: an increment", "QX", "", kMarch2009, 5512.3456789012345,
                  5400.9876543210987, true},
        DigitCase{"general: an increment carrying the pay into the next stage", "QX", "",
                  kMarch2009, 5950.0000000000009, 5850.0000000000009, true},
        DigitCase{"general: no change", "QX", "", kSeptember2009, 6400.0000000000009,
                  6000.0000000000009, false},
        DigitCase{"QM: no raise; a run of him alone lets the held pay go", "QM", "",
                  kSeptember2009, 808.08080808080808, 971.42857142857144, false, true}));

TEST_F(PayRecordTest, AnEmployeeMovedToAnotherCompanyLeavesAPeriodThatCanBeDeletedAndRunAgain)
{
    const QString moved = serialOf(kGeneral, 1);
    addEmployee(kGeneral, 5900, 0, kMarch2009, 1);
    addEmployee(kGeneral, 7000, 0, kSeptember2009, 2);
    ASSERT_EQ(run(kGeneral).status, RunOutcome::Status::Completed);
    ASSERT_EQ(storedBasic(moved), 6000);
    setEmployee(QStringLiteral("comp_code"), QStringLiteral("QY"), moved);

    SalaryRecords records(db());
    EXPECT_TRUE(records.companyHasLines(kGeneral, kApril2010));
    const DeletionOutcome deleted = deleteApril(kGeneral);
    ASSERT_TRUE(deleted.completed) << deleted.message.toStdString();
    EXPECT_EQ(count("hr_emp_salary"), 0);
    EXPECT_EQ(count("hr_emp_sal_basic"), 0);
    EXPECT_EQ(storedBasic(moved), 5900);
    EXPECT_FALSE(records.companyHasLines(kGeneral, kApril2010));

    const RunOutcome again = run(kGeneral);
    ASSERT_EQ(again.status, RunOutcome::Status::Completed) << again.message.toStdString();
    EXPECT_EQ(again.employeesDone, 1);
    EXPECT_EQ(count("hr_emp_salary", QStringLiteral("emp_slno=?"), {moved}), 0);
    EXPECT_GT(count("hr_emp_salary", QStringLiteral("emp_slno=?"), {serialOf(kGeneral, 2)}), 0);
}

// He came to QM from a general company whose April raised him, and whose run of an earlier
// version held his pay before the increment in emp_old_bp. QM's April was run before runs kept
// records. His run alone for April raises him from the pay he came with: the held pay is set
// back only where QM's own computation of April paid him.
TEST_F(PayRecordTest, APayHeldBeforeTheEmployeeCameToQmIsNeverSetBackAsHisPay)
{
    const QString came = serialOf(kGeneral, 1);
    addEmployee(kGeneral, 5950, 0, kApril2009, 1);
    addEmployee(kQm, 800, 0, kApril2009, 1);
    ASSERT_EQ(run(kGeneral).status, RunOutcome::Status::Completed);
    ASSERT_EQ(storedBasic(came), 6050);
    ASSERT_EQ(run(kQm).status, RunOutcome::Status::Completed);
    db().exec(QStringLiteral("delete from hr0910.hr_emp_sal_basic"));
    db().exec(QStringLiteral("delete from hr0910.hr_sal_run"));
    setEmployee(QStringLiteral("emp_old_bp"), 5950, came);
    setEmployee(QStringLiteral("comp_code"), kQm, came);
    setEmployee(QStringLiteral("emp_sal_code"), kWageBoardScale, came);

    const RunOutcome alone = run(kQm, came);
    ASSERT_EQ(alone.status, RunOutcome::Status::Completed) << alone.message.toStdString();
    EXPECT_EQ(storedBasic(came), 6201.25);
    EXPECT_EQ(storedOldBasic(came), 6050);
    EXPECT_EQ(paidBasic(came), 6201.25);
}

namespace {

struct Correction
{
    const char *name;
    const char *company;
    bool raiseDue; // false: the run changes neither employee's pay
    // Both employees' pay and held pay before the run.
    double basic;
    double held;
    double corrected; // the later one's pay, saved elsewhere once the first is done
    double stored;    // the pay the run then stores for him (or leaves)
};

void PrintTo(const Correction &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class PayCorrectedTest : public PayRecordTest, public ::testing::WithParamInterface<Correction>
{
};

TEST_P(PayCorrectedTest, ALaterEmployeeIsPaidAsARunStartedAfterTheCorrectionPaysHim)
{
    const Correction &c = GetParam();
    const QString comp = QString::fromLatin1(c.company);
    const QString first = serialOf(comp, 1);
    const QString later = serialOf(comp, 2);
    const QDate scaleDate = !c.raiseDue ? kSeptember2009 : comp == kQm ? kApril2009 : kMarch2009;
    for (int n : {1, 2})
        addEmployee(comp, c.basic, c.held, scaleDate, n);
    const KeptRow firstBefore(first);

    const RunOutcome outcome = runCorrecting(comp, later, c.corrected);
    ASSERT_EQ(outcome.status, RunOutcome::Status::Completed) << outcome.message.toStdString();
    EXPECT_EQ(storedBasic(later), c.stored);
    // Only a wage-board raise holds the pay it replaced.
    EXPECT_EQ(storedOldBasic(later), c.raiseDue && comp == kQm ? c.corrected : c.held);
    EXPECT_EQ(paidBasic(later), c.raiseDue ? c.stored : c.corrected);
    const QStringList firstRun = resultOf(first);
    const QStringList laterRun = resultOf(later);

    // The deletion gives back the corrected pay; a run started now pays both as the first did.
    const DeletionOutcome deleted = deleteApril(comp);
    ASSERT_TRUE(deleted.completed) << deleted.message.toStdString();
    EXPECT_EQ(firstBefore.changed(), "");
    EXPECT_EQ(storedBasic(later), c.corrected);
    EXPECT_EQ(storedOldBasic(later), c.held);
    ASSERT_EQ(run(comp).status, RunOutcome::Status::Completed);
    EXPECT_EQ(resultOf(first), firstRun);
    EXPECT_EQ(resultOf(later), laterRun);
}

INSTANTIATE_TEST_SUITE_P(
    CorrectedDuringTheRun, PayCorrectedTest,
    ::testing::Values(
        Correction{"QM: a raise", "QM", true, 46700, 0, 47000, 48175},
        Correction{"general: an increment", "QX", true, 5950, 0, 6500, 6650},
        // The run would store the pay the row holds: the server counts such an update as
        // changing no row, the first employee's as much as the corrected one's.
        Correction{"general: at the top of the scale, a pay stored as the row holds it", "QX",
                   true, 11000, 11000, 10500, 10750},
        Correction{"QM: no raise due", "QM", false, 46700, 0, 47000, 47000},
        Correction{"general: no increment due", "QX", false, 5950, 0, 6500, 6500}));

TEST_F(PayRecordTest, APayCorrectedAfterTheRunRaisedItIsKeptByTheRunAndByTheDeletion)
{
    const QString done = serialOf(kQm, 1);
    addEmployee(kQm, 46700, 0, kApril2009, 1);
    addEmployee(kQm, 46700, 0, kApril2009, 2);

    const RunOutcome outcome = runCorrecting(kQm, done, 47000);
    ASSERT_EQ(outcome.status, RunOutcome::Status::Completed) << outcome.message.toStdString();
    EXPECT_EQ(storedBasic(done), 47000);
    EXPECT_EQ(storedBasic(serialOf(kQm, 2)), 47867.5);

    const DeletionOutcome deleted = deleteApril(kQm);
    ASSERT_TRUE(deleted.completed) << deleted.message.toStdString();
    EXPECT_EQ(storedBasic(done), 47000);
    EXPECT_EQ(storedOldBasic(done), 0);
    EXPECT_EQ(storedBasic(serialOf(kQm, 2)), 46700);
}

TEST(PayRecordUndo, EachChangeComesBackItsOwnWayAndACorrectedPayStays)
{
    struct Case
    {
        const char *name;
        PayRecord record;
        RowPay now;
        std::optional<RowPay> expected;
    };
    PayRecord increment;
    increment.change = BasicChange::Increment;
    increment.before = 5950.55;
    increment.stored = 6050.55;
    increment.replaced = 5950.55;
    increment.heldBefore = 700;
    PayRecord raise = increment;
    raise.change = BasicChange::Raise;
    raise.before = 800;
    raise.stored = 820;
    raise.replaced = 800;
    PayRecord none = increment;
    none.change = BasicChange::None;
    PayRecord letGo = raise;
    letGo.change = BasicChange::HeldLetGo;
    letGo.before = 820;
    letGo.stored = 820;
    letGo.replaced = 0;
    letGo.heldBefore = 800;
    const Case cases[] = {
        {"an increment, pays as stored", increment, {6050.55, 700}, RowPay{5950.55, 700}},
        // A run made before the held pay was left to QM's rules wrote it with an increment too.
        {"an increment, held pay as an earlier run wrote it", increment, {6050.55, 5950.55},
         RowPay{5950.55, 700}},
        {"an increment, pay corrected since", increment, {6500, 5950.55}, RowPay{6400, 700}},
        {"an increment, held pay corrected since", increment, {6050.55, 5900},
         RowPay{5950.55, 5900}},
        {"a raise, pays as stored", raise, {820, 800}, RowPay{800, 700}},
        {"a raise, pay corrected since", raise, {900, 800}, RowPay{900, 700}},
        {"a raise, held pay corrected since", raise, {820, 750}, RowPay{800, 750}},
        {"held pay let go, pays as stored", letGo, {820, 0}, RowPay{820, 800}},
        {"held pay let go, pay corrected since", letGo, {900, 0}, RowPay{900, 800}},
        {"held pay let go, held pay set since", letGo, {820, 750}, RowPay{820, 750}},
        {"no change", none, {6500, 800}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RowPay> got = undone(c.record, c.now);
        ASSERT_EQ(got.has_value(), c.expected.has_value());
        if (got) {
            EXPECT_NEAR(got->basic, c.expected->basic, 1e-9);
            EXPECT_EQ(got->held, c.expected->held);
        }
    }
    for (BasicChange change : {BasicChange::None, BasicChange::Increment, BasicChange::Raise,
                               BasicChange::HeldLetGo})
        EXPECT_EQ(changeOf(changeCode(change)), change);
}
