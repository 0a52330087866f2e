#include "employeerow.h"

namespace salary {

namespace {

QDate dateOf(const platform::Reader &r, const QString &field)
{
    const QVariant v = r.value(field);
    return v.isNull() ? QDate() : v.toDate();
}

} // namespace

EmployeeRow EmployeeRow::fromReader(const platform::Reader &r)
{
    EmployeeRow e;
    e.unitCode = r.text(QStringLiteral("emp_unit_code"));
    e.serial = r.text(QStringLiteral("emp_slno"));
    e.compCode = r.text(QStringLiteral("comp_code"));
    e.code = r.text(QStringLiteral("emp_code"));
    e.basic = r.number(QStringLiteral("emp_basic"));
    e.performanceAllowance = r.number(QStringLiteral("emp_performance_allowance"));
    e.interimRelief = r.number(QStringLiteral("emp_interim_relief"));
    e.type = r.text(QStringLiteral("emp_type"));
    e.addPfRate = r.number(QStringLiteral("emp_add_pf_rate"));
    e.classCode = r.text(QStringLiteral("emp_class_code"));
    e.joinDate = dateOf(r, QStringLiteral("emp_doj"));
    e.birthDate = dateOf(r, QStringLiteral("emp_dob"));
    e.scaleCode = r.text(QStringLiteral("emp_sal_code"));
    e.scaleDate = dateOf(r, QStringLiteral("emp_scale_date"));
    e.esiFlag = r.integer(QStringLiteral("emp_esi_flag"));
    e.employerEsiFlag = r.integer(QStringLiteral("emp_empr_esi_flag"));
    e.pfFlag = r.integer(QStringLiteral("emp_pf_flag"));
    e.fixedDa = r.number(QStringLiteral("emp_da"));
    e.welfareFund = r.integer(QStringLiteral("emp_wel_fund"));
    e.labourWelfareFund = r.integer(QStringLiteral("emp_lw_fund"));
    e.desigCode = r.text(QStringLiteral("emp_desig_code"));
    e.deptCode = r.text(QStringLiteral("emp_dept_code"));
    e.pfNumber = r.text(QStringLiteral("emp_pf"));
    e.esiNumber = r.text(QStringLiteral("emp_esi"));
    e.bankAccount = r.text(QStringLiteral("emp_bank"));
    e.catCode = r.text(QStringLiteral("emp_cat_code"));
    e.groupCode = r.text(QStringLiteral("emp_group_code"));
    e.addPfFlag = r.integer(QStringLiteral("emp_add_pf_flag"));
    e.pfLimit = r.number(QStringLiteral("emp_pf_limit"));
    e.pension = r.integer(QStringLiteral("emp_pension"));
    e.pfBasic = r.number(QStringLiteral("emp_pf_basic"));
    return e;
}

} // namespace salary
