/*
 * Checks the wage-board salary rules, one at a time and together. The raise, the month it falls
 * due and the release of held pay are tested as plain functions of dates and amounts.
 * ComputeSalaryWageBoard is tested on a CompanyInput that contract() builds and each case changes.
 * scalePaid() turns it into a scale-paid employee, and runCases() computes each case on a fresh
 * copy and compares the amounts of one head. The remaining tests check the order of all lines,
 * loss of pay, ESI wage and the stop on a missing unit percent.
 */
#include "salary/wageboardrules.h"

#include "payheads.h"

#include <gtest/gtest.h>

#include <functional>

using namespace salary;
using namespace salarytest;

namespace {

// Scale code that scalePaid() gives and the due and held-pay cases pass in.
const QString kScale = QStringLiteral("SQMTVM0001");

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// A contract employee of QM in May 2026 with no DA, PF or ESI; the unit's percents are
// there. Each case adds what it tests.
CompanyInput contract(double basic = 10000)
{
    CompanyInput in;
    in.empType = kContract;
    in.periodFrom = d(2026, 5, 1);
    in.periodTo = d(2026, 5, 31);
    in.basic = basic;
    // Percents set to 0 rather than left empty, so a scale-paid case that needs HRA or transport
    // does not stop on a missing table.
    in.hraPercent = 0;
    in.transportPercent = 0;
    return in;
}

// Sets the scale-paid type and kScale; the scale code also moves the basic line to kBasicHead.
void scalePaid(CompanyInput &in)
{
    in.empType = kScalePaidEmployee;
    in.scaleCode = kScale;
}

// setUp changes the baseline, and expected lists the amounts of head's lines in their order, empty
// when no line is due.
struct Case
{
    const char *name;
    std::function<void(CompanyInput &)> setUp;
    QString head;
    Amounts expected;
};

void runCases(const std::vector<Case> &cases)
{
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CompanyInput in = contract();
        c.setUp(in);
        const CompanyResult r = ComputeSalaryWageBoard(in);
        // An ASSERT returns from runCases, so a missing table or a wrong line count ends the run
        // of the cases after it as well.
        ASSERT_FALSE(r.missingTable.has_value());
        const Amounts got = amountsOf(r, c.head);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-9) << "line " << i;
    }
}

} // namespace

TEST(WageBoardRaise, IsTwoAndAHalfPercentToThePaisaHalvesToEvenAtMostTheScaleMaximum)
{
    struct RaiseCase
    {
        const char *name;
        double basic, scaleMax, expected;
    };
    // The raise is basic × 1.025 to the paisa, with halves going to the even paisa as the decimal
    // reads. So 1030.125 gives 1030.12 and 1040.375 gives 1040.38, and 1026.025 and 1032.175 give
    // 1026.02 and 1032.18 whatever their binary value. A maximum of 0 means none; any other
    // maximum caps the result, so 1200 under 1000 gives 1000 rather than 1230.
    const RaiseCase cases[] = {
        {"800, no maximum", 800, 0, 820},
        {"800 capped at 810", 800, 810, 810},
        {"a maximum above the raise", 800, 900, 820},
        {"1005: 1030.125 rounds to the even paisa", 1005, 0, 1030.12},
        {"1015: 1040.375 rounds up to the even paisa", 1015, 0, 1040.38},
        {"1001: a half as written, though stored a little above", 1001, 0, 1026.02},
        {"1007: a half as written, though stored a little below", 1007, 0, 1032.18},
        {"a pay above the maximum comes down to it", 1200, 1000, 1000},
        {"no pay stays none", 0, 0, 0},
    };
    for (const RaiseCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(wageBoardRaise(c.basic, c.scaleMax), c.expected);
    }
}

