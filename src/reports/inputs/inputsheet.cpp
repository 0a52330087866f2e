/*
 * Lays out the sheet shared by the input reports and starts each build on it. layOutInputSheet
 * builds the empty sheet as the window opens, using writeInputHeading for rows 1 and 2. A build
 * writes that heading again, puts the title from datedTitle in row 3 through startInputReport,
 * writes its rows, and then styles them with formatDetailRows.
 */
#include "reports/inputs/inputsheet.h"

#include "reports/statementsheet.h"

#include "platform/format.h"

namespace reports::inputs {

void writeInputHeading(platform::Worksheet &sheet, const QString &compName,
                       const QString &unitName)
{
    sheet.setMaxCols(kInputColumns);
    // 500 twips is 25 points of height, room for the 14-point company name written next.
    sheet.setRowHeightTwips(1, 500);
    writeStatementTitle(sheet, 1, compName, 14);
    writeStatementTitle(sheet, 2, unitName, 10);
}

void layOutInputSheet(platform::Worksheet &sheet, const InputSheetLayout &layout,
                      const QString &compName, const QString &unitName)
{
    writeInputHeading(sheet, compName, unitName);
    writeStatementTitle(sheet, 3, layout.title, 8);
    // Both bounds hold: a layout with fewer than seven columns leaves the others untouched, and
    // any column past the seventh is ignored.
    for (int c = 1; c <= kInputColumns && c <= int(layout.columns.size()); ++c) {
        sheet.setColWidth256(c, layout.columns[size_t(c - 1)].width);
        sheet.setText(kInputHeadingRow, c, layout.columns[size_t(c - 1)].heading);
    }
    sheet.setFrozen(kInputHeadingRow, 0);
    // Without grid lines the titles run on over the empty cells beside them unbroken.
    sheet.setGridVisible(false);
    formatStatementHeads(sheet, kInputHeadingRow, kInputColumns, layout.rightAligned,
                         layout.rightAligned);
}

QString datedTitle(const QString &title, const QDate &from, const QDate &to)
{
    // For a title "Deductions", one day gives "Deductions Of <day>", and two different days give
    // "Deductions From <from> To <to>".
    if (from == to)
        return title + QStringLiteral(" Of ") + platform::shortDate(from);
    return title + QStringLiteral(" From ") + platform::shortDate(from) + QStringLiteral(" To ")
           + platform::shortDate(to);
}

void startInputReport(platform::Worksheet &sheet, const QString &datedTitle)
{
    writeStatementTitle(sheet, 3, datedTitle, 8);
    // Rows 1 to 4 survive, so the heading written before and the title just written stay in place.
    clearStatementFrom(sheet, kInputFirstRow, kInputColumns);
}

void formatDetailRows(platform::Worksheet &sheet, const std::vector<int> &rows, int rightCol)
{
    sheet.formatRows(rows, 1, kInputColumns, [](platform::CellFormat &f) {
        f.fontName = kStatementBodyFont;
        f.fontSize = 8;
        f.bold = false;
        f.textColor = kStatementBlack;
    });
    // In every report shown here `rightCol` is 6: the days column of the night report and the
    // amount column of the others.
    sheet.formatRows(rows, rightCol, rightCol, [](platform::CellFormat &f) {
        f.hAlign = platform::HAlign::Right;
        f.vAlign = platform::VAlign::Center;
        f.wrap = false;
    });
}

} // namespace reports::inputs
