/*
 * Exercises the fill-in run, which writes rows for the days of a period that lack a live
 * attendance row for each chosen employee, plus the helpers around it. defaultFillInPeriod chooses
 * the period from the company's latest salary marker in hr_finalize, or from the server's today.
 * FillInRun::run takes the employees in serial order, reports progress through a FillInObserver
 * and returns a FillInOutcome. fillInMessage turns a request and its outcome into the user's
 * message. Failures are forced with an insert trigger, and rows are read back per employee and day
 * in att_row order.
 */
#include "attendance/codes.h"
#include "attendance/fillinrun.h"
#include "leavetest.h"
#include "platform/format.h"
#include "support/wholemonths.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace lt = leavetest;
using attendancebuilders::addMark;

namespace {

void addMarker(const QString &unit, const QString &comp, const QDate &day)
{
    // Inserts a salary marker (entry type SAL) for a unit and company on a day. The default period
    // starts from the company's latest marker.
    platform::Db::shared().exec(
        QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                       "entry_date) values (?,?,'SAL',?)"),
        {unit, comp, day});
}

// The types of an employee's rows of a day, in the order they were written, cancelled
// rows as "x" + type.
QStringList typesOf(const QString &serial, const QDate &day)
{
    QStringList types;
    // Ordering by att_row gives the rows in the order they were written.
    for (const auto &row : employeebuilders::rowsOf(
             QStringLiteral("select emp_att_type,emp_cancel_flag from hr_attendance where "
                            "emp_slno=? and emp_date=? order by att_row"),
             {serial, day})) {
        const QString type = QString::fromStdString(row.at("emp_att_type"));
        types << (row.at("emp_cancel_flag") == "1" ? QStringLiteral("x") + type : type);
    }
    return types;
}

// Counts every row of the employee on any day, cancelled rows included.
int rowsOf(const QString &serial)
{
    return testdb::count(QStringLiteral("hr0910.hr_attendance"), QStringLiteral("emp_slno=?"),
                         {serial});
}

// Every insert of one employee's rows fails, as a lost connection would.
class FailingFor
{
public:
    explicit FailingFor(const QString &serial)
    {
        // The trigger raises SQLSTATE 45000 only for this serial, so other employees' inserts
        // still succeed.
        platform::Db::shared().exec(QStringLiteral(
            "create trigger hr0910.test_failing_statements before insert on "
            "hr0910.hr_attendance for each row begin if new.emp_slno='%1' then signal sqlstate "
            "'45000' set message_text='forced failure'; end if; end")
                                        .arg(serial));
    }
    ~FailingFor()
    {
        // The trigger is dropped when the guard leaves scope, so later runs insert normally.
        platform::Db::shared().exec(
            QStringLiteral("drop trigger if exists hr0910.test_failing_statements"));
    }
};

class FillInRunTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        lt::addOrganisation();
    }

    // Runs for unit TVM and the given company. It records the total from started in m_total and
    // one "code done/total" line per finished employee in m_done.
    attendance::FillInOutcome run(const QDate &from, const QDate &to,
                                  const QString &serial = QString(),
                                  const QString &comp = QStringLiteral("QM"))
    {
        attendance::FillInRequest request{from, to, QStringLiteral("TVM"), comp, serial};
        attendance::FillInObserver observer;
        observer.started = [this](int total) { m_total = total; };
        observer.employeeDone = [this](const QString &code, int done, int total) {
            m_done << QStringLiteral("%1 %2/%3").arg(code).arg(done).arg(total);
        };
        return attendance::FillInRun(db()).run(request, observer);
    }

    // Stays -1 until started is called, which tells a run that never started apart from a total of
    // 0.
    int m_total = -1;
    QStringList m_done;
};