TEST(WageBoardRaise, IsDueInTheMonthOfTheScaleDateOfAnEarlierYear)
{
    struct DueCase
    {
        const char *name;
        QString type;
        QDate scaleDate;
        QString scaleCode;
        QDate periodTo;
        bool due;
    };
    // Due only for a scale-paid employee with both a scale code and a scale date. The period's
    // last day must fall in the scale date's month, in a year other than the scale date's, and a
    // later year counts too. Only periodTo is passed, so a period ending 14 April is due on an
    // April scale date but not on a March one.
    const DueCase cases[] = {
        {"March scale date, March period", kScalePaidEmployee, d(2024, 3, 15), kScale,
         d(2026, 3, 31), true},
        {"last year's scale date", kScalePaidEmployee, d(2025, 3, 31), kScale, d(2026, 3, 31),
         true},
        {"a scale date in the period's year", kScalePaidEmployee, d(2026, 3, 1), kScale,
         d(2026, 3, 31), false},
        {"a scale date in the year after", kScalePaidEmployee, d(2027, 3, 1), kScale,
         d(2026, 3, 31), true},
        {"another month", kScalePaidEmployee, d(2024, 4, 1), kScale, d(2026, 3, 31), false},
        {"no scale date", kScalePaidEmployee, QDate(), kScale, d(2026, 3, 31), false},
        {"no scale code", kScalePaidEmployee, d(2024, 3, 1), QString(), d(2026, 3, 31), false},
        {"another type", kContract, d(2024, 3, 1), kScale, d(2026, 3, 31), false},
        {"a period that starts in the month but ends after it", kScalePaidEmployee,
         d(2024, 3, 1), kScale, d(2026, 4, 14), false},
        {"a period that ends in the month", kScalePaidEmployee, d(2024, 4, 1), kScale,
         d(2026, 4, 14), true},
    };
    for (const DueCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(wageBoardRaiseDue(c.type, c.scaleDate, c.scaleCode, c.periodTo), c.due);
    }
}

TEST(WageBoardRaise, ARunOfOneEmployeeLetsTheHeldPayGoOutsideTheMonthOfHisScaleDate)
{
    struct HeldCase
    {
        const char *name;
        QString type;
        QDate scaleDate;
        double heldPay;
        QDate periodTo;
        bool letGo;
    };
    // Held pay goes out only for a scale-paid employee holding some, and only when periodTo falls
    // outside the scale date's month or there is no scale date. Unlike the due check, the year
    // plays no part, so the scale date's own month keeps the pay held even in the same year.
    const HeldCase cases[] = {
        {"another month", kScalePaidEmployee, d(2024, 3, 10), 800, d(2026, 4, 30), true},
        {"no scale date", kScalePaidEmployee, QDate(), 800, d(2026, 4, 30), true},
        {"the month of the scale date", kScalePaidEmployee, d(2024, 3, 10), 800,
         d(2026, 3, 31), false},
        {"the month of a scale date of the period's year", kScalePaidEmployee, d(2026, 3, 10),
         800, d(2026, 3, 31), false},
        {"the month ends a period that starts in the one before", kScalePaidEmployee,
         d(2024, 4, 10), 800, d(2026, 4, 14), false},
        {"no held pay", kScalePaidEmployee, d(2024, 3, 10), 0, d(2026, 4, 30), false},
        {"another type", kContract, d(2024, 3, 10), 800, d(2026, 4, 30), false},
    };
    for (const HeldCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(heldPayLetGo(c.type, c.scaleDate, c.heldPay, c.periodTo), c.letGo);
    }
}

