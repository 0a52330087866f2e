#pragma once

#include "platform/db.h"
#include "platform/workbook.h"
#include "reports/employees/headcount.h"
#include "reports/ticklists.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The head count of active employees by unit and employee group: one row per unit, one
// column per ticked group, a Total column and a Total row as SUM formulas.
namespace legacy {

struct GroupSummaryRequest
{
    QStringList units;          // ticked
    QStringList permittedUnits; // every unit the user may enter
    QStringList companies;
    QStringList departments;
    QStringList products;
    // The title only: the counts always cover the active employees of every joining date.
    std::optional<QDate> joinedFrom;
    std::optional<QDate> joinedTo;
    std::optional<QDate> shownFrom; // the From picker's date, which the "Upto" title names
    bool active = false;
    bool inactive = false;
};

// The title of row 5, its dates "dd-MM-yyyy".
QString groupSummaryTitle(const GroupSummaryRequest &request);

// The statement with its bound values: active employees counted per unit and group, the
// unit, company, department and product ticks as bound in-lists, no unit ticked meaning
// the user's units.
reports::SqlCondition groupSummaryStatement(const GroupSummaryRequest &request);

// The counts, unit by unit in unit priority. A user who may enter no unit gets none.
std::vector<reports::employees::SummaryFigure> loadGroupSummary(platform::Db &db,
                                                                const GroupSummaryRequest &request);

// The columns: exactly the ticked groups, in the list's order (none when none is ticked).
reports::employees::SummaryLayout groupLayout(const reports::TickEntries &tickedGroups);

// The empty sheet: the four labels, the headings of row 6 (each group column as wide as
// its name), the colours and the six rows kept in view.
void setUpGroupSheet(platform::Worksheet &sheet, const reports::employees::SummaryLayout &layout);

// A whole build into the sheet laid out by setUpGroupSheet: the codes of rows 1 and 2, the
// title, one row per unit with each count under its group's column (a count without a
// column is skipped), the Total row, the number formats and the SUM formulas.
reports::employees::SummaryRows writeGroupSummary(platform::Worksheet &sheet,
                                                  const reports::employees::SummaryLayout &layout,
                                                  const GroupSummaryRequest &request,
                                                  const std::vector<reports::employees::SummaryFigure> &figures);

} // namespace legacy
