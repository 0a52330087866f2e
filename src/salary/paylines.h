#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace salary {

// Which amount column carries a line: emp_sal_dr for earnings and allowances paid
// apart, emp_sal_cr for deductions and employer shares.
enum class Side { Dr, Cr };

// The groups of emp_sal_ad.
inline constexpr int kEarning = 1;
inline constexpr int kDeduction = 2;
inline constexpr int kApart = 3; // employer shares and allowances paid apart

// A pay head as the run writes it. `code` is empty for the lines that carry the code
// of their item (standing, company-wide and dated items).
struct LineKind
{
    const char *code;
    double printOrder;
    int group;
    Side side;
};

// The fixed pay heads of the salary run: code, print order within the group, group
// and side. Slips sort by group and print order, so these pairs are part of the data.
namespace heads {
inline constexpr LineKind BasicScalePaid{"OTH0000000001", 1, kEarning, Side::Dr};
inline constexpr LineKind BasicOther{"OTH0000000002", 1, kEarning, Side::Dr};
inline constexpr LineKind Da{"OTH0000000017", 2, kEarning, Side::Dr};
inline constexpr LineKind DaTwentyPercent{"OTH0000000047", 2, kEarning, Side::Dr};
inline constexpr LineKind DaWageBoard{"OTH0000000017", 3, kEarning, Side::Dr};
inline constexpr LineKind Hra{"OTH0000000019", 3, kEarning, Side::Dr};
inline constexpr LineKind HraWageBoard{"OTH0000000019", 4, kEarning, Side::Dr};
inline constexpr LineKind Cca{"OTH0000000020", 4, kEarning, Side::Dr};
inline constexpr LineKind Transport{"OTH0000000048", 5, kEarning, Side::Dr};
inline constexpr LineKind StandingAddition{"", 5, kEarning, Side::Dr};
inline constexpr LineKind MonthlyAddition{"", 6, kEarning, Side::Dr};
inline constexpr LineKind AdditionApart{"", 3, kApart, Side::Dr};
inline constexpr LineKind PerformanceAllowance{"OTH0000000016", 3, kApart, Side::Dr};
inline constexpr LineKind InterimRelief{"OTH0000000015", 4, kApart, Side::Dr};
inline constexpr LineKind NightAllowance{"OTH0000000012", 8, kEarning, Side::Dr};
inline constexpr LineKind Overtime{"OTH0000000034", 8, kEarning, Side::Dr};
inline constexpr LineKind MedicalAllowance{"OTH0000000021", 8, kEarning, Side::Dr};
inline constexpr LineKind PfEmployee{"OTH0000000014", 7, kDeduction, Side::Cr};
inline constexpr LineKind AdditionalPf{"OTH0000000013", 8, kDeduction, Side::Cr};
inline constexpr LineKind EsiEmployee{"OTH0000000022", 8, kDeduction, Side::Cr};
inline constexpr LineKind StandingDeduction{"", 9, kDeduction, Side::Cr};
inline constexpr LineKind CompanyDeduction{"", 9.1, kDeduction, Side::Cr};
inline constexpr LineKind DatedDeduction{"", 9.2, kDeduction, Side::Cr};
inline constexpr LineKind PhoneRecovery{"OTH0000000018", 10, kDeduction, Side::Cr};
inline constexpr LineKind PfEmployer{"OTH0000000032", 6, kApart, Side::Cr};
inline constexpr LineKind EsiEmployer{"OTH0000000031", 5, kApart, Side::Cr};
} // namespace heads

// Pay heads the rules test by code.
inline const QString kNightAllowanceHead = QStringLiteral("OTH0000000012");
inline const QString kEsiFreeAdditionHead = QStringLiteral("OTH0000000006");

// Days without pay, carried by the basic-pay line only.
struct LossOfPayDays
{
    double full = 0;
    double half = 0; // already halved: 0.5 for each half day
    bool operator==(const LossOfPayDays &) const = default;
};

// The price indices, carried by a DA line computed from the DA slabs only.
struct PriceIndices
{
    double current = 0;
    double last = 0;
    bool operator==(const PriceIndices &) const = default;
};

// One amount of one pay head for one employee and period, without the employee and
// period, which the writer adds.
struct SalaryLine
{
    QString payHead;
    double amount = 0;
    double printOrder = 0;
    int group = 0;
    Side side = Side::Dr;
    std::optional<LossOfPayDays> lossOfPay;
    std::optional<PriceIndices> priceIndices;

    static SalaryLine of(const LineKind &kind, double amount);
    static SalaryLine of(const LineKind &kind, const QString &code, double amount);

    double dr() const { return side == Side::Dr ? amount : 0.0; }
    double cr() const { return side == Side::Cr ? amount : 0.0; }
    bool operator==(const SalaryLine &) const = default;
};

using SalaryLines = std::vector<SalaryLine>;

// Codes and serials compare as the server compares them: without regard to case and
// to trailing blanks.
QString codeKey(const QString &code);

// The salary period of a run: its days and the text the markers keep.
struct Period
{
    QDate from;
    QDate to;
    QString text; // as the period box holds it, trimmed
};

// Whether two periods are of the same days, whatever their texts.
inline bool sameDays(const Period &a, const Period &b)
{
    return a.from == b.from && a.to == b.to;
}

} // namespace salary
