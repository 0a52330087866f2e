/*
 * Builds the employee drill-down sheet in one of three ways chosen by chooseDrillDownBuild: a
 * listing with each employee's CUG number, a listing narrowed by enabled or disabled status, or a
 * period listing with per-head salary sums. Each loader composes kEmployees as a derived table
 * inside kListing and appends the selection's IN conditions with their parameters in placeholder
 * order. The period build also runs kSums. The sheet must be laid out by setUpDrillDownSheet
 * first, because writeDrillDownSplitup reads the heading row to find its amount columns.
 */
#include "reports/salary/drilldown.h"

#include "reports/salary/splitupsheet.h"

#include "platform/format.h"
#include "reports/cugnumbers.h"

#include <algorithm>

namespace reports::salary {

namespace {

// The chosen employees as a derived table, so that no per-user view is needed on the
// server; %1 the columns beyond the employee row's, %2 the joins, %3 the conditions.
const QString kEmployees = QStringLiteral(
    "Select hr_employee.emp_slno,hr_employee.emp_code_char,hr_employee.emp_code,"
    "hr_employee.emp_name,emp_desig_code,emp_dept_code,emp_unit_code,hr_employee.comp_code,"
    "hr_employee.emp_type,hr_employee.emp_group_code,hr_employee.emp_product_code%1 from "
    "hr_employee%2 inner Join tarvelo.unitmaster on tarvelo.unitmaster.unit_code=emp_unit_code "
    "where 1=1");
// Grouping by serial keeps one row per employee when a join matches several rows. In the CUG build
// that join is the telephone table, whose min(tel_no) is then shown.
const QString kEmployeesGrouping = QStringLiteral(" group by hr_employee.emp_slno");
// Groups are joined inner, so an employee whose group code has no group row is not listed.
// Designation, unit, department and type are outer joins and may come back empty. %1 adds tel_no
// for the CUG build.
const QString kListing = QStringLiteral(
    "Select emp_name,emp_code_char,EmpView.emp_slno,EmpView.emp_code,dept_name,desig_name,"
    "unit_name,comp_name,emp_type_name,emp_product_code,group_name%1 From (%2) EmpView  Inner "
    "join tarvelo.acc_companymaster on EmpView.comp_code=acc_companymaster.comp_code Left "
    "Outer Join hr0910.hr_designation on desig_code=emp_desig_code Inner Join hr_emp_group on "
    "group_code=emp_group_code  Left Outer Join tarvelo.unitmaster on "
    "tarvelo.unitmaster.unit_code=emp_unit_code  Left Outer Join hr0910.hr_department on "
    "dept_code=emp_dept_code Left Outer Join hr_emptype on "
    "hr_emptype.emp_type_code=EmpView.emp_type where 1=1 ");
// writeRows starts a heading at each change of unit name, so this order decides how employees fall
// under unit headings.
const QString kListingOrder = QStringLiteral(
    " order by unit_priority,dept_name,emp_code_char,EmpView.emp_code,emp_name ");
// The lines of a period's employees; the departments play no part, so an employee
// without a department row keeps his amounts as he keeps his listing row.
const QString kWithLines = QStringLiteral(
    " and hr_employee.emp_slno in (select emp_slno from hr_emp_salary where "
    "emp_sal_date_from=? and emp_sal_date_to=?)");
// Sums debits and credits per employee and head short name for lines inside the range: from date
// on or after from, to date on or before to. Only enabled employees and heads with
// allowance_visible=0 count, and two salary types are excluded. kWithLines, by contrast, wants the
// exact period.
const QString kSums = QStringLiteral(
    "select hr_employee.emp_slno,sum(emp_sal_dr) as emp_sal_dr,sum(emp_sal_cr) as emp_sal_cr,"
    "allowance_short_name from hr_emp_salary Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_salary.emp_slno Inner join tarvelo.unitmaster on "
    "unitmaster.unit_code=emp_unit_code Inner join hr_otherallowance on "
    "allowance_code=emp_sal_type and allowance_visible=0 Where emp_sal_date_from>=? and "
    "emp_sal_date_to<=? and emp_sal_type not in ('OTH0000000031','OTH0000000032') and "
    "emp_disable =0 ");
const QString kSumsGrouping = QStringLiteral(
    " group by hr_employee.emp_slno,allowance_short_name order by unit_priority,"
    "emp_code_char,hr_employee.emp_code,emp_name,allowance_priority ");
const QString kEnabled = QStringLiteral(" and hr_employee.emp_disable = 0 ");
const QString kDisabled = QStringLiteral(" and hr_employee.emp_disable = 1 ");

const QString kCugHead = QStringLiteral("CUG No");
const QString kGrossHead = QStringLiteral("GROSS SAL");
const QString kNetHead = QStringLiteral("NET SAL");
const QString kShownHead = QStringLiteral("T.A");
const platform::Rgb kRed{255, 0, 0};

// Builds seven IN conditions on the employee row, one per selection list. Because kSums also joins
// hr_employee, the same result narrows both the listing and the period sums.
SqlCondition drillDownConditions(const DrillDownSelection &s)
{
    SqlCondition where;
    where += inCondition(QStringLiteral("hr_employee.emp_unit_code"), s.units);
    where += inCondition(QStringLiteral("hr_employee.comp_code"), s.companies);
    where += inCondition(QStringLiteral("hr_employee.emp_dept_code"), s.departments);
    where += inCondition(QStringLiteral("hr_employee.emp_desig_code"), s.designations);
    where += inCondition(QStringLiteral("hr_employee.emp_type"), s.types);
    where += inCondition(QStringLiteral("hr_employee.emp_group_code"), s.groups);
    where += inCondition(QStringLiteral("hr_employee.emp_product_code"), s.products);
    return where;
}

// The listing of the employees that `employees` chooses, one per serial.
std::vector<DrillDownRow> loadRows(platform::Db &db, SqlCondition employees, bool mobile)
{
    // The grouping goes after every condition, since no WHERE term may follow GROUP BY, so callers
    // append all their conditions before calling.
    employees.sql += kEmployeesGrouping;
    // The employee query becomes %2 inside kListing. Its parameters carry over unchanged because
    // kListing adds no placeholders of its own.
    SqlCondition listing{kListing.arg(mobile ? QStringLiteral(",tel_no") : QString(),
                                      employees.sql),
                         employees.params};
    listing.sql += kListingOrder;
    const platform::Reader r = db.query(listing.sql, listing.params);
    const ListedEmployeeReader listed(r, ShownCode::PrefixAndNumber);
    const int product = r.indexOf(QStringLiteral("emp_product_code"));
    const int group = r.indexOf(QStringLiteral("group_name"));
    // The index is -1 when tel_no was not asked for, so d.mobile stays empty outside the CUG
    // build.
    const int tel = mobile ? r.indexOf(QStringLiteral("tel_no")) : -1;
    std::vector<DrillDownRow> rows;
    rows.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows()) {
        DrillDownRow d;
        listed.read(row, d);
        d.product = row.value(product).toString();
        d.group = row.value(group).toString();
        if (tel >= 0)
            d.mobile = row.value(tel).toString();
        rows.push_back(std::move(d));
    }
    return rows;
}

// Rows from 4 down: a heading per unit, then the employee's eight cells. Returns the last
// row written (3 when nothing was).
template <class ExtraCells>
int writeRows(platform::Worksheet &sheet, const std::vector<DrillDownRow> &rows,
              ExtraCells extra)
{
    int row = kHeadRow;
    int number = 0;
    QString lastUnit;
    // first forces a heading for the first employee even when its unit is empty and so equals the
    // initial lastUnit.
    bool first = true;
    // Example with units A, A, B: heading A goes on row 4, employees on rows 5 and 6, heading B on
    // row 7 and an employee on row 8, and 8 is returned. The numbers keep counting across units:
    // 1, 2, 3.
    for (const DrillDownRow &d : rows) {
        ++number;
        // Employees without a unit get an empty heading, and consecutive ones share it.
        const QString unit = d.unitName.value_or(QString());
        if (first || unit != lastUnit) {
            ++row;
            writeUnitHeading(sheet, row, unit);
            lastUnit = unit;
            first = false;
        }
        ++row;
        const QString cells[] = {QString::number(number), d.serial,     d.code,
                                 d.name,                  d.product,    d.department,
                                 d.designation,           d.group};
        for (int c = 1; c <= kDrillDownFixedColumns; ++c)
            sheet.setText(row, c, cells[c - 1]);
        // extra lets each build add to the employee row: the CUG build writes the number, and the
        // split-up build records where the serial landed.
        extra(row, d);
    }
    return row;
}

} // namespace

