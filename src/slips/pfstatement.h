#pragma once

#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The monthly provident-fund contribution statement of a company: per PF member the PF
// wages of the period, the employee's contribution (E.C), the employer's share (M.C),
// the pension-fund share, the additional contribution and the total contribution.
namespace slips {

// From this first day on the wage heads come from the pay-head master, the wages of
// every company but QM stop at the ceiling, and the pension cap is the newer one.
inline const QDate kPfChangeOver{2014, 8, 21};
inline constexpr double kPfWageCeiling = 15000;
inline constexpr double kPensionCapBefore = 541.45;
inline constexpr double kPensionCapFrom = 1249.50;

inline const QString kEmployeePf = QStringLiteral("OTH0000000014");
inline const QString kAdditionalPf = QStringLiteral("OTH0000000013");

// The member's PF wages: above the ceiling they count as the ceiling (from the change-over,
// every company but QM), then rounded to whole rupees, a half to the even rupee.
double pfWages(double wages, const QString &compCode, const QDate &firstDay);

// The pension-fund share of a pension-scheme member: 8.33 % of the wages before the
// ceiling, at most the cap of the period, rounded to whole rupees, a half upwards.
double pensionShare(double wages, const QDate &firstDay);

struct PfRequest
{
    QString compCode;
    QDate from;
    QDate to;
    QString employeeSerial; // "" for every member
    QString unitCode;       // "" for every unit; else the member's present unit of posting
};

// One member row. A head without salary lines in the period has no amount (an empty cell).
struct PfMember
{
    QString serial;
    QString pfAccount;
    QString empCode;
    QString name;
    double wagesBeforeCeiling = 0;
    double wages = 0; // pfWages()
    std::optional<double> employeeContribution;   // the sum of the E.C lines
    std::optional<double> additionalContribution; // the sum of the additional PF lines
    std::optional<double> pension;                // pension-scheme members only
};

struct PfStatement
{
    // The company has no pay head flagged as PF wages for a period after the change-over.
    bool noWageHeads = false;
    std::vector<PfMember> members; // by employee code (as text), then the lines' unit
};

// The pay heads whose earnings are PF wages for a company and first day: basic pay,
// consolidated pay and DA for QM and before the change-over, else the heads the pay-head
// master flags (in the server's order; none when no head is flagged). Throws
// platform::DbError.
QStringList pfWageHeads(platform::Db &db, const QString &compCode, const QDate &firstDay);

// The statement's members with their amounts. Throws platform::DbError.
PfStatement loadPfStatement(platform::Db &db, const PfRequest &request);

} // namespace slips
