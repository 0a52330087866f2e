#pragma once

#include "reports/salary/listedemployee.h"
#include "reports/salary/splitupselection.h"

#include "platform/db.h"
#include "platform/workbook.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// Gross and net pay per employee: the salary lines of exactly one period added up per
// employee, the employees chosen and ordered by their employee row as it stands now.
namespace reports::salary {

struct GrossNetRow : ListedEmployee // the code shown with its prefix
{
    std::optional<double> gross;     // the earnings; nothing when the server gives NULL
    std::optional<double> net;       // the earnings less the deductions
};

// One row per employee with lines of exactly the period (employer PF and ESI shares left
// out) whose company is in the company master, in the order of unit priority, department,
// designation, code and name. A user who may enter no unit gets no row.
std::vector<GrossNetRow> loadGrossNet(platform::Db &db, const SplitupSelection &selection);

inline constexpr int kGrossNetColumns = 8;
inline constexpr int kGrossColumn = 7;
inline constexpr int kNetColumn = 8;

// The empty sheet: rows 1 to 3 and the eight columns.
void setUpGrossNetSheet(platform::Worksheet &sheet, const QString &title,
                        const QString &subtitle);

// A whole report: everything from row 4 cleared, the sheet laid out with the period line,
// the employees under a heading per unit, then two rows below the last one the totals of
// the two-decimal amounts shown. The amount columns show two decimals, aligned right, from
// row 5 (below the first unit heading) to the total row. Returns the total row.
int writeGrossNet(platform::Worksheet &sheet, const QDate &from, const QDate &to,
                  const std::vector<GrossNetRow> &rows);

} // namespace reports::salary
