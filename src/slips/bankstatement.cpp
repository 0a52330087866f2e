/*
 * Builds the bank statement from a period's salary lines and lays it out on a worksheet for
 * printing. payables sums each employee's debits less credits, joined to his snapshot of the
 * period and filtered by addChoices, and rounds the sum. loadBankStatement keeps the amounts above
 * zero, and leftOutEmployees names the rest along with employees that have no line. The sheet
 * functions write the heading and columns, then writeBankStatement refills everything from row 5,
 * marking each row in the hidden column 7 so that PrintBankStatement can tell detail rows, the
 * total and the end.
 */
#include "slips/bankstatement.h"

#include "slips/bankprint.h"

#include "platform/format.h"
#include "reports/statementsheet.h"

#include <QLocale>

namespace slips {

namespace {

// The placeholders, in order: the snapshot's first and last day, the company, then the range the
// lines must lie within. Only heads with allowance_visible 0 count, and two pay types are left out
// by code.
const QString kLines = QStringLiteral(
    "SELECT hr_emp_sal_det.emp_comp_code,hr_emp_sal_det.emp_code,hr_emp_sal_det.emp_slno,"
    "emp_name,emp_bank,dept_name,hr_emp_sal_det.emp_type,sum(emp_sal_dr)-sum(emp_sal_cr) as "
    "tot_amt FROM hr_emp_salary Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_salary.emp_slno Inner Join hr_emp_sal_det on "
    "hr_emp_sal_det.emp_slno=hr_employee.emp_slno and (hr_emp_sal_det.emp_sal_date_from>=? "
    "and hr_emp_sal_det.emp_sal_date_to<=?) Inner Join hr_department on "
    "dept_code=hr_emp_sal_det.emp_dept_code Inner Join hr_otherallowance on "
    "allowance_code=emp_sal_type and allowance_visible=0 where "
    "hr_emp_sal_det.emp_comp_code=? and (hr_emp_salary.emp_sal_date_from>=? and "
    "hr_emp_salary.emp_sal_date_to<=?) and emp_sal_type not in "
    "('OTH0000000031','OTH0000000032')  ");
// The employees whose salary of the period wrote no line: their snapshot alone.
const QString kWithoutLines = QStringLiteral(
    "SELECT hr_emp_sal_det.emp_code FROM hr_emp_sal_det where hr_emp_sal_det.emp_comp_code=? "
    "and (hr_emp_sal_det.emp_sal_date_from>=? and hr_emp_sal_det.emp_sal_date_to<=?) and not "
    "exists (select 1 from hr_emp_salary where hr_emp_salary.emp_slno=hr_emp_sal_det.emp_slno "
    "and hr_emp_salary.emp_sal_date_from>=? and hr_emp_salary.emp_sal_date_to<=?) ");
// addChoices appends this last, so every choice lands in the where clause; the result has one row
// per snapshot serial.
const QString kGroup = QStringLiteral(
    " group by hr_emp_sal_det.emp_slno order by hr_emp_sal_det.emp_dept_code,"
    "hr_emp_sal_det.emp_code,hr_emp_sal_det.emp_unit_code");

struct Column
{
    const char *heading;
    int width;
};
// Widths are in 256ths of a character. The seventh entry is the marker column, with no heading and
// no width.
const Column kColumns[kBankColumns] = {{"Sl No", 1500},      {"Emp Code", 3200},
                                       {"Name", 7200},       {"Department", 7500},
                                       {"A/C No", 4000},     {"Payable", 3500},
                                       {"", 0}};
constexpr int kAmountCol = 6;
const platform::Rgb kDarkRed{128, 0, 0};
// The print treats any marker other than kBankTotal as a detail row, so this text only has to be
// non-empty.
const QString kDetail = QStringLiteral("n");

void writeTitle(platform::Worksheet &sheet, const QString &title)
{
    reports::writeStatementTitle(sheet, 3, title, 8);
}

// The request's choices, each a test of the employee's snapshot of the period.
void addChoices(const BankRequest &request, QString &sql, platform::Params &params)
{
    // Each test appends its value to params as it appends its '?', so the values follow the base
    // statement's own values in placeholder order.
    if (!request.employeeSerial.isEmpty()) {
        sql += QStringLiteral(" and hr_emp_sal_det.emp_slno=?");
        params << request.employeeSerial;
    }
    if (request.unitCode) {
        sql += QStringLiteral(" and hr_emp_sal_det.emp_unit_code=?");
        params << *request.unitCode;
    }
    if (!request.deptCode.isEmpty()) {
        sql += request.avoidDept ? QStringLiteral(" and hr_emp_sal_det.emp_dept_code<>?")
                                 : QStringLiteral(" and hr_emp_sal_det.emp_dept_code=?");
        params << request.deptCode;
    }
    // A type or an account number missing from the snapshot counts as empty, so that
    // every employee falls under one option or the other.
    if (request.vouchers == VoucherChoice::Avoid)
        sql += QStringLiteral(" and coalesce(hr_emp_sal_det.emp_type,'') Not in "
                              "('EMPT000000002')");
    else if (request.vouchers == VoucherChoice::Only)
        sql += QStringLiteral(" and hr_emp_sal_det.emp_type ='EMPT000000002'");
    // VoucherChoice::Include adds no test, the same as None; AccountChoice::None likewise leaves
    // accounts open.
    if (request.accounts == AccountChoice::With)
        sql += QStringLiteral(" and coalesce(hr_emp_sal_det.emp_bank_ac_no,'') <>''");
    else if (request.accounts == AccountChoice::Without)
        sql += QStringLiteral(" and coalesce(hr_emp_sal_det.emp_bank_ac_no,'') ='' ");
    sql += kGroup;
}

// Every employee of the request with his payable, above zero or not.
std::vector<BankEmployee> payables(platform::Db &db, const BankRequest &request)
{
    const QString from = platform::sqlDate(request.from);
    const QString to = platform::sqlDate(request.to);
    QString sql = kLines;
    // The values follow kLines: snapshot dates, then the company, then the lines' dates.
    platform::Params params{from, to, request.compCode, from, to};
    addChoices(request, sql, params);

    std::vector<BankEmployee> employees;
    for (platform::Reader r = db.query(sql, params); !r.eof(); r.next()) {
        // Fields 1, 3, 4 and 5 are the code, name, bank account and department. tot_amt is rounded
        // to no decimals, so the sheet's total adds rounded amounts.
        employees.push_back({r.text(1), r.text(3), r.text(4), r.text(5),
                             platform::Round(r.value(7).toDouble(), 0)});
    }
    return employees;
}

// The bank pays amounts above zero only.
bool paid(const BankEmployee &e)
{
    return e.amount > 0;
}

} // namespace

std::vector<BankEmployee> loadBankStatement(platform::Db &db, const BankRequest &request)
{
    std::vector<BankEmployee> employees = payables(db, request);
    // erase_if keeps the query's order among the rows that remain.
    std::erase_if(employees, [](const BankEmployee &e) { return !paid(e); });
    return employees;
}

LeftOut leftOutEmployees(platform::Db &db, const BankRequest &request)
{
    LeftOut leftOut;
    // Runs the same query again and keeps, in its order, the codes that loadBankStatement drops.
    for (const BankEmployee &e : payables(db, request)) {
        if (!paid(e))
            leftOut.notAboveZero << e.empCode;
    }
    const QString from = platform::sqlDate(request.from);
    const QString to = platform::sqlDate(request.to);
    QString sql = kWithoutLines;
    // Unlike kLines, kWithoutLines takes the company first.
    platform::Params params{request.compCode, from, to, from, to};
    addChoices(request, sql, params);
    for (platform::Reader r = db.query(sql, params); !r.eof(); r.next())
        leftOut.nothingToPay << r.text(0);
    return leftOut;
}

void writeBankHeading(platform::Worksheet &sheet, const QString &compName,
                      const QString &unitText)
{
    sheet.setMaxCols(kBankColumns);
    sheet.setRowHeightTwips(1, 500);
    reports::writeStatementTitle(sheet, 1, compName, 14);
    reports::writeStatementTitle(sheet, 2, unitText.isEmpty() ? kAllUnits : unitText, 10);
}

void layOutBankSheet(platform::Worksheet &sheet, const QString &compName,
                     const QString &unitName)
{
    writeBankHeading(sheet, compName, unitName);
    writeTitle(sheet, kBankTitle);
    for (int c = 1; c <= kBankColumns; ++c) {
        sheet.setColWidth256(c, kColumns[c - 1].width);
        sheet.setText(kBankHeadRow, c, QString::fromLatin1(kColumns[c - 1].heading));
    }
    // The column is hidden on the sheet but still read by the print.
    sheet.setColHidden(kBankMarkerCol, true);
    // Rows 1 to 4 stay in view while the rows below scroll.
    sheet.setFrozen(kBankHeadRow, 0);
    sheet.setGridVisible(false);
    reports::formatStatementHeads(sheet, kBankHeadRow, kBankColumns, kAmountCol, kAmountCol);
}

int writeBankStatement(platform::Worksheet &sheet, const std::vector<BankEmployee> &employees,
                       const QDate &lastDay)
{
    // The C locale keeps the month's name in English, whatever the system's locale.
    writeTitle(sheet, kBankTitle + QStringLiteral(" For the Month Of ") +
                          QLocale::c().toString(lastDay, QStringLiteral("MMMM yyyy")));
    // Clears the old rows first, so a shorter rebuild leaves nothing of the previous run behind.
    reports::clearStatementFrom(sheet, kBankFirstRow, kBankColumns);

    // For example, three employees fill rows 5 to 7; the marked empty row is 8 and the total row
    // is 9, which is returned.
    int r = kBankFirstRow - 1;
    int number = 0;
    double total = 0;
    for (const BankEmployee &e : employees) {
        ++r;
        sheet.setText(r, 1, QString::number(++number));
        sheet.setText(r, 2, e.empCode);
        sheet.setText(r, 3, e.name);
        sheet.setText(r, 4, e.department);
        sheet.setText(r, 5, e.account);
        sheet.setAmount(r, kAmountCol, e.amount);
        total += e.amount;
        sheet.setText(r, kBankMarkerCol, kDetail);
        reports::alignStatementCells(sheet, r, kAmountCol, kAmountCol);
        reports::formatStatementRow(sheet, r, 1, kBankColumns, 8, false, reports::kStatementBlack);
    }
    // The empty row needs a marker, or the print would stop before the total; it prints as a blank
    // detail line.
    sheet.setText(++r, kBankMarkerCol, kDetail);
    ++r;
    sheet.setText(r, kBankMarkerCol, kBankTotal);
    sheet.setText(r, 3, QStringLiteral("Total"));
    sheet.setAmount(r, kAmountCol, total);
    reports::alignStatementCells(sheet, r, kAmountCol, kAmountCol);
    reports::formatStatementRow(sheet, r, 1, kBankColumns, 10, true, kDarkRed);
    return r;
}

} // namespace slips
