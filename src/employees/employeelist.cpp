/*
 * Turns the employee list's filters into one SQL statement, runs it, and gives back each employee
 * as the texts the list shows, along with the lookup queries of the filter boxes. statement()
 * starts from the base select with the company bound to its one placeholder. It then appends a
 * condition and its bound value for each filter that is set, and closes with the grouping and
 * order. rows() runs that statement through m_db and maps each result row to an EmployeeListRow,
 * which employeeListCells lays out in the column order of employeeListColumns. The lookup
 * functions only describe queries and run nothing themselves.
 */
#include "employeelist.h"

#include "platform/format.h"

#include <QDate>

#include <utility>

namespace employees {

namespace {

// The where clause ends open so that every condition statement() appends, each starting with "
// and", extends it; its one placeholder is the company, always the first bound value. The
// telephone join carries its provider and status tests in its on clause, so an employee without
// such a number is still listed with an empty tel_no.
const QString kListSql = QStringLiteral(
    "Select hr_employee.*,dept_name,desig_name,unit_name,emp_photo,emp_fp_val,tel_no "
    "From hr0910.hr_employee "
    "Left Outer Join hr0910.hr_designation on desig_code=emp_desig_code "
    "Left Outer Join tarvelo.unitmaster on tarvelo.unitmaster.unit_code=emp_unit_code "
    "Left Outer Join hr0910.hr_department on dept_code=emp_dept_code "
    "Left Outer join hr_emp_det on hr_emp_det.emp_slno=hr_employee.emp_slno "
    "Left Outer Join tarvelo.acc_telnomaster on "
    "hr0910.hr_employee.emp_slno=acc_telnomaster.tel_sub_code and "
    "tel_provider_code='PSPTVM0000002' and tel_status=0 "
    "Left Outer Join hr_emptype on hr_emptype.emp_type_code=hr_employee.emp_type "
    "where hr_employee.comp_code=? and emp_flag=0 ");
// Each of these holds exactly one placeholder, and statement() appends its value in the same step,
// so the order of the bound values always follows the order of the placeholders.
const QString kUnitCondition = QStringLiteral(" and hr_employee.emp_unit_code=?");
const QString kDeptCondition = QStringLiteral(" and hr_employee.emp_dept_code=?");
const QString kDesigCondition = QStringLiteral(" and hr_employee.emp_desig_code=?");
const QString kTypeCondition = QStringLiteral(" and hr_employee.emp_type=?");
const QString kBloodGroupCondition = QStringLiteral(" and hr_employee.emp_blood_group=?");
// Two placeholders, both bound to the same pattern: a search matches either the name or the code
// letters joined to the number, e.g. "AB" finds "AB12".
const QString kSearchCondition =
    QStringLiteral(" and  (emp_name like ?  or concat(emp_code_char,emp_code) like ?)");
// Added only when exactly one of the active and inactive boxes is ticked; with both or neither
// ticked, no condition is added and every employee is listed.
const QString kActiveCondition = QStringLiteral(" and emp_disable=0 ");
const QString kInactiveCondition = QStringLiteral(" and emp_disable=1 ");
// One row per employee, though the join may find several company numbers.
const QString kListClose = QStringLiteral(" group by emp_slno order by emp_code_char,emp_code");

// The presence conditions of each particular: [0] for "Yes", [1] for "No".
const std::array<std::array<QString, 2>, kParticularCount> &presenceConditions()
{
    // Indexed as [particular][presence], where the inner index is Presence::Yes (0) or
    // Presence::No (1). These conditions bind no values. Basic is a number tested against 0, while
    // the others are texts tested against the empty string.
    static const std::array<std::array<QString, 2>, kParticularCount> conditions = {{
        {QStringLiteral(" and emp_photo<>''"), QStringLiteral(" and emp_photo=''")},
        {QStringLiteral(" and emp_fp_val<>''"), QStringLiteral(" and emp_fp_val=''")},
        {QStringLiteral(" and emp_pf<>''"), QStringLiteral(" and emp_pf=''")},
        {QStringLiteral(" and emp_esi<>''"), QStringLiteral(" and emp_esi=''")},
        {QStringLiteral(" and emp_bank<>''"), QStringLiteral(" and emp_bank=''")},
        {QStringLiteral(" and emp_sal_code<>''"), QStringLiteral(" and emp_sal_code=''")},
        {QStringLiteral(" and emp_basic<>0"), QStringLiteral(" and emp_basic=0")},
    }};
    return conditions;
}

// A null or unreadable date gives an empty cell rather than a formatted one.
QString dateText(const platform::Reader &r, const QString &field)
{
    const QDate d = r.value(field).toDate();
    return d.isValid() ? platform::gridDate(d) : QString();
}

// 0 is male and 1 female; the form stores -1 while no gender is chosen.
QString genderText(const platform::Reader &r)
{
    // A null gender, or any value other than 0 or 1 (such as the form's -1), leaves the cell
    // empty.
    if (r.isNull(QStringLiteral("emp_gender")))
        return QString();
    switch (r.integer(QStringLiteral("emp_gender"))) {
    case 0: return QStringLiteral("Male");
    case 1: return QStringLiteral("Female");
    default: return QString();
    }
}

const QString kUnitsSql =
    QStringLiteral("Select unit_code,unit_name from tarvelo.unitmaster order by unit_priority");
const QString kUnitsLikeSql = QStringLiteral(
    "Select unit_code,unit_name from tarvelo.unitmaster where unit_name like ? "
    "order by unit_priority");
const QString kDepartmentsSql =
    QStringLiteral("Select dept_code,dept_name  from hr0910.hr_department  Order by dept_name");
const QString kDepartmentsLikeSql = QStringLiteral(
    "Select dept_code,dept_name  from hr0910.hr_department  where dept_name like ? "
    "Order by dept_name");
const QString kDesignationsSql = QStringLiteral(
    "Select desig_code,desig_name  from hr0910.hr_designation  Order by desig_name");
const QString kDesignationsLikeSql = QStringLiteral(
    "Select desig_code,desig_name  from hr0910.hr_designation  Where  desig_name like ? "
    "Order by desig_name");
const QString kCompanyDepartmentsSql = QStringLiteral(
    "Select dept_code,dept_name from hr0910.hr_department where comp_code=? Order by dept_name");
const QString kCompanyDesignationsSql = QStringLiteral(
    "Select desig_code,desig_name from hr0910.hr_designation where comp_code=? "
    "Order by desig_name");
const QString kEmployeeTypesSql =
    QStringLiteral("Select emp_type_code,emp_type_name from hr_emptype order by emp_type_name");
const QString kBloodGroupsSql =
    QStringLiteral("Select group_code,group_name from hr_bloodgroup order by group_name");

// A box that is empty or holds only spaces gets the unfiltered statement with no bound values.
// Otherwise the trimmed text, wrapped by likeContains, is bound to the like statement's one
// placeholder: "  acc " searches for names holding "acc".
shell::LookupQuery likeLookup(const QString &typed, const QString &all, const QString &like,
                              const QString &caption, int width,
                              std::initializer_list<shell::LookupColumn> columns)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return shell::LookupQuery(all, {}, caption, width, columns);
    return shell::LookupQuery(like, {shell::likeContains(text)}, caption, width, columns);
}

} // namespace

