/*
 * Tests ComputeSalaryGeneral, which turns a GeneralInput into salary lines, by reading back the
 * lines of one pay head at a time with linesOf or amountsOf. Most tests are tables of cases.
 * runCases starts each case from plain(), lets the case's setUp change only the fields it tests,
 * and compares every line of one head in order. The increment helpers incrementDue,
 * takeBackIncrement and stageIncrement are also called directly. The last test fixes the order in
 * which all heads appear when every rule applies at once.
 */
#include "salary/generalrules.h"

#include "payheads.h"

#include <gtest/gtest.h>

#include <functional>

using namespace salary;
using namespace salarytest;

namespace {

// Employee type the tests treat as scale-paid: with it the basic goes under kBasicHead, and slab
// DA and medical allowance can apply; plain() uses kContract instead.
const QString kScalePaid = QStringLiteral("EMPT000000001");

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// A contract employee in May 2026 with no DA, scale, PF or ESI: each case adds what it tests.
GeneralInput plain(double basic = 10000)
{
    GeneralInput in;
    in.compCode = QStringLiteral("QX");
    in.empType = kContract;
    in.periodFrom = d(2026, 5, 1);
    in.periodTo = d(2026, 5, 31);
    in.basic = basic;
    // The scale date falls after the May period, so no increment can be due unless a case moves
    // it.
    in.scaleDate = d(2026, 6, 1);
    return in;
}

// Sets both ends of the pay period; the number of days in it decides when the whole period counts
// as unpaid.
void period(GeneralInput &in, QDate from, QDate to)
{
    in.periodFrom = from;
    in.periodTo = to;
}

// One table row: setUp edits a fresh plain() input, head names the pay head read back, and
// expected lists its amounts in line order, empty when no line of that head may appear.
struct Case
{
    const char *name;
    std::function<void(GeneralInput &)> setUp;
    QString head;
    Amounts expected;
};

// Each case gets a new plain() input, so no case sees another's changes, and SCOPED_TRACE tags
// failures with the case name. ASSERT_EQ on the count returns from runCases on a mismatch, so
// later cases in the list are then not run; EXPECT_DOUBLE_EQ compares each amount within a few
// ulps.
void runCases(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GeneralInput in = plain();
        c.setUp(in);
        const Amounts got = amountsOf(ComputeSalaryGeneral(in), c.head);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_DOUBLE_EQ(got[i], c.expected[i]) << "line " << i;
    }
}

} // namespace

