#pragma once

#include "reports/inputs/inputsheet.h"

#include "platform/db.h"

#include <QDate>
#include <QString>

#include <vector>

// The reports of dated pay-head entries (deductions, additions, voucher payments): one
// line per entry, grouped by a run of one pay head, each group opened by the head's name
// and closed by "Sub Total" and an empty row, the whole closed by "Grand Total".
namespace reports::inputs {

struct PayEntryLine
{
    QString serial; // the entry's serial
    QDate date;
    QString employeeCode; // as stored with the entry
    QString employeeName;
    QString head; // the pay head's code, which groups the lines
    QString headName;
    double amount = 0;
    QString employeeSerial;
    QString entryWindow; // the entry window that shows the entry
};

// The columns of the deduction, addition and voucher reports (the date column's width
// differs).
std::vector<InputColumn> payEntryColumns(int dateWidth);

// The statements of the reports below, for the benchmark's floor.
InputQuery deductionQuery(const InputFilter &filter);
InputQuery voucherListQuery(const InputFilter &filter);
// Which heads the additions report lists: those of the pay slip (`allowance_visible` 0),
// or every head (its voucher twin).
enum class AdditionHeads { PaySlip, Every };
InputQuery additionQuery(const InputFilter &filter, AdditionHeads heads);

// The company's deductions dated in the range (of any unit), by pay-head code and serial.
// Throws platform::DbError.
std::vector<PayEntryLine> loadDeductionLines(platform::Db &db, const InputFilter &filter);

// The company's additions of the heads shown on voucher lists (`allowance_visible` 1),
// in the heads' priority order (entries of heads of equal priority come mixed, in serial
// order). The unit is the employee's unit of posting. A head of the voucher-payment entry
// opens there, any other in the addition entry. Throws platform::DbError.
std::vector<PayEntryLine> loadVoucherListLines(platform::Db &db, const InputFilter &filter);

// The company's additions dated in the range (of any unit, the employee's unit not
// looked at), by serial; they open in the addition entry. Throws platform::DbError.
std::vector<PayEntryLine> loadAdditionLines(platform::Db &db, const InputFilter &filter,
                                            AdditionHeads heads);

// Writes the lines from row 5 on in the order given: a heading row whenever the head
// differs from the line before, the detail rows, "Sub Total" and an empty row after each
// run, "Grand Total" at the end. Amounts and totals are amounts (Worksheet::setAmount); the
// totals add the amounts as shown. With no line the report is the closing rows alone.
// Returns the detail rows with the entries they open (none for an entry without serial).
EntryLinks writePayEntryLines(platform::Worksheet &sheet, const std::vector<PayEntryLine> &lines);

} // namespace reports::inputs
