/*
 * Checks ComputeSalaryPlain, the QN rules, on inputs built in memory, with no database. A contract
 * input for June 2026 is changed for each case and then computed. One test fixes the whole line
 * list of a scale-paid employee by head, amount, print order and group. A table of cases works
 * each rule by hand against the amounts of one head. A last test checks that a missing unit
 * percent is reported through missingTable only for a type that uses it.
 */
#include "salary/plainrules.h"

#include "payheads.h"

#include <gtest/gtest.h>

#include <functional>

using namespace salary;
using namespace salarytest;

namespace {


// A contract employee of QN in June 2026 (30 days) with no DA, PF or ESI; the unit's
// percents are there. Each case adds what it tests.
CompanyInput contract(double basic = 20000)
{
    CompanyInput in;
    in.empType = kContract;
    // June has 30 days, so each unpaid day takes a thirtieth of an amount: 20,000 less one day is
    // 19,333.33, as the HRA case below computes.
    in.periodFrom = QDate(2026, 6, 1);
    in.periodTo = QDate(2026, 6, 30);
    in.basic = basic;
    // Both unit percents are 0 rather than empty, since an empty one stops a scale-paid
    // computation with missingTable, as the last test shows.
    in.hraPercent = 0;
    in.transportPercent = 0;
    return in;
}

void scalePaid(CompanyInput &in)
{
    // Scale-paid is the type the cases give a 45 % DA on the basic and the unit's HRA and
    // transport percents; a contract employee gets neither.
    in.empType = kScalePaidEmployee;
    in.scaleCode = QStringLiteral("SQNTVM0001");
}

void pf(CompanyInput &in, double wageBasic, double ceiling)
{
    // With no DA, allowance or addition the wage equals this basic. 12 % of 20,000 is 2,400, which
    // a 15,000 ceiling caps at 1,800.
    in.basic = wageBasic;
    in.pfFlag = 1;
    in.rates.pfPercent = 12;
    in.rates.pfCeiling = ceiling;
}

struct Case
{
    const char *name;
    // setUp changes only what its case tests; an empty expected list means the result has no line
    // of that head at all.
    std::function<void(CompanyInput &)> setUp;
    QString head;
    Amounts expected;
};

} // namespace

TEST(PlainComputation, TheLinesOfAScalePaidEmployeeInOrder)
{
    CompanyInput in = contract(20000);
    scalePaid(in);
    in.unpaidDays = 3;
    in.rates.cpiLast = 100;
    in.rates.cpiCurrent = 110;
    in.hraPercent = 10;
    in.transportPercent = 5;
    in.performanceAllowance = 1000;
    in.standingAdditions = {{kEsiFreeHead, 500, QDate()}};
    in.overtimeHours = 6; // QN pays no overtime
    in.rates.esiEmployeePercent = 0.75;
    in.rates.esiEmployerPercent = 3.25;
    in.rates.medicalAllowance = 300;
    in.esiFlag = true;
    in.employerEsiFlag = true;
    in.pfFlag = 1;
    in.rates.pfPercent = 12;
    in.rates.pfCeiling = 15000;

    // B = 18000 after 3 days; DA0 = 9000, DA = 8100; HRA 1800; transport 900; P and the
    // addition less 3 days. W = 18000 + 8100 + 1800 + 900 + 900 + 450 = 30150.
    struct Expected
    {
        const char *head;
        double amount, order;
        int group;
    };
    // 0.75 % of 30,150 is 226.125, and the deduction is expected at 227. 3.25 % of it is 979.875,
    // kept unrounded. The wage is above the 15,000 ceiling, so both PF lines are 12 % of 15,000,
    // 1,800. The medical allowance gives no line.
    const Expected expected[] = {
        {"OTH0000000001", 18000, 1, kEarning},
        {"OTH0000000017", 8100, 3, kEarning},
        {"OTH0000000019", 1800, 4, kEarning},
        {"OTH0000000048", 900, 5, kEarning},
        {"OTH0000000016", 900, 3, kApart},
        {"OTH0000000006", 450, 5, kEarning},
        {"OTH0000000022", 227, 8, kDeduction},
        {"OTH0000000031", 979.875, 5, kApart},
        {"OTH0000000014", 1800, 7, kDeduction},
        {"OTH0000000032", 1800, 6, kApart},
    };
    const CompanyResult r = ComputeSalaryPlain(in);
    ASSERT_FALSE(r.missingTable.has_value());
    ASSERT_EQ(r.lines.size(), std::size(expected));
    for (size_t i = 0; i < r.lines.size(); ++i) {
        SCOPED_TRACE(expected[i].head);
        EXPECT_EQ(r.lines[i].payHead, QString::fromLatin1(expected[i].head));
        EXPECT_NEAR(r.lines[i].amount, expected[i].amount, 1e-9);
        EXPECT_EQ(r.lines[i].printOrder, expected[i].order);
        EXPECT_EQ(r.lines[i].group, expected[i].group);
    }
    // The first line carries the unpaid days, 3 and 0, and the DA line the price indices, 110 then
    // 100.
    EXPECT_EQ(*r.lines[0].lossOfPay, (LossOfPayDays{3, 0}));
    EXPECT_EQ(*r.lines[1].priceIndices, (PriceIndices{110, 100}));
}

