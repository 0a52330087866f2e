/*
 * Loads the run-wide tables once: the rates, the scales, the DA slabs, the CCA and HRA rows keyed
 * by scale and unit, the additions, the unpaid marks and the overtime. From them it builds each
 * employee's GeneralInput. prepare returns the refusal text of load. undoEarlierRun takes back an
 * increment that an earlier computation of the same period stored in the basic pay; the step then
 * applies the general rules, appending their lines and recording any increment as a
 * BasicPayChange.
 */
#include "generalstep.h"

#include "periodinputs.h"
#include "salaryrecords.h"

namespace salary {

using platform::Db;
using platform::Reader;

namespace {

const QString kScales = QStringLiteral("Select * from hr_sal_scale");
const QString kSlabs =
    QStringLiteral("SELECT * FROM hr0910.hr_da_slabs where comp_code=? order by hr_slab");
const QString kCca = QStringLiteral("Select * from hr_cca");
const QString kHra = QStringLiteral("Select * from hr_hra_old");
const QString kEmployee = QStringLiteral("Select * from hr_employee where emp_slno=?");
const QString kScale = QStringLiteral("Select * from hr_sal_scale where scale_code=?");

// The separator keeps scale "A" with unit "BC" apart from "AB" with "C", as long as neither code
// contains it.
QString pairKey(const QString &scale, const QString &unit)
{
    return codeKey(scale) + QLatin1Char('\x1f') + codeKey(unit);
}

PayScale scaleOf(const Reader &r)
{
    PayScale s;
    s.bp1 = r.number(QStringLiteral("scale_bp1"));
    s.inc1 = r.number(QStringLiteral("scale_inc1"));
    s.bp2 = r.number(QStringLiteral("scale_bp2"));
    s.inc2 = r.number(QStringLiteral("scale_inc2"));
    s.bp3 = r.number(QStringLiteral("scale_bp3"));
    s.inc3 = r.number(QStringLiteral("scale_inc3"));
    s.bp4 = r.number(QStringLiteral("scale_bp4"));
    s.inc4 = r.number(QStringLiteral("scale_inc4"));
    s.bp5 = r.number(QStringLiteral("scale_bp5"));
    return s;
}

} // namespace

std::optional<QString> GeneralInputs::load(Db &db, const RunScope &scope)
{
    const std::optional<PayrollRates> rates = readPayrollRates(db, scope);
    if (!rates)
        return kNoPayrollSettings;
    m_rates = *rates;

    m_scales.clear();
    // When a scale code repeats, its first row is the one kept.
    for (Reader r = db.query(kScales); !r.eof(); r.next()) {
        const QString key = codeKey(r.text(QStringLiteral("scale_code")));
        if (!m_scales.contains(key))
            m_scales.insert(key, scaleOf(r));
    }

    m_slabs.clear();
    // The slabs are kept in hr_slab order. slabFor chooses by bound, so this order matters only
    // for ties.
    for (Reader r = db.query(kSlabs, {scope.compCode}); !r.eof(); r.next()) {
        m_slabs.push_back({r.number(QStringLiteral("hr_slab_from")),
                           r.number(QStringLiteral("hr_per1")),
                           r.number(QStringLiteral("hr_per2")),
                           r.number(QStringLiteral("hr_bp1"))});
    }

    m_cca.clear();
    // Every CCA row of a pair is kept, in table order, and each one becomes a line of its own.
    for (Reader r = db.query(kCca); !r.eof(); r.next()) {
        m_cca[pairKey(r.text(QStringLiteral("sal_scale_code")),
                      r.text(QStringLiteral("sal_unit_code")))]
            .push_back(r.number(QStringLiteral("sal_cca_amt")));
    }

    m_hra.clear();
    for (Reader r = db.query(kHra); !r.eof(); r.next()) {
        // A null HRA amount is kept as an empty percent, which computes to 0.
        std::optional<double> percent;
        if (!r.isNull(QStringLiteral("sal_hra_amt")))
            percent = r.number(QStringLiteral("sal_hra_amt"));
        m_hra[pairKey(r.text(QStringLiteral("sal_scale_code")),
                      r.text(QStringLiteral("sal_unit_code")))]
            .push_back(percent);
    }

    m_additions = readStandingAdditions(db, scope);
    // The same mark-counting mode that CompanyInputs uses for the Plain rules.
    m_unpaid = readUnpaidMarks(db, scope, false);
    m_overtime = readOvertimeHours(db, scope);
    return std::nullopt;
}

std::optional<PayScale> GeneralInputs::scale(const QString &scaleCode) const
{
    const auto it = m_scales.constFind(codeKey(scaleCode));
    if (it == m_scales.constEnd())
        return std::nullopt;
    return *it;
}

GeneralInput GeneralInputs::inputFor(const EmployeeRow &row, const RunScope &scope) const
{
    GeneralInput in;
    takePayTerms(row, scope, in);
    in.compCode = scope.compCode;
    in.interimRelief = row.interimRelief;
    // Keeps the date valid for incrementDue. This must match the fallback that undoEarlierRun
    // uses.
    in.scaleDate = row.scaleDate.isValid() ? row.scaleDate : scope.today;
    in.rates = m_rates;
    // With an unknown scale, no increment is added, but storedBasic is still set when the
    // increment is due.
    in.scale = scale(row.scaleCode);
    in.slabs = m_slabs;
    const QString serial = codeKey(row.serial);
    const auto unpaid = m_unpaid.value(serial);
    in.unpaidDays = unpaid.first;
    in.unpaidHalfDays = unpaid.second;
    in.ccaAmounts = m_cca.value(pairKey(row.scaleCode, row.unitCode));
    in.hraPercents = m_hra.value(pairKey(row.scaleCode, row.unitCode));
    in.standingAdditions = m_additions.value(serial);
    const auto overtime = m_overtime.constFind(serial);
    if (overtime != m_overtime.constEnd())
        in.overtimeHours = *overtime;
    return in;
}

std::optional<QString> GeneralComputationStep::prepare(Db &db, const RunScope &scope)
{
    return m_inputs.load(db, scope);
}

void GeneralComputationStep::undoEarlierRun(Db &db, const RunScope &scope, EmployeeRow &row)
{
    // Reads the stored employee row, because the undo works on the basic pay as saved. Without
    // that row, nothing is taken back.
    const Reader r = db.query(kEmployee, {row.serial});
    if (r.eof())
        return;
    const QVariant scaleDate = r.value(QStringLiteral("emp_scale_date"));
    // This is the same due test as the computation's, so an undo happens only in a period where a
    // raise could have been stored.
    if (!incrementDue(scope.period.to, scaleDate.isNull() ? scope.today : scaleDate.toDate()))
        return;
    // Only a computation of this period raised the pay; without its lines there is
    // nothing to take back. The held pay (emp_old_bp) is QM's, never the pay before an
    // increment: the increment comes off by the stage of the scale that holds the pay. The
    // scale is read here, as the deletion reads none of the run's inputs.
    SalaryRecords records(db);
    if (!records.hasBasicLine(row.serial, scope.period))
        return;
    double basic = r.number(QStringLiteral("emp_basic"));
    const Reader scale = db.query(kScale, {r.text(QStringLiteral("emp_sal_code"))});
    // With no matching scale row, the basic pay is written back unchanged.
    if (!scale.eof())
        basic -= takeBackIncrement(scaleOf(scale), basic);
    records.setBasic(row.serial, basic);
    // Updating the in-memory row makes apply compute from the reverted pay.
    row.basic = basic;
}

void GeneralComputationStep::apply(Db &, const RunScope &scope, EmployeeRow &row,
                                   EmployeeSalary &salary)
{
    const GeneralResult result = ComputeSalaryGeneral(m_inputs.inputFor(row, scope));
    salary.lines.insert(salary.lines.end(), result.lines.begin(), result.lines.end());
    // The change records the raised pay together with row.basic, which is the pay after any undo.
    if (result.storedBasic)
        salary.basicPay =
            BasicPayChange{*result.storedBasic, row.basic, BasicChange::Increment};
}

} // namespace salary
