/*
 * Loads and writes the pay split-up summary. loadSplitupSummary selects employees by the ticks
 * through a derived table inside the listing, then loadRangeSums adds their sums per head.
 * writeSplitupSummary lays out a fresh sheet with the given heads and places each sum by its
 * employee and head. The heads passed in must be those the sheet is laid out for, because the
 * amount columns are read back from the head row.
 */
#include "legacy/splitupsummary.h"

#include "reports/salary/splitupsheet.h"

namespace legacy {

using reports::SqlCondition;
using reports::salary::PayHeadColumn;
using reports::salary::PaySplitup;
using reports::salary::PaySplitupRow;
using reports::salary::SummedAmount;

namespace {

// The employees of the range as a derived table, so that the report needs no view of its
// own on the server and a failed build leaves nothing behind.
const QString kEmployees = QStringLiteral(
    "Select distinct(hr_employee.emp_slno),hr_employee.emp_code_char,hr_employee.emp_code,"
    "hr_employee.emp_name,emp_desig_code,emp_dept_code,emp_unit_code,hr_employee.comp_code,"
    "hr_employee.emp_type from  hr_emp_salary Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_salary.emp_slno and emp_sal_date_from=? and "
    "emp_sal_date_to=? inner Join tarvelo.unitmaster on "
    "tarvelo.unitmaster.unit_code=emp_unit_code where 1=1");
// Appended after the tick conditions, because GROUP BY must follow every WHERE term.
const QString kEmployeesGrouping =
    QStringLiteral(" group by hr_employee.emp_slno,emp_dept_code,emp_desig_code,emp_unit_code");
const QString kListing = QStringLiteral(
    "Select emp_name,emp_code_char,EmpView.emp_slno,EmpView.emp_code,dept_name,desig_name,"
    "unit_name,comp_name,emp_type_name From (%1) EmpView  Inner join "
    "tarvelo.acc_companymaster on EmpView.comp_code=acc_companymaster.comp_code Left Outer "
    "Join hr0910.hr_designation on desig_code=emp_desig_code   Left Outer Join "
    "tarvelo.unitmaster on tarvelo.unitmaster.unit_code=emp_unit_code  Left Outer Join "
    "hr0910.hr_department on dept_code=emp_dept_code Left Outer join hr_emp_det on "
    "hr_emp_det.emp_slno=EmpView.emp_slno Left Outer Join hr_emptype on "
    "hr_emptype.emp_type_code=EmpView.emp_type where 1=1 ");
const QString kListingOrder =
    QStringLiteral(" order by unit_priority,emp_code_char,EmpView.emp_code,emp_name ");

// Each sum finds its row and column by lookup, so the sums need no order, and they carry
// only what the placement reads (no column outside the grouping, which a server in
// ONLY_FULL_GROUP_BY mode would refuse); that spares the server sorting every sum.
const QString kSums = QStringLiteral(
    "select hr_employee.emp_slno,sum(emp_sal_dr) as emp_sal_dr,sum(emp_sal_cr) as "
    "emp_sal_cr,allowance_short_name from hr_emp_salary Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_salary.emp_slno Inner join tarvelo.unitmaster on "
    "unitmaster.unit_code=emp_unit_code Inner join hr_otherallowance on "
    "allowance_code=emp_sal_type and allowance_visible=0 Where emp_sal_date_from>=? and "
    "emp_sal_date_to<=? and emp_sal_type not in ('OTH0000000031','OTH0000000032')");
const QString kSumsGrouping =
    QStringLiteral(" group by hr_employee.emp_slno,allowance_short_name");

// The five lists narrow the present employee row; the window has no group list.
reports::salary::ClassColumns presentRow(const QString &table)
{
    // The same five columns are named on hr_employee inside the derived table and on EmpView
    // outside it; the sixth is left empty.
    const QString t = table + QLatin1Char('.');
    return {t + QStringLiteral("emp_unit_code"), t + QStringLiteral("comp_code"),
            t + QStringLiteral("emp_dept_code"), t + QStringLiteral("emp_desig_code"),
            t + QStringLiteral("emp_type"),      QString()};
}

constexpr int kFixedColumns = 6;

} // namespace

std::vector<PayHeadColumn> splitupSummaryHeads(platform::Db &db)
{
    // Only the employer shares are kept out: the bonus and festival heads get columns.
    return reports::salary::payHeadColumns(db, {reports::salary::HeadOrder::Priority, true});
}

void setUpSplitupSummarySheet(platform::Worksheet &sheet, const std::vector<PayHeadColumn> &heads,
                              const QString &title, const QString &subtitle)
{
    reports::salary::layOutPayHeadSheet(sheet, heads, title, subtitle);
}

std::vector<SummedAmount> loadRangeSums(platform::Db &db, const QDate &from, const QDate &to,
                                        const SqlCondition &where)
{
    // The two range values bind the placeholders of kSums. The caller's conditions follow, and the
    // grouping is added last, after every WHERE term.
    SqlCondition sums{kSums, {from, to}};
    sums += where;
    sums.sql += kSumsGrouping;
    const platform::Reader r = db.query(sums.sql, sums.params);
    const int serial = r.indexOf(QStringLiteral("emp_slno"));
    const int head = r.indexOf(QStringLiteral("allowance_short_name"));
    const int dr = r.indexOf(QStringLiteral("emp_sal_dr"));
    const int cr = r.indexOf(QStringLiteral("emp_sal_cr"));
    std::vector<SummedAmount> amounts;
    amounts.reserve(size_t(r.rowCount()));
    // A null sum converts to 0.
    for (const QVariantList &row : r.rows()) {
        amounts.push_back({row.value(serial).toString(), row.value(head).toString(),
                           row.value(dr).toDouble(), row.value(cr).toDouble()});
    }
    return amounts;
}

PaySplitup loadSplitupSummary(platform::Db &db, const reports::salary::SplitupSelection &selection)
{
    PaySplitup report;
    // Returns before any query, so a user who may enter no unit gets an empty report.
    if (reports::salary::coversNoUnit(selection))
        return report;
    const SqlCondition ticks =
        reports::salary::selectionConditions(selection, presentRow(QStringLiteral("hr_employee")));

    SqlCondition employees{kEmployees, {selection.from, selection.to}};
    employees += ticks;
    employees.sql += kEmployeesGrouping;
    // The derived table's placeholders come first in the text, so its values lead the params and
    // the outer conditions' values follow.
    SqlCondition listing{kListing.arg(employees.sql), employees.params};
    // The ticks are applied again on the derived table's columns, narrowing the outer listing as
    // well.
    listing += reports::salary::selectionConditions(selection,
                                                    presentRow(QStringLiteral("EmpView")));
    listing.sql += kListingOrder;
    const platform::Reader r = db.query(listing.sql, listing.params);
    const reports::salary::ListedEmployeeReader listed(r,
                                                       reports::salary::ShownCode::PrefixAndNumber);
    report.rows.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows()) {
        PaySplitupRow p;
        listed.read(row, p);
        report.rows.push_back(std::move(p));
    }

