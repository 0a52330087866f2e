/*
 * Computes one employee's salary lines under the general rules, in a fixed order: basic pay (with
 * its quarterly increment and loss of pay), DA, CCA, HRA, performance allowance, interim relief,
 * standing additions, ESI or medical allowance, PF, and overtime. A running gross collects the
 * earnings; the ESI shares and the QVR PF rule read it. Loss of pay takes a thirtieth of a monthly
 * amount per unpaid day. The increment and stage helpers are also used by the step that takes back
 * an earlier increment.
 */
#include "generalrules.h"

#include "platform/format.h"

namespace salary {

namespace {

// The employee type that gets the scale-paid basic head, the slab DA and the medical allowance.
const QString kScalePaidType = QStringLiteral("EMPT000000001");
// The company whose employee PF is taken on the gross, capped at the ceiling.
const QString kCeilingPfCompany = QStringLiteral("QVR");

using platform::raiseToRupee;

// The "0.00" format read back as a number: halves away from zero.
double roundCents(double value)
{
    return platform::roundAway(value, 2);
}

// Whole rupees, halves to the even rupee.
double roundRupee(double value)
{
    return platform::Round(value, 0);
}

// A monthly amount less a thirtieth per day without pay, whatever the period's length.
double lessLossOfPay(double amount, double lopDays)
{
    // For example, 3000 with 3 unpaid days gives 3000 - 3 × 3000 / 30 = 2700.
    return amount - lopDays * amount / 30;
}

// The reduction of the allowances paid by the month: to the paisa, never below 0.
double reducedAllowance(double amount, double lopDays)
{
    // More than 30 unpaid days would make the amount negative, so it is clamped to 0.
    const double value = roundCents(lessLossOfPay(amount, lopDays));
    return value < 0 ? 0 : value;
}

// The slab with the greatest lower bound not above the basic pay.
const DaSlab *slabFor(const std::vector<DaSlab> &slabs, double fullBasic)
{
    // Because the comparison is strict, the first of several slabs with an equal lower bound wins.
    // With no slabs, or with every bound above the basic pay, the result is null.
    const DaSlab *found = nullptr;
    for (const DaSlab &s : slabs) {
        if (s.from <= fullBasic && (!found || s.from > found->from))
            found = &s;
    }
    return found;
}

} // namespace

bool incrementDue(const QDate &periodTo, const QDate &scaleDate)
{
    // inputFor passes today's date when the row has none, so an invalid date arrives only from
    // other callers.
    if (!scaleDate.isValid())
        return false;
    const int m = periodTo.month();
    if (m != 1 && m != 4 && m != 7 && m != 10)
        return false;
    const int s = scaleDate.month();
    // For a period ending in April and a scale date in February of an earlier year, s = 2 = m - 2,
    // so the increment is due. A February date in the same year is not due.
    return (s == m || s == m - 1 || s == m - 2) && scaleDate.year() != periodTo.year();
}

double stageIncrement(const PayScale &sc, double basic)
{
    // The upper bounds are exclusive. With bp1 = 1000 and bp2 = 2000, a basic pay of 2000 takes
    // inc2; a pay below bp1, or at or above bp5, takes 0.
    if (sc.bp1 <= basic && basic < sc.bp2)
        return sc.inc1;
    if (sc.bp2 <= basic && basic < sc.bp3)
        return sc.inc2;
    if (sc.bp3 <= basic && basic < sc.bp4)
        return sc.inc3;
    if (sc.bp4 <= basic && basic < sc.bp5)
        return sc.inc4;
    return 0;
}

double takeBackIncrement(const PayScale &sc, double basic)
{
    // The bounds are inclusive and the stages are tried in order. A pay raised by inc1 to exactly
    // bp2 therefore gives back inc1, not inc2.
    if (sc.bp1 <= basic && basic <= sc.bp2)
        return sc.inc1;
    if (sc.bp2 <= basic && basic <= sc.bp3)
        return sc.inc2;
    if (sc.bp3 <= basic && basic <= sc.bp4)
        return sc.inc3;
    if (sc.bp4 <= basic && basic <= sc.bp5)
        return sc.inc4;
    return 0;
}

int periodDays(const QDate &from, const QDate &to)
{
    // 1 to 31 January gives 31 days, capped to 30. 1 to 28 February gives 28.
    const qint64 days = from.daysTo(to) + 1;
    return days > 30 ? 30 : int(days);
}

GeneralResult ComputeSalaryGeneral(const GeneralInput &in)
{
    GeneralResult out;
    SalaryLines &lines = out.lines;
    const PayrollRates &rates = in.rates;

    double basic = in.basic;
    double fullBasic = 0;
    double lopDays = 0;
    double da = 0;
    double fullDa = 0;
    double basicPlusDa = 0;

    // Basic pay and DA; an employee without basic pay gets neither, nor an increment.
    if (basic > 0) {
        // storedBasic is set whenever the increment is due, even when the scale is missing and the
        // pay is unchanged.
        if (incrementDue(in.periodTo, in.scaleDate)) {
            if (in.scale)
                basic += stageIncrement(*in.scale, basic);
            out.storedBasic = basic;
        }
        // fullBasic is the raised pay before loss of pay. The DA slabs and the overtime rate are
        // based on it.
        fullBasic = basic;

        const int days = periodDays(in.periodFrom, in.periodTo);
        const double lopFull = in.unpaidDays;
        const double lopHalf = 0.5 * in.unpaidHalfDays;
        lopDays = lopFull + lopHalf;
        // For a 28-day February with 28 unpaid days, the basic pay loses 28 × basic / 28, the
        // whole of it. lessLossOfPay would instead leave 2/30 of the basic pay.
        if (lopDays > 0) {
            // A whole period without pay takes the whole basic, however long the month.
            if (lopDays == days)
                basic -= roundCents(lopDays * (basic / days));
            else
                basic = lessLossOfPay(basic, lopDays);
            // Unpaid days beyond the period's length would make the basic pay negative, so it is
            // clamped to 0.
            if (basic < 0)
                basic = 0;
        }
        basicPlusDa = basic;
        SalaryLine basicLine = SalaryLine::of(
            in.empType == kScalePaidType ? heads::BasicScalePaid : heads::BasicOther, basic);
        // Half-day marks count 0.5 each. The basic line keeps both parts.
        basicLine.lossOfPay = LossOfPayDays{lopFull, lopHalf};
        lines.push_back(basicLine);

        // DA is paid only while some basic pay survives the loss of pay.
        if (basic > 0) {
            bool fromSlabs = false;
            // A nonzero fixed DA overrides the slabs. Other types without a fixed DA get no DA.
            if (in.fixedDa != 0) {
                da = in.fixedDa;
            } else if (in.empType == kScalePaidType) {
                fromSlabs = true;
                double daBase = 0;
                if (const DaSlab *slab = slabFor(in.slabs, fullBasic)) {
                    const double a = slab->per1 * fullBasic / 100;
                    const double b = slab->per2 * slab->bp1 / 100;
                    // For example, per1 = 10 on 5000 gives 500, and per2 = 20 on bp1 = 2000 gives
                    // 400, so the DA base is 500.
                    daBase = a > b ? a : b;
                }
                // The guard avoids dividing by zero. With indices 110 and 100, DA = 10 × 500 / 100
                // = 50.
                if (rates.cpiLast > 0)
                    da = roundCents((rates.cpiCurrent - rates.cpiLast) * daBase / rates.cpiLast);
            }
            fullDa = da;
            // The reduced DA is neither rounded nor clamped here. A nonpositive DA gets no line
            // and stays out of basicPlusDa.
            if (lopDays > 0)
                da = lessLossOfPay(da, lopDays);
            if (da > 0) {
                SalaryLine daLine = SalaryLine::of(heads::Da, da);
                if (fromSlabs)
                    daLine.priceIndices = PriceIndices{rates.cpiCurrent, rates.cpiLast};
                lines.push_back(daLine);
                basicPlusDa = basic + da;
            }
        }
    }

    double gross = basicPlusDa;
    const bool hasScale = !in.scaleCode.isEmpty();

    // Each positive CCA row of the scale and unit gives a line of its own.
    if (hasScale && basic > 0) {
        for (const double amount : in.ccaAmounts) {
            if (amount <= 0)
                continue;
            const double cca = lopDays > 0 ? lessLossOfPay(amount, lopDays) : amount;
            lines.push_back(SalaryLine::of(heads::Cca, cca));
            gross += cca;
        }
    }
    if (hasScale) {
        for (const std::optional<double> &percent : in.hraPercents) {
            // HRA is taken on the pay after loss of pay. A null percent gives 0, and so no line.
            const double hra = percent.value_or(0) * (basic + da) / 100;
            if (hra > 0) {
                lines.push_back(SalaryLine::of(heads::Hra, hra));
                gross += hra;
            }
        }
    }
    if (in.performanceAllowance > 0) {
        const double pa = reducedAllowance(in.performanceAllowance, lopDays);
        lines.push_back(SalaryLine::of(heads::PerformanceAllowance, pa));
        gross += pa;
    }
    // Unlike the performance allowance, interim relief also needs some basic pay left.
    if (in.interimRelief > 0 && basic > 0) {
        const double ir = reducedAllowance(in.interimRelief, lopDays);
        lines.push_back(SalaryLine::of(heads::InterimRelief, ir));
        gross += ir;
    }

    // Standing additions run until their end date; the night allowance has its own step.
    double esiFreeAdditions = 0;
    for (const StandingAddition &a : in.standingAdditions) {
        // Codes are compared through codeKey, so differences that codeKey removes do not matter.
        if (codeKey(a.code) == kNightAllowanceHead)
            continue;
        // An addition that ends during the period is still paid in full, less the loss of pay.
        if (a.endDate.isValid() && a.endDate < in.periodFrom)
            continue;
        const double amount = reducedAllowance(a.amount, lopDays);
        lines.push_back(SalaryLine::of(heads::StandingAddition, a.code, amount));
        gross += amount;
        // The ESI-free head stays in the gross but is taken out of the ESI wage.
        if (codeKey(a.code) == kEsiFreeAdditionHead)
            esiFreeAdditions += amount;
    }

    if (gross > 0) {
        // For example, a gross of 10000 with 1000 ESI-free gives 9000 × 0.75 / 100 = 67.5 before
        // raiseToRupee.
        const double esiWage = gross - esiFreeAdditions;
        const double esiEmployee = raiseToRupee(esiWage * rates.esiEmployeePercent / 100);
        const double esiEmployer = esiWage * rates.esiEmployerPercent / 100;
        // Both ESI shares depend on a positive employee share. Without esiFlag, scale-paid types
        // get the medical allowance in place of the employee share.
        if (esiEmployee > 0) {
            if (in.esiFlag) {
                lines.push_back(SalaryLine::of(heads::EsiEmployee, esiEmployee));
            } else if (in.empType == kScalePaidType && rates.medicalAllowance > 0) {
                lines.push_back(SalaryLine::of(heads::MedicalAllowance,
                                               reducedAllowance(rates.medicalAllowance, lopDays)));
            }
            if (in.employerEsiFlag)
                lines.push_back(SalaryLine::of(heads::EsiEmployer, esiEmployer));
        }
    }

    // Only a flag of exactly 1 turns PF on.
    if (in.pfFlag == 1) {
        const double wage = basic + da;
        double pfWage = wage;
        // If pfBasic is 1, the wage is not capped. Otherwise a ceiling caps it. With no ceiling, a
        // nonzero pfLimit replaces the wage, even when the limit is larger.
        if (in.pfBasic == 1)
            pfWage = wage;
        else if (rates.pfCeiling > 0)
            pfWage = wage < rates.pfCeiling ? wage : rates.pfCeiling;
        else if (in.pfLimit != 0)
            pfWage = in.pfLimit;

        double pfEmployee = 0;
        // For QVR, PF is taken on the gross rather than on basic plus DA, capped at the ceiling.
        if (in.compCode == kCeilingPfCompany) {
            pfEmployee = gross > rates.pfCeiling
                             ? roundRupee(rates.pfPercent * rates.pfCeiling / 100)
                             : roundRupee(gross * rates.pfPercent / 100);
        } else {
            pfEmployee = roundRupee(rates.pfPercent * pfWage / 100);
        }
        // With pfBasic equal to 1, the employer's share is always taken on the ceiling.
        const double pfEmployer = in.pfBasic == 1
                                      ? roundRupee(rates.pfPercent * rates.pfCeiling / 100)
                                      : pfEmployee;
        if (pfEmployee > 0) {
            lines.push_back(SalaryLine::of(heads::PfEmployee, pfEmployee));
            lines.push_back(SalaryLine::of(heads::PfEmployer, pfEmployer));
        }
        // For example, a wage of 20000, a limit of 15000 and 12 percent give 2400 - 1800 = 600.
        if (in.pfLimit > 0) {
            const double additional = roundRupee(wage * rates.pfPercent / 100)
                                      - roundRupee(rates.pfPercent * in.pfLimit / 100);
            if (additional > 0)
                lines.push_back(SalaryLine::of(heads::AdditionalPf, additional));
        }
        // This rule can add a second AdditionalPf line next to the limit-based one.
        if (in.addPfRate > 0) {
            const double additional = roundRupee(wage * in.addPfRate / 100);
            if (additional > 0)
                lines.push_back(SalaryLine::of(heads::AdditionalPf, additional));
        }
    }

    // Overtime is paid at twice the hourly rate of the full monthly pay, loss of pay or not.
    if (in.overtimeHours) {
        // For example, a full monthly pay of 24000 gives 100 an hour, so 5 hours pay 1000.
        const double hourRate = (fullBasic + fullDa) / 30 / 8;
        lines.push_back(SalaryLine::of(heads::Overtime, *in.overtimeHours * hourRate * 2));
    }
    return out;
}

} // namespace salary
