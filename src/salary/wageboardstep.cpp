#include "wageboardstep.h"

#include "companystep.h"
#include "salaryrecords.h"
#include "wageboardrules.h"

namespace salary {

using platform::Db;
using platform::Reader;

namespace {

const QString kScaleMaxima =
    QStringLiteral("select scale_code,scale_max  from hr_sal_scale_zaredevod");
const QString kEmployee =
    QStringLiteral("Select * from hr_employee where emp_slno=? and comp_code=?");
const QString kSetBack =
    QStringLiteral("Update hr_employee set emp_basic=emp_old_bp where emp_slno=? and comp_code=?");

QDate dateOf(const Reader &r, const QString &field)
{
    const QVariant v = r.value(field);
    return v.isNull() ? QDate() : v.toDate();
}

} // namespace

std::optional<QString> WageBoardRaiseStep::prepare(Db &db, const RunScope &)
{
    m_scaleMax.clear();
    for (Reader r = db.query(kScaleMaxima); !r.eof(); r.next()) {
        const QString code = codeKey(r.text(QStringLiteral("scale_code")));
        if (!m_scaleMax.contains(code))
            m_scaleMax.insert(code, r.number(QStringLiteral("scale_max")));
    }
    return std::nullopt;
}

void WageBoardRaiseStep::undoEarlierRun(Db &db, const RunScope &scope, EmployeeRow &row)
{
    const Reader r = db.query(kEmployee, {row.serial, scope.compCode});
    if (r.eof())
        return;
    const double heldPay = r.number(QStringLiteral("emp_old_bp"));
    if (heldPay <= 0)
        return;
    // emp_old_bp does not say which raise it was held for: only a raise that this
    // period's computation of the company made is set back, never the one of an earlier
    // year, nor a pay held before the employee came to the company. So the held pay can
    // stay in other months, ready for a rerun of the raise's own period.
    const QDate scaleDate = dateOf(r, QStringLiteral("emp_scale_date"));
    if (!wageBoardRaiseDue(r.text(QStringLiteral("emp_type")), scaleDate,
                           r.text(QStringLiteral("emp_sal_code")), scope.period.to))
        return;
    if (!SalaryRecords(db).hasBasicLine(row.serial, scope.compCode, scope.period))
        return;
    db.exec(kSetBack, {row.serial, scope.compCode});
    row.basic = heldPay;
}

void WageBoardRaiseStep::apply(Db &, const RunScope &scope, EmployeeRow &row,
                               EmployeeSalary &salary)
{
    if (!wageBoardRaiseDue(row.type, row.scaleDate, row.scaleCode, scope.period.to)) {
        // Recorded as any change of his pay, so Delete, or his run again, gives it back.
        if (scope.oneEmployee()
            && heldPayLetGo(row.type, row.scaleDate, row.heldPay, scope.period.to))
            salary.basicPay = BasicPayChange{row.basic, 0, BasicChange::HeldLetGo};
        return;
    }
    const auto scaleMax = m_scaleMax.constFind(codeKey(row.scaleCode));
    if (scaleMax == m_scaleMax.constEnd()) {
        throw MissingRow(
            QStringLiteral("The scale %1 is not found in hr_sal_scale_zaredevod.")
                .arg(row.scaleCode));
    }
    const double raised = wageBoardRaise(row.basic, *scaleMax);
    salary.basicPay = BasicPayChange{raised, row.basic, BasicChange::Raise};
    row.basic = raised;
}

} // namespace salary