// Worked: 900 in a 30-day June with 3 days and 3 half days loses 4.5/30, so 900 - 135 = 765. The
// divisor stays 30 in May and February, so 29 unpaid days in May leave 9000/30 = 300. An unpaid
// count equal to the period's length, or 30 in a 31-day month, gives 0, and 31 days cannot go
// below 0.
TEST(LossOfPay, TakesAThirtiethPerDayExceptAWholePeriodWithoutPay)
{
    struct LopCase
    {
        const char *name;
        QDate from, to;
        double basic;
        int days, halfDays;
        double expected;
    };
    // 27 days plus 2 half days make 28, all of February, so even 999.99 drops to 0 rather than
    // keeping 2/30 of itself.
    const LopCase cases[] = {
        {"30-day month, 3 days and 3 half days", d(2026, 6, 1), d(2026, 6, 30), 900, 3, 3, 765},
        {"one day of 100 stays unrounded", d(2026, 5, 1), d(2026, 5, 31), 100, 1, 0,
         96.666666666666671},
        {"one half day", d(2026, 5, 1), d(2026, 5, 31), 10000, 0, 1, 9833.3333333333339},
        {"February, all 28 days", d(2026, 2, 1), d(2026, 2, 28), 9000, 28, 0, 0},
        {"February, 27 days and 2 half days make all 28", d(2026, 2, 1), d(2026, 2, 28), 999.99,
         27, 2, 0},
        {"February, 27 days leave a tenth", d(2026, 2, 1), d(2026, 2, 28), 9000, 27, 0, 900},
        {"31-day month, 30 days count as the whole period", d(2026, 5, 1), d(2026, 5, 31), 9000,
         30, 0, 0},
        {"31-day month, 29 days leave a thirtieth", d(2026, 5, 1), d(2026, 5, 31), 9000, 29, 0,
         300},
        {"31-day month, 31 days floor at 0", d(2026, 5, 1), d(2026, 5, 31), 9000, 31, 0, 0},
        {"no days without pay", d(2026, 5, 1), d(2026, 5, 31), 9000, 0, 0, 9000},
    };
    for (const LopCase &c : cases) {
        SCOPED_TRACE(c.name);
        GeneralInput in = plain(c.basic);
        period(in, c.from, c.to);
        in.unpaidDays = c.days;
        in.unpaidHalfDays = c.halfDays;
        const GeneralResult r = ComputeSalaryGeneral(in);
        // With the contract type the basic goes under kOtherBasicHead.
        const auto basic = linesOf(r, kOtherBasicHead);
        ASSERT_EQ(basic.size(), 1u);
        EXPECT_DOUBLE_EQ(basic[0].amount, c.expected);
        // The basic line carries a loss-of-pay record even when no day is unpaid.
        ASSERT_TRUE(basic[0].lossOfPay.has_value());
        EXPECT_EQ(basic[0].lossOfPay->full, c.days);
        // half is held in days: each half day counts 0.5, so 3 half days read as 1.5.
        EXPECT_EQ(basic[0].lossOfPay->half, 0.5 * c.halfDays);
    }
}

TEST(BasicLine, HeadFollowsTheEmployeeTypeAndNoBasicPayWritesNothingOfItsOwn)
{
    // A scale-paid type writes its basic under kBasicHead as the first line, print order 1, an
    // earning on the Dr side.
    GeneralInput scalePaid = plain(5000);
    scalePaid.empType = kScalePaid;
    const GeneralResult r = ComputeSalaryGeneral(scalePaid);
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines[0].payHead, kBasicHead);
    EXPECT_EQ(r.lines[0].printOrder, 1);
    EXPECT_EQ(r.lines[0].group, kEarning);
    EXPECT_EQ(r.lines[0].side, Side::Dr);

    // Basic pay 0: no basic or DA line and no stored increment, even in an increment
    // month; the performance allowance is still paid.
    GeneralInput none = plain(0);
    none.empType = kScalePaid;
    none.fixedDa = 1000;
    none.performanceAllowance = 600;
    // April is an increment month and the scale date is a year earlier, so an increment would be
    // due if there were basic pay.
    period(none, d(2026, 4, 1), d(2026, 4, 30));
    none.scaleDate = d(2025, 4, 1);
    none.scale = PayScale{1000, 100, 2000, 100, 3000, 100, 4000, 100, 5000};
    const GeneralResult n = ComputeSalaryGeneral(none);
    EXPECT_FALSE(n.storedBasic.has_value());
    EXPECT_TRUE(linesOf(n, kBasicHead).empty());
    EXPECT_TRUE(linesOf(n, kDaHead).empty());
    EXPECT_EQ(amountsOf(n, kPaHead), Amounts{600});
}

