/*
 * Builds and runs the older employee list. statement turns an OlderListFilter into SQL with bound
 * values, and rows runs it and turns each result row into the eleven cells that olderListColumns
 * heads. companyLookup supplies the company picker. Filters only add conditions to the fixed
 * select, so an empty filter lists every employee, ordered by name.
 */
#include "olderemployeelist.h"

namespace legacy {

namespace {

// The photo and fingerprint columns are only tested, never read: they are large. Of the
// employee row only the listed columns are read: the whole row of every employee would
// cost the list most of its time.
const QString kListSql = QStringLiteral(
    "Select emp_code_char,hr_employee.emp_code,emp_name,emp_address,emp_address2,"
    "emp_address3,emp_phone,hr_employee.emp_slno,dept_name,desig_name,unit_name "
    "From hr0910.hr_employee "
    "Left Outer Join hr0910.hr_designation on desig_code=emp_desig_code "
    "Left Outer Join tarvelo.unitmaster on tarvelo.unitmaster.unit_code=emp_unit_code "
    "Left Outer Join hr0910.hr_department on dept_code=emp_dept_code "
    "Left Outer join hr_emp_det on hr_emp_det.emp_slno=hr_employee.emp_slno where 1=1 ");

// [item][option]: "Yes" and "No" of the photo and of the fingerprint. An employee
// without a detail row has neither.
const QString kPresence[2][2] = {
    {QStringLiteral(" and coalesce(emp_photo,'')<>''"),
        QStringLiteral(" and coalesce(emp_photo,'')=''")},
    {QStringLiteral(" and coalesce(emp_fp_val,'')<>''"),
        QStringLiteral(" and coalesce(emp_fp_val,'')=''")},
};

} // namespace

const std::array<employees::EmployeeListColumn, kOlderListColumns + 1> &olderListColumns()
{
    // Built once on the first call and kept for the life of the program. Index 10 has no caption
    // and width 0, matching the serial cell that rows puts there.
    static const std::array<employees::EmployeeListColumn, kOlderListColumns + 1> columns = {{
        {QString(), 0},
        {QStringLiteral("Sl No"), 6},
        {QStringLiteral("Code"), 10},
        {QStringLiteral("Name"), 28},
        {QStringLiteral("Designation"), 25},
        {QStringLiteral("Department"), 29},
        {QStringLiteral("Address 1"), 25},
        {QStringLiteral("Address 2"), 18},
        {QStringLiteral("Address 3"), 25},
        {QStringLiteral("Phone"), 22},
        {QString(), 0},
        {QStringLiteral("Unit"), 30},
    }};
    return columns;
}

OlderEmployeeList::Statement OlderEmployeeList::statement(const OlderListFilter &f)
{
    Statement s{kListSql, {}};
    // Each condition sits beside the filter field it binds, so a clause and its value are added
    // together and the placeholders stay in step with the params.
    const std::pair<const char *, const QString *> codes[] = {
        {" and hr_employee.emp_unit_code=?", &f.unitCode},
        {" and hr_employee.comp_code=?", &f.compCode},
        {" and hr_employee.emp_dept_code=?", &f.deptCode},
        {" and hr_employee.emp_desig_code=?", &f.desigCode},
        {" and hr_employee.emp_type=?", &f.typeCode},
    };
    for (const auto &[condition, code] : codes) {
        if (!code->isEmpty()) {
            s.sql += QString::fromLatin1(condition);
            s.params << *code;
        }
    }
    const QString search = f.search.trimmed();
    if (!search.isEmpty()) {
        s.sql +=
            QStringLiteral(" and  (emp_name like ?  or concat(emp_code_char,emp_code) like ?)");
        // The same pattern is bound twice: once for the name and once for the code letters and
        // number joined together.
        s.params << shell::likeContains(search) << shell::likeContains(search);
    }
    // Only item 0 or 1 with option 0 or 1 adds a test. For example, item 1 with option 1 keeps
    // employees with no fingerprint. Option 2 ("Both") and -1 add nothing.
    if ((f.item == 0 || f.item == 1) && (f.option == 0 || f.option == 1))
        s.sql += kPresence[f.item][f.option];
    // Both boxes ticked, or neither, means no status condition, so employees of either state are
    // listed.
    if (f.inactive && !f.active)
        s.sql += QStringLiteral(" and emp_disable=1 ");
    else if (f.active && !f.inactive)
        s.sql += QStringLiteral(" and emp_disable=0 ");
    s.sql += QStringLiteral(" order by emp_name");
    return s;
}

std::vector<OlderListCells> OlderEmployeeList::rows(platform::Db &db, const OlderListFilter &filter)
{
    const Statement s = statement(filter);
    platform::Reader r = db.query(s.sql, s.params);
    std::vector<OlderListCells> rows;
    rows.reserve(size_t(r.rowCount()));
    const auto at = [&r](const char *name) { return r.indexOf(QLatin1String(name)); };
    // Columns are found by name once, before the loop, not for each row.
    const int letters = at("emp_code_char"), number = at("emp_code"), name = at("emp_name"),
              desig = at("desig_name"), dept = at("dept_name"), address1 = at("emp_address"),
              address2 = at("emp_address2"), address3 = at("emp_address3"),
              phone = at("emp_phone"), serial = at("emp_slno"), unit = at("unit_name");
    int n = 0;
    for (; !r.eof(); r.next()) {
        ++n;
        // Cell 1 is the running number, counted in the query's name order. Cell 2 joins the code
        // letters and number. Cell 10 holds the serial that the heading list leaves without a
        // caption.
        rows.push_back({QString(), QString::number(n), r.text(letters) + r.text(number),
            r.text(name), r.text(desig), r.text(dept), r.text(address1), r.text(address2),
            r.text(address3), r.text(phone), r.text(serial), r.text(unit)});
    }
    return rows;
}

shell::LookupQuery OlderEmployeeList::companyLookup(const QString &typed)
{
    const QString text = typed.trimmed();
    const std::initializer_list<shell::LookupColumn> columns = {
        {0, QStringLiteral("Code")}, {6000, QStringLiteral("Department")}};
    // With nothing typed, every company is offered. Otherwise only names matching the typed text
    // are offered, with the text bound as a value.
    if (text.isEmpty())
        return shell::LookupQuery(QStringLiteral("Select comp_code,comp_name  from "
                                                 "tarvelo.acc_companymaster  Order by comp_name"),
            {}, QStringLiteral("Department"), 6000, columns);
    return shell::LookupQuery(QStringLiteral("Select comp_code,comp_name  from "
                                             "tarvelo.acc_companymaster where comp_name like ? "
                                             "Order by comp_name"),
        {shell::likeContains(text)}, QStringLiteral("Department"), 6000, columns);
}

} // namespace legacy