TEST(PlainComputation, EachRuleWorkedByHand)
{
    const Case cases[] = {
        {"the basic head follows the scale code",
         [](CompanyInput &in) { in.scaleCode = QStringLiteral("SQNTVM0001"); }, kBasicHead,
         {20000}},
        {"45 % DA to the paisa",
         [](CompanyInput &in) {
             scalePaid(in);
             // 45 % of 10,000.01 is 4,500.0045, which the DA keeps to the paisa as 4,500.00.
             in.basic = 10000.01;
         },
         kDaHead, {4500.00}},
        {"45 % DA whatever the price index does",
         [](CompanyInput &in) {
             scalePaid(in);
             in.rates.cpiLast = 110;
             in.rates.cpiCurrent = 100;
         },
         kDaHead, {9000}},
        {"no DA for another type without a fixed DA", [](CompanyInput &) {}, kDaHead, {}},
        {"a fixed DA for any type, less a day",
         [](CompanyInput &in) {
             in.fixedDa = 600;
             // 600 less a thirtieth of it for one unpaid day is 580.
             in.unpaidDays = 1;
         },
         kDaHead, {580}},
        {"HRA on the basic alone, unrounded",
         [](CompanyInput &in) {
             scalePaid(in);
             in.unpaidDays = 1;
             in.hraPercent = 7;
         },
         kHraHead, {(20000 - (20000.0 / 30) * 1) * 7 / 100}},
        {"transport on the basic alone",
         [](CompanyInput &in) {
             scalePaid(in);
             in.transportPercent = 5;
         },
         kTransportHead, {1000}},
        {"ESI on the whole wage, additions free of ESI included",
         [](CompanyInput &in) {
             // The ESI wage is 1,000 + 250 + 100 = 1,350; 1 % of it is 13.5, expected as 14.
             in.basic = 1000;
             in.standingAdditions = {{kEsiFreeHead, 250, QDate()}};
             in.performanceAllowance = 100;
             in.esiFlag = true;
             in.rates.esiEmployeePercent = 1;
         },
         kEsiHead, {14}},
        {"no ESI line without the flag; no medical allowance either",
         [](CompanyInput &in) {
             scalePaid(in);
             in.rates.esiEmployeePercent = 1;
             in.rates.medicalAllowance = 100;
         },
         QStringLiteral("OTH0000000021"), {}},
        {"the employer's ESI follows its own flag",
         [](CompanyInput &in) {
             in.basic = 1000;
             in.employerEsiFlag = true;
             in.rates.esiEmployeePercent = 1;
             in.rates.esiEmployerPercent = 3.25;
         },
         kEsiEmployerHead, {32.5}},
        {"no employee's ESI rate, no ESI lines",
         [](CompanyInput &in) {
             in.esiFlag = true;
             // Both flags are on, yet with no employee's rate the employer's line is not made
             // either.
             in.employerEsiFlag = true;
             in.rates.esiEmployerPercent = 3.25;
         },
         kEsiEmployerHead, {}},
        {"PF on a wage above the ceiling", [](CompanyInput &in) { pf(in, 20000, 15000); },
         kPfHead, {1800}},
        {"the employer's PF equals it", [](CompanyInput &in) { pf(in, 20000, 15000); },
         kPfEmployerHead, {1800}},
        {"PF of 481.50 on the wage rounds to the even rupee",
         [](CompanyInput &in) { pf(in, 4012.5, 15000); }, kPfHead, {482}},
        {"PF of 478.50 on the wage rounds to the even rupee",
         [](CompanyInput &in) { pf(in, 3987.5, 15000); }, kPfHead, {478}},
        {"the wage includes the performance allowance and additions",
         [](CompanyInput &in) {
             // 12 % of 5,000 + 1,000 + 500 = 6,500 is 780.
             pf(in, 5000, 15000);
             in.performanceAllowance = 1000;
             in.standingAdditions = {{kAdditionHead, 500, QDate()}};
         },
         kPfHead, {780}},
        {"PF on basic leaves the employee's PF on the wage",
         [](CompanyInput &in) {
             pf(in, 10000, 15000);
             // The employee's PF stays at 12 % of the 10,000 wage, 1,200, while the next case has
             // the employer's at 12 % of the 15,000 ceiling.
             in.pfBasic = 1;
         },
         kPfHead, {1200}},
        {"PF on basic puts the employer's PF on the ceiling",
         [](CompanyInput &in) {
             pf(in, 10000, 15000);
             in.pfBasic = 1;
         },
         kPfEmployerHead, {1800}},
        {"a ceiling of 0 leaves no PF", [](CompanyInput &in) { pf(in, 10000, 0); }, kPfHead,
         {}},
        {"a ceiling of 0 leaves no employer's PF", [](CompanyInput &in) { pf(in, 10000, 0); },
         kPfEmployerHead, {}},
        {"the excess PF still follows the employee's limit",
         [](CompanyInput &in) {
             // 14,000 is 4,000 above the limit: 12 % of that is 480, then 1 % of the whole 14,000
             // is 140. The zero ceiling drops only the ordinary PF lines.
             pf(in, 14000, 0);
             in.pfLimit = 10000;
             in.addPfRate = 1;
         },
         kAddPfHead, {480, 140}},
        {"no overtime", [](CompanyInput &in) { in.overtimeHours = 4; },
         QStringLiteral("OTH0000000034"), {}},
        {"no fifth of the basic as DA", [](CompanyInput &in) { scalePaid(in); },
         QStringLiteral("OTH0000000047"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new contract input, so no case's setUp carries into the next.
        CompanyInput in = contract();
        c.setUp(in);
        const CompanyResult r = ComputeSalaryPlain(in);
        ASSERT_FALSE(r.missingTable.has_value());
        const Amounts got = amountsOf(r, c.head);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_NEAR(got[i], c.expected[i], 1e-9) << "line " << i;
    }
}

TEST(PlainComputation, AMissingUnitPercentStopsOnlyWhenItIsNeeded)
{
    CompanyInput noHra = contract();
    scalePaid(noHra);
    noHra.hraPercent.reset();
    // A scale-paid employee needs the unit's HRA percent, so an empty one names the table it comes
    // from and no lines are made.
    EXPECT_EQ(ComputeSalaryPlain(noHra).missingTable, QStringLiteral("hr_hra"));

    CompanyInput noTransport = contract();
    scalePaid(noTransport);
    noTransport.transportPercent.reset();
    EXPECT_EQ(ComputeSalaryPlain(noTransport).missingTable, QStringLiteral("hr_transallow"));

    // A contract employee uses neither percent, so with both empty the computation goes on.
    CompanyInput other = contract();
    other.hraPercent.reset();
    other.transportPercent.reset();
    EXPECT_FALSE(ComputeSalaryPlain(other).missingTable.has_value());
}