TEST(Increment, IsGivenInTheQuarterOfTheScaleDateFromTheSecondYear)
{
    // The case names call 5000, 6000, 11000 bp1, bp2 and bp5; each value between two pay points is
    // the increment of that stage, so 10999 lies in stage 4 and gains 250.
    const PayScale scale{5000, 100, 6000, 150, 7500, 200, 9000, 250, 11000};
    struct IncCase
    {
        const char *name;
        QDate periodTo;
        QDate scaleDate;
        double basic;
        bool hasScale;
        std::optional<double> stored;
        double basicLine;
    };
    // A quarterly month covers itself and the two months before it in the same year: April takes
    // February to April scale dates but not May, and January takes January but not December. The
    // scale date must be in an earlier year. Worked: 6000 at bp2 gains stage 2's 150 and 5950
    // gains 100. When due, storedBasic holds the new basic, or the old one at bp5, below bp1 or
    // without a scale; otherwise it is empty.
    const IncCase cases[] = {
        {"April, February scale date, at bp2", d(2026, 4, 30), d(2025, 2, 10), 6000, true, 6150,
         6150},
        {"April, April scale date, stage 1", d(2026, 4, 30), d(2024, 4, 1), 5950, true, 6050, 6050},
        {"same year: none", d(2026, 4, 30), d(2026, 2, 10), 6000, true, std::nullopt, 6000},
        {"May scale date: none", d(2026, 4, 30), d(2025, 5, 10), 6000, true, std::nullopt, 6000},
        {"January, December scale date: none", d(2026, 1, 31), d(2024, 12, 15), 6000, true,
         std::nullopt, 6000},
        {"January, January scale date", d(2026, 1, 31), d(2024, 1, 20), 5950, true, 6050, 6050},
        {"October, August scale date, stage 4", d(2026, 10, 31), d(2020, 8, 1), 10999, true, 11249,
         11249},
        {"May never", d(2026, 5, 31), d(2025, 5, 1), 6000, true, std::nullopt, 6000},
        {"at bp5: stored unchanged", d(2026, 7, 31), d(2025, 7, 1), 11000, true, 11000, 11000},
        {"below bp1: stored unchanged", d(2026, 7, 31), d(2025, 7, 1), 4000, true, 4000, 4000},
        {"no scale row: stored unchanged", d(2026, 7, 31), d(2025, 7, 1), 6000, false, 6000, 6000},
    };
    for (const IncCase &c : cases) {
        SCOPED_TRACE(c.name);
        GeneralInput in = plain(c.basic);
        // Each case's period is the whole calendar month that ends on periodTo.
        period(in, QDate(c.periodTo.year(), c.periodTo.month(), 1), c.periodTo);
        in.scaleDate = c.scaleDate;
        if (c.hasScale)
            in.scale = scale;
        const GeneralResult r = ComputeSalaryGeneral(in);
        EXPECT_EQ(r.storedBasic, c.stored);
        EXPECT_EQ(amountsOf(r, kOtherBasicHead), Amounts{c.basicLine});
    }
}

TEST(Increment, DueOnlyInTheQuarterlyMonths)
{
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        // Last day of the month, used as the period end.
        const QDate end = QDate(2026, month, 1).addMonths(1).addDays(-1);
        const bool quarterly = month == 1 || month == 4 || month == 7 || month == 10;
        // The scale date is in the same month six years earlier, so only the month decides.
        EXPECT_EQ(incrementDue(end, QDate(2020, month, 5)), quarterly);
    }
}

TEST(Increment, TakeBackCountsBothBoundsOfAStage)
{
    const PayScale scale{5000, 100, 6000, 150, 7500, 200, 9000, 250, 11000};
    // Take-back finds the stage whose range includes both bounds, so 6000 takes back stage 1's 100
    // and 7500 takes back 150; above bp5 or below bp1 gives 0.
    const std::pair<double, double> cases[] = {
        {5000, 100}, {6000, 100}, {6001, 150}, {7500, 150}, {11000, 250}, {11001, 0}, {4999, 0}};
    for (const auto &[basic, taken] : cases) {
        SCOPED_TRACE(basic);
        EXPECT_EQ(takeBackIncrement(scale, basic), taken);
    }
    // stageIncrement picks the stage a basic rises from, so a pay point belongs to the stage above
    // it and bp5 has none.
    EXPECT_EQ(stageIncrement(scale, 6000), 150);
    EXPECT_EQ(stageIncrement(scale, 11000), 0);
}

