/*
 * Reads the payroll rates, the unit HRA and transport percents, the standing additions, the unpaid
 * marks and (WageBoard only) the overtime once per run, then builds one CompanyInput per employee
 * from them by the codeKey of the serial or unit. prepare fills those tables, so it must run
 * before any apply. apply runs the WageBoard or Plain rules on that input and appends their lines,
 * or throws MissingRow when the result names a missing table.
 */
#include "companystep.h"

#include "periodinputs.h"
#include "plainrules.h"
#include "wageboardrules.h"

namespace salary {

using platform::Db;
using platform::Reader;

namespace {

// Rows with a null unit_code are excluded; a null value is kept as an empty percent.
const QString kHra = QStringLiteral(
    "Select unit_code,value from hr0910.hr_hra where unit_code is not null and  comp_code=?");
// Unlike kHra, this query does not filter out rows whose unit_code is null.
const QString kTransport =
    QStringLiteral("Select unit_code,value from hr0910.hr_transallow where comp_code=?");

QString noSettings(const QString &compCode)
{
    return QStringLiteral("The payroll settings of company %1 are not found in hr_master.")
        .arg(compCode);
}

// Any table other than hr_hra is called "transport" in the text, so "hr_transallow" reads as the
// transport percent.
QString noPercent(const QString &table, const QString &unitCode, const QString &compCode)
{
    const QString what = table == QStringLiteral("hr_hra") ? QStringLiteral("HRA")
                                                           : QStringLiteral("transport");
    return QStringLiteral("The %1 percent of unit %2 and company %3 is not found in %4.")
        .arg(what, unitCode, compCode, table);
}

} // namespace

void CompanyInputs::load(Db &db, const RunScope &scope, CompanyRules rules)
{
    m_rates = readPayrollRates(db, scope);

    // The first row of a unit serves, as it would for a query of that unit alone.
    m_hra.clear();
    for (Reader r = db.query(kHra, {scope.compCode}); !r.eof(); r.next()) {
        const QString unit = codeKey(r.text(QStringLiteral("unit_code")));
        if (m_hra.contains(unit))
            continue;
        // A null value and a unit with no row both reach inputFor as an empty percent, since
        // QHash::value returns a default optional.
        std::optional<double> percent;
        if (!r.isNull(QStringLiteral("value")))
            percent = r.number(QStringLiteral("value"));
        m_hra.insert(unit, percent);
    }
    m_transport.clear();
    for (Reader r = db.query(kTransport, {scope.compCode}); !r.eof(); r.next()) {
        const QString unit = codeKey(r.text(QStringLiteral("unit_code")));
        if (!m_transport.contains(unit))
            m_transport.insert(unit, r.number(QStringLiteral("value")));
    }

    m_additions = readStandingAdditions(db, scope);
    // QM counts the marks its own company recorded, QN every mark of the serial.
    m_unpaid = readUnpaidMarks(db, scope, rules == CompanyRules::WageBoard);
    // Cleared on every load so that a Plain run keeps no overtime from an earlier load.
    m_overtime.clear();
    if (rules == CompanyRules::WageBoard)
        m_overtime = readOvertimeHours(db, scope);
}

CompanyInput CompanyInputs::inputFor(const EmployeeRow &row, const RunScope &scope) const
{
    // prepare never refuses the run, so missing settings surface here, once for each employee.
    if (!m_rates)
        throw MissingRow(noSettings(scope.compCode));
    CompanyInput in;
    takePayTerms(row, scope, in);
    in.rates = *m_rates;
    const QString serial = codeKey(row.serial);
    // A serial with no marks gives (0, 0): no days without pay.
    const auto unpaid = m_unpaid.value(serial);
    in.unpaidDays = unpaid.first;
    in.unpaidHalfDays = unpaid.second;
    const QString unit = codeKey(row.unitCode);
    in.hraPercent = m_hra.value(unit);
    // A unit without a transport row leaves the percent at its default in CompanyInput.
    if (const auto t = m_transport.constFind(unit); t != m_transport.constEnd())
        in.transportPercent = *t;
    in.standingAdditions = m_additions.value(serial);
    if (const auto ot = m_overtime.constFind(serial); ot != m_overtime.constEnd())
        in.overtimeHours = *ot;
    return in;
}

CompanyComputationStep::CompanyComputationStep(CompanyRules rules)
    : m_rules(rules)
{
}

std::optional<QString> CompanyComputationStep::prepare(Db &db, const RunScope &scope)
{
    m_inputs.load(db, scope, m_rules);
    return std::nullopt;
}

void CompanyComputationStep::apply(Db &, const RunScope &scope, EmployeeRow &row,
                                   EmployeeSalary &salary)
{
    const CompanyInput in = m_inputs.inputFor(row, scope);
    const CompanyResult result = m_rules == CompanyRules::WageBoard ? ComputeSalaryWageBoard(in)
                                                                    : ComputeSalaryPlain(in);
    // The lines are not appended, so the employee gets no partial salary.
    if (result.missingTable)
        throw MissingRow(noPercent(*result.missingTable, row.unitCode, scope.compCode));
    salary.lines.insert(salary.lines.end(), result.lines.begin(), result.lines.end());
}

} // namespace salary