TEST(WageBoardComputation, TheWorkedEmployeeGivesItsLinesInOrder)
{
    CompanyInput in = contract(20000);
    scalePaid(in);
    in.rates.cpiLast = 100;
    in.rates.cpiCurrent = 110;
    in.hraPercent = 10;
    in.transportPercent = 5;
    in.performanceAllowance = 1000;
    in.standingAdditions = {{kAdditionHead, 500, QDate()}};
    in.rates.esiEmployeePercent = 0.75;
    in.rates.esiEmployerPercent = 3.25;
    in.esiFlag = true;
    in.employerEsiFlag = true;
    in.pfFlag = 1;
    in.rates.pfPercent = 12;
    in.rates.pfCeiling = 15000;

    struct Expected
    {
        const char *head;
        double amount, order;
        int group;
        Side side;
    };
    // Every amount follows from 20000. Its fifth is 4000, and the price index gives 20000 × (110 −
    // 100) / 100 = 2000. 10% and 5% of 24000 give 2400 and 1200, then come the allowance 1000 and
    // the addition 500. Their total, 31100, is 233.25 at 0.75%, raised to 234, and 1010.75 at
    // 3.25%, left unrounded. 12% of the 15000 ceiling gives 1800 twice.
    const Expected expected[] = {
        {"OTH0000000001", 20000, 1, kEarning, Side::Dr},
        {"OTH0000000047", 4000, 2, kEarning, Side::Dr},
        {"OTH0000000017", 2000, 3, kEarning, Side::Dr},
        {"OTH0000000019", 2400, 4, kEarning, Side::Dr},
        {"OTH0000000048", 1200, 5, kEarning, Side::Dr},
        {"OTH0000000016", 1000, 3, kApart, Side::Dr},
        {"OTH0000000023", 500, 5, kEarning, Side::Dr},
        {"OTH0000000022", 234, 8, kDeduction, Side::Cr},
        {"OTH0000000031", 1010.75, 5, kApart, Side::Cr},
        {"OTH0000000014", 1800, 7, kDeduction, Side::Cr},
        {"OTH0000000032", 1800, 6, kApart, Side::Cr},
    };
    const CompanyResult r = ComputeSalaryWageBoard(in);
    ASSERT_FALSE(r.missingTable.has_value());
    ASSERT_EQ(r.lines.size(), std::size(expected));
    for (size_t i = 0; i < r.lines.size(); ++i) {
        SCOPED_TRACE(expected[i].head);
        const SalaryLine &l = r.lines[i];
        EXPECT_EQ(l.payHead, QString::fromLatin1(expected[i].head));
        EXPECT_DOUBLE_EQ(l.amount, expected[i].amount);
        EXPECT_EQ(l.printOrder, expected[i].order);
        EXPECT_EQ(l.group, expected[i].group);
        EXPECT_EQ(l.side, expected[i].side);
        // Only the first line carries loss-of-pay days and only the third carries price indices,
        // the current index first.
        EXPECT_EQ(l.lossOfPay.has_value(), i == 0);
        EXPECT_EQ(l.priceIndices.has_value(), i == 2);
    }
    EXPECT_EQ(*r.lines[0].lossOfPay, (LossOfPayDays{0, 0}));
    EXPECT_EQ(*r.lines[2].priceIndices, (PriceIndices{110, 100}));
}

TEST(WageBoardComputation, BasicAfterLossOfPayTakesAThirtiethPerDayExceptAWholePeriod)
{
    struct LopCase
    {
        const char *name;
        QDate from, to;
        double basic;
        int days, halfDays;
        double expected;
    };
    // Basic less basic / 30 for each unpaid day, a half day counting half: 3000 less 2 days is
    // 2800, and less 1.5 days is 2850. The result never goes below 0, as with 31 days in May.
    // Unpaid days covering the whole period take all of it even in February, so 28 days, or 27 and
    // two halves, give 0, while 27 days leave 9000 − 8100 = 900.
    const LopCase cases[] = {
        {"30-day month, 3 days", d(2026, 6, 1), d(2026, 6, 30), 9000, 3, 0, 8100},
        {"31-day month, 30 days take it all", d(2026, 5, 1), d(2026, 5, 31), 9000, 30, 0, 0},
        {"31-day month, 31 days floor at 0", d(2026, 5, 1), d(2026, 5, 31), 9000, 31, 0, 0},
        {"February, all 28 days", d(2026, 2, 1), d(2026, 2, 28), 9000, 28, 0, 0},
        {"February, 27 days leave a tenth", d(2026, 2, 1), d(2026, 2, 28), 9000, 27, 0, 900},
        {"February, 27 days and 2 half days", d(2026, 2, 1), d(2026, 2, 28), 999.99, 27, 2, 0},
        {"one day of 100 stays unrounded", d(2026, 5, 1), d(2026, 5, 31), 100, 1, 0,
         100 - (100.0 / 30) * 1},
        {"two half days and a day", d(2026, 5, 1), d(2026, 5, 31), 3000, 1, 2, 2800},
        {"three half days", d(2026, 5, 1), d(2026, 5, 31), 3000, 0, 3, 2850},
    };
    for (const LopCase &c : cases) {
        SCOPED_TRACE(c.name);
        CompanyInput in = contract(c.basic);
        in.periodFrom = c.from;
        in.periodTo = c.to;
        in.unpaidDays = c.days;
        in.unpaidHalfDays = c.halfDays;
        const auto basic = linesOf(ComputeSalaryWageBoard(in), kOtherBasicHead);
        ASSERT_EQ(basic.size(), 1u);
        EXPECT_DOUBLE_EQ(basic[0].amount, c.expected);
        // The recorded loss of pay keeps days and half days apart, with the half days as 0.5 each.
        EXPECT_EQ(*basic[0].lossOfPay, (LossOfPayDays{double(c.days), 0.5 * c.halfDays}));
    }
}