// Entry [0] is a placeholder, so an index equals its column number. Column 10 (kSerialColumn) has
// an empty heading and width 0, so the serial is carried in the row but hidden.
const std::array<EmployeeListColumn, kEmployeeListColumns + 1> &employeeListColumns()
{
    static const std::array<EmployeeListColumn, kEmployeeListColumns + 1> columns = {{
        {QString(), 0},
        {QStringLiteral("Sl No"), 5},
        {QStringLiteral("Code"), 7},
        {QStringLiteral("Name"), 20},
        {QStringLiteral("Designation"), 20},
        {QStringLiteral("Department"), 20},
        {QStringLiteral("Unit"), 20},
        {QStringLiteral("CUG"), 20},
        {QStringLiteral("Mobile"), 20},
        {QStringLiteral("e-mail"), 15},
        {QStringLiteral(""), 0},
        {QStringLiteral("Phone"), 10},
        {QStringLiteral("D O J"), 10},
        {QStringLiteral("PF AC No"), 10},
        {QStringLiteral("ESI A/C No"), 10},
        {QStringLiteral("Bank A/C No"), 10},
        {QStringLiteral("Scale Date"), 10},
        {QStringLiteral("Gender"), 10},
        {QStringLiteral("Blood Group"), 10},
        {QStringLiteral("DOB"), 10},
        {QStringLiteral("DOExit"), 10},
    }};
    return columns;
}