TEST(DearnessAllowance, FromTheSlabsOrFixed)
{
    // Builds a setUp for a scale-paid employee whose price index rose from 200 to 250, a quarter,
    // with slabs from 0 and from 8000. Cases that change one field call it first and override
    // afterwards, so that order matters.
    auto slabPaid = [](double basic) {
        return [basic](GeneralInput &in) {
            in.empType = kScalePaid;
            in.basic = basic;
            in.rates.cpiLast = 200;
            in.rates.cpiCurrent = 250;
            in.slabs = {{0, 10, 0, 0}, {8000, 8, 10, 9000}};
        };
    };
    // Worked: 5000 is in the first slab, 10 % gives 500, times (250 - 200)/200 gives 125. At 8000
    // the second slab gives the larger of 8 % of the basic, 640, and 10 % of 9000, 900, so 900 ×
    // 0.25 = 225; at 11250 both are 900.
    runCases({
        {"first slab: 10 % of 5000, raised by a quarter", slabPaid(5000), kDaHead, {125}},
        {"at a slab's lower bound the slab applies, the larger base counts", slabPaid(8000),
         kDaHead, {225}},
        {"A equal to B", slabPaid(11250), kDaHead, {225}},
        {"unchanged price index: no DA",
         [&](GeneralInput &in) {
             slabPaid(5000)(in);
             in.rates.cpiCurrent = 200;
         },
         kDaHead, {}},
        {"no previous index: no DA",
         [&](GeneralInput &in) {
             slabPaid(5000)(in);
             in.rates.cpiLast = 0;
         },
         kDaHead, {}},
        {"no slab at or below the basic: no DA",
         [&](GeneralInput &in) {
             slabPaid(5000)(in);
             in.slabs = {{6000, 10, 0, 0}};
         },
         kDaHead, {}},
        {"a half paisa of DA rounds up (judged on 15 digits)",
         [](GeneralInput &in) {
             // 10 % of 12345 is 1234.5 and a 1 % index rise gives 12.345, a half paisa, which must
             // come out as 12.35.
             in.empType = kScalePaid;
             in.basic = 12345;
             in.rates.cpiLast = 100;
             in.rates.cpiCurrent = 101;
             in.slabs = {{0, 10, 0, 0}};
         },
         kDaHead, {12.35}},
        {"slab DA less 3 days of 30",
         [&](GeneralInput &in) {
             // Slab DA of 600 less 3/30 leaves 135: DA loses the same thirtieths as the basic.
             slabPaid(6000)(in);
             period(in, d(2026, 6, 1), d(2026, 6, 30));
             in.unpaidDays = 3;
         },
         kDaHead, {135}},
        {"fixed DA of any type",
         [](GeneralInput &in) { in.fixedDa = 1500; }, kDaHead, {1500}},
        {"fixed DA less 29 days of 30",
         [](GeneralInput &in) {
             // In the 31-day May, 3000 less 29/30 leaves 100.
             in.basic = 9000;
             in.fixedDa = 3000;
             in.unpaidDays = 29;
         },
         kDaHead, {100}},
        {"another type without fixed DA: none", [](GeneralInput &) {}, kDaHead, {}},
        {"negative fixed DA: none", [](GeneralInput &in) { in.fixedDa = -100; }, kDaHead, {}},
        {"no DA once the whole basic is lost",
         [](GeneralInput &in) {
             // A wholly unpaid February zeroes the basic, and the DA line is then left out
             // entirely, unlike the performance allowance below.
             in.fixedDa = 3000;
             period(in, d(2026, 2, 1), d(2026, 2, 28));
             in.unpaidDays = 28;
         },
         kDaHead, {}},
    });

    GeneralInput slab = plain();
    slabPaid(5000)(slab);
    const auto da = linesOf(ComputeSalaryGeneral(slab), kDaHead);
    ASSERT_EQ(da.size(), 1u);
    // Slab DA records the indices as current then last and prints second; fixed DA records none.
    EXPECT_EQ(da[0].priceIndices, (PriceIndices{250, 200}));
    EXPECT_EQ(da[0].printOrder, 2);
    GeneralInput fixed = plain();
    fixed.fixedDa = 1500;
    EXPECT_FALSE(linesOf(ComputeSalaryGeneral(fixed), kDaHead)[0].priceIndices.has_value());
}

