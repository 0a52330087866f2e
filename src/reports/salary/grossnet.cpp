/*
 * Loads gross and net pay per employee for one salary period and writes them as a sheet grouped by
 * unit. loadGrossNet nests a query that sums each employee's debit and credit lines as a derived
 * table inside a report query that adds names, department, designation and unit. The selection is
 * applied at both levels. A NULL sum stays empty rather than becoming zero, and net exists only
 * when both sums do. writeGrossNet clears and lays out the sheet itself, so it needs only the
 * loaded rows and the period.
 */
#include "reports/salary/grossnet.h"

#include "reports/salary/splitupsheet.h"

namespace reports::salary {

namespace {

// The employees with their sums, taken as a derived table so that the report needs no
// view of its own on the server.
const QString kEmployees = QStringLiteral(
    "Select distinct(hr_employee.emp_slno),hr_employee.emp_code_char,hr_employee.emp_code,"
    "hr_employee.emp_name,emp_desig_code,emp_dept_code,emp_unit_code,hr_employee.comp_code,"
    "hr_employee.emp_type,sum(emp_sal_dr) as emp_sal_dr,sum(emp_sal_cr) as emp_sal_cr from  "
    "hr_emp_salary Inner join hr_employee on hr_employee.emp_slno=hr_emp_salary.emp_slno Left "
    "Outer Join tarvelo.unitmaster on tarvelo.unitmaster.unit_code=emp_unit_code where "
    "emp_sal_date_from=? and emp_sal_date_to=? and emp_sal_type not in "
    "('OTH0000000031','OTH0000000032')");
// Appended only after the selection conditions, because those belong to the where clause, which
// must come before group by.
const QString kEmployeesGrouping = QStringLiteral(" group by hr_employee.emp_slno");
// The inner join on the company master drops employees whose company is not found there; the other
// joins are outer, so a missing name leaves an empty field. The trailing 1=1 lets further
// conditions be appended after it.
const QString kReport = QStringLiteral(
    "Select emp_name,emp_code_char,EmpView.emp_slno,EmpView.emp_code,dept_name,desig_name,"
    "unit_name,comp_name,emp_type_name,emp_sal_dr,emp_sal_cr From (%1) EmpView  Inner join "
    "tarvelo.acc_companymaster on EmpView.comp_code=acc_companymaster.comp_code Left Outer "
    "Join hr0910.hr_designation on desig_code=emp_desig_code   Left Outer Join "
    "tarvelo.unitmaster on tarvelo.unitmaster.unit_code=emp_unit_code  Left Outer Join "
    "hr0910.hr_department on dept_code=emp_dept_code Left Outer join hr_emp_det on "
    "hr_emp_det.emp_slno=EmpView.emp_slno Left Outer Join hr_emptype on "
    "hr_emptype.emp_type_code=EmpView.emp_type where 1=1 ");
const QString kReportOrder = QStringLiteral(
    " order by unit_priority,dept_name,desig_name,emp_code_char,EmpView.emp_code,emp_name ");

// Keeps NULL apart from zero, so that a SUM over only NULL values becomes an empty cell instead of
// 0.
std::optional<double> amount(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}

} // namespace

std::vector<GrossNetRow> loadGrossNet(platform::Db &db, const SplitupSelection &selection)
{
    // A user who may enter no unit gets no rows, and no query is run.
    if (coversNoUnit(selection))
        return {};
    SqlCondition employees{kEmployees, {selection.from, selection.to}};
    employees += selectionConditions(selection, employeeColumns());
    employees.sql += kEmployeesGrouping;
    // The inner placeholders come before the outer ones in the final text, so the parameters start
    // with the derived table's: the period first, then the inner selection values, then those
    // added below.
    SqlCondition report{kReport.arg(employees.sql), employees.params};
    // The view's own columns, the group aside: the derived table has applied it.
    report += selectionConditions(
        selection, {QStringLiteral("EmpView.emp_unit_code"), QStringLiteral("EmpView.comp_code"),
                    QStringLiteral("EmpView.emp_dept_code"),
                    QStringLiteral("EmpView.emp_desig_code"), QStringLiteral("EmpView.emp_type"),
                    QString()});
    report.sql += kReportOrder;

    const platform::Reader r = db.query(report.sql, report.params);
    const ListedEmployeeReader listed(r, ShownCode::PrefixAndNumber);
    const int dr = r.indexOf(QStringLiteral("emp_sal_dr"));
    const int cr = r.indexOf(QStringLiteral("emp_sal_cr"));
    std::vector<GrossNetRow> rows;
    rows.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows()) {
        GrossNetRow g;
        listed.read(row, g);
        g.gross = amount(row.value(dr));
        const std::optional<double> deductions = amount(row.value(cr));
        // Net is set only when both sums are present; an employee with earnings but NULL
        // deductions shows a gross and an empty net.
        if (g.gross && deductions)
            g.net = *g.gross - *deductions;
        rows.push_back(std::move(g));
    }
    return rows;
}

