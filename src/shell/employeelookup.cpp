/*
 * Builds the SQL, the parameters and the column layout of the employee lookup from an
 * EmployeeLookup's settings, and maps the Listed and ListedBy choices onto those settings. query()
 * fills the head template with the extra fields and the optional company conditions. It then
 * appends the filters in a fixed order (company, status, units, typed text, sort), so the
 * placeholders and the params stay in step.
 */
#include "employeelookup.h"

#include <algorithm>

namespace shell {

namespace {

// %1: the extra fields; %2 and %3: the company conditions of the two masters' joins.
const QString kHead = QStringLiteral(
    "Select concat(emp_code_char,emp_code),emp_name,desig_name,dept_name,unit_name,comp_name,"
    "emp_slno%1 from  hr0910.hr_employee Left Outer Join hr0910.hr_designation on "
    "desig_code=emp_desig_code%2  Left Outer Join hr0910.hr_department on "
    "dept_code=emp_dept_code%3  Left Outer Join tarvelo.unitmaster on "
    "unitmaster.unit_code=hr_employee.emp_unit_code  Left Outer Join tarvelo.acc_companymaster "
    "on acc_companymaster.comp_code=hr0910.hr_employee.comp_code ");
const QString kDesignationOfCompany = QStringLiteral(" and hr0910.hr_designation.comp_code=?");
const QString kDepartmentOfCompany = QStringLiteral(" and hr0910.hr_department.comp_code=?");
const QString kCompany = QStringLiteral("Where hr_employee.comp_code=? ");
const QString kEveryCompany = QStringLiteral("Where 1=1 ");
const QString kNotDisabled = QStringLiteral("and emp_disable=0 ");
const QString kInService = QStringLiteral("and emp_flag=0 ");
const QString kMatching =
    QStringLiteral("and (concat(emp_code_char,emp_code) like ? or emp_name like ?) ");

} // namespace

LookupQuery EmployeeLookup::query() const
{
    QString fields;
    for (const QString &field : extraFields)
        fields += QLatin1Char(',') + field;
    platform::Params params;
    QString sql;
    if (anyCompany) {
        sql = kHead.arg(fields, kDesignationOfCompany, kDepartmentOfCompany) + kEveryCompany;
        // Two parameters are bound because the designation and department joins each carry a
        // company placeholder while the where clause has none.
        params << compCode << compCode;
    } else {
        sql = kHead.arg(fields, QString(), QString()) + kCompany;
        params << compCode;
    }
    if (activeOnly) {
        // disabledToo drops only the emp_disable test and inServiceOnly adds the emp_flag test;
        // neither applies without activeOnly.
        if (!disabledToo)
            sql += kNotDisabled;
        if (inServiceOnly)
            sql += kInService;
    }
    if (units) {
        // An empty unit list adds "and 1=0", so no row matches, rather than building an empty "in
        // ()" list.
        sql += units->isEmpty() ? QStringLiteral("and 1=0 ")
                                : QStringLiteral("and hr_employee.emp_unit_code in (")
                                      + platform::placeholders(units->size())
                                      + QStringLiteral(") ");
        for (const QString &unit : *units)
            params << unit;
    }
    // The text is trimmed and uppercased, and the same escaped pattern is bound twice, once for
    // the code and once for the name.
    const QString text = typed.trimmed().toUpper();
    if (!text.isEmpty()) {
        sql += kMatching;
        params << likeContains(text) << likeContains(text);
    }
    sql += QStringLiteral("order by ") + orderBy;
    const bool wideUnit = columns == EmployeeColumns::WideUnit;
    LookupQuery q(sql, params, QStringLiteral("Employee"), 15000,
                  {{700, QStringLiteral("Code")},
                   {3000, QStringLiteral("Name")},
                   {wideUnit ? 2500 : 3000, QStringLiteral("Designation")},
                   {2000, QStringLiteral("Department")},
                   {wideUnit ? 3000 : 2500, QStringLiteral("Unit")},
                   {2000, QStringLiteral("Company")},
                   {2000, QStringLiteral("Serial No")}});
    // Seven visible columns plus the extras, capped at 10: for example, four extras give 11, so
    // fields becomes 10 and the fourth extra is not counted.
    q.fields = std::min(7 + int(extraFields.size()), 10);
    return q;
}

EmployeeLookup listedEmployees(Listed listed, ListedBy by)
{
    EmployeeLookup lookup;
    lookup.orderBy = by == ListedBy::Name ? QStringLiteral("emp_name")
                                          : QStringLiteral("concat(emp_code_char,emp_code)");
    // Active keeps both status tests; InService sets disabledToo, so only emp_flag is tested;
    // NotDisabled clears inServiceOnly, so only emp_disable is tested; Everyone clears activeOnly,
    // so there is no status filter.
    lookup.activeOnly = listed != Listed::Everyone;
    lookup.disabledToo = listed == Listed::InService;
    lookup.inServiceOnly = listed != Listed::NotDisabled;
    return lookup;
}

} // namespace shell
