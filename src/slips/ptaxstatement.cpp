/*
 * Builds the professional-tax statement for a company. loadPTaxStatement sums each liable
 * employee's salary lines in one grouped query, and professionalTax picks the band tax for the
 * wages. layOutPTaxSheet writes the heading rows and widths once. writePTaxStatement rewrites rows
 * 1 to 3 with the month, clears from row 5 down, and writes one row per employee followed by a
 * totals row. Wages are rounded before the band is chosen, so the tax follows the wages the sheet
 * shows.
 */
#include "slips/ptaxstatement.h"

#include "platform/format.h"
#include "reports/statementsheet.h"

#include <QLocale>

#include <array>

namespace slips {

namespace {

// Sums emp_sal_dr per employee over lines lying wholly inside the range, limited to the listed
// employee types and pay heads and to the company's employees with emp_disable=0 and emp_flag=0.
// The caller appends the optional conditions and the group by.
const QString kLines = QStringLiteral(
    "SELECT hr_emp_salary.emp_code,hr_employee.emp_slno,emp_name,sum(emp_sal_dr) as "
    "tot_wages,desig_name FROM hr_employee Inner join hr_emp_salary on "
    "hr_emp_salary.emp_slno=hr_employee.emp_slno and (hr_emp_salary.emp_sal_date_from>=? "
    "and  hr_emp_salary.emp_sal_date_to<=?) Inner join hr_designation on "
    "desig_code=emp_desig_code where emp_disable=0  and hr_employee.emp_type in "
    "('EMPT000000001','EMPT000000003','EMPT000000005') and hr_employee.comp_code=? and "
    "emp_flag=0 and emp_sal_type in ('OTH0000000001','OTH0000000002','OTH0000000017') ");

// A band's lower bound in rupees and the tax charged from that bound on.
struct Band
{
    double from;
    double tax;
};
// Each band runs up to the rupee before the next; the last has no upper bound.
constexpr std::array<Band, 8> kBands{{{12000, 120},
                                      {18000, 180},
                                      {30000, 300},
                                      {45000, 450},
                                      {60000, 600},
                                      {75000, 750},
                                      {100000, 1000},
                                      {125000, 1250}}};

struct Column
{
    const char *heading;
    int width;
};
// Lists the seven headed columns in sheet order, and column c reads entry c-1.
const Column kColumns[7] = {{"Sl No", 1500},         {"Emp Sl No", 4000},
                            {"Emp Code", 3000},      {"Employee Name", 6500},
                            {"Designation", 6500},   {"Tot Wages", 2500},
                            {"Tax Amt", 2500}};
constexpr int kUsedColumns = 7;
constexpr int kWagesCol = 6;
// Wages and tax are the last two used columns and are formatted and aligned as amounts.
constexpr int kTaxCol = 7;
const platform::Rgb kDarkRed{192, 0, 0};
const QString kAmountFormat = QStringLiteral("0.00");

void writeHeading(platform::Worksheet &sheet, const QString &compName, const QString &unitName,
                  const QString &title)
{
    sheet.setMaxCols(kPTaxColumns);
    // Row 1 is made taller for the company name; the three titles use sizes 14, 10 and 8 on rows 1
    // to 3.
    sheet.setRowHeightTwips(1, 500);
    reports::writeStatementTitle(sheet, 1, compName, 14);
    reports::writeStatementTitle(sheet, 2, unitName, 10);
    reports::writeStatementTitle(sheet, 3, title, 8);
}

} // namespace

std::optional<double> professionalTax(double wages)
{
    std::optional<double> tax;
    // Walks the bands in ascending order and keeps the tax of the last band whose bound the wages
    // reach, so kBands must stay ascending. For example, 17999 reaches only 12000 and gives 120,
    // 18000 gives 180, 200000 gives 1250, and 11999 reaches none and gives no tax.
    for (const Band &band : kBands) {
        if (wages >= band.from)
            tax = band.tax;
    }
    return tax;
}

std::vector<PTaxEmployee> loadPTaxStatement(platform::Db &db, const PTaxRequest &request)
{
    QString sql = kLines;
    platform::Params params{platform::sqlDate(request.from), platform::sqlDate(request.to),
                            request.compCode};
    // The optional conditions must be appended before the group by added below.
    if (!request.employeeSerial.isEmpty()) {
        sql += QStringLiteral(" and hr_emp_salary.emp_slno=?");
        params << request.employeeSerial;
    }
    // Unlike the serial, a unit code that is present but empty still adds the condition.
    if (request.unitCode) {
        sql += QStringLiteral(" and emp_unit_code=?");
        params << *request.unitCode;
    }
    // Gives one row per employee serial, in name order.
    sql += QStringLiteral(" group by hr_employee.emp_slno order by hr_employee.emp_name");

    std::vector<PTaxEmployee> employees;
    for (platform::Reader r = db.query(sql, params); !r.eof(); r.next()) {
        PTaxEmployee e;
        e.empCode = r.text(0);
        e.serial = r.text(1);
        e.name = r.text(2);
        e.wages = r.value(3).toDouble(); // a sum of Null amounts counts as 0
        e.designation = r.text(4);
        employees.push_back(std::move(e));
    }
    return employees;
}

void layOutPTaxSheet(platform::Worksheet &sheet, const QString &compName,
                     const QString &unitName)
{
    writeHeading(sheet, compName, unitName, kPTaxTitle);
    for (int c = 1; c <= kUsedColumns; ++c) {
        sheet.setColWidth256(c, kColumns[c - 1].width);
        // The headings go on row 4, just above the first employee row.
        sheet.setText(kPTaxFirstRow - 1, c, QString::fromLatin1(kColumns[c - 1].heading));
    }
    // Rows 1 to 4 stay in view while the employee rows scroll.
    sheet.setFrozen(kPTaxFirstRow - 1, 0);
    // Without grid lines the titles run on over the empty cells beside them unbroken.
    sheet.setGridVisible(false);
    reports::formatStatementHeads(sheet, kPTaxFirstRow - 1, kUsedColumns, kWagesCol, kTaxCol);
}

int writePTaxStatement(platform::Worksheet &sheet, const std::vector<PTaxEmployee> &employees,
                       const QString &compName, const QString &unitName, const QDate &from,
                       const std::function<void(int)> &written)
{
    // The month comes from the From date and uses English month names whatever the system locale.
    writeHeading(sheet, compName, unitName,
                 kPTaxTitle + QStringLiteral(" For the Month Of ") +
                     QLocale::c().toString(from, QStringLiteral("MMMM yyyy")));
    reports::clearStatementFrom(sheet, kPTaxFirstRow, kPTaxColumns);

    // r is the last row written. With no employees the totals land on row 6.
    int r = kPTaxFirstRow - 1;
    int number = 0;
    double totalWages = 0;
    double totalTax = 0;
    for (const PTaxEmployee &e : employees) {
        ++r;
        sheet.setText(r, 1, QString::number(++number));
        sheet.setText(r, 2, e.serial);
        sheet.setText(r, 3, e.empCode);
        sheet.setText(r, 4, e.name);
        sheet.setText(r, 5, e.designation);
        // Wages are rounded first: 11999.6 shows as 12000, falls in the 120 band, and the total
        // adds the shown 12000.
        const double wages = platform::Round(e.wages, 0);
        sheet.setNumber(r, kWagesCol, wages);
        sheet.setNumberFormat(platform::CellRange::cell(r, kWagesCol), kAmountFormat);
        totalWages += wages;
        // Below 12000 the tax cell stays empty and adds nothing to the tax total.
        if (const std::optional<double> tax = professionalTax(wages)) {
            sheet.setNumber(r, kTaxCol, *tax);
            totalTax += *tax;
        }
        reports::formatStatementRow(sheet, r, 1, kUsedColumns, 8, false, reports::kStatementBlack);
        reports::alignStatementCells(sheet, r, 1, 5, platform::HAlign::Left);
        reports::alignStatementCells(sheet, r, kWagesCol, kTaxCol);
        // Called only after the row is fully written and formatted; an empty function is skipped.
        if (written)
            written(r);
    }

    r += 2;
    sheet.setText(r, 2, QStringLiteral("Total"));
    // The totals are sums of the shown wages and taxes and are not rounded again.
    sheet.setNumber(r, kWagesCol, totalWages);
    sheet.setNumber(r, kTaxCol, totalTax);
    // The "0.00" format covers the whole totals row, including the label cell.
    sheet.setNumberFormat({r, 1, r, kUsedColumns}, kAmountFormat);
    reports::alignStatementCells(sheet, r, 1, kUsedColumns);
    reports::formatStatementRow(sheet, r, 1, kUsedColumns, 8, true, kDarkRed);
    return r;
}

} // namespace slips