TEST(WageBoardComputation, BasicHeadFollowsTheScaleCode)
{
    CompanyInput withScale = contract();
    // The head follows the scale code, not the type: a contract employee with a scale code still
    // gets kBasicHead.
    withScale.scaleCode = kScale;
    EXPECT_EQ(amountsOf(ComputeSalaryWageBoard(withScale), kBasicHead), Amounts{10000});
    EXPECT_EQ(amountsOf(ComputeSalaryWageBoard(contract()), kOtherBasicHead), Amounts{10000});
}

TEST(WageBoardComputation, EachRuleWorkedByHand)
{
    runCases({
        {"a fifth of the basic as DA", [](CompanyInput &in) { scalePaid(in); }, kFifthHead,
         {2000}},
        {"a fifth of the basic after loss of pay",
         [](CompanyInput &in) {
             scalePaid(in);
             // The fifth is taken after loss of pay: (10000 − 1000) × 20 / 100 = 1800.
             in.unpaidDays = 3;
         },
         kFifthHead, {(10000 - (10000.0 / 30) * 3) * 20 / 100}},
        {"no fifth for another type", [](CompanyInput &) {}, kFifthHead, {}},
        {"DA from the price index",
         [](CompanyInput &in) {
             scalePaid(in);
             in.rates.cpiLast = 100;
             in.rates.cpiCurrent = 110;
         },
         kDaHead, {1000}},
        {"DA from the price index to the paisa",
         [](CompanyInput &in) {
             scalePaid(in);
             // DA is basic × (current − last) / last, to the paisa: 10001 × 10 / 300 = 333.3667,
             // giving 333.37. With a last index of 100, the case before gives 1000.
             in.basic = 10001;
             in.rates.cpiLast = 300;
             in.rates.cpiCurrent = 310;
         },
         kDaHead, {333.37}},
        {"DA less a day without pay, unrounded",
         [](CompanyInput &in) {
             scalePaid(in);
             in.rates.cpiLast = 100;
             in.rates.cpiCurrent = 110;
             // Less a day, the DA is left unrounded, unlike the paisa rounding above.
             in.unpaidDays = 1;
         },
         kDaHead, {1000 - (1000.0 / 30) * 1}},
        {"a fallen price index pays no DA",
         [](CompanyInput &in) {
             scalePaid(in);
             // A falling index writes no DA line, and neither does a missing base index or a type
             // other than scale-paid. A fixed DA is paid to any type.
             in.rates.cpiLast = 110;
             in.rates.cpiCurrent = 100;
         },
         kDaHead, {}},
        {"no base index, no DA",
         [](CompanyInput &in) {
             scalePaid(in);
             in.rates.cpiCurrent = 110;
         },
         kDaHead, {}},
        {"no computed DA for another type",
         [](CompanyInput &in) {
             in.rates.cpiLast = 100;
             in.rates.cpiCurrent = 110;
         },
         kDaHead, {}},
        {"a fixed DA for any type", [](CompanyInput &in) { in.fixedDa = 500; }, kDaHead, {500}},
        {"HRA on the basic and its fifth",
         [](CompanyInput &in) {
             scalePaid(in);
             // HRA and transport are on the basic plus its fifth, 12000: 10% gives 1200 and 5%
             // gives 600. Other types get neither.
             in.hraPercent = 10;
         },
         kHraHead, {1200}},
        {"transport on the basic and its fifth",
         [](CompanyInput &in) {
             scalePaid(in);
             in.transportPercent = 5;
         },
         kTransportHead, {600}},
        {"no HRA for another type", [](CompanyInput &in) { in.hraPercent = 10; }, kHraHead, {}},
        {"performance allowance less a day, to the paisa",
         [](CompanyInput &in) {
             in.performanceAllowance = 1000;
             // 1000 − 1000/30 = 966.666… rounds to 966.67, and 333.335 rounds its half away from
             // zero to 333.34, not to even as the raise does.
             in.unpaidDays = 1;
         },
         kPaHead, {966.67}},
        {"performance allowance to the paisa, halves away from zero",
         [](CompanyInput &in) { in.performanceAllowance = 333.335; }, kPaHead, {333.34}},
        {"standing additions: ended before the period, ended in it, none, zero, night",
         [](CompanyInput &in) {
             // An addition that ended before the period's first day drops out. One ending on the
             // first day stays, as do one with no end and one of 0. The line of another head is
             // not among kAdditionHead's amounts.
             in.standingAdditions = {{kAdditionHead, 300, d(2026, 4, 30)},
                                     {kAdditionHead, 200, d(2026, 5, 1)},
                                     {kAdditionHead, 100, QDate()},
                                     {kAdditionHead, 0, QDate()},
                                     {QStringLiteral("OTH0000000012"), 50, QDate()}};
         },
         kAdditionHead, {200, 100, 0}},
        {"an addition wiped out by loss of pay still gives its line",
         [](CompanyInput &in) {
             in.standingAdditions = {{kAdditionHead, 300, QDate()}};
             // 31 unpaid days cut the addition to 0, but its line is still written.
             in.unpaidDays = 31;
         },
         kAdditionHead, {0}},
        {"ESI 12.5 is raised to 13",
         [](CompanyInput &in) {
             in.basic = 1250;
             in.esiFlag = true;
             // The employee's ESI is raised to the whole rupee: 1% of 1250 = 12.5 gives 13, 13.5
             // gives 14, and 13 stays 13.
             in.rates.esiEmployeePercent = 1;
         },
         kEsiHead, {13}},
        {"ESI 13.5 is raised to 14",
         [](CompanyInput &in) {
             in.basic = 1350;
             in.esiFlag = true;
             in.rates.esiEmployeePercent = 1;
         },
         kEsiHead, {14}},
        {"ESI 13 stays",
         [](CompanyInput &in) {
             in.basic = 1300;
             in.esiFlag = true;
             in.rates.esiEmployeePercent = 1;
         },
         kEsiHead, {13}},
        {"employer ESI unrounded, whatever the employee's flag",
         [](CompanyInput &in) {
             in.basic = 1234;
             // The employer's share, 1234 × 3.25% = 40.105, stays unrounded and is written though
             // esiFlag is false. With an employee percent of 0, neither ESI line is written.
             in.employerEsiFlag = true;
             in.rates.esiEmployeePercent = 1;
             in.rates.esiEmployerPercent = 3.25;
         },
         kEsiEmployerHead, {40.105}},
        {"no ESI lines when the employee's share is 0",
         [](CompanyInput &in) {
             in.employerEsiFlag = true;
             in.rates.esiEmployerPercent = 3.25;
         },
         kEsiEmployerHead, {}},
        {"medical allowance outside ESI, less a day",
         [](CompanyInput &in) {
             scalePaid(in);
             // The medical allowance needs a scale-paid employee and a nonzero employee ESI
             // percent, but not esiFlag; less a day, 100 − 100/30 rounds to 96.67.
             in.unpaidDays = 1;
             in.rates.esiEmployeePercent = 1;
             in.rates.medicalAllowance = 100;
         },
         kMedicalHead, {96.67}},
        {"no medical allowance for another type",
         [](CompanyInput &in) {
             in.rates.esiEmployeePercent = 1;
             in.rates.medicalAllowance = 100;
         },
         kMedicalHead, {}},
        {"no medical allowance without an ESI share",
         [](CompanyInput &in) {
             scalePaid(in);
             in.rates.medicalAllowance = 100;
         },
         kMedicalHead, {}},
        {"PF up to the ceiling",
         [](CompanyInput &in) {
             in.basic = 20000;
             in.pfFlag = 1;
             in.rates.pfPercent = 12;
             // PF is 12% of the pay up to the ceiling, so 20000 capped to 15000 gives 1800. Halves
             // go to the even rupee: 481.5 gives 482 and 478.5 gives 478.
             in.rates.pfCeiling = 15000;
         },
         kPfHead, {1800}},
        {"PF of 481.50 rounds to the even rupee",
         [](CompanyInput &in) {
             in.basic = 4012.5;
             in.pfFlag = 1;
             in.rates.pfPercent = 12;
             in.rates.pfCeiling = 15000;
         },
         kPfHead, {482}},
        {"PF of 478.50 rounds to the even rupee",
         [](CompanyInput &in) {
             in.basic = 3987.5;
             in.pfFlag = 1;
             in.rates.pfPercent = 12;
             in.rates.pfCeiling = 15000;
         },
         kPfHead, {478}},
        {"PF on basic: the whole pay",
         [](CompanyInput &in) {
             in.basic = 20000;
             in.pfFlag = 1;
             // With pfBasic set, the employee pays on the whole 20000, giving 2400. The employer's
             // share is on the ceiling, giving 1800, even on a basic of 10000.
             in.pfBasic = 1;
             in.rates.pfPercent = 12;
             in.rates.pfCeiling = 15000;
         },
         kPfHead, {2400}},
        {"PF on basic: the employer's PF on the ceiling",
         [](CompanyInput &in) {
             in.basic = 10000;
             in.pfFlag = 1;
             in.pfBasic = 1;
             in.rates.pfPercent = 12;
             in.rates.pfCeiling = 15000;
         },
         kPfEmployerHead, {1800}},
        {"without a ceiling, the employee's own limit even above the pay",
         [](CompanyInput &in) {
             in.basic = 3000;
             in.pfFlag = 1;
             // With no ceiling, the employee's pfLimit becomes the PF wage even above the pay: 12%
             // of 5000 = 600.
             in.pfLimit = 5000;
             in.rates.pfPercent = 12;
         },
         kPfHead, {600}},
        {"PF on a fallen DA lowers the PF wage",
         [](CompanyInput &in) {
             scalePaid(in);
             in.pfFlag = 1;
             in.rates.pfPercent = 12;
             in.rates.cpiLast = 110;
             // The fallen DA, 10000 × (100 − 110) / 110 ≈ −909.09, writes no line but lowers the
             // PF wage to about 9090.91. 12% of that is 1090.91, rounded to 1091.
             in.rates.cpiCurrent = 100;
         },
         kPfHead, {1091}},
        {"excess PF over the employee's own limit",
         [](CompanyInput &in) {
             in.basic = 14000;
             in.pfFlag = 1;
             in.pfLimit = 10000;
             // Pay above the employee's limit gives excess PF on kAddPfHead: 12% of 14000 − 10000
             // = 480. An addPfRate of 1 adds a second line of 1% of 14000, which is 140.
             in.rates.pfPercent = 12;
         },
         kAddPfHead, {480}},
        {"excess and additional PF: two lines",
         [](CompanyInput &in) {
             in.basic = 14000;
             in.pfFlag = 1;
             in.pfLimit = 10000;
             in.addPfRate = 1;
             in.rates.pfPercent = 12;
         },
         kAddPfHead, {480, 140}},
        {"no PF lines without the PF flag",
         [](CompanyInput &in) {
             in.pfLimit = 10000;
             in.addPfRate = 1;
             in.rates.pfPercent = 12;
         },
         kAddPfHead, {}},
        {"overtime at twice the hourly rate of the full basic and DA",
         [](CompanyInput &in) {
             in.basic = 9000;
             in.fixedDa = 600;
             in.unpaidDays = 5;
             // 320 = 2 × 4 hours × 40, an hourly rate of 40 on the full basic and DA of 9600, so
             // the 5 unpaid days do not lower it.
             in.overtimeHours = 4;
         },
         kOvertimeHead, {320}},
        {"overtime hours of 0 still give a line",
         [](CompanyInput &in) { in.overtimeHours = 0; }, kOvertimeHead, {0}},
        {"no overtime entries, no line", [](CompanyInput &) {}, kOvertimeHead, {}},
    });
}

