/*
 * Loads the pay split-up of one period and writes it into a worksheet. loadPaySplitup lists the
 * employees through a derived table of their period snapshots, may add their days without pay, and
 * sums their amounts per head. writePaySplitup lays out the sheet and writes the employee rows,
 * which registers each serial's row in an AmountPlaces. It then registers the head columns from
 * the written head row and places the amounts with their nets, so the sheet must carry the same
 * heads the amounts were summed for.
 */
#include "reports/salary/paysplitup.h"

#include "reports/salary/splitupsheet.h"

#include "attendance/attendancerows.h"
#include "platform/format.h"

namespace reports::salary {

namespace {

// The employees of the period as a derived table, so that the report needs no view of
// its own on the server.
const QString kEmployees = QStringLiteral(
    "Select distinct(hr_employee.emp_slno),emp_code_char,hr_emp_sal_det.emp_code,"
    "hr_employee.emp_name,hr_emp_sal_det.emp_desig_code,hr_emp_sal_det.emp_dept_code,"
    "hr_emp_sal_det.emp_unit_code,hr_emp_sal_det.emp_comp_code,hr_emp_sal_det.emp_type,"
    "emp_pan from  hr_emp_salary Inner join hr_emp_sal_det on "
    "hr_emp_sal_det.emp_slno=hr_emp_salary.emp_slno and hr_emp_sal_det.emp_sal_date_from=? "
    "and hr_emp_sal_det.emp_sal_date_to=? Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_salary.emp_slno and hr_emp_salary.emp_sal_date_from=? and "
    "hr_emp_salary.emp_sal_date_to=? inner Join tarvelo.unitmaster on "
    "tarvelo.unitmaster.unit_code=hr_emp_sal_det.emp_unit_code where 1=1");
// This comes after the tick conditions, which must stay inside the where clause. An employee with
// several department, designation or unit combinations in the period gives one row per
// combination.
const QString kEmployeesGrouping = QStringLiteral(
    " group by hr_emp_sal_det.emp_slno,hr_emp_sal_det.emp_dept_code,"
    "hr_emp_sal_det.emp_desig_code,hr_emp_sal_det.emp_unit_code");
const QString kListing = QStringLiteral(
    "Select emp_name,EmpView.emp_code_char,EmpView.emp_slno,EmpView.emp_code,dept_name,"
    "desig_name,unit_name,comp_name,emp_type_name,EmpView.emp_pan From (%1) EmpView  Inner "
    "join tarvelo.acc_companymaster on EmpView.emp_comp_code=acc_companymaster.comp_code Left "
    "Outer Join hr0910.hr_designation on desig_code=emp_desig_code   Left Outer Join "
    "tarvelo.unitmaster on tarvelo.unitmaster.unit_code=emp_unit_code  Left Outer Join "
    "hr0910.hr_department on dept_code=emp_dept_code Left Outer join hr_emp_det on "
    "hr_emp_det.emp_slno=EmpView.emp_slno Left Outer Join hr_emptype on "
    "hr_emptype.emp_type_code=EmpView.emp_type where 1=1 ");
const QString kListingOrder = QStringLiteral(
    " order by unit_priority,emp_code_char,EmpView.emp_code,emp_name,emp_comp_code ");
// The employees whose days without pay are counted: those with a snapshot of the period.
const QString kCounted = QStringLiteral(
    "emp_slno in (select emp_slno from hr_emp_sal_det where emp_sal_date_from=? and "
    "emp_sal_date_to=?)");

ClassColumns snapshotColumns()
{
    // These are the snapshot's columns in hr_emp_sal_det, so employees are classified as they
    // stood in the period, not by their present hr_employee row.
    return {QStringLiteral("hr_emp_sal_det.emp_unit_code"),
            QStringLiteral("hr_emp_sal_det.emp_comp_code"),
            QStringLiteral("hr_emp_sal_det.emp_dept_code"),
            QStringLiteral("hr_emp_sal_det.emp_desig_code"),
            QStringLiteral("hr_emp_sal_det.emp_type"),
            QStringLiteral("hr_emp_sal_det.emp_group_code")};
}

} // namespace

std::vector<PayHeadColumn> paySplitupHeads(platform::Db &db)
{
    // Passing false for bonusHeads picks the longer exclusion list, so the bonus and festival
    // heads get no columns.
    return payHeadColumns(db, {HeadOrder::Priority, false});
}

PaySplitup loadPaySplitup(platform::Db &db, const SplitupSelection &selection, bool lossOfPay)
{
    PaySplitup report;
    report.lossOfPay = lossOfPay;
    // With no unit in force there is no query, and the report is empty with its lossOfPay flag
    // still set.
    if (coversNoUnit(selection))
        return report;
    const platform::Params period{selection.from, selection.to};
    const SqlCondition ticks = selectionConditions(selection, snapshotColumns());

    // kEmployees has four placeholders, the snapshot's from and to twice, hence the period given
    // twice.
    SqlCondition employees{kEmployees, period + period};
    employees += ticks;
    employees.sql += kEmployeesGrouping;
    // The inner query becomes the derived table EmpView. Its parameters come first because its
    // placeholders come first in the text, and the outer conditions append theirs after.
    SqlCondition listing{kListing.arg(employees.sql), employees.params};
    // The group is passed empty because EmpView selects no group column; the group tick has
    // already narrowed the inner query through ticks.
    listing += selectionConditions(
        selection, {QStringLiteral("EmpView.emp_unit_code"),
                    QStringLiteral("EmpView.emp_comp_code"),
                    QStringLiteral("EmpView.emp_dept_code"),
                    QStringLiteral("EmpView.emp_desig_code"), QStringLiteral("EmpView.emp_type"),
                    QString()});
    listing.sql += kListingOrder;
    const platform::Reader r = db.query(listing.sql, listing.params);
    // With NumberOnly the code is emp_code alone, although the listing also selects emp_code_char.
    const ListedEmployeeReader listed(r, ShownCode::NumberOnly);
    const int pan = r.indexOf(QStringLiteral("emp_pan"));
    report.rows.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows()) {
        PaySplitupRow p;
        listed.read(row, p);
        p.pan = row.value(pan).toString();
        report.rows.push_back(std::move(p));
    }

