/*
 * Builds the deduction, addition and voucher-payment reports. Each query function starts from
 * select, which binds the dates and company and adds the head, employee and type conditions; it
 * then appends its own ordering, and the voucher list also its unit condition. The load functions
 * run these through readLines into PayEntryLines, and writePayEntryLines lays any such list out.
 * Groups on the sheet follow runs of equal head codes, so they depend on the statement's order.
 * Deductions are ordered by head code and the voucher list by priority, while additions are
 * ordered by serial alone, so one head can open several groups there.
 */
#include "reports/inputs/payentryreport.h"

#include "reports/statementsheet.h"

#include "platform/format.h"

namespace reports::inputs {

namespace {

// Both joins are inner: an entry whose employee or pay head is not found is left out.
const QString kDeductions = QStringLiteral(
    "Select hr_sal_deductions.*,allowance_name,emp_slno,emp_code,emp_name From "
    "hr_sal_deductions Inner join hr_employee on emp_slno=sal_ded_emp_slno "
    " Inner join hr_otherallowance on allowance_code=hr_sal_deductions.sal_ded_code "
    " where sal_ded_date>=? and sal_ded_date<=? and hr_sal_deductions.comp_code=? ");
const QString kDeductionHead = QStringLiteral(" and sal_ded_code=?");
const QString kDeductionOrder = QStringLiteral(" order by sal_ded_code,sal_ded_slno");

// The head's entry flag comes along so that a line opens in the right entry window.
const QString kVoucherList = QStringLiteral(
    "Select hr_sal_additions.*,allowance_name,emp_slno,emp_code,emp_name,allowance_sys_flag "
    "From hr_sal_additions Inner join hr_employee on emp_slno=sal_add_emp_slno "
    " Inner join hr_otherallowance on allowance_code=hr_sal_additions.sal_add_code and "
    "allowance_visible=1 "
    " where sal_add_date>=? and sal_add_date<=? and hr_sal_additions.comp_code=? ");
const QString kAdditionHead = QStringLiteral(" and sal_add_code=?");
// Priority alone groups the heads; the serial only fixes the order within it.
const QString kVoucherOrder = QStringLiteral(" order by allowance_priority,sal_add_slno");

// %1 receives kPaySlipHeads or nothing. It sits inside the join's condition, so it limits which
// heads can join and therefore which entries appear.
const QString kAdditions = QStringLiteral(
    "Select hr_sal_additions.*,allowance_name,emp_slno,emp_code,emp_name From hr_sal_additions "
    "Inner join hr_employee on emp_slno=sal_add_emp_slno "
    " Inner join hr_otherallowance on allowance_code=hr_sal_additions.sal_add_code%1 "
    " where sal_add_date>=? and sal_add_date<=? and hr_sal_additions.comp_code=? ");
const QString kPaySlipHeads = QStringLiteral(" and allowance_visible=0");
const QString kAdditionOrder = QStringLiteral(" order by sal_add_slno");

const QString kEmployee = QStringLiteral(" and emp_slno=?");
const QString kType = QStringLiteral(" and emp_type=?");
const QString kUnit = QStringLiteral(" and emp_unit_code=?");

const QString kDeductionWindow = QStringLiteral("frmDeductions");
const QString kAdditionWindow = QStringLiteral("frmAdditions");
const QString kVoucherWindow = QStringLiteral("frmVoucherPayment");

constexpr int kAmountColumn = 6;
const QString kSubTotal = QStringLiteral("Sub Total");
const QString kGrandTotal = QStringLiteral("Grand Total");
const platform::Rgb kDarkRed{192, 0, 0};

// The three statements place the dates before the company, so the values are bound as from, to,
// company. The head, employee and type values follow in the order their conditions are added.
InputQuery select(const QString &head, const QString &headCondition, const InputFilter &f)
{
    InputQuery s{head, {platform::sqlDate(f.from), platform::sqlDate(f.to), f.compCode}};
    if (!f.payHead.isEmpty())
        s.add(headCondition, f.payHead);
    if (!f.employeeSerial.isEmpty())
        s.add(kEmployee, f.employeeSerial);
    if (f.type)
        s.add(kType, *f.type);
    return s;
}

// The columns of an entry table's lines, by their prefix ("sal_ded_", "sal_add_"). A line
// opens in `window`, or, when `voucherWindow` is given, there for a head of the
// voucher-payment entry.
std::vector<PayEntryLine> readLines(platform::Db &db, const InputQuery &s, const QString &prefix,
                                    const QString &window, const QString &voucherWindow = {})
{
    const platform::Reader r = db.query(s.sql, s.params);
    // The prefix makes the names; "sal_ded_" gives sal_ded_slno, sal_ded_date, sal_ded_emp_code,
    // sal_ded_code and sal_ded_amount.
    const int serial = r.indexOf(prefix + QStringLiteral("slno"));
    const int date = r.indexOf(prefix + QStringLiteral("date"));
    const int code = r.indexOf(prefix + QStringLiteral("emp_code"));
    const int head = r.indexOf(prefix + QStringLiteral("code"));
    const int amount = r.indexOf(prefix + QStringLiteral("amount"));
    const int name = r.indexOf(QStringLiteral("emp_name"));
    const int headName = r.indexOf(QStringLiteral("allowance_name"));
    const int employee = r.indexOf(QStringLiteral("emp_slno"));
    // Without a voucher window the flag column is never looked up, and -1 sends every line to
    // `window`.
    const int flag = voucherWindow.isEmpty() ? -1 : r.indexOf(QStringLiteral("allowance_sys_flag"));
    std::vector<PayEntryLine> lines;
    lines.reserve(size_t(r.rowCount()));
    for (const QVariantList &row : r.rows()) {
        PayEntryLine l;
        l.serial = row.value(serial).toString();
        l.date = row.value(date).toDate();
        l.employeeCode = row.value(code).toString();
        l.employeeName = row.value(name).toString();
        l.head = row.value(head).toString();
        l.headName = row.value(headName).toString();
        l.amount = row.value(amount).toDouble();
        l.employeeSerial = row.value(employee).toString();
        // Only a flag of exactly 1 picks the voucher window; any other value, a null included
        // since it reads as 0, picks `window`.
        l.entryWindow = flag >= 0 && row.value(flag).toInt() == 1 ? voucherWindow : window;
        lines.push_back(std::move(l));
    }
    return lines;
}

// The look of the heading and total rows: Arial of `size` points, bold, dark red.
void formatTotals(platform::Worksheet &sheet, const std::vector<int> &rows, double size)
{
    sheet.formatRows(rows, 1, kInputColumns, [&](platform::CellFormat &f) {
        f.fontName = kStatementBodyFont;
        f.fontSize = size;
        f.bold = true;
        f.textColor = kDarkRed;
    });
}

// A total row: the caption in column 1 and the total as an amount in column 6.
void writeTotal(platform::Worksheet &sheet, int r, const QString &caption, double total)
{
    sheet.setText(r, 1, caption);
    sheet.setAmount(r, kAmountColumn, total);
}

} // namespace

// Only the date width varies between reports; column 7 has width 0 and so hides the employee
// serial written there.
std::vector<InputColumn> payEntryColumns(int dateWidth)
{
    return {{QStringLiteral("Sl No"), 3500},         {QStringLiteral("Date"), dateWidth},
            {QStringLiteral("Emp Code"), 2500},      {QStringLiteral("Employee Name"), 5500},
            {QStringLiteral("Description"), 9000},   {QStringLiteral("Amount"), 3500},
            {QStringLiteral("Sl No"), 0}};
}

InputQuery deductionQuery(const InputFilter &filter)
{
    InputQuery s = select(kDeductions, kDeductionHead, filter);
    s.sql += kDeductionOrder;
    return s;
}

InputQuery voucherListQuery(const InputFilter &filter)
{
    InputQuery s = select(kVoucherList, kAdditionHead, filter);
    if (filter.unit)
        s.add(kUnit, *filter.unit);
    s.sql += kVoucherOrder;
    return s;
}

InputQuery additionQuery(const InputFilter &filter, AdditionHeads heads)
{
    // With AdditionHeads::PaySlip the join keeps only heads with allowance_visible 0; with Every
    // it joins on the code alone.
    InputQuery s = select(kAdditions.arg(heads == AdditionHeads::PaySlip ? kPaySlipHeads
                                                                           : QString()),
                          kAdditionHead, filter);
    s.sql += kAdditionOrder;
    return s;
}

std::vector<PayEntryLine> loadDeductionLines(platform::Db &db, const InputFilter &filter)
{
    return readLines(db, deductionQuery(filter), QStringLiteral("sal_ded_"), kDeductionWindow);
}

std::vector<PayEntryLine> loadVoucherListLines(platform::Db &db, const InputFilter &filter)
{
    return readLines(db, voucherListQuery(filter), QStringLiteral("sal_add_"), kAdditionWindow,
                     kVoucherWindow);
}

std::vector<PayEntryLine> loadAdditionLines(platform::Db &db, const InputFilter &filter,
                                            AdditionHeads heads)
{
    return readLines(db, additionQuery(filter, heads), QStringLiteral("sal_add_"),
                     kAdditionWindow);
}

EntryLinks writePayEntryLines(platform::Worksheet &sheet, const std::vector<PayEntryLine> &lines)
{
    EntryLinks links;
    int r = kInputHeadingRow; // 32 bits: the sheet holds every line
    std::vector<int> headings;
    std::vector<int> details;
    std::vector<int> subTotals;
    details.reserve(lines.size());
    QString head;
    double group = 0;
    double grand = 0;
    // Writes the running group's sub total on the next row and starts the next group from 0.
    const auto closeGroup = [&] {
        writeTotal(sheet, ++r, kSubTotal, group);
        subTotals.push_back(r);
        group = 0;
    };
    for (const PayEntryLine &l : lines) {
        // An empty headings list marks the first line, so that line always opens a group even when
        // its head code is empty. For heads A, A, B: heading A on row 5, details on 6 and 7, Sub
        // Total on 8, row 9 empty, heading B on 10, detail on 11, Sub Total on 12, row 13 empty,
        // and Grand Total on 14.
        if (headings.empty() || l.head != head) {
            if (!headings.empty()) {
                closeGroup();
                // Skips a row so that an empty row separates the sub total from the next heading.
                ++r;
            }
            sheet.setText(++r, 1, l.headName);
            headings.push_back(r);
            head = l.head;
        }
        details.push_back(++r);
        static_assert(kAmountColumn == 6);
        sheet.setTexts(r, 1,
                       {l.serial, platform::shortDate(l.date), l.employeeCode, l.employeeName,
                        l.headName});
        sheet.setAmount(r, kAmountColumn, l.amount);
        sheet.setText(r, kAmountColumn + 1, l.employeeSerial);
        // The cell keeps the exact amount, but the totals add the rounded one, so they match the
        // figures shown.
        const double shown = platform::roundAway(l.amount);
        group += shown;
        grand += shown;
        if (!l.serial.isEmpty())
            links[r] = {l.entryWindow, l.serial};
    }
    // With no lines at all, r is still 4, so "Sub Total" 0 goes on row 5 and "Grand Total" 0 on
    // row 7.
    closeGroup();
    r += 2;
    writeTotal(sheet, r, kGrandTotal, grand);

    // Heading and grand-total rows get 10 points and sub totals 8. The row sets do not overlap, so
    // the order of these calls does not matter.
    formatTotals(sheet, headings, 10);
    formatDetailRows(sheet, details, kAmountColumn);
    formatTotals(sheet, subTotals, 8);
    formatTotals(sheet, {r}, 10);
    return links;
}

} // namespace reports::inputs