TEST(WageBoardComputation, TheEsiWageLeavesOutTheAdditionsFreeOfEsiInAnyOrder)
{
    // The ESI wage is 1000 plus the 100 addition. kEsiFreeHead amounts are left out however they
    // are split or ordered, so 1% of 1100 gives 11 each time.
    const std::vector<StandingAddition> orders[] = {
        {{kEsiFreeHead, 200, QDate()}, {kAdditionHead, 100, QDate()}},
        {{kAdditionHead, 100, QDate()}, {kEsiFreeHead, 200, QDate()}},
        {{kEsiFreeHead, 150, QDate()}, {kAdditionHead, 100, QDate()}, {kEsiFreeHead, 50, QDate()}},
    };
    for (const auto &additions : orders) {
        SCOPED_TRACE(additions.size());
        CompanyInput in = contract(1000);
        in.standingAdditions = additions;
        in.esiFlag = true;
        in.rates.esiEmployeePercent = 1;
        EXPECT_EQ(amountsOf(ComputeSalaryWageBoard(in), kEsiHead), Amounts{11});
    }
}

TEST(WageBoardComputation, NoBasicPayWritesNoPayLinesAndReducesNothing)
{
    // With a basic of 0, the rules built on the basic write nothing and the 5 unpaid days cut
    // nothing. The allowance, the addition and the medical allowance come in whole, and overtime
    // is 0.
    CompanyInput in = contract(0);
    scalePaid(in);
    in.hraPercent.reset(); // not needed without a basic pay
    in.transportPercent.reset();
    in.rates.cpiLast = 100;
    in.rates.cpiCurrent = 110;
    in.unpaidDays = 5;
    in.performanceAllowance = 600;
    in.standingAdditions = {{kAdditionHead, 300, QDate()}};
    in.rates.esiEmployeePercent = 1;
    in.rates.medicalAllowance = 100;
    in.overtimeHours = 4;
    const CompanyResult r = ComputeSalaryWageBoard(in);
    ASSERT_FALSE(r.missingTable.has_value());
    QStringList heads;
    Amounts amounts;
    for (const SalaryLine &l : r.lines) {
        heads << l.payHead;
        amounts.push_back(l.amount);
    }
    EXPECT_EQ(heads, (QStringList{kPaHead, kAdditionHead, kMedicalHead, kOvertimeHead}));
    EXPECT_EQ(amounts, (Amounts{600, 300, 100, 0}));
}

