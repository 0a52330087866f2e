#pragma once

#include "platform/db.h"
#include "platform/workbook.h"
#include "reports/ticklists.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The control statement: the salary lines of a range of dates added up pay head by pay
// head, for the employees that the tick lists (and optionally the employee box) choose.
namespace reports::inputs {

struct ControlRequest : TickChoices
{
    QDate from;
    QDate to;
    QString employeeSerial; // "" for every employee
};

struct ControlTotal
{
    QString name;
    double total = 0; // debit less credit
};

// One total per pay-slip pay head (never the employer's PF and ESI shares) over the lines
// whose period lies wholly inside the range, in the heads' priority order. Employees are
// chosen by their employee row as it stands. No unit ticked means the user's units; a
// user with no unit gets no total.
std::vector<ControlTotal> loadControlTotals(platform::Db &db, const ControlRequest &request);

inline constexpr int kControlColumns = 4;
inline constexpr int kControlFirstLine = 4;

// The empty statement: the title row (the organisation's name when `title` is empty),
// the subtitle row, the headings in row 3 kept in view with the rows above, the widths.
void setUpControlSheet(platform::Worksheet &sheet, const QString &title, const QString &subtitle);

// "Pay Slip Split Up dd-MM-yyyy To dd-MM-yyyy".
QString controlPeriodLine(const QDate &from, const QDate &to);

// A whole run: everything from row 4 on cleared, the sheet laid out anew with the period
// line, then one line per total: running number, name, the amount under "Additions" when
// above zero, else its absolute value under "Deductions", as an amount
// (Worksheet::setAmount).
void writeControlStatement(platform::Worksheet &sheet, const QDate &from, const QDate &to,
                           const std::vector<ControlTotal> &totals);

} // namespace reports::inputs
