#pragma once

#include "slips/pfstatement.h"

#include "platform/workbook.h"

#include <QDate>
#include <QString>

// The PF contribution statement on a sheet: row 1 the company, row 2 the unit, row 3
// the title, row 4 the headings (kept in view), the members from row 5, one empty row,
// then the totals row.
namespace slips {

inline const QString kPfTitle = QStringLiteral("Statement of P.F Contribution");
inline constexpr int kPfFirstMemberRow = 5;
inline constexpr int kPfColumns = 10;

// The empty statement: widths, heading row, fonts, frozen heading rows and rows 1 to 3.
void layOutPfSheet(platform::Worksheet &sheet, const QString &compName, const QString &unitName);

// Rows 1 and 2 written again (every build does this first).
void writePfHeading(platform::Worksheet &sheet, const QString &compName, const QString &unitName);

// The title for the month of the last day, the member rows and the totals row, in place
// of what the sheet held from row 5 on. E.C and the additional contribution show the sum
// of their lines; M.C and the total follow from the amounts shown, so every column adds
// up to its total. Returns the totals row.
int writePfStatement(platform::Worksheet &sheet, const PfStatement &statement,
                     const QDate &lastDay);

} // namespace slips
