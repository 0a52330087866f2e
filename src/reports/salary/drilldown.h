#pragma once

#include "reports/salary/listedemployee.h"
#include "reports/salary/payheadplacement.h"

#include "reports/employees/headcount.h"

#include "platform/db.h"
#include "platform/workbook.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The drill-down sheet behind a figure of the head-count summary: the chosen employees
// with their company mobile numbers, or with their pay split up over a date range. The
// employees are chosen and classified by their employee row as it stands now.
namespace reports::salary {

// What the summary hands over (reports::employees::SplitUpHandOver): one code list per
// classification, an empty list setting no condition, but an empty unit list choosing
// nobody, since the caller always names the units; mode 0 asks for the mobile numbers.
using DrillDownSelection = reports::employees::SplitUpHandOver;

enum class DrillDownBuild {
    ForPeriod, // a salary period in the period box
    ByStatus,  // no period, the split-up asked for
    Cug,       // no period, the mobile numbers asked for
};

DrillDownBuild chooseDrillDownBuild(bool hasPeriod, bool splitup);

inline constexpr int kDrillDownFixedColumns = 8;

// The empty sheet of a build: rows 1 to 3 and the columns. Columns 5 to 8 are hidden for a
// period unless `details`; the CUG build adds "CUG No", the period build one column per
// pay head (hidden unless `details` or the head is "T.A") and "GROSS SAL" and "NET SAL".
void setUpDrillDownSheet(platform::Worksheet &sheet, DrillDownBuild build, bool details,
                         const std::vector<PayHeadColumn> &heads, const QString &title,
                         const QString &subtitle);

// The pay heads of the drill-down: the pay-slip heads by priority, the employer shares
// left out.
std::vector<PayHeadColumn> drillDownHeads(platform::Db &db);

struct DrillDownRow : ListedEmployee // the code shown with its prefix
{
    QString product;
    QString group;
    QString mobile; // the CUG build only
};

struct DrillDownReport
{
    std::vector<DrillDownRow> rows;
    std::vector<SummedAmount> amounts; // keyed by the serial; the period build only
};

// The employees of the selection who hold a CUG number (reports::cugNumberCondition),
// active or not, each once with his lowest number, unit by unit.
DrillDownReport loadCugReport(platform::Db &db, const DrillDownSelection &selection);

// The employees of the selection, not disabled, with lines of exactly `from` to `to`, and
// their sums per short name of the lines inside the range.
DrillDownReport loadSplitupForPeriod(platform::Db &db, const DrillDownSelection &selection,
                                     const QDate &from, const QDate &to);

// The employees of the selection by status: active alone the enabled, inactive alone the
// disabled, both or neither every one.
DrillDownReport loadSplitupByStatus(platform::Db &db, const DrillDownSelection &selection);

// The CUG report into a sheet laid out for it: row 2 "CUG Report [unit]" (the unit when
// one unit is named other than by the total row, else nothing), the employees under a
// heading per unit.
void writeCugReport(platform::Worksheet &sheet, const DrillDownSelection &selection,
                    const DrillDownReport &report);

// A split-up into a sheet laid out for `build`: the period line, the employees under a
// heading per unit, the amounts placed, each employee's gross (without "ESI EMP" and
// "PF EMP") and net rounded to rupees half to even, and two rows below the last employee
// the total row of SUM formulas. The amount columns show two decimals, aligned right, from
// the first employee to the first employee below the last one that took an amount (to the
// total row when that was the last employee); without amounts they keep no format.
// Returns the total row.
int writeDrillDownSplitup(platform::Worksheet &sheet, const QDate &from, const QDate &to,
                          const DrillDownReport &report);

} // namespace reports::salary
