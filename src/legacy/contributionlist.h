#pragma once

#include "platform/db.h"
#include "platform/workbook.h"
#include "reports/employees/employeelist.h"
#include "reports/ticklists.h"

#include <QString>
#include <QStringList>

#include <vector>

// The older particulars list captioned as a statement of contribution: every employee of
// the ticked units and companies, active or not, grouped by company and by unit under
// coloured heading rows.
namespace legacy {

// Its window ticks units and companies only; no company ticked means every company.
using ContributionRequest = reports::TickChoices;

// The statement with its bound values: no unit ticked means the user's units.
reports::SqlCondition contributionStatement(const ContributionRequest &request);

// The employees of the request in the report's order. A user who may enter no unit gets
// none.
std::vector<reports::employees::ListedEmployeeRow>
loadContributionList(platform::Db &db, const ContributionRequest &request);

inline constexpr int kContributionColumns = 13;
inline constexpr int kContributionHeadingRow = 4;
inline constexpr int kContributionSerialColumn = 10;

// The title block: the title (the organisation's name when empty) and the unit name in
// rows 1 and 2, the subtitle in row 3, the headings in row 4 kept in view with the rows
// above, the widths with the serial column hidden.
void SetupEmployeeListGrid(platform::Worksheet &sheet, const QString &title,
                           const QString &subtitle, const QString &unitName);

// A whole run into the sheet laid out by SetupEmployeeListGrid: the old rows go, then a
// heading row at every change of company and of unit name (an employee without a unit
// name starts no unit), one row per employee with its running number.
void writeContributionList(platform::Worksheet &sheet,
                           const std::vector<reports::employees::ListedEmployeeRow> &rows);

} // namespace legacy