// The order here must match employeeListColumns entry for entry. Column 1 gets the running number
// n, not a stored value, and column 10 gets the hidden serial.
std::array<QString, kEmployeeListColumns + 1> employeeListCells(const EmployeeListRow &row, int n)
{
    return {QString(),     QString::number(n), row.code,      row.name,       row.designation,
            row.department, row.unit,          row.cug,       row.mobile,     row.email,
            row.serial,    row.phone,          row.joined,    row.pf,         row.esi,
            row.bank,      row.scaleDate,      row.gender,    row.bloodGroup, row.born,
            row.exited};
}

EmployeeList::EmployeeList(platform::Db &db)
    : m_db(db)
{
}

// For example, a filter with deptCode "D1", search "ab", particular 0 (Photo), presence 1 (No) and
// only active ticked gives the base select + dept condition + search + " and emp_photo=''" +
// active condition + close. The bound values are then {company, "D1", pattern, pattern}.
EmployeeList::Statement EmployeeList::statement(const EmployeeListFilter &f, const QString &company)
{
    Statement s{kListSql, {company}};
    auto add = [&s](const QString &condition, const QString &value) {
        s.sql += condition;
        s.params << value;
    };
    // The fixed order of this table decides the order of the placeholders and of their values; an
    // empty code adds neither.
    const std::pair<const QString &, const QString &> conditions[] = {
        {kUnitCondition, f.unitCode},
        {kDeptCondition, f.deptCode},
        {kDesigCondition, f.desigCode},
        {kTypeCondition, f.typeCode},
        {kBloodGroupCondition, f.bloodGroup},
    };
    for (const auto &[condition, value] : conditions) {
        if (!value.isEmpty())
            add(condition, value);
    }
    if (!f.search.isEmpty()) {
        // The search text is uppercased and trimmed before likeContains wraps it; the same pattern
        // is bound twice, once for each placeholder of kSearchCondition.
        const QString pattern = shell::likeContains(f.search.toUpper().trimmed());
        s.sql += kSearchCondition;
        s.params << pattern << pattern;
    }
    // Both (2), no choice (-1) or a particular outside the table adds no presence condition, so
    // the list is not filtered on it.
    const bool particularChosen = f.particular >= 0 && f.particular < kParticularCount;
    const bool yesOrNo = f.presence == int(Presence::Yes) || f.presence == int(Presence::No);
    if (particularChosen && yesOrNo)
        s.sql += presenceConditions()[size_t(f.particular)][size_t(f.presence)];
    if (f.active && !f.inactive)
        s.sql += kActiveCondition;
    else if (f.inactive && !f.active)
        s.sql += kInactiveCondition;
    // The close must come last: the group by keeps one row per employee when the joins find
    // several, and the order puts the rows in code order.
    s.sql += kListClose;
    return s;
}