    // Only the hr_employee tick conditions go to the sums, because kSums joins hr_employee and not
    // EmpView.
    report.amounts = loadRangeSums(db, selection.from, selection.to, ticks);
    return report;
}

void writeSplitupSummary(platform::Worksheet &sheet, const std::vector<PayHeadColumn> &heads,
                         const QDate &from, const QDate &to, const PaySplitup &report)
{
    using namespace reports::salary;
    // Report rows are cleared before the sheet is laid out again, so rows from an earlier build
    // are not left below the new ones.
    clearReportRows(sheet);
    setUpSplitupSummarySheet(sheet, heads, QString(), QString());
    sheet.setText(2, 1, splitupPeriodLine(from, to));
    // Heads sit right after the six employee columns and the net comes after the last head. With
    // 10 heads they fill columns 7 to 16 and the net is column 17.
    const int netCol = kFixedColumns + int(heads.size()) + 1;

    AmountPlaces places;
    const int lastEmployeeRow = writeEmployeeRows(sheet, report.rows, places);
    // The amount columns are read back from the head row that the layout just wrote, between the
    // employee columns and the net.
    places.addColumnsFromHeads(sheet, kHeadRow, kFixedColumns + 1, netCol - 1);
    placeAmountsAndNets(sheet, places, report.amounts, netCol);
    // Formatting starts one row below kFirstReportRow and ends at the last employee row that
    // writeEmployeeRows returned.
    formatAmounts(sheet, {kFirstReportRow + 1, kFixedColumns + 1, lastEmployeeRow, netCol});
}

} // namespace legacy