DrillDownBuild chooseDrillDownBuild(bool hasPeriod, bool splitup)
{
    // A period always wins, whatever splitup says. Without one, splitup picks ByStatus and
    // otherwise Cug.
    if (hasPeriod)
        return DrillDownBuild::ForPeriod;
    return splitup ? DrillDownBuild::ByStatus : DrillDownBuild::Cug;
}

std::vector<PayHeadColumn> drillDownHeads(platform::Db &db)
{
    return payHeadColumns(db, {HeadOrder::Priority, true});
}

void setUpDrillDownSheet(platform::Worksheet &sheet, DrillDownBuild build, bool details,
                         const std::vector<PayHeadColumn> &heads, const QString &title,
                         const QString &subtitle)
{
    const bool period = build == DrillDownBuild::ForPeriod;
    // In the period build without details, Publication, Department, Designation and Group get
    // width 0 and are hidden below. Every other case shows them at width 10.
    const double detailWidth = period && !details ? 0 : 10;
    // Emp SlNo always has width 0, so column 2 is never visible.
    std::vector<SheetColumn> columns{{QStringLiteral("Sl No"), 5},
                                     {QStringLiteral("Emp SlNo"), 0},
                                     {QStringLiteral("Emp Code"), 7},
                                     {QStringLiteral("Name"), 20},
                                     {QStringLiteral("Publication"), detailWidth},
                                     {QStringLiteral("Department"), detailWidth},
                                     {QStringLiteral("Designation"), detailWidth},
                                     {QStringLiteral("Group"), detailWidth}};
    if (build == DrillDownBuild::Cug)
        columns.push_back({kCugHead, 12});
    if (period) {
        // Example with details off and heads X, T.A, Y: the sheet has 13 columns. Only T.A (column
        // 10) is visible among the heads, and GROSS SAL and NET SAL take columns 12 and 13.
        for (const PayHeadColumn &h : heads)
            columns.push_back({h.shortName, details || h.shortName == kShownHead ? 8.0 : 0.0});
        columns.push_back({kGrossHead, 8});
        columns.push_back({kNetHead, 8});
    }
    // The heads of a wider earlier build go with it.
    sheet.clearRange({1, 1, kHeadRow, std::max({1, sheet.lastCol(), sheet.maxCols()})});
    layOutSplitupSheet(sheet, title, subtitle, columns);
    // After layOutSplitupSheet, every column of width 0 or less is set to zero twips, which hides
    // it.
    for (int c = 1; c <= int(columns.size()); ++c) {
        if (columns[size_t(c - 1)].width <= 0)
            sheet.setColWidthTwips(c, 0);
    }
    // The heading rows and the first four columns stay in view: the number, the hidden serial, the
    // code and the name.
    sheet.setFrozen(kHeadRow, 4);
}