// With no marker the period starts on the server's today: the run fills no later day.
TEST_F(FillInRunTest, TheDefaultPeriodIsTheMonthAfterTheCompanysLatestSalaryRun)
{
    struct Case
    {
        std::string name;
        std::vector<std::pair<QString, QDate>> markers; // unit and day of QM's markers
        QDate from;
        QDate to;
    };
    const QDate today(2026, 1, 31);
    // The server's today is pinned so the no-marker case has fixed dates.
    const testdb::ServerToday serverToday(today);
    std::vector<Case> cases = {
        {"latest marker in another unit", {{"TVM", {2026, 9, 30}}, {"CRP", {2026, 10, 31}}},
         {2026, 11, 1}, {2026, 11, 30}},
        {"no marker", {}, today, {2026, 2, 28}},
    };
    // A whole month: 31 January to 28 or 29 February.
    for (const testsupport::WholeMonth &m : testsupport::kWholeMonths)
        cases.push_back({std::string("marker the day before, ") + m.name,
                         {{"TVM", m.from.addDays(-1)}}, m.from, m.end});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // hr_finalize is emptied for each case so markers do not pile up across cases.
        testdb::reset({QStringLiteral("hr0910.hr_finalize")});
        // Another company's later run does not count.
        addMarker(QStringLiteral("TVM"), QStringLiteral("QN"), {2027, 5, 31});
        for (const auto &[unit, day] : c.markers)
            addMarker(unit, QStringLiteral("QM"), day);
        const attendance::FillInPeriod p =
            attendance::defaultFillInPeriod(db(), QStringLiteral("QM"));
        EXPECT_EQ(p.from, c.from);
        EXPECT_EQ(p.to, c.to);
    }
}

TEST_F(FillInRunTest, EveryDayWithoutALiveRowIsFilledAndAHalfDayGetsItsOtherHalf)
{
    // 1 March 2026 is a Sunday, Anil's weekly off.
    addMark({lt::kAnil, lt::day(3)});
    addMark({lt::kAnil, lt::day(4), attendance::kCasualLeave, QStringLiteral("LV1")});
    addMark({lt::kAnil, lt::day(5), attendance::kHalfDayCasualLeave, QStringLiteral("LV2")});
    addMark({lt::kAnil, lt::day(6), attendance::kCasualLeave, QStringLiteral("LV3"),
             QStringLiteral("QM"), 1});
    // The day's first live row is its other half: nothing more.
    addMark({lt::kAnil, lt::day(7), attendance::kOtherHalfDay});
    addMark({lt::kAnil, lt::day(7), attendance::kHalfDayWithoutPay});
    addMark({lt::kAnil, lt::day(8), attendance::kHalfDayWithoutPay});
    addMark({lt::kAnil, lt::day(8), attendance::kCasualLeave});

    struct Case
    {
        int day;
        QStringList first;  // after one run
        QStringList second; // after a second run over the same period
    };
    // Day 1 gets a weekly-off row and day 2 a present row, and days 3 and 4 keep their rows. Day
    // 5's half-day leave gets an L0008 other half. Day 6's only row is cancelled, so a present row
    // is added. Day 7's first live row is an other half, so it gets nothing. Day 8's first live
    // row is a half day without pay, so an other half follows its two rows. A second run adds
    // another other half on days 5 and 8.
    const Case cases[] = {
        {1, {"L0007"}, {"L0007"}},
        {2, {""}, {""}},
        {3, {""}, {""}},
        {4, {"L0003"}, {"L0003"}},
        {5, {"L0004", "L0008"}, {"L0004", "L0008", "L0008"}},
        {6, {"xL0003", ""}, {"xL0003", ""}},
        {7, {"L0008", "L0005"}, {"L0008", "L0005"}},
        {8, {"L0005", "L0003", "L0008"}, {"L0005", "L0003", "L0008", "L0008"}},
    };
    ASSERT_TRUE(run(lt::day(1), lt::day(8)).completed);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(typesOf(lt::kAnil, lt::day(c.day)), c.first);
    }
    const attendance::FillInOutcome again = run(lt::day(1), lt::day(8));
    ASSERT_TRUE(again.completed);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(typesOf(lt::kAnil, lt::day(c.day)), c.second);
    }
    // Bindu, posted in CRP with no weekly off, is present on the Sunday too.
    EXPECT_EQ(typesOf(lt::kBindu, lt::day(1)), QStringList{""});
    EXPECT_EQ(rowsOf(lt::kBindu), 8);
    EXPECT_EQ(rowsOf(lt::kNeena), 0); // another company
    EXPECT_EQ(rowsOf(lt::kGone), 0);  // disabled
}

