#pragma once

#include "slipblocks.h"

#include <QString>
#include <QStringList>

namespace platform {
class Worksheet;
}

namespace slips {

// The slip sheet: five columns (two descriptions with their amounts and the hidden marker column),
// the title in row 1, the slip heading in row 2, the column headings in row 3 and the slips from
// row 4 down.
inline constexpr int kSlipCols = 5;
inline constexpr int kMarkerCol = 5;
inline constexpr int kHeadingRow = 2;
// The rows of a freshly laid-out sheet; a build grows the sheet by kSlipRowStep rows at a time and
// never shrinks it, so a later build starts on the grown sheet.
inline constexpr int kSlipRows = 20;
inline constexpr int kSlipRowStep = 1000;

// The column heads: "Description", "Earnings", "Description", "Deductions", "Settings".
QStringList slipColumnHeads();

// Lays out rows 1 to 3 and the columns; `title` goes into row 1 and `heading` into row 2. The pay
// slip writes the column heads into row 3; the remuneration slip leaves row 3 a bar without text
// (its window shows the heads in the sheet's own heading row), so its printed slips have a
// bold line of blanks there.
void layOutSlipSheet(platform::Worksheet &sheet, const QString &title, const QString &heading,
                     SlipKind kind = SlipKind::Pay);

// Empties the body (row 4 down, contents and formats); rows 1 to 3 stay.
void clearSlipBody(platform::Worksheet &sheet);

// Writes the slips into the cleared body: texts, amounts as number cells with two decimals, the
// markers and the colours of the totals and "Net Pay" rows. The sheet grows to hold every row.
void writeSlipTable(platform::Worksheet &sheet, const SlipTable &table);

} // namespace slips
