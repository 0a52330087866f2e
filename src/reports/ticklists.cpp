/*
 * Loads the entries of the report windows' tick lists and turns ticked codes into SQL conditions
 * with bound values. Every list except units runs a fixed two-column query through `entries`,
 * which maps column 0 to the code and column 1 to the name; units come from shell::unitChoices.
 * inCondition builds one in-list fragment per ticked list, and employeeConditions joins the
 * fragments with +=, so the SQL text and the parameters grow in the same order.
 */
#include "reports/ticklists.h"

namespace reports {

namespace {

const QString kCompanies = QStringLiteral(
    "Select comp_code,comp_name  from tarvelo.acc_companymaster  Order by comp_priority");
const QString kDepartments =
    QStringLiteral("Select dept_code,dept_name  from hr0910.hr_department  Order by dept_name");
const QString kEmployeeTypes =
    QStringLiteral("Select emp_type_code,emp_type_name from hr_emptype order by emp_type_name");
const QString kDesignations =
    QStringLiteral("Select desig_code,desig_name  from hr0910.hr_designation  Order by desig_name");
const QString kProducts = QStringLiteral(
    "Select product_code,product_name from tarvelo.productmaster where product_app_hr=1 order "
    "by product_priority");
const QString kDesignationsByCode =
    QStringLiteral("Select desig_code,desig_name  from hr0910.hr_designation  Order by desig_code");
const QString kGroups =
    QStringLiteral("Select group_code,group_name from hr_emp_group order by group_name");

TickEntries entries(platform::Db &db, const QString &sql)
{
    // Rows keep the query's order; QVariantList::value returns an empty QVariant for a missing
    // column, which becomes an empty string.
    const platform::Reader r = db.query(sql);
    TickEntries out;
    out.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows())
        out.push_back({row.value(0).toString(), row.value(1).toString()});
    return out;
}

} // namespace

TickEntries unitTicks(platform::Db &db, const QString &userId)
{
    return shell::unitChoices(db, userId);
}

TickEntries companyTicks(platform::Db &db)
{
    return entries(db, kCompanies);
}

TickEntries departmentTicks(platform::Db &db)
{
    return entries(db, kDepartments);
}

TickEntries designationTicks(platform::Db &db, DesignationOrder order)
{
    // Both orders read the same designation table; only the sort column differs.
    return entries(db, order == DesignationOrder::ByCode ? kDesignationsByCode : kDesignations);
}

TickEntries employeeTypeTicks(platform::Db &db)
{
    return entries(db, kEmployeeTypes);
}

TickEntries groupTicks(platform::Db &db)
{
    return entries(db, kGroups);
}

TickEntries productTicks(platform::Db &db)
{
    return entries(db, kProducts);
}

SqlCondition &SqlCondition::operator+=(const SqlCondition &other)
{
    // Text and values are appended together, so each placeholder stays matched to its value as
    // long as every fragment brings as many values as question marks.
    sql += other.sql;
    params += other.params;
    return *this;
}

SqlCondition inCondition(const QString &column, const QStringList &codes)
{
    // With no codes the result adds no filter at all, rather than an in-list with no values.
    if (codes.isEmpty())
        return {};
    SqlCondition c;
    for (const QString &code : codes)
        c.params << code;
    // For example, three codes give " and <column> in (" + placeholders(3) + ")" with the three
    // codes as parameters in their order.
    c.sql = QStringLiteral(" and ") + column + QStringLiteral(" in (")
            + platform::placeholders(codes.size()) + QLatin1Char(')');
    return c;
}

QStringList unitsInForce(const QStringList &ticked, const QStringList &permitted)
{
    // With nothing ticked the permitted units apply; when both lists are empty the result is
    // empty.
    return ticked.isEmpty() ? permitted : ticked;
}

bool noUnitInForce(const TickChoices &ticks)
{
    return unitsInForce(ticks.units, ticks.permittedUnits).isEmpty();
}

SqlCondition employeeConditions(const TickChoices &ticks)
{
    // The units come first, so their values lead the parameter list. When no unit is in force this
    // adds no unit condition at all, so the result by itself would not restrict units;
    // noUnitInForce tells that case apart.
    SqlCondition c = inCondition(QStringLiteral("hr_employee.emp_unit_code"),
                                 unitsInForce(ticks.units, ticks.permittedUnits));
    c += inCondition(QStringLiteral("hr_employee.comp_code"), ticks.companies);
    c += inCondition(QStringLiteral("hr_employee.emp_dept_code"), ticks.departments);
    c += inCondition(QStringLiteral("hr_employee.emp_desig_code"), ticks.designations);
    c += inCondition(QStringLiteral("hr_employee.emp_type"), ticks.types);
    return c;
}

} // namespace reports
