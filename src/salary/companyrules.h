#pragma once

#include "generalrules.h"
#include "paylines.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace salary {

// The only employee type that gets the computed DA, HRA, transport and medical allowance.
inline const QString kScalePaidEmployee = QStringLiteral("EMPT000000001");

// Everything the rules of the companies QM and QN need to compute one employee's salary
// for a period.
struct CompanyInput
{
    QString empType;
    QDate periodFrom;
    QDate periodTo;
    double basic = 0; // for QM the pay after the run's yearly raise
    double fixedDa = 0; // 0: the DA is computed (scale-paid employees only)
    double performanceAllowance = 0;
    int pfFlag = 0;
    double addPfRate = 0;
    QString scaleCode; // empty: the basic goes under the head of employees without a scale
    bool esiFlag = false;
    bool employerEsiFlag = false;
    double pfLimit = 0;
    double pfBasic = 0; // exactly 1: PF without the ceiling, employer PF on the ceiling

    PayrollRates rates;
    int unpaidDays = 0;     // the period's marks of a day without pay
    int unpaidHalfDays = 0; // ... and of a half day without pay
    std::optional<double> hraPercent;       // of the employee's unit, when it has one
    std::optional<double> transportPercent; // of the employee's unit, when it has one
    std::vector<StandingAddition> standingAdditions;
    std::optional<double> overtimeHours; // the period's overtime, when it has entries (QM)
};

struct CompanyResult
{
    SalaryLines lines;
    // The table of a unit percent the computation needed and was not given ("hr_hra" or
    // "hr_transallow"). The lines are then incomplete and must not be written.
    std::optional<QString> missingTable;
};

// One employee's working amounts under the QM and QN rules, and the steps the two rule
// sets share. Each step writes its lines in the order the slips expect them.
struct PaySheet
{
    explicit PaySheet(const CompanyInput &in);

    // Days without pay count only for an employee with a basic pay: F, H and L, then the
    // basic after them and its line. The wage total starts at that basic.
    void basicAfterLossOfPay();

    // A monthly amount less a thirtieth per day without pay, not rounded.
    double reduced(double amount) const;

    // The DA from its amount before loss of pay: reduced, written and added to the wage
    // when above 0. Only the computed DA carries the price indices.
    void dearnessAllowance(double fullDa, bool computed);

    // An earning written and added to the wage only when above 0.
    void earnIfPositive(const LineKind &kind, double amount);

    // The performance allowance and the standing additions, reduced to the paisa and
    // never below 0, written also when 0. Returns what the additions free of ESI
    // (OTH0000000006) come to, so the ESI wage leaves them out whatever their order.
    void performanceAllowance();
    double standingAdditions();

    // ESI on the given wage, raised to the next rupee, and the employer's share; the
    // medical allowance in place of the employee's share when the rules pay one.
    void esi(double esiWage, bool medicalAllowance);

    // The PF and the employer's PF, then the excess PF over the employee's own limit and
    // the PF at an additional rate. For PF members only.
    void providentFund(double pf);

    CompanyResult missing(const QString &table);
    CompanyResult result();

    const CompanyInput &in;
    double lossOfPayDays = 0; // L
    double basic = 0;         // B
    double da = 0;            // DA after loss of pay, also when it was not written
    double wage = 0;          // W
    SalaryLines lines;
};

// The "0.00" format read back as a number: halves away from zero.
double roundToCents(double value);

// Whole rupees, halves to the even rupee.
double roundToRupees(double value);

} // namespace salary