DrillDownReport loadCugReport(platform::Db &db, const DrillDownSelection &selection)
{
    DrillDownReport report;
    // With no unit chosen, an empty report returns without any query; the other two loaders follow
    // the same rule.
    if (selection.units.isEmpty())
        return report;
    // The numbers the head count counted, so the listing shows the people it counted.
    const SqlCondition cug = cugNumberCondition();
    // The CUG condition sits in the telephone join's ON clause, so it chooses among numbers rather
    // than employees. Its parameters come first because its placeholders precede the selection's
    // in the text.
    SqlCondition employees{
        kEmployees.arg(QStringLiteral(",min(tel_no) as tel_no"),
                       QStringLiteral(" Inner Join tarvelo.acc_telnomaster on "
                                      "emp_slno=tel_sub_code and ") +
                           cug.sql),
        cug.params};
    employees += drillDownConditions(selection);
    report.rows = loadRows(db, employees, true);
    return report;
}

DrillDownReport loadSplitupForPeriod(platform::Db &db, const DrillDownSelection &selection,
                                     const QDate &from, const QDate &to)
{
    DrillDownReport report;
    if (selection.units.isEmpty())
        return report;
    const SqlCondition chosen = drillDownConditions(selection);
    // Only employees with a line of exactly this period are listed. The two dates fill
    // kWithLines's placeholders, which precede the selection's, so the parameters stay in order.
    SqlCondition employees{kEmployees.arg(QString(), QString()) + kWithLines, {from, to}};
    employees += chosen;
    employees.sql += kEnabled;
    report.rows = loadRows(db, employees, false);

    // The same selection conditions go into the sums, appended before the grouping.
    SqlCondition sums{kSums, {from, to}};
    sums += chosen;
    sums.sql += kSumsGrouping;
    const platform::Reader r = db.query(sums.sql, sums.params);
    report.amounts.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows()) {
        // The reader columns are 0 serial, 1 debit sum, 2 credit sum and 3 head short name, stored
        // as serial, head, debit, credit.
        report.amounts.push_back({row.value(0).toString(), row.value(3).toString(),
                                  row.value(1).toDouble(), row.value(2).toDouble()});
    }
    return report;
}