TEST(Allowances, CcaHraAndTheAllowancesPaidApart)
{
    // CCA and HRA are paid only when a scale code is set and the basic is nonzero.
    auto scaled = [](GeneralInput &in) { in.scaleCode = QStringLiteral("SQXTVM0001"); };
    runCases({
        {"CCA less 3 days",
         [&](GeneralInput &in) {
             scaled(in);
             in.ccaAmounts = {900};
             period(in, d(2026, 6, 1), d(2026, 6, 30));
             in.unpaidDays = 3;
         },
         kCcaHead, {810}},
        {"CCA less 2 days and a half day",
         [&](GeneralInput &in) {
             scaled(in);
             in.ccaAmounts = {900};
             // 2.5 days in the 31-day May still lose 2.5/30 of 900, 75, leaving 825.
             in.unpaidDays = 2;
             in.unpaidHalfDays = 1;
         },
         kCcaHead, {825}},
        {"two CCA rows, a row of 0 left out",
         [&](GeneralInput &in) {
             scaled(in);
             // Each nonzero CCA row gives its own line, in row order.
             in.ccaAmounts = {300, 0, 200};
         },
         kCcaHead, {300, 200}},
        {"no scale: no CCA", [](GeneralInput &in) { in.ccaAmounts = {900}; }, kCcaHead, {}},
        {"no basic: no CCA",
         [&](GeneralInput &in) {
             scaled(in);
             in.basic = 0;
             in.ccaAmounts = {900};
         },
         kCcaHead, {}},
        {"HRA 10 % of basic and DA, unrounded",
         [&](GeneralInput &in) {
             scaled(in);
             in.basic = 8000;
             // HRA is a percent of basic plus DA: (8000 + 4450.5) × 10 % = 1245.05, kept
             // unrounded.
             in.fixedDa = 4450.5;
             in.hraPercents = {10.0};
         },
         kHraHead, {1245.05}},
        {"HRA of an empty percent: none",
         [&](GeneralInput &in) {
             scaled(in);
             in.hraPercents = {std::nullopt};
         },
         kHraHead, {}},
        {"performance allowance less 3 days",
         [](GeneralInput &in) {
             in.performanceAllowance = 1000;
             in.unpaidDays = 3;
         },
         kPaHead, {900}},
        {"performance allowance keeps 2/30 in a February without pay",
         [](GeneralInput &in) {
             // The performance allowance is not zeroed for a wholly unpaid February: 28/30 is
             // taken, leaving 3000 × 2/30 = 200.
             in.performanceAllowance = 3000;
             period(in, d(2026, 2, 1), d(2026, 2, 28));
             in.unpaidDays = 28;
         },
         kPaHead, {200}},
        {"performance allowance floors at 0 after 31 days",
         [](GeneralInput &in) {
             in.performanceAllowance = 3000;
             // 3000 less 31/30 would be negative; the line stays, at 0.
             in.unpaidDays = 31;
         },
         kPaHead, {0}},
        {"performance allowance rounded to the paisa",
         [](GeneralInput &in) {
             // 100 less 1/30 is 96.666..., rounded to 96.67, while the basic line keeps every
             // digit.
             in.performanceAllowance = 100;
             in.unpaidDays = 1;
         },
         kPaHead, {96.67}},
        {"interim relief", [](GeneralInput &in) { in.interimRelief = 500; }, kIrHead, {500}},
        {"interim relief needs basic pay",
         [](GeneralInput &in) {
             in.interimRelief = 500;
             in.basic = 0;
         },
         kIrHead, {}},
    });
}

