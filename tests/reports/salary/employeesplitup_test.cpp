/*
 * Tests the employee pay-slip split-up. employeeSplitupHeads reads the pay heads,
 * setUpEmployeeSplitupSheet lays out the heading, loadEmployeeSplitup gathers one EmployeePeriod
 * per marker of request.compCode in the range, and writeEmployeeSplitup writes the rows and
 * returns the total row's number. build() runs these in that order on the fixture's workbook.
 * SetUp seeds one employee with three QM markers written out of date order, an overlapping QN
 * marker, salary lines per period and attendance rows that feed the LOP column. row() reads the
 * first three columns plus those found by heading text.
 */
#include "reports/salary/employeesplitup.h"

#include "splitupbuilders.h"
#include "support/headedcolumn.h"
#include "support/salary_builders.h"
#include "support/testdb.h"
#include "../sheetrows.h"

#include <gtest/gtest.h>

using namespace splituptest;
using reports::salary::EmployeePeriod;
using reports::salary::EmployeeSplitupRequest;

namespace {

const QString kBasic = QStringLiteral("OTH0000000001");
const QString kPf = QStringLiteral("OTH0000000014");
const QString kBonus = QStringLiteral("OTH0000000041");

const Staff kAnil{QStringLiteral("S0001"), QStringLiteral("ANIL")};

struct Period
{
    QDate from;
    QDate to;
};
const Period kJanuary{QDate(2026, 1, 1), QDate(2026, 1, 31)};
const Period kFebruary{QDate(2026, 2, 1), QDate(2026, 2, 27)}; // run to the 27th
const Period kMarch{QDate(2026, 3, 1), QDate(2026, 3, 31)};

} // namespace

class EmployeeSplitupTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertOrganisation();
        insertStaff(kAnil);
        // Markers written out of date order; another company's marker in the range.
        for (const Period &p : {kMarch, kJanuary, kFebruary}) {
            insertSalMarker(QStringLiteral("QM"), p.from, p.to);
            insertSnapshot(kAnil, p.from, p.to);
        }
        // A QN marker overlapping February means loading has to filter on compCode; otherwise a
        // fourth period row would appear.
        insertSalMarker(QStringLiteral("QN"), QDate(2026, 2, 1), QDate(2026, 2, 28));
        insertLine(kAnil, kBasic, 1234.50, 0, kJanuary.from, kJanuary.to);
        insertLine(kAnil, kBasic, 1235.50, 0, kFebruary.from, kFebruary.to);
        insertLine(kAnil, kBonus, 500, 0, kFebruary.from, kFebruary.to); // no column
        insertLine(kAnil, kBasic, 1000, 0, kMarch.from, kMarch.to);
        insertLine(kAnil, kPf, 0, 120.25, kMarch.from, kMarch.to);
        for (int day : {5, 6})
            salarytest::insertAttendance(kAnil.serial, QDate(2026, 1, day),
                                         QStringLiteral("L0005"));
        salarytest::insertAttendance(kAnil.serial, QDate(2026, 1, 7), QStringLiteral("L0006"));
        salarytest::insertAttendance(kAnil.serial, QDate(2026, 2, 9), QStringLiteral("L0005"));
        salarytest::insertAttendance(kAnil.serial, QDate(2026, 3, 9), QStringLiteral("L0006"), 1);
        request.serial = kAnil.serial;
        request.compCode = QStringLiteral("QM");
        request.from = kJanuary.from;
        request.to = kMarch.to;
        // The request starts with all three months and both units; the cases test narrows these
        // one at a time.
        request.permittedUnits = {QStringLiteral("TVM"), QStringLiteral("CRP")};
    }

    int build()
    {
        // The same heads feed both the sheet setup and the write, so the columns laid out match
        // those the amounts go into.
        const auto heads = reports::salary::employeeSplitupHeads(db());
        reports::salary::setUpEmployeeSplitupSheet(book.active(), heads, QString(), QString());
        const std::vector<EmployeePeriod> periods =
            reports::salary::loadEmployeeSplitup(db(), request);
        return reports::salary::writeEmployeeSplitup(book.active(), heads, periods);
    }

    // headedColumn finds the column by its heading text, so row() does not depend on how many pay
    // heads precede BASIC, PF EMP or NET SAL.
    int column(const QString &head) const { return headedColumn(book.active(), head); }

    QStringList row(int r) const
    {
        const platform::Worksheet &sheet = book.active();
        return {sheet.text(r, 1), sheet.text(r, 2), sheet.text(r, 3),
                sheet.text(r, column(QStringLiteral("BASIC"))),
                sheet.text(r, column(QStringLiteral("PF EMP"))),
                sheet.text(r, column(QStringLiteral("NET SAL")))};
    }

    EmployeeSplitupRequest request;
    platform::Workbook book;
};

