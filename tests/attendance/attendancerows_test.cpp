/*
 * Tests the attendance row queries countUnpaidMarks, countDaysWorked, liveDays and serialKey
 * against a test database with three leave holders, two in company QM and one in QN. An
 * EmployeeSet is either one serial or an SQL condition with bind values; companyQm is the
 * condition selecting the company's active employees. Results are keyed by serialKey, so lookups
 * go through it. Table-driven tests reset the attendance table for each case and add a mark for a
 * second employee to prove counts stay per employee.
 */
#include "attendance/attendancerows.h"
#include "support/attendance_builders.h"
#include "support/testdb.h"

using namespace attendance;
using namespace attendancebuilders;

namespace {

const QDate kFrom(2026, 4, 1);
const QDate kTo(2026, 4, 30);
const QString kFirst = QStringLiteral("EQMTVM0000001");
const QString kSecond = QStringLiteral("EQMTVM0000002");
const QString kOther = QStringLiteral("EQNTVM0000001"); // of company QN

class AttendanceRowsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addLeaveHolder({.serial = kFirst});
        addLeaveHolder({.serial = kSecond});
        addLeaveHolder({.serial = kOther, .company = QStringLiteral("QN")});
    }

    // The company's active employees, as the salary run selects them.
    static EmployeeSet companyQm()
    {
        // An emp_slno condition with its bind value, which keeps kOther of company QN out of the
        // set.
        return {QStringLiteral("emp_slno in (select emp_slno from hr0910.hr_employee where "
                               "comp_code=? and emp_disable=0 and emp_flag=0)"),
                {QStringLiteral("QM")}};
    }
};

// A day inside the kFrom to kTo month.
QDate day(int d)
{
    return QDate(2026, 4, d);
}