TEST(StandingAdditions, PaidUntilTheirEndDateLessLossOfPay)
{
    const QString code = QStringLiteral("OTH0000000023");
    // An addition is paid in full when its end date is empty or on or after the period's first
    // day, 1 May here, and left out when it ends before that.
    runCases({
        {"no end date", [&](GeneralInput &in) { in.standingAdditions = {{code, 500, {}}}; },
         code, {500}},
        {"ended the day before the period",
         [&](GeneralInput &in) { in.standingAdditions = {{code, 500, d(2026, 4, 30)}}; }, code,
         {}},
        {"ends on the first day: paid in full",
         [&](GeneralInput &in) { in.standingAdditions = {{code, 500, d(2026, 5, 1)}}; }, code,
         {500}},
        {"ends inside the period: paid in full",
         [&](GeneralInput &in) { in.standingAdditions = {{code, 500, d(2026, 5, 15)}}; }, code,
         {500}},
        {"less one day, to the paisa",
         [&](GeneralInput &in) {
             // 100 less 1/30 rounds to 96.67, as for the performance allowance.
             in.standingAdditions = {{code, 100, {}}};
             in.unpaidDays = 1;
         },
         code, {96.67}},
        {"an amount of 0 still has its line",
         [&](GeneralInput &in) { in.standingAdditions = {{code, 0, {}}}; }, code, {0}},
        {"the night allowance head is left to its own step",
         [&](GeneralInput &in) {
             // Additions under this head get no line from the standing-additions step.
             in.standingAdditions = {{QStringLiteral("OTH0000000012"), 500, {}}};
         },
         QStringLiteral("OTH0000000012"), {}},
    });
    GeneralInput in = plain();
    in.standingAdditions = {{code, 500, {}}};
    const auto line = linesOf(ComputeSalaryGeneral(in), code);
    ASSERT_EQ(line.size(), 1u);
    // Standing additions print fifth, after the allowances, as earnings.
    EXPECT_EQ(line[0].printOrder, 5);
    EXPECT_EQ(line[0].group, kEarning);
}

TEST(Esi, EmployeeShareRaisedToTheNextRupeeOnTheWageWithoutConveyance)
{
    // Employee rate 1.75 % and employer rate 4.75 % with both flags set; 8600 gives 150.5 and
    // 408.5.
    auto esi = [](double basic) {
        return [basic](GeneralInput &in) {
            in.basic = basic;
            in.esiFlag = true;
            in.employerEsiFlag = true;
            in.rates.esiEmployeePercent = 1.75;
            in.rates.esiEmployerPercent = 4.75;
        };
    };
    const QString conveyance = QStringLiteral("OTH0000000006");
    // The employee share is raised to the next rupee: 8000.6 × 1.75 % is 140.01 and becomes 141,
    // and 25000 gives 437.5, raised to 438 with no ceiling on the wage. The employer share keeps
    // its fraction.
    runCases({
        {"150.5 gives 151", esi(8600), kEsiHead, {151}},
        {"exactly 140 stays", esi(8000), kEsiHead, {140}},
        {"any fraction raises", esi(8000.6), kEsiHead, {141}},
        {"no ceiling on the wage", esi(25000), kEsiHead, {438}},
        {"employer share unrounded", esi(8600), kEsiEmployerHead, {408.5}},
        {"conveyance additions leave the wage, in any order",
         [&](GeneralInput &in) {
             esi(8000)(in);
             // The wage is basic plus standing additions other than conveyance: 8000 + 100 = 8100,
             // 1.75 % is 141.75, raised to 142; counting the 500 of conveyance would give 151.
             in.standingAdditions = {{conveyance, 300, {}},
                                     {QStringLiteral("OTH0000000023"), 100, {}},
                                     {conveyance, 200, {}}};
         },
         kEsiHead, {142}},
        {"no employee percent: no line", [&](GeneralInput &in) {
             // With no employee percent the employer line is not written either.
             esi(8600)(in);
             in.rates.esiEmployeePercent = 0;
         },
         kEsiEmployerHead, {}},
        {"employee outside ESI: no employee line", [&](GeneralInput &in) {
             esi(8600)(in);
             in.esiFlag = false;
         },
         kEsiHead, {}},
        {"employer share also for an employee outside ESI", [&](GeneralInput &in) {
             // The employer share follows employerEsiFlag, so it stays when the employee is
             // outside ESI.
             esi(8600)(in);
             in.esiFlag = false;
         },
         kEsiEmployerHead, {408.5}},
        {"medical allowance for a scale-paid employee outside ESI, less 3 days",
         [&](GeneralInput &in) {
             esi(8600)(in);
             in.esiFlag = false;
             in.empType = kScalePaid;
             in.rates.medicalAllowance = 100;
             // Medical allowance needs a scale-paid type outside ESI: 100 less 3/30 leaves 90.
             in.unpaidDays = 3;
         },
         kMedicalHead, {90}},
        {"no medical allowance for another type",
         [&](GeneralInput &in) {
             esi(8600)(in);
             in.esiFlag = false;
             in.rates.medicalAllowance = 100;
         },
         kMedicalHead, {}},
        {"no medical allowance inside ESI",
         [&](GeneralInput &in) {
             esi(8600)(in);
             in.empType = kScalePaid;
             in.rates.medicalAllowance = 100;
         },
         kMedicalHead, {}},
    });
}