void setUpGrossNetSheet(platform::Worksheet &sheet, const QString &title,
                        const QString &subtitle)
{
    layOutSplitupSheet(sheet, title, subtitle,
                       {{QStringLiteral("Sl No"), 5},
                        {QStringLiteral("Emp SlNo"), 12},
                        {QStringLiteral("Emp Code"), 10},
                        {QStringLiteral("Name"), 25},
                        {QStringLiteral("Department"), 25},
                        {QStringLiteral("Designation"), 25},
                        {QStringLiteral("GROSS SAL"), 8},
                        {QStringLiteral("NET SAL"), 8}});
}

int writeGrossNet(platform::Worksheet &sheet, const QDate &from, const QDate &to,
                  const std::vector<GrossNetRow> &rows)
{
    clearReportRows(sheet);
    // Title and subtitle are left empty; row 2 then gets the period line.
    setUpGrossNetSheet(sheet, QString(), QString());
    sheet.setText(2, 1, splitupPeriodLine(from, to));

    int row = kHeadRow;
    int number = 0;
    QString lastHeading;
    double grossTotal = 0;
    double netTotal = 0;
    for (const GrossNetRow &g : rows) {
        // The serial number runs on across units instead of restarting under each heading.
        ++number;
        // A row without a unit name stays under the previous heading. lastHeading starts empty, so
        // a first unit whose name is empty gets no heading.
        if (g.unitName && *g.unitName != lastHeading) {
            // The first heading goes on row 4, and later ones leave one empty row. For example,
            // units of two and one employees give heading 4, rows 5 and 6, heading 8, row 9 and
            // total 11.
            row = row == kHeadRow ? kFirstReportRow : row + 2;
            writeUnitHeading(sheet, row, *g.unitName);
            lastHeading = *g.unitName;
        }
        ++row;
        sheet.setText(row, 1, QString::number(number));
        sheet.setText(row, 2, g.serial);
        sheet.setText(row, 3, g.code);
        sheet.setText(row, 4, g.name);
        sheet.setText(row, 5, g.department);
        sheet.setText(row, 6, g.designation);
        if (g.gross)
            grossTotal += writeAmount(sheet, row, kGrossColumn, *g.gross);
        if (g.net)
            netTotal += writeAmount(sheet, row, kNetColumn, *g.net);
    }
    const int total = row + 2;
    sheet.setText(total, 2, QStringLiteral("Total"));
    writeAmount(sheet, total, kGrossColumn, grossTotal);
    writeAmount(sheet, total, kNetColumn, netTotal);
    // With no employees, row stays at 3, so the total row is 5 and this range is that row alone.
    formatAmounts(sheet, {kFirstReportRow + 1, kGrossColumn, total, kNetColumn});
    return total;
}

} // namespace reports::salary
