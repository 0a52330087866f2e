/*
 * Decides when the yearly wage-board raise falls due and when a held pay is let go, computes the
 * raised basic, and builds one employee's pay sheet. ComputeSalaryWageBoard drives a PaySheet in a
 * fixed order: the basic after loss of pay, the 20% DA, the full DA, HRA and transport, the
 * standing additions, ESI, PF and then overtime. It returns either the sheet's result or, when a
 * rate is absent, its missing-row result.
 */
#include "wageboardrules.h"

#include "platform/format.h"

namespace salary {

bool wageBoardRaiseDue(const QString &empType, const QDate &scaleDate, const QString &scaleCode,
                       const QDate &periodTo)
{
    // Example: a scale date in March 2020 with a period ending 31 March 2023 is due, but with a
    // period ending in March 2020 it is not, because the years must differ.
    return empType == kScalePaidEmployee && scaleDate.isValid()
           && scaleDate.month() == periodTo.month() && scaleDate.year() != periodTo.year()
           && !scaleCode.isEmpty();
}

bool heldPayLetGo(const QString &empType, const QDate &scaleDate, double heldPay,
                  const QDate &periodTo)
{
    // This is also true when the scale date is invalid, so a positive held pay with no scale date
    // is let go in any month.
    return empType == kScalePaidEmployee && heldPay > 0
           && (!scaleDate.isValid() || scaleDate.month() != periodTo.month());
}

double wageBoardRaise(double basic, double scaleMax)
{
    // Example: a basic of 10000 gives 10000*2.5/100+10000 = 10250.00; with a scaleMax of 10200 the
    // result is 10200.
    const double raised = platform::Round(basic * 2.5 / 100 + basic, 2);
    if (scaleMax != 0 && raised > scaleMax)
        return scaleMax;
    return raised;
}

CompanyResult ComputeSalaryWageBoard(const CompanyInput &in)
{
    PaySheet sheet(in);
    const PayrollRates &rates = in.rates;
    const bool scalePaid = in.empType == kScalePaidEmployee;

    sheet.basicAfterLossOfPay();

    double daFifth = 0;
    if (sheet.basic > 0 && scalePaid) {
        // This uses sheet.basic, the basic after loss of pay, whereas the full DA below is priced
        // on in.basic.
        daFifth = sheet.basic * 20 / 100;
        sheet.earnIfPositive(heads::DaTwentyPercent, daFifth);
    }

    // The full DA also prices the overtime hour.
    double fullDa = 0;
    if (in.basic > 0) {
        const bool computed = in.fixedDa == 0 && scalePaid;
        if (in.fixedDa != 0)
            fullDa = in.fixedDa;
        else if (computed && rates.cpiLast > 0)
            fullDa = roundToCents((rates.cpiCurrent - rates.cpiLast) * in.basic / rates.cpiLast);
        sheet.dearnessAllowance(fullDa, computed);
    }

    if (sheet.basic > 0 && scalePaid) {
        // Returns early with the missing result, so no later head (ESI, PF or overtime) is
        // computed.
        if (!in.hraPercent)
            return sheet.missing(QStringLiteral("hr_hra"));
        sheet.earnIfPositive(heads::HraWageBoard, (daFifth + sheet.basic) * *in.hraPercent / 100);
        if (!in.transportPercent)
            return sheet.missing(QStringLiteral("hr_transallow"));
        sheet.earnIfPositive(heads::Transport,
                             (daFifth + sheet.basic) * *in.transportPercent / 100);
    }

    sheet.performanceAllowance();
    const double esiFree = sheet.standingAdditions();

    if (sheet.wage > 0)
        sheet.esi(sheet.wage - esiFree, true);

    if (in.pfFlag == 1) {
        // The fifth of the basic paid as DA never enters the PF wage.
        const double pay = sheet.da + sheet.basic;
        double pfWage = pay;
        // When both a ceiling and the employee's limit are set, the ceiling wins; a pfBasic of 1
        // skips both. Example: a pay of 18000 with a ceiling of 15000 gives a PF wage of 15000.
        if (in.pfBasic != 1 && rates.pfCeiling > 0)
            pfWage = pay < rates.pfCeiling ? pay : rates.pfCeiling;
        else if (in.pfBasic != 1 && in.pfLimit != 0)
            pfWage = in.pfLimit; // even when the pay is below the employee's own limit
        sheet.providentFund(roundToRupees(rates.pfPercent * pfWage / 100));
    }

    // Twice the hourly rate of the full monthly basic and DA, whatever the days without pay.
    if (in.overtimeHours) {
        const double fullBasic = in.basic > 0 ? in.basic : 0;
        // Example: a basic of 9000 and a full DA of 3000 give 12000/30/8 = 50 an hour, so 10
        // overtime hours pay 10*50*2 = 1000.
        const double hourRate = (fullBasic + fullDa) / 30 / 8;
        sheet.lines.push_back(SalaryLine::of(heads::Overtime, *in.overtimeHours * hourRate * 2));
    }
    return sheet.result();
}

} // namespace salary