TEST(ProvidentFund, WageRulesCeilingsAndAdditionalPf)
{
    // pfFlag 1 marks membership; the wage is capped at the ceiling, so 9000 and 6500 both give 12
    // % of 6500, 780.
    auto pf = [](double basic, double ceiling) {
        return [basic, ceiling](GeneralInput &in) {
            in.basic = basic;
            in.pfFlag = 1;
            in.rates.pfPercent = 12;
            in.rates.pfCeiling = ceiling;
        };
    };
    runCases({
        {"wage above the ceiling", pf(9000, 6500), kPfHead, {780}},
        {"wage at the ceiling", pf(6500, 6500), kPfHead, {780}},
        {"wage below the ceiling", pf(6000, 6500), kPfHead, {720}},
        {"employer share equals the employee share", pf(6000, 6500), kPfEmployerHead, {720}},
        {"own limit as the wage without a ceiling: 748.5 gives 748",
         [&](GeneralInput &in) {
             pf(9000, 0)(in);
             // With no ceiling the own limit caps the wage: 6237.5 × 12 % = 748.5, expected as
             // 748, while 751.5 in the next case is expected as 752.
             in.pfLimit = 6237.5;
         },
         kPfHead, {748}},
        {"own limit: 751.5 gives 752",
         [&](GeneralInput &in) {
             pf(9000, 0)(in);
             in.pfLimit = 6262.5;
         },
         kPfHead, {752}},
        {"no ceiling and no own limit: the whole wage", pf(9000, 0), kPfHead, {1080}},
        {"PF on the whole basic: employee share", [&](GeneralInput &in) {
             pf(9000, 6500)(in);
             // pfBasic moves only the employee share onto the whole basic, 1080; the employer
             // share stays on the ceiling, 780.
             in.pfBasic = 1;
         },
         kPfHead, {1080}},
        {"PF on the whole basic: employer share on the ceiling", [&](GeneralInput &in) {
             pf(9000, 6500)(in);
             in.pfBasic = 1;
         },
         kPfEmployerHead, {780}},
        {"QVR above the ceiling",
         [&](GeneralInput &in) {
             pf(10000, 6500)(in);
             // For company code QVR the wage is capped at the ceiling and the own limit is
             // ignored.
             in.compCode = QStringLiteral("QVR");
         },
         kPfHead, {780}},
        {"QVR below the ceiling, whatever the own limit",
         [&](GeneralInput &in) {
             pf(5000, 6500)(in);
             in.compCode = QStringLiteral("QVR");
             in.pfLimit = 9000;
         },
         kPfHead, {600}},
        {"QVR counts the allowances",
         [&](GeneralInput &in) {
             pf(5000, 6500)(in);
             in.compCode = QStringLiteral("QVR");
             // QVR counts the performance allowance in the wage: 6000 × 12 % = 720, where 5000
             // alone gives 600.
             in.performanceAllowance = 1000;
         },
         kPfHead, {720}},
        {"additional PF over the own limit",
         [&](GeneralInput &in) {
             pf(9000, 6500)(in);
             // Additional PF is 12 % of the basic above the own limit: (9000 - 6500) × 12 % = 300.
             in.pfLimit = 6500;
         },
         kAddPfHead, {300}},
        {"additional PF at the own rate and over the own limit",
         [&](GeneralInput &in) {
             pf(9000, 6500)(in);
             in.pfLimit = 6500;
             // An own rate adds a second line after it, 10 % of the whole basic, 900.
             in.addPfRate = 10;
         },
         kAddPfHead, {300, 900}},
        {"not a PF member", [&](GeneralInput &in) {
             pf(9000, 6500)(in);
             in.pfFlag = 0;
             in.addPfRate = 10;
         },
         kAddPfHead, {}},
        {"PF flag 2 is not membership", [&](GeneralInput &in) {
             pf(9000, 6500)(in);
             // Only flag 1 counts as membership.
             in.pfFlag = 2;
         },
         kPfHead, {}},
    });
}

