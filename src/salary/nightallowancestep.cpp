/*
 * Loads the period's night entries and rates once in prepare(), then prices each employee's
 * entries in apply(). The pricing mode fixed at construction decides whether the tier table or the
 * flat-rate table is read and used. Entries are kept per serial, and tiers per type and class, all
 * through codeKey.
 */
#include "nightallowancestep.h"

namespace salary {

using platform::Db;
using platform::Reader;

namespace {

// Entries in the order one employee's query returns them: by entry date, then serial.
const QString kEntries = QStringLiteral(
    "Select ns_emp_slno,ns_days from hr_night_allowance where ns_entry_date>=? and "
    "ns_entry_date<=? and cancel_flag=0 and ");
const QString kEntriesOrder = QStringLiteral(" order by ns_emp_slno,ns_entry_date,ns_slno");
const QString kTiers = QStringLiteral(
    "Select * from hr_night_settings order by ns_emp_type,ns_class_code,ns_code");
const QString kFlatRates = QStringLiteral(
    "Select ns_emp_type,ns_amount from hr_night_settings_zaredevod order by ns_emp_type,ns_code");

// The separator keeps the type and class apart, so "AB"+"C" and "A"+"BC" give different keys.
QString tierKey(const QString &type, const QString &classCode)
{
    return codeKey(type) + QLatin1Char('\x1f') + codeKey(classCode);
}

} // namespace

NightAllowanceStep::NightAllowanceStep(NightPricing pricing)
    : m_pricing(pricing)
{
}

std::optional<QString> NightAllowanceStep::prepare(Db &db, const RunScope &scope)
{
    platform::Params params{scope.period.from, scope.period.to};
    params += scope.employeeParams();
    // The caches are cleared so that a second prepare() does not add to the rows of an earlier
    // one.
    m_entries.clear();
    for (Reader r = db.query(kEntries + scope.employeeCondition(QStringLiteral("ns_emp_slno"))
                                 + kEntriesOrder,
                             params);
         !r.eof(); r.next()) {
        m_entries[codeKey(r.text(QStringLiteral("ns_emp_slno")))].push_back(
            r.number(QStringLiteral("ns_days")));
    }

    m_tiers.clear();
    m_flatRates.clear();
    if (m_pricing == NightPricing::Tiered) {
        for (Reader r = db.query(kTiers); !r.eof(); r.next()) {
            // Within one type and class, the rows arrive in ns_code order, which becomes the tier
            // order.
            m_tiers[tierKey(r.text(QStringLiteral("ns_emp_type")),
                            r.text(QStringLiteral("ns_class_code")))]
                .push_back({r.number(QStringLiteral("ns_day2")),
                            r.number(QStringLiteral("ns_amount"))});
        }
    } else {
        for (Reader r = db.query(kFlatRates); !r.eof(); r.next()) {
            const QString type = codeKey(r.text(QStringLiteral("ns_emp_type")));
            // Rows come ordered by ns_code, so the type's first rate is kept and later ones are
            // ignored.
            if (!m_flatRates.contains(type))
                m_flatRates.insert(type, r.number(QStringLiteral("ns_amount")));
        }
    }
    return std::nullopt;
}

void NightAllowanceStep::apply(Db &, const RunScope &, EmployeeRow &row, EmployeeSalary &salary)
{
    const auto entries = m_entries.constFind(codeKey(row.serial));
    // An employee with no entries in the period gets no lines.
    if (entries == m_entries.constEnd())
        return;
    SalaryLines lines;
    if (m_pricing == NightPricing::Tiered) {
        lines = nightAllowanceLines(*entries, m_tiers.value(tierKey(row.type, row.classCode)));
    } else {
        const auto rate = m_flatRates.constFind(codeKey(row.type));
        // A type with no flat rate passes nullopt, which prices every entry at 0 and so adds no
        // lines.
        lines = nightAllowanceLinesFlat(*entries, rate == m_flatRates.constEnd()
                                                      ? std::nullopt
                                                      : std::optional<double>(*rate));
    }
    salary.lines.insert(salary.lines.end(), lines.begin(), lines.end());
}

} // namespace salary