TEST_F(EmployeeSplitupTest, OneRowPerMarkerOfTheCompanyInDateOrderWithTheRoundedTotals)
{
    const int total = build();
    // Rows 4 to 6 hold the three periods, row 7 is left blank and the total lands on row 8.
    ASSERT_EQ(total, 8);
    const platform::Worksheet &sheet = book.active();
    EXPECT_EQ(sheet.text(3, 1), QStringLiteral("Sl No"));
    EXPECT_EQ(sheet.text(3, 2), QStringLiteral("Salary Period"));
    EXPECT_EQ(sheet.text(3, 3), QStringLiteral("LOP"));
    EXPECT_EQ(sheet.text(3, 4), QStringLiteral("BASIC"));
    // Earnings before deductions.
    EXPECT_LT(column(QStringLiteral("TPT ALW")), column(QStringLiteral("WF")));
    EXPECT_EQ(sheet.text(3, sheet.maxCols()), QStringLiteral("NET SAL"));
    // Halves round to the even whole number: 1234.50 nets to 1234.00, 1235.50 to 1236.00, and the
    // LOP total 2.50 reads 2.00.
    EXPECT_EQ(row(4), (QStringList{"1", "Jan-2026", "2.00", "1234.50", "", "1234.00"}));
    // The period run to the 27th keeps its amounts; its bonus has no column and no part in
    // the net.
    EXPECT_EQ(row(5), (QStringList{"2", "Feb-2026", "0.50", "1235.50", "", "1236.00"}));
    EXPECT_EQ(row(6), (QStringList{"3", "Mar-2026", "0.00", "1000.00", "120.25", "880.00"}));
    EXPECT_TRUE(sheet.text(7, 2).isEmpty());
    // Totals add the rounded nets, 1234 + 1236 + 880 = 3350, and PF's 120.25 totals as 120.00.
    EXPECT_EQ(row(8), (QStringList{"", "Total", "2.00", "3470.00", "120.00", "3350.00"}));
    EXPECT_EQ(sheet.format(8, 2).fill, (platform::Rgb{0, 64, 64}));
    EXPECT_EQ(sheet.format(8, 2).hAlign, platform::HAlign::Left);
    EXPECT_EQ(sheet.format(8, 5).hAlign, platform::HAlign::Right);
}

TEST_F(EmployeeSplitupTest, APeriodWithoutLinesKeepsOnlyItsLossOfPay)
{
    struct Case
    {
        const char *name;
        QDate from;
        QDate to;
        QStringList units;
        QStringList first; // row 4
        int total;
        QString lossOfPay; // its total, rounded
    };
    // With one period the total sits on row 6; with no marker in the range, row 4 stays empty and
    // the total moves up to row 5. Periods whose lines are filtered out by unit still show their
    // LOP.
    const Case cases[] = {
        {"one period", kFebruary.from, kFebruary.to, {QStringLiteral("TVM")},
         {"1", "Feb-2026", "0.50", "1235.50", "", "1236.00"}, 6, QStringLiteral("0.00")},
        {"an employee outside the user's units", kJanuary.from, kJanuary.to,
         {QStringLiteral("CRP")}, {"", "", "2.00", "", "", ""}, 6, QStringLiteral("2.00")},
        {"a user with no unit", kJanuary.from, kJanuary.to, {}, {"", "", "2.00", "", "", ""}, 6,
         QStringLiteral("2.00")},
        {"no marker in the range", QDate(2025, 1, 1), QDate(2025, 3, 31), {QStringLiteral("TVM")},
         {"", "", "", "", "", ""}, 5, QStringLiteral("0.00")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        request.from = c.from;
        request.to = c.to;
        request.permittedUnits = c.units;
        // A fresh workbook per case keeps rows from an earlier case from being read as this one's.
        book = platform::Workbook();
        EXPECT_EQ(build(), c.total);
        EXPECT_EQ(row(4), c.first);
        EXPECT_EQ(book.active().text(c.total, 2), QStringLiteral("Total"));
        EXPECT_EQ(book.active().text(c.total, 3), c.lossOfPay);
    }
}

TEST_F(EmployeeSplitupTest, TheHeadingNamesTheEmployeeAndTheRange)
{
    // Codes go in brackets with a space before the dash, and dates are written day-month-year with
    // To between them.
    EXPECT_EQ(reports::salary::employeeSplitupLine(QStringLiteral("E0001"), QStringLiteral("ANIL"),
                                                   kJanuary.from, kMarch.to),
              QStringLiteral("Pay Slip Split Up [E0001 -ANIL]01-01-2026 To 31-03-2026"));
}