TEST_F(FillInRunTest, ARowCarriesTheCurrentUnitAndCompanyAndTheSystemFlag)
{
    const attendance::FillInOutcome outcome = run(lt::day(2), lt::day(2));
    ASSERT_TRUE(outcome.completed) << outcome.error.toStdString();
    const auto rows = employeebuilders::rowsOf(
        QStringLiteral("select unit_code,comp_code,emp_slno,emp_code,emp_att_type,emp_date,"
                       "emp_sys_flag,emp_in_time,emp_leave_code,emp_cancel_flag from "
                       "hr_attendance order by emp_slno"),
        {});
    // Only day 2 is run, giving one row for each QM employee, ordered by serial.
    ASSERT_EQ(rows.size(), 2u);
    // Both rows take the run's unit TVM, even Bindu's, whose serial names CRP. Each row has an
    // empty type, in time and leave code, the system flag 1 and no cancel mark.
    const std::map<std::string, std::string> expected[] = {
        {{"unit_code", "TVM"}, {"comp_code", "QM"}, {"emp_slno", "EQMCRP0000001"},
         {"emp_code", "E0002"}, {"emp_att_type", ""}, {"emp_date", "2026-03-02"},
         {"emp_sys_flag", "1"}, {"emp_in_time", ""}, {"emp_leave_code", ""},
         {"emp_cancel_flag", "0"}},
        {{"unit_code", "TVM"}, {"comp_code", "QM"}, {"emp_slno", "EQMTVM0000001"},
         {"emp_code", "E0001"}, {"emp_att_type", ""}, {"emp_date", "2026-03-02"},
         {"emp_sys_flag", "1"}, {"emp_in_time", ""}, {"emp_leave_code", ""},
         {"emp_cancel_flag", "0"}},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        for (const auto &[column, value] : expected[i])
            EXPECT_EQ(rows[i].at(column), value) << column;
    }
}

TEST_F(FillInRunTest, AnOffDayOutsideOneToSevenIsNoWeeklyOff)
{
    // 0, 8 and 9 all lie outside 1 to 7, so 14 days give Anil 14 rows and none of them is a weekly
    // off.
    for (int off : {0, 8, 9}) {
        SCOPED_TRACE(off);
        testdb::reset({QStringLiteral("hr0910.hr_attendance")});
        employeebuilders::setEmployeeColumn(lt::kAnil, QStringLiteral("emp_off_day"), off);
        ASSERT_TRUE(run(lt::day(1), lt::day(14), lt::kAnil).completed);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance"),
                                QStringLiteral("emp_att_type='L0007'")),
                  0);
        EXPECT_EQ(rowsOf(lt::kAnil), 14);
    }
}

TEST_F(FillInRunTest, TheRunCoversTheEmployeesChosenAndReportsEachOne)
{
    struct Case
    {
        const char *name;
        QString serial;
        QString comp;
        QDate to;
        int total;
        QStringList done;
        int rows;
    };
    // Bindu is out of service (emp_flag 1) yet not disabled: the run covers him.
    employeebuilders::setEmployeeColumn(lt::kBindu, QStringLiteral("emp_flag"), 1);
    // The whole company gives 2 employees × 2 days = 4 rows, Bindu first. From after To still
    // reports both employees but writes no row. A company without employees calls started with 0
    // and reports no employee.
    const Case cases[] = {
        {"the whole company", QString(), QStringLiteral("QM"), lt::day(2), 2,
         {"E0002 1/2", "E0001 2/2"}, 4},
        {"one employee", lt::kAnil, QStringLiteral("QM"), lt::day(2), 1, {"E0001 1/1"}, 2},
        {"From after To", QString(), QStringLiteral("QM"), QDate(2026, 2, 28), 2,
         {"E0002 1/2", "E0001 2/2"}, 0},
        {"a company without employees", QString(), QStringLiteral("QVR"), lt::day(2), 0, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::reset({QStringLiteral("hr0910.hr_attendance")});
        // Resetting m_total shows whether started was called at all in this case.
        m_total = -1;
        m_done.clear();
        const attendance::FillInOutcome outcome = run(lt::day(1), c.to, c.serial, c.comp);
        EXPECT_TRUE(outcome.completed);
        EXPECT_TRUE(outcome.error.isEmpty());
        EXPECT_EQ(m_total, c.total);
        EXPECT_EQ(m_done, c.done);
        EXPECT_EQ(outcome.rowsWritten, c.rows);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance")), c.rows);
    }
}

TEST_F(FillInRunTest, AFailingInsertStopsTheRunAndKeepsTheEarlierEmployeesRows)
{
    attendance::FillInOutcome outcome;
    {
        FailingFor failing(lt::kAnil); // after Bindu in serial order
        outcome = run(lt::day(1), lt::day(5));
    }
    EXPECT_FALSE(outcome.completed);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("forced failure")));
    // Only Bindu was reported done, and his five rows stay written while Anil has none.
    EXPECT_EQ(m_done, QStringList{QStringLiteral("E0002 1/2")});
    EXPECT_EQ(rowsOf(lt::kBindu), 5);
    EXPECT_EQ(rowsOf(lt::kAnil), 0);
    // Running the period again completes it.
    EXPECT_TRUE(run(lt::day(1), lt::day(5)).completed);
    EXPECT_EQ(rowsOf(lt::kBindu), 5);
    EXPECT_EQ(rowsOf(lt::kAnil), 5);
}