TEST(Overtime, TwiceTheHourlyRateOfTheFullPay)
{
    // Basic 6000 and DA 3000 give the hourly rate 37.5, paid twice over, so 10 hours make 750.
    auto overtime = [](double hours) {
        return [hours](GeneralInput &in) {
            in.basic = 6000;
            in.fixedDa = 3000;
            in.overtimeHours = hours;
        };
    };
    // A setting of 0 hours still writes a line of 0, while plain() on its own writes no overtime
    // line.
    runCases({
        {"10 hours at 37.5", overtime(10), kOvertimeHead, {750}},
        {"not reduced for loss of pay",
         [&](GeneralInput &in) {
             // Overtime uses the full basic and DA, not the amounts cut for loss of pay.
             overtime(10)(in);
             in.unpaidDays = 3;
         },
         kOvertimeHead, {750}},
        {"entries of 0 hours still give a line", overtime(0), kOvertimeHead, {0}},
        {"no entries, no line", [](GeneralInput &) {}, kOvertimeHead, {}},
    });
}

TEST(GeneralComputation, LinesComeInTheOrderOfTheRules)
{
    // Every rule is switched on so each head gives one line; the expected list fixes the order:
    // earnings, then ESI, PF, additional PF and overtime.
    GeneralInput in = plain(8000);
    in.empType = kScalePaid;
    in.scaleCode = QStringLiteral("SQXTVM0001");
    in.fixedDa = 2000;
    in.ccaAmounts = {300};
    in.hraPercents = {10.0};
    in.performanceAllowance = 400;
    in.interimRelief = 200;
    in.standingAdditions = {{QStringLiteral("OTH0000000023"), 100, {}}};
    in.esiFlag = true;
    in.employerEsiFlag = true;
    in.rates.esiEmployeePercent = 1.75;
    in.rates.esiEmployerPercent = 4.75;
    in.pfFlag = 1;
    in.rates.pfPercent = 12;
    // Exactly one additional PF line is expected here.
    in.addPfRate = 1;
    in.overtimeHours = 8;
    QStringList heads;
    for (const SalaryLine &l : ComputeSalaryGeneral(in).lines)
        heads << l.payHead;
    EXPECT_EQ(heads, (QStringList{kBasicHead, kDaHead, kCcaHead, kHraHead, kPaHead, kIrHead,
                                  QStringLiteral("OTH0000000023"), kEsiHead, kEsiEmployerHead,
                                  kPfHead, kPfEmployerHead, kAddPfHead, kOvertimeHead}));
}