TEST_F(AttendanceRowsTest, LossOfPayCountsLiveUnpaidRows)
{
    struct Case
    {
        const char *name;
        std::vector<Mark> marks;
        std::optional<QString> company;
        UnpaidMarks expected;
    };
    // These constants name L0006 loss of pay and L0005 a half day; every other code, an empty one
    // and lower-case l0006 are paid.
    const QString lop = QStringLiteral("L0006");
    const QString half = QStringLiteral("L0005");
    const QString qm = QStringLiteral("QM");
    const QString qn = QStringLiteral("QN");
    const Case cases[] = {
        {"two half days and a day make two days",
         {{kFirst, day(6), half}, {kFirst, day(7), half}, {kFirst, day(8), lop}},
         std::nullopt,
         {1, 2}},
        {"rows are counted, not dates",
         {{kFirst, day(6), half}, {kFirst, day(6), half}, {kFirst, day(6), lop}},
         std::nullopt,
         {1, 2}},
        {"a cancelled row counts nothing",
         {{kFirst, day(6), lop, QString(), qm, 1}, {kFirst, day(7), half}},
         std::nullopt,
         {0, 1}},
        {"both ends of the period count, days outside do not",
         {{kFirst, kFrom, lop}, {kFirst, kTo, lop}, {kFirst, kFrom.addDays(-1), lop},
          {kFirst, kTo.addDays(1), half}},
         std::nullopt,
         {2, 0}},
        {"other codes are paid",
         {{kFirst, day(6), QStringLiteral("L0004")}, {kFirst, day(7), QStringLiteral("L0008")},
          {kFirst, day(8), QString()}, {kFirst, day(9), QStringLiteral("l0006")}},
         std::nullopt,
         {0, 0}},
        {"without the company option every company's rows count",
         {{kFirst, day(6), lop, QString(), qn}, {kFirst, day(7), lop, QString(), qm}},
         std::nullopt,
         {2, 0}},
        {"with the company option another company's rows count nothing",
         {{kFirst, day(6), lop, QString(), qn}, {kFirst, day(7), lop, QString(), qm},
          {kFirst, day(8), half, QString(), qn}},
         qm,
         {1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty attendance table.
        testdb::reset({QStringLiteral("hr0910.hr_attendance")});
        for (const Mark &m : c.marks)
            addMark(m);
        // A mark of the second employee stays apart.
        addMark({kSecond, day(10), lop});
        // A set c.company counts only rows marked with that company; unset, rows of every company
        // count for the employees in the set.
        const auto counted = countUnpaidMarks(db(), kFrom, kTo, companyQm(), c.company);
        const UnpaidMarks got = counted.value(serialKey(kFirst));
        EXPECT_EQ(got.days, c.expected.days);
        EXPECT_EQ(got.halfDays, c.expected.halfDays);
        EXPECT_EQ(counted.value(serialKey(kSecond)).days, 1);
        // lossOfPay counts a half day as half, so {1, 2} gives 1 + 2 × 0.5 = 2. An employee with
        // nothing unpaid is left out of the map.
        EXPECT_EQ(counted.contains(serialKey(kFirst)), c.expected.lossOfPay() > 0);
    }
}

TEST_F(AttendanceRowsTest, LossOfPayIsOneQueryForASetOrForOneSerial)
{
    addMark({kFirst, day(6), QStringLiteral("L0005")});
    addMark({kFirst, day(7), QStringLiteral("L0005")});
    addMark({kFirst, day(8), QStringLiteral("L0006")});
    addMark({kSecond, day(8), QStringLiteral("L0006")});
    addMark({kOther, day(8), QStringLiteral("L0006"), QString(), QStringLiteral("QN")});

    // Trailing blanks on the serial still match, and the result is keyed by the trimmed serial.
    const auto one = countUnpaidMarks(db(), kFrom, kTo, EmployeeSet::one(kFirst + "  "));
    ASSERT_EQ(one.size(), 1);
    // Two half days and one day: 1 + 2 × 0.5 = 2.0.
    EXPECT_EQ(one.value(kFirst).lossOfPay(), 2.0);

    // The company's employees only: the QN employee is not of the set.
    const auto company = countUnpaidMarks(db(), kFrom, kTo, companyQm());
    EXPECT_EQ(company.size(), 2);
    EXPECT_FALSE(company.contains(kOther));
    EXPECT_EQ(company.value(kSecond).lossOfPay(), 1.0);
}

TEST_F(AttendanceRowsTest, ASerialKeyIgnoresCaseAndTrailingBlanks)
{
    // serialKey upper-cases the serial and drops trailing blanks only; leading blanks stay.
    EXPECT_EQ(serialKey(QStringLiteral("eqmtvm0000001  ")), kFirst);
    EXPECT_EQ(serialKey(QStringLiteral(" E1")), QStringLiteral(" E1"));
    // A row under the lower-case serial counts together with kFirst's, giving 2 days.
    addMark({QStringLiteral("eqmtvm0000001"), day(6), QStringLiteral("L0006")});
    addMark({kFirst, day(7), QStringLiteral("L0006")});
    EXPECT_EQ(countUnpaidMarks(db(), kFrom, kTo, EmployeeSet::one(kFirst)).value(kFirst).days, 2);
}

TEST_F(AttendanceRowsTest, DaysWorkedAreDistinctDatesWithAPresentRow)
{
    struct Case
    {
        const char *name;
        std::vector<Mark> marks;
        int expected;
    };
    const QString qm = QStringLiteral("QM");
    // A present row is one with no code. Dates count once, cancelled present rows still count,
    // unlike cancelled unpaid rows, and the row's company does not matter.
    const Case cases[] = {
        {"two present rows on one date count 1",
         {{kFirst, day(6), QString()}, {kFirst, day(6), QString()}},
         1},
        {"a leave row counts 0",
         {{kFirst, day(6), QStringLiteral("L0003")}, {kFirst, day(7), QStringLiteral("L0007")}},
         0},
        {"a cancelled present row counts 1", {{kFirst, day(6), QString(), QString(), qm, 1}}, 1},
        {"a present row beside a leave row on one date counts 1",
         {{kFirst, day(6), QString()}, {kFirst, day(6), QStringLiteral("L0004")},
          {kFirst, day(7), QString()}},
         2},
        {"both ends count, days outside do not",
         {{kFirst, kFrom, QString()}, {kFirst, kTo, QString()},
          {kFirst, kFrom.addDays(-1), QString()}, {kFirst, kTo.addDays(1), QString()}},
         2},
        {"rows of any company count", {{kFirst, day(6), QString(), QString(), "QN"}}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::reset({QStringLiteral("hr0910.hr_attendance")});
        for (const Mark &m : c.marks)
            addMark(m);
        addMark({kSecond, day(6), QString()});
        const auto set = countDaysWorked(db(), kFrom, kTo, companyQm());
        EXPECT_EQ(set.value(serialKey(kFirst)), c.expected);
        EXPECT_EQ(set.value(serialKey(kSecond)), 1);
        // The single-serial set gives the same count and no entry for other employees.
        const auto one = countDaysWorked(db(), kFrom, kTo, EmployeeSet::one(kFirst));
        EXPECT_EQ(one.value(kFirst), c.expected);
        EXPECT_FALSE(one.contains(kSecond));
    }
}

TEST_F(AttendanceRowsTest, LiveDaysAreTheDaysHoldingAnUncancelledRow)
{
    addMark({kFirst, day(6), QString()});
    addMark({kFirst, day(6), QStringLiteral("L0008")});
    addMark({kFirst, day(7), QStringLiteral("L0007")});
    addMark({kFirst, day(8), QStringLiteral("L0003"), QStringLiteral("LV1"), "QM", 1});
    addMark({kFirst, day(20), QString()});
    addMark({kSecond, day(9), QString()});
    // Day 6 has two rows but appears once, day 8's only row is cancelled, day 20 lies outside the
    // range, and day 9 belongs to kSecond; the whole month gives days 6, 7 and 20.
    EXPECT_EQ(liveDays(db(), kFirst, day(6), day(19)), (QSet<QDate>{day(6), day(7)}));
    EXPECT_TRUE(liveDays(db(), kFirst, day(8), day(8)).isEmpty());
    EXPECT_EQ(liveDays(db(), kFirst, day(1), day(30)).size(), 3);
}

} // namespace
