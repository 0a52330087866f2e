#include "reports/inputs/controltotals.h"

#include "reports/ticklists.h"

#include "platform/format.h"
#include "shell/choice.h"

#include <cmath>

namespace reports::inputs {

namespace {

// The period's lines are read in the table's order, each matched with its employee, and
// summed per pay head; only the few totals are then matched with their heads. Matching
// every line with its head, and reading each chosen employee's lines through the index,
// cost the statement most of its time. The sums are those of the lines of the heads kept.
const QString kTotals = QStringLiteral(
    "Select allowance_name,tot_amt from (Select emp_sal_type,sum(emp_sal_dr-emp_sal_cr) as "
    "tot_amt from hr_emp_salary Straight_join hr_employee on "
    "hr_employee.emp_slno=hr_emp_salary.emp_slno where emp_sal_date_from>=? and "
    "emp_sal_date_to<=?");
const QString kEmployee = QStringLiteral(" and hr_employee.emp_slno=?");
const QString kGrouping = QStringLiteral(
    " group by emp_sal_type) as heads Inner Join hr_otherallowance on "
    "allowance_code=emp_sal_type and allowance_visible=0 and allowance_code not in "
    "('OTH0000000031','OTH0000000032') order by allowance_priority");

const QString kTitleFont = QStringLiteral("Times New Roman");
const platform::Rgb kHeadingFill{0, 64, 64};
const platform::Rgb kWhite{255, 255, 255};

} // namespace

std::vector<ControlTotal> loadControlTotals(platform::Db &db, const ControlRequest &request)
{
    const QStringList units = unitsInForce(request.units, request.permittedUnits);
    if (units.isEmpty())
        return {};
    SqlCondition where{kTotals, {request.from, request.to}};
    where += employeeConditions(request);
    if (!request.employeeSerial.isEmpty())
        where += SqlCondition{kEmployee, {request.employeeSerial}};
    where.sql += kGrouping;

    const platform::Reader r = db.query(where.sql, where.params);
    std::vector<ControlTotal> totals;
    totals.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows())
        totals.push_back({row.value(0).toString(), row.value(1).toDouble()});
    return totals;
}

void setUpControlSheet(platform::Worksheet &sheet, const QString &title, const QString &subtitle)
{
    sheet.setText(1, 1, title.isEmpty() ? shell::organisationName() : title);
    sheet.setFont({1, 1, 2, kControlColumns}, kTitleFont, 12, true);
    sheet.setText(2, 1, subtitle);
    sheet.setFont({2, 1, 2, kControlColumns}, kTitleFont, 10, true);
    const double widths[kControlColumns] = {5, 35, 10, 10};
    for (int c = 1; c <= kControlColumns; ++c)
        sheet.setColWidthChars(c, widths[c - 1]);
    const QString headings[kControlColumns] = {
        QStringLiteral("Sl No"), QStringLiteral("Description"), QStringLiteral("Additions"),
        QStringLiteral("Deductions")};
    for (int c = 1; c <= kControlColumns; ++c)
        sheet.setText(3, c, headings[c - 1]);
    sheet.setMaxCols(kControlColumns);
    const platform::CellRange headingRow{3, 1, 3, kControlColumns};
    sheet.setBold(headingRow, true);
    sheet.setTextColor(headingRow, kWhite);
    sheet.setFill(headingRow, kHeadingFill);
    sheet.setFrozen(3, 0);
}

QString controlPeriodLine(const QDate &from, const QDate &to)
{
    const QString format = QStringLiteral("dd-MM-yyyy");
    return QStringLiteral("Pay Slip Split Up ") + from.toString(format) + QStringLiteral(" To ")
           + to.toString(format);
}

void writeControlStatement(platform::Worksheet &sheet, const QDate &from, const QDate &to,
                           const std::vector<ControlTotal> &totals)
{
    const int last = std::max(sheet.lastRow(), sheet.maxRows());
    if (last >= kControlFirstLine)
        sheet.clearRange({kControlFirstLine, 1, last, std::max(sheet.lastCol(), kControlColumns)});
    setUpControlSheet(sheet, QString(), QString());
    sheet.setText(2, 1, controlPeriodLine(from, to));

    int row = kControlFirstLine - 1; // 32 bits: the sheet holds every head
    int number = 0;
    for (const ControlTotal &t : totals) {
        ++row;
        ++number;
        sheet.setText(row, 1, QString::number(number));
        sheet.setText(row, 2, t.name);
        // Judged on the amount as it shows, so a sum that is zero but for the doubles'
        // last bits counts as zero.
        const double shown = platform::roundAway(t.total);
        if (shown > 0)
            sheet.setAmount(row, 3, t.total);
        else
            sheet.setAmount(row, 4, std::fabs(t.total));
    }
    if (row >= kControlFirstLine)
        sheet.setHAlign({kControlFirstLine, 3, row, kControlColumns}, platform::HAlign::Right);
}

} // namespace reports::inputs
