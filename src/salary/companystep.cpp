#include "companystep.h"

#include "plainrules.h"
#include "wageboardrules.h"

namespace salary {

using platform::Db;
using platform::Params;
using platform::Reader;

namespace {

const QString kRates = QStringLiteral(
    "select master_CPI_Last,master_CPI_Current,master_PF,master_MA,master_ESI_EMP,master_ESI,"
    "master_PF_LIMIT from hr0910.hr_master where comp_code=? order by unit_code=? desc, "
    "unit_code limit 1");
const QString kHra = QStringLiteral(
    "Select unit_code,value from hr0910.hr_hra where unit_code is not null and  comp_code=?");
const QString kTransport =
    QStringLiteral("Select unit_code,value from hr0910.hr_transallow where comp_code=?");
const QString kAdditions = QStringLiteral(
    "Select emp_slno,emp_add_code,emp_add_amt,emp_end_date from hr0910.hr_emp_otheradditions "
    "where emp_add_code not  in ('OTH0000000012' ) and (emp_end_date>=? or emp_end_date is null)"
    " and ");
// QM counts the marks its own company recorded, QN every mark of the serial.
const QString kCompanyUnpaidMarks = QStringLiteral(
    "Select emp_slno,emp_att_type from hr_attendance where comp_code=? and emp_date>=? and "
    "emp_date<=? and emp_att_type in ('L0006','L0005') And emp_cancel_flag = 0 and ");
const QString kUnpaidMarks = QStringLiteral(
    "Select emp_slno,emp_att_type from hr_attendance where emp_date>=? and emp_date<=? and "
    "emp_att_type in ('L0006','L0005') And emp_cancel_flag = 0 and ");
const QString kOvertime = QStringLiteral(
    "SELECT emp_slno,sum(emp_hours) as tot_hrs FROM hr0910.hr_emp_overtime where emp_date>=? "
    "and emp_date<=? and ");
const QString kOvertimeGroup = QStringLiteral(" group by emp_slno");

const QString kDayWithoutPay = QStringLiteral("L0006");
const QString kHalfDayWithoutPay = QStringLiteral("L0005");

Params withScope(Params params, const RunScope &scope)
{
    params += scope.employeeParams();
    return params;
}

QString noSettings(const QString &compCode)
{
    return QStringLiteral("The payroll settings of company %1 are not found in hr_master.")
        .arg(compCode);
}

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
    const Period &p = scope.period;
    const QString condition = scope.employeeCondition(QStringLiteral("emp_slno"));

    m_rates.reset();
    if (const Reader r = db.query(kRates, {scope.compCode, scope.unitCode}); !r.eof()) {
        PayrollRates rates;
        rates.cpiLast = r.number(QStringLiteral("master_CPI_Last"));
        rates.cpiCurrent = r.number(QStringLiteral("master_CPI_Current"));
        rates.pfPercent = r.number(QStringLiteral("master_PF"));
        rates.medicalAllowance = r.number(QStringLiteral("master_MA"));
        rates.esiEmployeePercent = r.number(QStringLiteral("master_ESI_EMP"));
        rates.esiEmployerPercent = r.number(QStringLiteral("master_ESI"));
        rates.pfCeiling = r.number(QStringLiteral("master_PF_LIMIT"));
        m_rates = rates;
    }

    // The first row of a unit serves, as it would for a query of that unit alone.
    m_hra.clear();
    for (Reader r = db.query(kHra, {scope.compCode}); !r.eof(); r.next()) {
        const QString unit = codeKey(r.text(QStringLiteral("unit_code")));
        if (m_hra.contains(unit))
            continue;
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

    m_additions.clear();
    for (Reader r = db.query(kAdditions + condition, withScope({p.from}, scope)); !r.eof();
         r.next()) {
        const QVariant end = r.value(QStringLiteral("emp_end_date"));
        m_additions[codeKey(r.text(QStringLiteral("emp_slno")))].push_back(
            {r.text(QStringLiteral("emp_add_code")), r.number(QStringLiteral("emp_add_amt")),
             end.isNull() ? QDate() : end.toDate()});
    }

    // The query finds the codes in any letter case; only the exact codes count.
    m_unpaid.clear();
    Reader marks = rules == CompanyRules::WageBoard
                       ? db.query(kCompanyUnpaidMarks + condition,
                                  withScope({scope.compCode, p.from, p.to}, scope))
                       : db.query(kUnpaidMarks + condition, withScope({p.from, p.to}, scope));
    for (; !marks.eof(); marks.next()) {
        auto &counts = m_unpaid[codeKey(marks.text(QStringLiteral("emp_slno")))];
        const QString type = marks.text(QStringLiteral("emp_att_type"));
        if (type == kDayWithoutPay)
            ++counts.first;
        else if (type == kHalfDayWithoutPay)
            ++counts.second;
    }

    m_overtime.clear();
    if (rules == CompanyRules::WageBoard) {
        for (Reader r = db.query(kOvertime + condition + kOvertimeGroup,
                                 withScope({p.from, p.to}, scope));
             !r.eof(); r.next()) {
            m_overtime.insert(codeKey(r.text(QStringLiteral("emp_slno"))),
                              r.number(QStringLiteral("tot_hrs")));
        }
    }
}

CompanyInput CompanyInputs::inputFor(const EmployeeRow &row, const RunScope &scope) const
{
    if (!m_rates)
        throw MissingRow(noSettings(scope.compCode));
    CompanyInput in;
    in.empType = row.type;
    in.periodFrom = scope.period.from;
    in.periodTo = scope.period.to;
    in.basic = row.basic;
    in.fixedDa = row.fixedDa;
    in.performanceAllowance = row.performanceAllowance;
    in.pfFlag = row.pfFlag;
    in.addPfRate = row.addPfRate;
    in.scaleCode = row.scaleCode;
    in.esiFlag = row.esiFlag != 0;
    in.employerEsiFlag = row.employerEsiFlag != 0;
    in.pfLimit = row.pfLimit;
    in.pfBasic = row.pfBasic;

    in.rates = *m_rates;
    const QString serial = codeKey(row.serial);
    const auto unpaid = m_unpaid.value(serial);
    in.unpaidDays = unpaid.first;
    in.unpaidHalfDays = unpaid.second;
    const QString unit = codeKey(row.unitCode);
    in.hraPercent = m_hra.value(unit);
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
    if (result.missingTable)
        throw MissingRow(noPercent(*result.missingTable, row.unitCode, scope.compCode));
    salary.lines.insert(salary.lines.end(), result.lines.begin(), result.lines.end());
}

} // namespace salary
