/*
 * Reads the inputs that a salary run shares across all its employees, each with one query for the
 * whole run: the company's payroll rates, the standing additions, the unpaid attendance marks and
 * the overtime hours. The per-employee maps are keyed by codeKey of the serial, so callers must
 * look employees up with that same key. Each employee-filtered query appends the scope's employee
 * condition to its statement text and the scope's employee parameters after its own, so
 * placeholders and values line up in that order.
 */
#include "periodinputs.h"

#include "attendance/attendancerows.h"

namespace salary {

using platform::Db;
using platform::Params;
using platform::Reader;

namespace {

// The ordering by unit_code=? desc puts the run's own unit first when the company has a row for
// it. Otherwise the rows fall back to unit_code order, and limit 1 takes the lowest unit.
const QString kRates = QStringLiteral(
    "select master_CPI_Last,master_CPI_Current,master_PF,master_MA,master_ESI_EMP,master_ESI,"
    "master_PF_LIMIT from hr0910.hr_master where comp_code=? order by unit_code=? desc, "
    "unit_code limit 1");
// The statement ends in "and " so that the scope's employee condition completes the where clause.
// An addition whose end date lies before the period start is left out, and one with no end date is
// kept.
const QString kAdditions = QStringLiteral(
    "Select emp_slno,emp_add_code,emp_add_amt,emp_end_date from hr0910.hr_emp_otheradditions "
    "where emp_add_code not  in ('OTH0000000012' ) and (emp_end_date>=? or emp_end_date is null)"
    " and ");
// Sums each employee's hours over the period, both ends included; the employee condition goes
// between this text and the group by.
const QString kOvertime = QStringLiteral(
    "SELECT emp_slno,sum(emp_hours) as tot_hrs FROM hr0910.hr_emp_overtime where emp_date>=? "
    "and emp_date<=? and ");
const QString kOvertimeGroup = QStringLiteral(" group by emp_slno");

// The query's own placeholders come first and the scope's employee parameters after them, matching
// the statement where the condition is appended last.
Params withScope(Params params, const RunScope &scope)
{
    params += scope.employeeParams();
    return params;
}

QString employeeCondition(const RunScope &scope)
{
    return scope.employeeCondition(QStringLiteral("emp_slno"));
}

} // namespace

std::optional<PayrollRates> readPayrollRates(Db &db, const RunScope &scope)
{
    const Reader r = db.query(kRates, {scope.compCode, scope.unitCode});
    // A company with no rates row yields nullopt rather than zeroed rates.
    if (r.eof())
        return std::nullopt;
    PayrollRates rates;
    rates.cpiLast = r.number(QStringLiteral("master_CPI_Last"));
    rates.cpiCurrent = r.number(QStringLiteral("master_CPI_Current"));
    rates.pfPercent = r.number(QStringLiteral("master_PF"));
    rates.medicalAllowance = r.number(QStringLiteral("master_MA"));
    rates.esiEmployeePercent = r.number(QStringLiteral("master_ESI_EMP"));
    rates.esiEmployerPercent = r.number(QStringLiteral("master_ESI"));
    rates.pfCeiling = r.number(QStringLiteral("master_PF_LIMIT"));
    return rates;
}

QHash<QString, std::vector<StandingAddition>> readStandingAdditions(Db &db,
                                                                    const RunScope &scope)
{
    QHash<QString, std::vector<StandingAddition>> additions;
    for (Reader r = db.query(kAdditions + employeeCondition(scope),
                             withScope({scope.period.from}, scope));
         !r.eof(); r.next()) {
        // A null end date becomes an invalid QDate, which marks an addition without an end.
        const QVariant end = r.value(QStringLiteral("emp_end_date"));
        // An employee with several additions gets one vector entry per row, in the order the query
        // returns them.
        additions[codeKey(r.text(QStringLiteral("emp_slno")))].push_back(
            {r.text(QStringLiteral("emp_add_code")), r.number(QStringLiteral("emp_add_amt")),
             end.isNull() ? QDate() : end.toDate()});
    }
    return additions;
}

QHash<QString, std::pair<int, int>> readUnpaidMarks(Db &db, const RunScope &scope,
                                                    bool ownCompanyOnly)
{
    // Without ownCompanyOnly, no company is passed, so marks are not limited to the run's company.
    const auto marks = attendance::countUnpaidMarks(
        db, scope.period.from, scope.period.to, {employeeCondition(scope), scope.employeeParams()},
        ownCompanyOnly ? std::optional(scope.compCode) : std::nullopt);
    QHash<QString, std::pair<int, int>> unpaid;
    // Only the counts are kept: first is the whole days without pay, second the half days.
    for (auto it = marks.begin(); it != marks.end(); ++it)
        unpaid.insert(it.key(), {it->days, it->halfDays});
    return unpaid;
}

QHash<QString, double> readOvertimeHours(Db &db, const RunScope &scope)
{
    QHash<QString, double> overtime;
    for (Reader r = db.query(kOvertime + employeeCondition(scope) + kOvertimeGroup,
                             withScope({scope.period.from, scope.period.to}, scope));
         !r.eof(); r.next()) {
        overtime.insert(codeKey(r.text(QStringLiteral("emp_slno"))),
                        r.number(QStringLiteral("tot_hrs")));
    }
    return overtime;
}

} // namespace salary