DrillDownReport loadSplitupByStatus(platform::Db &db, const DrillDownSelection &selection)
{
    DrillDownReport report;
    if (selection.units.isEmpty())
        return report;
    SqlCondition employees{kEmployees.arg(QString(), QString()), {}};
    employees += drillDownConditions(selection);
    // Exactly one of active and inactive narrows by emp_disable; both or neither leave the status
    // open.
    if (selection.active && !selection.inactive)
        employees.sql += kEnabled;
    else if (selection.inactive && !selection.active)
        employees.sql += kDisabled;
    // The sheet of this build has no pay-head columns, so no amount has a place.
    report.rows = loadRows(db, employees, false);
    return report;
}

void writeCugReport(platform::Worksheet &sheet, const DrillDownSelection &selection,
                    const DrillDownReport &report)
{
    clearReportRows(sheet);
    // The total row names no unit, however many units the user may enter.
    const QString unit = !selection.totalRow && selection.units.size() == 1
                             ? selection.units.front()
                             : QString();
    // Units {U1} without a total row give "CUG Report [U1]"; two units, or a total row, give "CUG
    // Report []".
    sheet.setText(2, 1, QStringLiteral("CUG Report") + QStringLiteral(" [") + unit +
                            QStringLiteral("]"));
    const int cugCol = kDrillDownFixedColumns + 1;
    const int last = writeRows(sheet, report.rows, [&](int row, const DrillDownRow &d) {
        sheet.setText(row, cugCol, d.mobile);
    });
    // Numbers are right-aligned only when some row was written past kFirstReportRow, so an empty
    // listing leaves the range alone.
    if (last > kFirstReportRow)
        sheet.setHAlign({kFirstReportRow + 1, cugCol, last, cugCol}, platform::HAlign::Right);
}

