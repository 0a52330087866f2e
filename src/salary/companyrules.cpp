/*
 * Computes one employee's salary lines under the QM and QN rules as a sequence of PaySheet steps
 * over shared working state. basicAfterLossOfPay has to run first: it sets lossOfPayDays, which
 * reduced reads in every later step, and the basic and wage that the DA, ESI and PF steps build
 * on. Before it runs, reduced returns its amount unchanged. Each step appends lines in slip order
 * and adds earnings to wage; result moves the lines out, while missing returns no lines and only
 * the table that was lacking.
 */
#include "companyrules.h"

#include "platform/format.h"

namespace salary {

double roundToCents(double value)
{
    return platform::roundAway(value, 2);
}

double roundToRupees(double value)
{
    return platform::Round(value, 0);
}

PaySheet::PaySheet(const CompanyInput &input)
    : in(input)
    , basic(input.basic)
{
}

double PaySheet::reduced(double amount) const
{
    // Each day without pay takes a thirtieth of the amount, whatever the period's length: 9000
    // with 3.5 days gives 9000 - 300 * 3.5 = 7950.
    return amount - (amount / 30) * lossOfPayDays;
}

void PaySheet::basicAfterLossOfPay()
{
    // A basic of 0 or less writes no line and leaves lossOfPayDays at 0, so no later step is
    // reduced.
    if (in.basic <= 0)
        return;
    const int days = periodDays(in.periodFrom, in.periodTo);
    const double full = in.unpaidDays;
    const double half = 0.5 * in.unpaidHalfDays;
    // A half day counts 0.5, so 2 unpaid days and 3 unpaid half days give 3.5.
    lossOfPayDays = full + half;

    basic = in.basic;
    if (lossOfPayDays > 0) {
        // A whole period without pay takes the whole basic, however long the month.
        if (lossOfPayDays == days)
            basic = in.basic - roundToCents(in.basic / days * lossOfPayDays);
        else
            basic = reduced(in.basic);
    }
    if (basic < 0)
        basic = 0;

    SalaryLine line = SalaryLine::of(
        in.scaleCode.isEmpty() ? heads::BasicOther : heads::BasicScalePaid, basic);
    line.lossOfPay = LossOfPayDays{full, half};
    lines.push_back(line);
    wage = basic;
}

void PaySheet::dearnessAllowance(double fullDa, bool computed)
{
    da = fullDa;
    // da keeps its reduced value even when it is not above 0, since providentFund adds it to the
    // basic.
    if (lossOfPayDays > 0)
        da = reduced(fullDa);
    if (da > 0) {
        SalaryLine line = SalaryLine::of(heads::DaWageBoard, da);
        if (computed)
            line.priceIndices = PriceIndices{in.rates.cpiCurrent, in.rates.cpiLast};
        lines.push_back(line);
        wage += da;
    }
}

void PaySheet::earnIfPositive(const LineKind &kind, double amount)
{
    if (amount > 0) {
        lines.push_back(SalaryLine::of(kind, amount));
        wage += amount;
    }
}

void PaySheet::performanceAllowance()
{
    if (in.performanceAllowance <= 0)
        return;
    double pa = roundToCents(reduced(in.performanceAllowance));
    if (pa < 0)
        pa = 0;
    lines.push_back(SalaryLine::of(heads::PerformanceAllowance, pa));
    wage += pa;
}

double PaySheet::standingAdditions()
{
    double esiFree = 0;
    for (const StandingAddition &a : in.standingAdditions) {
        // The night allowance has its own step; an addition runs until its end date.
        if (codeKey(a.code) == kNightAllowanceHead)
            continue;
        // An invalid end date means no end; an end on or after the period's first day keeps the
        // addition.
        if (a.endDate.isValid() && a.endDate < in.periodFrom)
            continue;
        double amount = roundToCents(reduced(a.amount));
        if (amount < 0)
            amount = 0;
        lines.push_back(SalaryLine::of(heads::StandingAddition, a.code, amount));
        wage += amount;
        if (codeKey(a.code) == kEsiFreeAdditionHead)
            esiFree += amount;
    }
    return esiFree;
}

void PaySheet::esi(double esiWage, bool medicalAllowance)
{
    // Only the employee's share is raised to the rupee: at 0.75 percent, 10050 gives 75.375,
    // raised to 76, while the employer's share stays unrounded. When the employee's share is 0 or
    // less, no line is written at all, the employer's included.
    const double employee = platform::raiseToRupee(esiWage * in.rates.esiEmployeePercent / 100);
    const double employer = esiWage * in.rates.esiEmployerPercent / 100;
    if (employee <= 0)
        return;
    if (in.esiFlag) {
        lines.push_back(SalaryLine::of(heads::EsiEmployee, employee));
    } else if (medicalAllowance && in.empType == kScalePaidEmployee
               && in.rates.medicalAllowance > 0) {
        double ma = roundToCents(reduced(in.rates.medicalAllowance));
        if (ma < 0)
            ma = 0;
        lines.push_back(SalaryLine::of(heads::MedicalAllowance, ma));
    }
    if (in.employerEsiFlag)
        lines.push_back(SalaryLine::of(heads::EsiEmployer, employer));
}

void PaySheet::providentFund(double pf)
{
    const PayrollRates &r = in.rates;
    const double employer =
        in.pfBasic == 1 ? roundToRupees(r.pfPercent * r.pfCeiling / 100) : pf;
    if (pf > 0) {
        lines.push_back(SalaryLine::of(heads::PfEmployee, pf));
        lines.push_back(SalaryLine::of(heads::PfEmployer, employer));
    }
    const double pfPay = da + basic;
    if (in.pfLimit > 0) {
        // The excess is the PF on DA plus basic less the PF on the employee's limit, each in whole
        // rupees: at 12 percent, 20000 against a limit of 15000 gives 2400 - 1800 = 600.
        const double excess = roundToRupees(pfPay * r.pfPercent / 100)
                              - roundToRupees(r.pfPercent * in.pfLimit / 100);
        if (excess > 0)
            lines.push_back(SalaryLine::of(heads::AdditionalPf, excess));
    }
    if (in.addPfRate > 0) {
        const double additional = roundToRupees(pfPay * in.addPfRate / 100);
        if (additional > 0)
            lines.push_back(SalaryLine::of(heads::AdditionalPf, additional));
    }
}

CompanyResult PaySheet::missing(const QString &table)
{
    CompanyResult r;
    r.missingTable = table;
    return r;
}

CompanyResult PaySheet::result()
{
    CompanyResult r;
    // The lines are moved into the result, leaving the sheet's own lines in a moved-from state.
    r.lines = std::move(lines);
    return r;
}

} // namespace salary
