#include "plainrules.h"

namespace salary {

CompanyResult ComputeSalaryPlain(const CompanyInput &in)
{
    PaySheet sheet(in);
    const PayrollRates &rates = in.rates;
    const bool scalePaid = in.empType == kScalePaidEmployee;

    sheet.basicAfterLossOfPay();

    if (in.basic > 0) {
        // The line of the computed DA still carries the price indices, which price nothing.
        const bool computed = in.fixedDa == 0 && scalePaid;
        double fullDa = 0;
        if (in.fixedDa != 0)
            fullDa = in.fixedDa;
        else if (computed)
            fullDa = roundToCents(in.basic * 45 / 100);
        sheet.dearnessAllowance(fullDa, computed);
    }

    if (sheet.basic > 0 && scalePaid) {
        if (!in.hraPercent)
            return sheet.missing(QStringLiteral("hr_hra"));
        sheet.earnIfPositive(heads::HraWageBoard, sheet.basic * *in.hraPercent / 100);
        if (!in.transportPercent)
            return sheet.missing(QStringLiteral("hr_transallow"));
        sheet.earnIfPositive(heads::Transport, sheet.basic * *in.transportPercent / 100);
    }

    sheet.performanceAllowance();
    sheet.standingAdditions(); // every addition counts towards ESI here

    if (sheet.wage > 0)
        sheet.esi(sheet.wage, false);

    if (in.pfFlag == 1) {
        // Every wage is above a ceiling of 0, so such a ceiling leaves no PF.
        const double pf = sheet.wage > rates.pfCeiling
                              ? roundToRupees(rates.pfPercent * rates.pfCeiling / 100)
                              : roundToRupees(sheet.wage * rates.pfPercent / 100);
        sheet.providentFund(pf);
    }
    return sheet.result();
}

} // namespace salary