std::vector<EmployeeListRow> EmployeeList::rows(const EmployeeListFilter &filter,
                                                const QString &company)
{
    const Statement s = statement(filter, company);
    // Any failure of the query leaves this function through the Db's error, before a row is built.
    platform::Reader r = m_db.query(s.sql, s.params);
    std::vector<EmployeeListRow> rows;
    rows.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next()) {
        EmployeeListRow e;
        // The code shown is the code letters followed by the number, the same pair
        // kSearchCondition matches against.
        e.code = r.text(QStringLiteral("emp_code_char")) + r.text(QStringLiteral("emp_code"));
        e.name = r.text(QStringLiteral("emp_name"));
        e.designation = r.text(QStringLiteral("desig_name"));
        e.department = r.text(QStringLiteral("dept_name"));
        e.unit = r.text(QStringLiteral("unit_name"));
        e.cug = r.text(QStringLiteral("tel_no"));
        e.mobile = r.text(QStringLiteral("emp_mobile"));
        e.email = r.text(QStringLiteral("emp_mail"));
        e.serial = r.text(QStringLiteral("emp_slno"));
        e.phone = r.text(QStringLiteral("emp_phone"));
        e.joined = dateText(r, QStringLiteral("emp_doj"));
        e.pf = r.text(QStringLiteral("emp_pf"));
        e.esi = r.text(QStringLiteral("emp_esi"));
        e.bank = r.text(QStringLiteral("emp_bank"));
        e.scaleDate = dateText(r, QStringLiteral("emp_scale_date"));
        e.gender = genderText(r);
        e.bloodGroup = r.text(QStringLiteral("emp_blood_group"));
        e.born = dateText(r, QStringLiteral("emp_dob"));
        // The exit date is filled only for a disabled employee (emp_disable 1); for the others it
        // stays empty even if emp_doe holds a date.
        if (r.integer(QStringLiteral("emp_disable")) == 1)
            e.exited = dateText(r, QStringLiteral("emp_doe"));
        rows.push_back(std::move(e));
    }
    return rows;
}

// Unit names are offered in unit_priority order, not by name, with or without typed text.
shell::LookupQuery EmployeeList::unitLookup(const QString &typed)
{
    return likeLookup(typed, kUnitsSql, kUnitsLikeSql, QStringLiteral("Unit Help"), 4000,
                      {{0, QStringLiteral("Unit Code")}, {4000, QStringLiteral("Unit Name")}});
}

shell::LookupQuery EmployeeList::departmentLookup(const QString &typed)
{
    return likeLookup(typed, kDepartmentsSql, kDepartmentsLikeSql, QStringLiteral("Department"),
                      6000, {{0, QStringLiteral("Code")}, {6000, QStringLiteral("Department")}});
}

shell::LookupQuery EmployeeList::designationLookup(const QString &typed)
{
    return likeLookup(typed, kDesignationsSql, kDesignationsLikeSql,
                      QStringLiteral("Designation"), 6000,
                      {{0, QStringLiteral("Code")}, {6000, QStringLiteral("Designation")}});
}

// Bound only to the company and never to typed text, so the whole of that company's departments is
// offered.
shell::LookupQuery EmployeeList::companyDepartments(const QString &company)
{
    return shell::LookupQuery(kCompanyDepartmentsSql, {company}, QStringLiteral("Department"),
                              6000,
                              {{0, QStringLiteral("Code")}, {6000, QStringLiteral("Department")}});
}

shell::LookupQuery EmployeeList::companyDesignations(const QString &company)
{
    return shell::LookupQuery(kCompanyDesignationsSql, {company}, QStringLiteral("Designation"),
                              6000,
                              {{0, QStringLiteral("Code")}, {6000, QStringLiteral("Designation")}});
}

// The employee types and blood groups take no typed text and always offer their whole tables,
// ordered by name.
shell::LookupQuery EmployeeList::employeeTypeLookup()
{
    return shell::LookupQuery(
        kEmployeeTypesSql, {}, QStringLiteral("Employee Type Help"), 4000,
        {{0, QStringLiteral("Code")}, {4000, QStringLiteral("Employee Type")}});
}

shell::LookupQuery EmployeeList::bloodGroupLookup()
{
    return shell::LookupQuery(kBloodGroupsSql, {}, QStringLiteral("Blood Group"), 4000,
                              {{0, QStringLiteral("Code")}, {4000, QStringLiteral("Blood Group")}});
}

} // namespace employees
