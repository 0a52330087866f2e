#pragma once

#include "reports/salary/payheadplacement.h"
#include "reports/salary/paysplitup.h"
#include "reports/salary/splitupselection.h"

#include "platform/db.h"
#include "platform/workbook.h"

#include <QDate>
#include <QString>

#include <vector>

// The pay split-up summary over a date range: the employees who have salary lines of
// exactly the range's first and last day, chosen and classified by their present employee
// row, with the sums of all their lines that lie inside the range, one column per pay head.
namespace legacy {

// The pay heads that get columns: every pay-slip head by priority, without the employer's
// ESI and PF shares.
std::vector<reports::salary::PayHeadColumn> splitupSummaryHeads(platform::Db &db);

// The empty sheet: rows 1 to 3, the six employee columns, one per pay head and "NET SAL"
// last; an empty title puts the organisation's name in row 1.
void setUpSplitupSummarySheet(platform::Worksheet &sheet,
                              const std::vector<reports::salary::PayHeadColumn> &heads,
                              const QString &title, const QString &subtitle);

// The employees by unit priority, code and name, chosen by the unit, company, department,
// designation and type ticks (no unit ticked: the user's units), and their sums per short
// name over the lines inside the range. A user who may enter no unit gets nothing.
reports::salary::PaySplitup loadSplitupSummary(platform::Db &db,
                                               const reports::salary::SplitupSelection &selection);

// The sums of earnings and deductions per employee and short name of the pay-slip heads
// (the employer shares left out) over every line whose period lies inside from..to, of
// the employees that `where` (conditions on hr_employee) chooses, keyed by the serial.
std::vector<reports::salary::SummedAmount> loadRangeSums(platform::Db &db, const QDate &from,
                                                         const QDate &to,
                                                         const reports::SqlCondition &where);

// A whole report into a sheet laid out for `heads`: the period in row 2, the employees
// under a heading per unit, each sum placed under its employee and short name (a sum with
// no place is skipped), each employee's net rounded to whole rupees half to even, the
// amount cells from row 5 down shown with two decimals. No total row.
void writeSplitupSummary(platform::Worksheet &sheet,
                         const std::vector<reports::salary::PayHeadColumn> &heads,
                         const QDate &from, const QDate &to,
                         const reports::salary::PaySplitup &report);

} // namespace legacy
