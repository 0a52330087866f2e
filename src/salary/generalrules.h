#pragma once

#include "paylines.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace salary {

// The payroll settings of the company that the computations read.
struct PayrollRates
{
    double cpiLast = 0;
    double cpiCurrent = 0;
    double pfPercent = 0;
    double medicalAllowance = 0;
    double esiEmployeePercent = 0;
    double esiEmployerPercent = 0;
    double pfCeiling = 0; // 0 means none
};

// A pay scale: five stage bounds and the increment of each stage.
struct PayScale
{
    double bp1 = 0, inc1 = 0, bp2 = 0, inc2 = 0, bp3 = 0, inc3 = 0, bp4 = 0, inc4 = 0, bp5 = 0;
};

struct DaSlab
{
    double from = 0; // the lowest full basic pay of the slab
    double per1 = 0; // percent of the full basic pay
    double per2 = 0; // percent of bp1
    double bp1 = 0;
};

struct StandingAddition
{
    QString code;
    double amount = 0;
    QDate endDate; // invalid: no end
};

// Everything the general rules need to compute one employee's salary for a period.
struct GeneralInput
{
    QString compCode; // the run's company; QVR has a PF rule of its own
    QString empType;
    QDate periodFrom;
    QDate periodTo;
    double basic = 0;
    double fixedDa = 0; // 0: the DA comes from the slabs
    double performanceAllowance = 0;
    double interimRelief = 0;
    int pfFlag = 0;
    double addPfRate = 0;
    QString scaleCode;
    QDate scaleDate; // the run passes today's date when the employee has none
    bool esiFlag = false;
    bool employerEsiFlag = false;
    double pfLimit = 0;
    double pfBasic = 0; // exactly 1 puts the PF on the whole basic pay plus DA

    PayrollRates rates;
    std::optional<PayScale> scale;     // the row of scaleCode, when there is one
    std::vector<DaSlab> slabs;         // the company's DA slabs
    int unpaidDays = 0;                // the period's valid marks of a day without pay
    int unpaidHalfDays = 0;            // ... and of a half day without pay
    std::vector<double> ccaAmounts;    // CCA rows of the scale and unit, in table order
    std::vector<std::optional<double>> hraPercents; // HRA rows of the scale and unit
    std::vector<StandingAddition> standingAdditions;
    std::optional<double> overtimeHours; // the period's overtime, when it has entries
};

struct GeneralResult
{
    SalaryLines lines;
    // The basic pay the increment step stores in the employee row (also unchanged),
    // in the quarterly months only.
    std::optional<double> storedBasic;
};

// The salary of one employee under the general company rules.
GeneralResult ComputeSalaryGeneral(const GeneralInput &in);

// The increment is due in January, April, July and October for scale dates of that
// month or of the two before it (no wrap over the year end), from the second year on.
bool incrementDue(const QDate &periodTo, const QDate &scaleDate);

// The increment of the stage that holds the basic pay (lower bound included).
double stageIncrement(const PayScale &scale, double basic);

// The increment an undo takes back from a raised basic pay: both bounds of a stage
// belong to it, the stages tried in order.
double takeBackIncrement(const PayScale &scale, double basic);

// Days of the period, both ends counted, at most 30.
int periodDays(const QDate &from, const QDate &to);

} // namespace salary