    // The attendance count is skipped when nobody is listed.
    if (lossOfPay && !report.rows.empty()) {
        const auto unpaid = attendance::countUnpaidMarks(db, selection.from, selection.to,
                                                         {kCounted, period});
        for (PaySplitupRow &p : report.rows)
            p.lossOfPay = unpaid.value(attendance::serialKey(p.serial)).lossOfPay();
    }

    // The group tick narrows the amounts as it narrows the employees, so every amount
    // read belongs to a listed employee.
    report.amounts =
        loadSummedAmounts(db, selection.from, selection.to, ticks, HeadOrder::Priority);
    return report;
}

void layOutPayHeadSheet(platform::Worksheet &sheet, const std::vector<PayHeadColumn> &heads,
                        const QString &title, const QString &subtitle,
                        const std::vector<SheetColumn> &extra)
{
    // These are the six fixed columns with their widths. setUpPaySplitupSheet adds one extra
    // column, which gives the seven of kPaySplitupFixedColumns.
    std::vector<SheetColumn> columns{{QStringLiteral("Sl No"), 5},
                                     {QStringLiteral("Emp SlNo"), 12},
                                     {QStringLiteral("Emp Code"), 10},
                                     {QStringLiteral("Name"), 25},
                                     {QStringLiteral("Department"), 25},
                                     {QStringLiteral("Designation"), 25}};
    columns.insert(columns.end(), extra.begin(), extra.end());
    for (const PayHeadColumn &h : heads)
        columns.push_back({h.shortName, 8});
    columns.push_back({QStringLiteral("NET SAL"), 8});
    layOutSplitupSheet(sheet, title, subtitle, columns);
}

void setUpPaySplitupSheet(platform::Worksheet &sheet, const std::vector<PayHeadColumn> &heads,
                          const QString &title, const QString &subtitle, bool lossOfPay)
{
    layOutPayHeadSheet(sheet, heads, title, subtitle,
                       {{lossOfPay ? QStringLiteral("LOP") : QStringLiteral("PAN")}});
}