int writeDrillDownSplitup(platform::Worksheet &sheet, const QDate &from, const QDate &to,
                          const DrillDownReport &report)
{
    clearReportRows(sheet);
    sheet.setText(2, 1, splitupPeriodLine(from, to));
    // The last two sheet columns are taken as gross and net, as setUpDrillDownSheet lays them out
    // for the period build.
    const int lastCol = sheet.maxCols();
    AmountPlaces places;
    std::vector<int> employeeRows;
    const int lastEmployeeRow =
        writeRows(sheet, report.rows, [&](int row, const DrillDownRow &d) {
            // Each employee's serial is tied to its sheet row so that amounts can be placed by
            // serial.
            places.addRow(d.serial, row);
            employeeRows.push_back(row);
        });

    const int firstAmountCol = kDrillDownFixedColumns + 1;
    const bool amountColumns = lastCol > kDrillDownFixedColumns;
    int lastTaken = kFirstReportRow; // the last employee row an amount was meant for
    if (amountColumns) {
        // Gross and net are written only by the builder, never by placement; a column
        // without a head takes no amount.
        for (int c = firstAmountCol; c <= lastCol - 2; ++c) {
            if (!sheet.text(kHeadRow, c).isEmpty())
                places.addColumn(sheet.text(kHeadRow, c), c);
        }
        // The result holds gross and net per employee row, in row order. Each pair is written
        // rounded to whole units in the last two columns.
        const auto totals = placeAmounts(sheet, places, report.amounts,
                                         {QStringLiteral("ESI EMP"), QStringLiteral("PF EMP")});
        for (const auto &[row, t] : totals) {
            writeAmount(sheet, row, lastCol - 1, platform::Round(t.gross, 0));
            writeAmount(sheet, row, lastCol, platform::Round(t.net, 0));
        }
        if (!totals.empty())
            lastTaken = totals.rbegin()->first;
    }

    // One blank row separates the last employee row from the total row.
    const int totalRow = lastEmployeeRow + 2;
    sheet.setText(totalRow, 3, QStringLiteral("Total"));
    // Every column from the first amount column to the last gets a SUM from the row after
    // kFirstReportRow down to the row above the total. For example, column 9 is lettered I, so
    // with a total row of 22 its range ends at I21. The loop is empty when the sheet has no amount
    // columns.
    for (int c = firstAmountCol; c <= lastCol; ++c) {
        const QString letters = platform::columnLetters(c);
        sheet.setFormula(totalRow, c,
                         QStringLiteral("SUM(%1%2:%1%3)")
                             .arg(letters, QString::number(kFirstReportRow + 1),
                                  QString::number(totalRow - 1)));
    }
    // The amount cells take their format only when there were amounts, and as far as the
    // amounts went: to the first employee row below the last one that took an amount, or,
    // when that was the last employee, to the end of the sheet.
    if (amountColumns && !report.amounts.empty()) {
        // Example: employee rows 5, 6, 8, 9 with amounts last placed on row 6 give next = 8, so
        // formatting stops at row 8. Amounts on row 9 give no next, and formatting runs to the
        // total row.
        const auto next = std::upper_bound(employeeRows.cbegin(), employeeRows.cend(), lastTaken);
        const int formattedTo = next == employeeRows.cend() ? totalRow : *next;
        formatAmounts(sheet, {kFirstReportRow + 1, firstAmountCol, formattedTo, lastCol});
    }
    // The total row is styled from column 3, where "Total" stands, to the last column. std::max
    // keeps the range valid on a narrower sheet.
    const platform::CellRange totals{totalRow, 3, totalRow, std::max(3, lastCol)};
    sheet.formatRange(totals, [](platform::CellFormat &f) {
        f.hAlign = platform::HAlign::Right;
        f.bold = true;
        f.fontSize = 8;
        f.textColor = kRed;
    });
    return totalRow;
}

} // namespace reports::salary
