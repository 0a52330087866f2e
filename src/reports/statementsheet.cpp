/*
 * Gives statement sheets their shared look: a title cell, a bordered heading row, fonts and
 * alignment for body rows, and the clearing of old output. Each helper passes a range to
 * Worksheet::formatRange together with a lambda that sets some fields of the cell format.
 * formatStatementHeads builds on the two row helpers, adding borders and fill in between.
 */
#include "reports/statementsheet.h"

#include <algorithm>

namespace reports {

namespace {

const platform::Rgb kNavy{0, 0, 128};
const platform::Rgb kSilver{192, 192, 192};

} // namespace

void writeStatementTitle(platform::Worksheet &sheet, int r, const QString &text, double size)
{
    sheet.setText(r, 1, text);
    sheet.formatRange(platform::CellRange::cell(r, 1), [size](platform::CellFormat &f) {
        f.fontName = kStatementTitleFont;
        f.fontSize = size;
        f.bold = true;
        f.textColor = kNavy;
    });
}

void formatStatementHeads(platform::Worksheet &sheet, int r, int cols, int rightFrom,
                          int rightTo)
{
    // The heads get the body font at 8 points in black across all `cols`; alignment is then
    // applied only to rightFrom..rightTo.
    formatStatementRow(sheet, r, 1, cols, 8, true, kStatementBlack);
    sheet.formatRange({r, 1, r, cols}, [](platform::CellFormat &f) {
        f.borders = platform::Borders::all();
        f.fill = kSilver;
    });
    alignStatementCells(sheet, r, rightFrom, rightTo);
}

void clearStatementFrom(platform::Worksheet &sheet, int first, int cols)
{
    // Clearing runs down to the further of the two bounds. When both lie above `first`, nothing is
    // cleared.
    const int last = std::max(sheet.lastRow(), sheet.maxRows());
    if (last >= first)
        sheet.clearRange({first, 1, last, std::max(cols, sheet.lastCol())});
}

void formatStatementRow(platform::Worksheet &sheet, int r, int col1, int col2, double size,
                        bool bold, const platform::Rgb &color)
{
    sheet.formatRange({r, col1, r, col2}, [&](platform::CellFormat &f) {
        f.fontName = kStatementBodyFont;
        f.fontSize = size;
        f.bold = bold;
        f.textColor = color;
    });
}

void alignStatementCells(platform::Worksheet &sheet, int r, int col1, int col2,
                         platform::HAlign h)
{
    sheet.formatRange({r, col1, r, col2}, [h](platform::CellFormat &f) {
        f.hAlign = h;
        f.vAlign = platform::VAlign::Center;
        // Wrapping is turned off so each value stays on one line.
        f.wrap = false;
    });
}

} // namespace reports
