#include "generalstep.h"

#include "salaryrecords.h"

namespace salary {

using platform::Db;
using platform::Params;
using platform::Reader;

namespace {

const QString kRates = QStringLiteral(
    "select master_CPI_Last,master_CPI_Current,master_PF,master_MA,master_ESI_EMP,master_ESI,"
    "master_PF_LIMIT from hr0910.hr_master where comp_code=? order by unit_code=? desc, "
    "unit_code limit 1");
const QString kScales = QStringLiteral("Select * from hr_sal_scale");
const QString kSlabs =
    QStringLiteral("SELECT * FROM hr0910.hr_da_slabs where comp_code=? order by hr_slab");
const QString kCca = QStringLiteral("Select * from hr_cca");
const QString kHra = QStringLiteral("Select * from hr_hra_old");
const QString kAdditions = QStringLiteral(
    "Select emp_slno,emp_add_code,emp_add_amt,emp_end_date from hr0910.hr_emp_otheradditions "
    "where emp_add_code not  in ('OTH0000000012' ) and (emp_end_date>=? or emp_end_date is null)"
    " and ");
const QString kUnpaidMarks = QStringLiteral(
    "Select emp_slno,emp_att_type from hr_attendance where emp_date>=? and emp_date<=? and "
    "emp_att_type in ('L0006','L0005') And emp_cancel_flag = 0 and ");
const QString kOvertime = QStringLiteral(
    "SELECT emp_slno,sum(emp_hours) as tot_hrs FROM hr0910.hr_emp_overtime where emp_date>=? "
    "and emp_date<=? and ");
const QString kOvertimeGroup = QStringLiteral(" group by emp_slno");
const QString kEmployee = QStringLiteral("Select * from hr_employee where emp_slno=?");

const QString kDayWithoutPay = QStringLiteral("L0006");
const QString kHalfDayWithoutPay = QStringLiteral("L0005");

QString pairKey(const QString &scale, const QString &unit)
{
    return codeKey(scale) + QLatin1Char('\x1f') + codeKey(unit);
}

Params withScope(Params params, const RunScope &scope)
{
    params += scope.employeeParams();
    return params;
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
    const Period &p = scope.period;

    Reader rates = db.query(kRates, {scope.compCode, scope.unitCode});
    if (rates.eof())
        return kNoPayrollSettings;
    m_rates.cpiLast = rates.number(QStringLiteral("master_CPI_Last"));
    m_rates.cpiCurrent = rates.number(QStringLiteral("master_CPI_Current"));
    m_rates.pfPercent = rates.number(QStringLiteral("master_PF"));
    m_rates.medicalAllowance = rates.number(QStringLiteral("master_MA"));
    m_rates.esiEmployeePercent = rates.number(QStringLiteral("master_ESI_EMP"));
    m_rates.esiEmployerPercent = rates.number(QStringLiteral("master_ESI"));
    m_rates.pfCeiling = rates.number(QStringLiteral("master_PF_LIMIT"));

    m_scales.clear();
    for (Reader r = db.query(kScales); !r.eof(); r.next()) {
        const QString key = codeKey(r.text(QStringLiteral("scale_code")));
        if (!m_scales.contains(key))
            m_scales.insert(key, scaleOf(r));
    }

    m_slabs.clear();
    for (Reader r = db.query(kSlabs, {scope.compCode}); !r.eof(); r.next()) {
        m_slabs.push_back({r.number(QStringLiteral("hr_slab_from")),
                           r.number(QStringLiteral("hr_per1")),
                           r.number(QStringLiteral("hr_per2")),
                           r.number(QStringLiteral("hr_bp1"))});
    }

    m_cca.clear();
    for (Reader r = db.query(kCca); !r.eof(); r.next()) {
        m_cca[pairKey(r.text(QStringLiteral("sal_scale_code")),
                      r.text(QStringLiteral("sal_unit_code")))]
            .push_back(r.number(QStringLiteral("sal_cca_amt")));
    }

    m_hra.clear();
    for (Reader r = db.query(kHra); !r.eof(); r.next()) {
        std::optional<double> percent;
        if (!r.isNull(QStringLiteral("sal_hra_amt")))
            percent = r.number(QStringLiteral("sal_hra_amt"));
        m_hra[pairKey(r.text(QStringLiteral("sal_scale_code")),
                      r.text(QStringLiteral("sal_unit_code")))]
            .push_back(percent);
    }

    m_additions.clear();
    for (Reader r = db.query(kAdditions + scope.employeeCondition(QStringLiteral("emp_slno")),
                             withScope({p.from}, scope));
         !r.eof(); r.next()) {
        const QVariant end = r.value(QStringLiteral("emp_end_date"));
        m_additions[codeKey(r.text(QStringLiteral("emp_slno")))].push_back(
            {r.text(QStringLiteral("emp_add_code")), r.number(QStringLiteral("emp_add_amt")),
             end.isNull() ? QDate() : end.toDate()});
    }

    // The query finds the codes in any letter case; only the exact codes count.
    m_unpaid.clear();
    for (Reader r = db.query(kUnpaidMarks + scope.employeeCondition(QStringLiteral("emp_slno")),
                             withScope({p.from, p.to}, scope));
         !r.eof(); r.next()) {
        auto &counts = m_unpaid[codeKey(r.text(QStringLiteral("emp_slno")))];
        const QString type = r.text(QStringLiteral("emp_att_type"));
        if (type == kDayWithoutPay)
            ++counts.first;
        else if (type == kHalfDayWithoutPay)
            ++counts.second;
    }

    m_overtime.clear();
    for (Reader r = db.query(kOvertime + scope.employeeCondition(QStringLiteral("emp_slno"))
                                 + kOvertimeGroup,
                             withScope({p.from, p.to}, scope));
         !r.eof(); r.next()) {
        m_overtime.insert(codeKey(r.text(QStringLiteral("emp_slno"))),
                          r.number(QStringLiteral("tot_hrs")));
    }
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
    in.compCode = scope.compCode;
    in.empType = row.type;
    in.periodFrom = scope.period.from;
    in.periodTo = scope.period.to;
    in.basic = row.basic;
    in.fixedDa = row.fixedDa;
    in.performanceAllowance = row.performanceAllowance;
    in.interimRelief = row.interimRelief;
    in.pfFlag = row.pfFlag;
    in.addPfRate = row.addPfRate;
    in.scaleCode = row.scaleCode;
    in.scaleDate = row.scaleDate.isValid() ? row.scaleDate : scope.today;
    in.esiFlag = row.esiFlag != 0;
    in.employerEsiFlag = row.employerEsiFlag != 0;
    in.pfLimit = row.pfLimit;
    in.pfBasic = row.pfBasic;

    in.rates = m_rates;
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
    const Reader r = db.query(kEmployee, {row.serial});
    if (r.eof())
        return;
    const QVariant scaleDate = r.value(QStringLiteral("emp_scale_date"));
    if (!incrementDue(scope.period.to, scaleDate.isNull() ? scope.today : scaleDate.toDate()))
        return;
    // Only a computation of this period raised the pay; without its lines there is
    // nothing to take back.
    SalaryRecords records(db);
    if (!records.hasBasicLine(row.serial, scope.period))
        return;
    double basic = r.number(QStringLiteral("emp_basic"));
    const double raisedFrom = r.number(QStringLiteral("emp_old_bp"));
    if (raisedFrom > 0) {
        basic = raisedFrom;
    } else if (const auto sc = m_inputs.scale(r.text(QStringLiteral("emp_sal_code")))) {
        basic -= takeBackIncrement(*sc, basic);
    }
    records.setBasic(row.serial, basic);
    row.basic = basic;
}

void GeneralComputationStep::apply(Db &, const RunScope &scope, EmployeeRow &row,
                                   EmployeeSalary &salary)
{
    const GeneralResult result = ComputeSalaryGeneral(m_inputs.inputFor(row, scope));
    salary.lines.insert(salary.lines.end(), result.lines.begin(), result.lines.end());
    if (result.storedBasic)
        salary.basicPay = BasicPayChange{*result.storedBasic, row.basic};
}

} // namespace salary