TEST(WageBoardComputation, AMissingUnitPercentStopsOnlyWhenItIsNeeded)
{
    struct MissingCase
    {
        const char *name;
        std::function<void(CompanyInput &)> setUp;
        std::optional<QString> missing;
    };
    // A missing percent stops the computation only when its rule runs, and then the result names
    // the table and holds no lines. Types other than scale-paid, and a basic lost wholly to 30
    // unpaid days, need neither percent.
    const MissingCase cases[] = {
        {"no HRA percent for a scale-paid employee",
         [](CompanyInput &in) {
             scalePaid(in);
             in.hraPercent.reset();
         },
         QStringLiteral("hr_hra")},
        {"no transport percent for a scale-paid employee",
         [](CompanyInput &in) {
             scalePaid(in);
             in.transportPercent.reset();
         },
         QStringLiteral("hr_transallow")},
        {"another type needs neither",
         [](CompanyInput &in) {
             in.hraPercent.reset();
             in.transportPercent.reset();
         },
         std::nullopt},
        {"a basic wholly lost needs neither",
         [](CompanyInput &in) {
             scalePaid(in);
             in.unpaidDays = 30;
             in.hraPercent.reset();
             in.transportPercent.reset();
         },
         std::nullopt},
    };
    for (const MissingCase &c : cases) {
        SCOPED_TRACE(c.name);
        CompanyInput in = contract();
        c.setUp(in);
        const CompanyResult r = ComputeSalaryWageBoard(in);
        EXPECT_EQ(r.missingTable, c.missing);
        if (c.missing) {
            EXPECT_TRUE(r.lines.empty());
        }
    }
}
