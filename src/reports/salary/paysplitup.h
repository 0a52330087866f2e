#pragma once

#include "reports/salary/listedemployee.h"
#include "reports/salary/payheadplacement.h"
#include "reports/salary/splitupselection.h"
#include "reports/salary/splitupsheet.h"

#include "platform/db.h"
#include "platform/workbook.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The pay split-up of one period: the employees with lines of exactly the period, chosen
// and classified by their salary snapshot of it, with one column per pay-slip head.
namespace reports::salary {

// The code is shown as the listing gives it: the snapshot's number in the pay split-up of
// a period, prefix and number in the summary over a range.
struct PaySplitupRow : ListedEmployee
{
    QString pan;
    double lossOfPay = 0; // days without pay, when asked for
};

struct PaySplitup
{
    bool lossOfPay = false;
    std::vector<PaySplitupRow> rows;
    std::vector<SummedAmount> amounts; // keyed by the serial
};

// The pay heads that get columns: the pay-slip heads by priority, without the employer
// shares and the bonus and festival heads.
std::vector<PayHeadColumn> paySplitupHeads(platform::Db &db);

// The employees in the order of unit priority, code and name, and the sums of their lines
// per short name of the pay-slip heads; with `lossOfPay` each employee's days without pay
// in the period. The amounts are narrowed by the same ticks as the employees (the group
// too). A user who may enter no unit gets nothing.
PaySplitup loadPaySplitup(platform::Db &db, const SplitupSelection &selection, bool lossOfPay);

inline constexpr int kPaySplitupFixedColumns = 7;

// Rows 1 to 3 of a sheet with the six employee columns (number, serial, code, name,
// department, designation), `extra` after them, one column per pay head and "NET SAL" last.
void layOutPayHeadSheet(platform::Worksheet &sheet, const std::vector<PayHeadColumn> &heads,
                        const QString &title, const QString &subtitle,
                        const std::vector<SheetColumn> &extra = {});

// The empty sheet: rows 1 to 3, the seven fixed columns, one per pay head and "NET SAL".
// Column 7 is headed "LOP" when the days without pay are shown, else "PAN".
void setUpPaySplitupSheet(platform::Worksheet &sheet, const std::vector<PayHeadColumn> &heads,
                          const QString &title, const QString &subtitle, bool lossOfPay);

// The employee rows from row 4 on: a unit heading before each unit's first employee (an
// empty row between units), then in columns 1 to 6 the running number (not restarted per
// unit), serial, code, name, department and designation; `more`, when given, writes the
// row's further cells. Each row is added to `places` under its serial. Returns the last
// row written, row 3 when there is none.
int writeEmployeeRows(platform::Worksheet &sheet, const std::vector<PaySplitupRow> &rows,
                      AmountPlaces &places,
                      const std::function<void(int row, const PaySplitupRow &)> &more = {});

// Places the amounts by lookup, and writes into `netCol` the net of every row that an
// amount belongs to, rounded to whole rupees half to even.
void placeAmountsAndNets(platform::Worksheet &sheet, const AmountPlaces &places,
                         const std::vector<SummedAmount> &amounts, int netCol);

// A whole report into a sheet laid out for `heads`: the employees under a heading per
// unit, the amounts placed, each employee's net rounded to whole rupees (half to even),
// "Total" under the last employee. Returns the serial of the last employee whose amounts
// were placed, "" when none.
QString writePaySplitup(platform::Worksheet &sheet, const std::vector<PayHeadColumn> &heads,
                        const QDate &from, const QDate &to, const PaySplitup &report);

} // namespace reports::salary
