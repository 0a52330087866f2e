/*
 * Builds the lookup queries for the employee screens' pick lists. Most are a hidden code column
 * and a name column over one SQL text. The designation lookup adds a filter on typed text, the
 * salary scale lookup picks its table by company, and the shift lookup shows four columns.
 */
#include "employeelookups.h"

namespace employees::ui {

namespace {

using shell::LookupColumn;
using shell::LookupQuery;

// The code is always the first, hidden column; the name follows.
LookupQuery codeAndName(const QString &sql, const platform::Params &params,
                        const QString &caption, int width, const QString &codeCaption,
                        const QString &nameCaption)
{
    // A code column of width 0 is hidden, and the name column takes the full width. For example,
    // departmentLookup passes 6000, so the name column is 6000 wide.
    return LookupQuery(sql, params, caption, width,
                       {LookupColumn{0, codeCaption}, LookupColumn{width, nameCaption}});
}

} // namespace

LookupQuery unitLookup()
{
    // This one comes ready-made from shell.
    return shell::unitLookup();
}

static const QString kDepartmentSql = QStringLiteral(
    "Select dept_code,dept_name  from hr0910.hr_department  Order by dept_name");

LookupQuery departmentLookup()
{
    return codeAndName(kDepartmentSql, {}, QStringLiteral("Department"), 6000,
                       QStringLiteral("Code"), QStringLiteral("Department"));
}

static const QString kDesignationSql =
    QStringLiteral("Select desig_code,desig_name  from hr0910.hr_designation ");
static const QString kDesignationFilter = QStringLiteral(" Where  desig_name like ?");
static const QString kDesignationOrder = QStringLiteral(" Order by desig_name");

// Empty text gives every designation. Otherwise the trimmed text is the one parameter of the name
// filter.
LookupQuery designationLookup(const QString &typed)
{
    QString sql = kDesignationSql;
    platform::Params params;
    if (!typed.isEmpty()) {
        sql += kDesignationFilter;
        params << shell::likeContains(typed.trimmed());
    }
    // The order clause is appended last because it must follow any Where clause.
    sql += kDesignationOrder;
    return codeAndName(sql, params, QStringLiteral("Designation"), 6000, QStringLiteral("Code"),
                       QStringLiteral("Designation"));
}

static const QString kClassSql =
    QStringLiteral("Select class_code,class_name from hr_class order by class_name");

LookupQuery classLookup()
{
    return codeAndName(kClassSql, {}, QStringLiteral("Class"), 4000, QStringLiteral("Code"),
                       QStringLiteral("Class"));
}

static const QString kTypeSql = QStringLiteral(
    "Select emp_type_code,emp_type_name from hr_emptype order by emp_type_name");

LookupQuery employeeTypeLookup()
{
    return codeAndName(kTypeSql, {}, QStringLiteral("Employee Type Help"), 4000,
                       QStringLiteral("Code"), QStringLiteral("Employee Type"));
}

static const QString kGroupSql =
    QStringLiteral("Select group_code,group_name from hr_emp_group order by group_name");

LookupQuery groupLookup()
{
    return codeAndName(kGroupSql, {}, QStringLiteral("Group"), 4000, QStringLiteral("Code"),
                       QStringLiteral("Group Name"));
}

static const QString kBloodGroupSql =
    QStringLiteral("Select group_code,group_name from hr_bloodgroup order by group_name");

LookupQuery bloodGroupLookup()
{
    return codeAndName(kBloodGroupSql, {}, QStringLiteral("Blood Group"), 4000,
                       QStringLiteral("Code"), QStringLiteral("Blood Group"));
}

static const QString kWageBoardScaleSql = QStringLiteral(
    "Select scale_code,scale_name from hr_sal_scale_zaredevod where scale_cancel_flag=0 and "
    "comp_code=? order by scale_code");
static const QString kScaleSql = QStringLiteral(
    "Select scale_code,scale_name from hr_sal_scale where scale_cancel_flag=0 and comp_code=? "
    "order by scale_code");

// For companies QM and QN the scales come from the other table. Either way, the company code is
// the one parameter, matching comp_code.
LookupQuery scaleLookup(const QString &company)
{
    const bool wageBoard = company == QLatin1String("QM") || company == QLatin1String("QN");
    return codeAndName(wageBoard ? kWageBoardScaleSql : kScaleSql, {company},
                       QStringLiteral("Scales"), 5000, QStringLiteral("Code"),
                       QStringLiteral("Salary Scale"));
}

static const QString kShiftSql =
    QStringLiteral("Select shift_code,shift_name,shift_start_time,shift_end_time from "
                   "hr0910.hr_shift order by shift_code");

LookupQuery shiftLookup()
{
    // The first column has width 0 and no caption, so it stays hidden. The visible widths add up
    // to the window width: 4000 + 1100 + 1100 = 6200.
    return LookupQuery(kShiftSql, {}, QStringLiteral("Shift Name"), 6200,
                       {LookupColumn{0, QString()},
                        LookupColumn{4000, QStringLiteral("Shift Name")},
                        LookupColumn{1100, QStringLiteral("Start Time")},
                        LookupColumn{1100, QStringLiteral("End TIme")}});
}

static const QString kProductSql =
    QStringLiteral("Select product_code,product_name from tarvelo.productmaster where "
                   "product_app_hr=1 order by product_priority");

LookupQuery productLookup()
{
    return codeAndName(kProductSql, {}, QStringLiteral("Product Help"), 4000,
                       QStringLiteral("Product Code"), QStringLiteral("Product Name"));
}

static const QString kAdditionHeadSql =
    QStringLiteral("Select allowance_code,allowance_name from hr0910.hr_otherallowance where "
                   "allowance_flag=0 order by allowance_code");
static const QString kDeductionHeadSql =
    QStringLiteral("Select allowance_code,allowance_name from hr0910.hr_otherallowance where "
                   "allowance_flag=1 order by allowance_code");

LookupQuery payHeadLookup(PayHeadKind kind)
{
    // Addition heads have allowance_flag 0 and every other kind has 1; both kinds share one
    // caption and one column layout.
    return codeAndName(kind == PayHeadKind::Addition ? kAdditionHeadSql : kDeductionHeadSql, {},
                       QStringLiteral("Other Allowane"), 4000, QStringLiteral("Code"),
                       QStringLiteral("Allowance"));
}

} // namespace employees::ui