int writeEmployeeRows(platform::Worksheet &sheet, const std::vector<PaySplitupRow> &rows,
                      AmountPlaces &places,
                      const std::function<void(int, const PaySplitupRow &)> &more)
{
    // Starting at the head row sends the first unit heading to kFirstReportRow and each later one
    // two rows past the last employee. For example, after an employee at row 10 the next heading
    // is at row 12 and its first employee at row 13.
    int row = kHeadRow;
    int number = 0;
    QString lastUnit;
    bool first = true;
    for (const PaySplitupRow &p : rows) {
        ++number;
        // A unit with no master row compares as an empty name, so such rows in sequence share one
        // heading. The first flag still forces a heading for the very first row.
        const QString unit = p.unitName.value_or(QString());
        if (first || unit != lastUnit) {
            row = row == kHeadRow ? kFirstReportRow : row + 2;
            writeUnitHeading(sheet, row, unit);
            lastUnit = unit;
            first = false;
        }
        ++row;
        sheet.setText(row, 1, QString::number(number));
        sheet.setText(row, 2, p.serial);
        sheet.setText(row, 3, p.code);
        sheet.setText(row, 4, p.name);
        sheet.setText(row, 5, p.department);
        sheet.setText(row, 6, p.designation);
        if (more)
            more(row, p);
        // addRow keeps the first row for a key, so an employee listed more than once gets his
        // amounts only on his first row.
        places.addRow(p.serial, row);
    }
    return row;
}

void placeAmountsAndNets(platform::Worksheet &sheet, const AmountPlaces &places,
                         const std::vector<SummedAmount> &amounts, int netCol)
{
    // Only the net is written here; the gross in the totals is not used. A row whose key never
    // came up in the amounts gets no net.
    for (const auto &[placedRow, totals] : placeAmounts(sheet, places, amounts))
        writeAmount(sheet, placedRow, netCol, platform::Round(totals.net, 0));
}

QString writePaySplitup(platform::Worksheet &sheet, const std::vector<PayHeadColumn> &heads,
                        const QDate &from, const QDate &to, const PaySplitup &report)
{
    clearReportRows(sheet);
    setUpPaySplitupSheet(sheet, heads, QString(), QString(), report.lossOfPay);
    sheet.setText(2, 1, splitupPeriodLine(from, to));
    // Heads take the columns after the seven fixed ones and the net the column after them; with 10
    // heads they fill columns 8 to 17 and the net is column 18.
    const int netCol = kPaySplitupFixedColumns + int(heads.size()) + 1;

    AmountPlaces places;
    const int lastEmployeeRow =
        writeEmployeeRows(sheet, report.rows, places, [&](int row, const PaySplitupRow &p) {
            if (report.lossOfPay)
                sheet.setNumber(row, 7, p.lossOfPay);
            else
                sheet.setText(row, 7, p.pan);
        });

    // Columns are registered from the head row's text as written, so an amount finds its column by
    // its short name. A short name that heads two columns maps to the leftmost.
    places.addColumnsFromHeads(sheet, kHeadRow, kPaySplitupFixedColumns + 1, netCol - 1);
    placeAmountsAndNets(sheet, places, report.amounts, netCol);
    QString lastFilled;
    // The caption names the last employee whose amounts were placed, in the amounts' order.
    for (auto a = report.amounts.rbegin(); a != report.amounts.rend(); ++a) {
        // Only the row is checked, not the column, so the first key from the end that has a row
        // names the caption.
        if (places.row(a->key)) {
            lastFilled = a->key;
            break;
        }
    }

    // With no employees lastEmployeeRow is the head row, so "Total" lands in the row after it.
    sheet.setText(lastEmployeeRow + 1, 3, QStringLiteral("Total"));
    // The range runs from the first employee row to the total row, and from the first head column
    // to the net column.
    formatAmounts(sheet, {kFirstReportRow + 1, kPaySplitupFixedColumns + 1, lastEmployeeRow + 1,
                          netCol});
    return lastFilled;
}

} // namespace reports::salary
