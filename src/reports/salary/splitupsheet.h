#pragma once

#include "platform/workbook.h"

#include <QDate>
#include <QString>

#include <vector>

// The sheet of the split-up reports: the title rows and column heads that every split-up
// window lays out, the unit headings, and the amount cells.
namespace reports::salary {

inline constexpr int kHeadRow = 3;
inline constexpr int kFirstReportRow = 4;

struct SheetColumn
{
    QString head;
    double width = 0; // in characters; 0 keeps the sheet's default width
};

// Rows 1 to 3 and the columns: row 1 the title (the organisation's name when `title` is
// empty), row 2 the subtitle, both in bold Times New Roman and free to run on; row 3 the
// heads in white bold on dark teal, kept in view with the rows above. The sheet gets as
// many columns as are given.
void layOutSplitupSheet(platform::Worksheet &sheet, const QString &title,
                        const QString &subtitle, const std::vector<SheetColumn> &columns);

// Empties every cell from row 4 down, contents and formats, so a shorter report leaves
// nothing of a longer one.
void clearReportRows(platform::Worksheet &sheet);

// A unit's name in column 1, in bold red Courier New.
void writeUnitHeading(platform::Worksheet &sheet, int row, const QString &unitName);

// An amount as a number cell holding its two-decimal value; the value written.
double writeAmount(platform::Worksheet &sheet, int row, int col, double amount);

// Amount cells shown with two decimals, aligned right.
void formatAmounts(platform::Worksheet &sheet, const platform::CellRange &block);

// The period line of row 2: "Pay Slip Split Up dd-MM-yyyy To dd-MM-yyyy".
QString splitupPeriodLine(const QDate &from, const QDate &to);

} // namespace reports::salary