TEST_F(FillInRunTest, NoDayAfterTheServersTodayIsFilled)
{
    // Today is read from the server, because the run stops at the server's today and not the
    // workstation's.
    const QDate today = db().query(QStringLiteral("select curdate()")).value(0).toDate();
    const QString filledTo = QStringLiteral("Attendance Updated!   \nFilled up to %1.");
    struct Case
    {
        const char *name;
        QDate from;
        QDate to;
        QDate lastRow; // invalid: none
        QString message;
    };
    // The last row written is today at most, and when anything is written the first row falls on
    // From. A period starting after today writes nothing, and the message says why.
    const Case cases[] = {
        {"a period that ends after today", today.addDays(-2), today.addDays(17), today,
         filledTo.arg(platform::longDate(today))},
        {"a period that ends today", today.addDays(-1), today, today,
         filledTo.arg(platform::longDate(today))},
        {"a period that ends before today", today.addDays(-9), today.addDays(-3),
         today.addDays(-3), filledTo.arg(platform::longDate(today.addDays(-3)))},
        {"a period that starts after today", today.addDays(1), today.addDays(30), QDate(),
         QStringLiteral("Nothing was filled: the period starts after today, %1. Attendance "
                        "is filled up to today only.")
             .arg(platform::longDate(today))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::reset({QStringLiteral("hr0910.hr_attendance")});
        const attendance::FillInRequest request{c.from, c.to, QStringLiteral("TVM"),
                                                QStringLiteral("QM"), QString()};
        // Runs without an observer.
        const attendance::FillInOutcome outcome = attendance::FillInRun(db()).run(request);
        EXPECT_TRUE(outcome.completed);
        const platform::Reader last = db().query(
            QStringLiteral("select max(emp_date), min(emp_date) from hr0910.hr_attendance"));
        EXPECT_EQ(last.value(0).toDate(), c.lastRow);
        if (c.lastRow.isValid()) {
            EXPECT_EQ(last.value(1).toDate(), c.from);
        }
        EXPECT_EQ(attendance::fillInMessage(request, outcome), c.message);
    }
}

TEST_F(FillInRunTest, AStoppedRunSaysHowFarItCameAndHowToComplete)
{
    struct Case
    {
        const char *name;
        QString failing;
        QString said;
    };
    // Bindu comes before Anil in serial order.
    const Case cases[] = {
        {"at the second employee", lt::kAnil,
         QStringLiteral("The fill-in run stopped after 1 of 2 employees (last done E0002); "
                        "run the period again to complete it.\n")},
        {"at the first employee", lt::kBindu,
         QStringLiteral("The fill-in run stopped after 0 of 2 employees; run the period again "
                        "to complete it.\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::reset({QStringLiteral("hr0910.hr_attendance")});
        const attendance::FillInRequest request{lt::day(1), lt::day(5), QStringLiteral("TVM"),
                                                QStringLiteral("QM"), QString()};
        attendance::FillInOutcome outcome;
        {
            FailingFor failing(c.failing);
            outcome = attendance::FillInRun(db()).run(request);
        }
        ASSERT_FALSE(outcome.completed);
        // The message is the progress text followed by the raw error. It gives the count done, the
        // last code done when there is one, and the hint to run the period again.
        EXPECT_EQ(attendance::fillInMessage(request, outcome), c.said + outcome.error);
        EXPECT_TRUE(outcome.error.contains(QStringLiteral("forced failure")));
    }
}

} // namespace
