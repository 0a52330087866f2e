/*
 * Lays out and fills the worksheet that the split-up reports share: a title and a subtitle in rows
 * 1 and 2, column heads in row kHeadRow, and report rows from kFirstReportRow down. A window calls
 * layOutSplitupSheet to set the heads. Before it writes a new report, it calls clearReportRows. It
 * then writes rows with writeUnitHeading and writeAmount and runs formatAmounts over the block it
 * wrote. The fonts and colours are file constants, so every split-up sheet looks alike.
 */
#include "reports/salary/splitupsheet.h"

#include "reports/inputs/controltotals.h"

#include "platform/format.h"
#include "shell/choice.h"

#include <algorithm>

namespace reports::salary {

namespace {

const QString kTitleFont = QStringLiteral("Times New Roman");
const QString kHeadingFont = QStringLiteral("Courier New");
const platform::Rgb kHeadFill{0, 64, 64};
const platform::Rgb kWhite{255, 255, 255};
const platform::Rgb kRed{255, 0, 0};

} // namespace

void layOutSplitupSheet(platform::Worksheet &sheet, const QString &title,
                        const QString &subtitle, const std::vector<SheetColumn> &columns)
{
    // At least 1, so the title, subtitle and head ranges always cover a real column; with no
    // columns given, each range is column 1 alone and the sheet keeps one column.
    const int last = std::max(1, int(columns.size()));
    sheet.setText(1, 1, title.isEmpty() ? shell::organisationName() : title);
    sheet.setFont({1, 1, 2, last}, kTitleFont, 12, true);
    sheet.setText(2, 1, subtitle);
    sheet.setFont({2, 1, 2, last}, kTitleFont, 10, true);
    // Sheet columns count from 1, so column c takes columns[c - 1].
    for (int c = 1; c <= int(columns.size()); ++c) {
        const SheetColumn &column = columns[size_t(c - 1)];
        // A width of 0 or less leaves that column at the sheet's width.
        if (column.width > 0)
            sheet.setColWidthChars(c, column.width);
        sheet.setText(kHeadRow, c, column.head);
    }
    sheet.setMaxCols(last);
    const platform::CellRange heads{kHeadRow, 1, kHeadRow, last};
    sheet.setBold(heads, true);
    sheet.setTextColor(heads, kWhite);
    sheet.setFill(heads, kHeadFill);
    // Freezes the rows up to and including the head row, and no columns.
    sheet.setFrozen(kHeadRow, 0);
}

void clearReportRows(platform::Worksheet &sheet)
{
    // The larger of the last used row and the sheet's row count, so rows past the last written one
    // are cleared too; when both are above row 4, nothing is cleared.
    const int lastRow = std::max(sheet.lastRow(), sheet.maxRows());
    // The cleared block spans at least column 1 and as far as the wider of the used columns and
    // the sheet's column count.
    if (lastRow >= kFirstReportRow)
        sheet.clearRange({kFirstReportRow, 1, lastRow, std::max({1, sheet.lastCol(),
                                                                 sheet.maxCols()})});
}

void writeUnitHeading(platform::Worksheet &sheet, int row, const QString &unitName)
{
    sheet.setText(row, 1, unitName);
    const platform::CellRange cell = platform::CellRange::cell(row, 1);
    sheet.setFont(cell, kHeadingFont, 10, true);
    sheet.setTextColor(cell, kRed);
}

double writeAmount(platform::Worksheet &sheet, int row, int col, double amount)
{
    // The rounded value is both written and returned, so a caller that totals the returned values
    // totals the figures as shown.
    const double shown = platform::roundAway(amount, 2);
    sheet.setNumber(row, col, shown);
    return shown;
}

void formatAmounts(platform::Worksheet &sheet, const platform::CellRange &block)
{
    // An empty or inverted block formats nothing.
    if (block.row2 < block.row1 || block.col2 < block.col1)
        return;
    sheet.formatRange(block, [](platform::CellFormat &f) {
        f.numberFormat = QStringLiteral("0.00");
        f.hAlign = platform::HAlign::Right;
    });
}

QString splitupPeriodLine(const QDate &from, const QDate &to)
{
    // Uses the control-totals period line, so both reports word the period alike.
    return reports::inputs::controlPeriodLine(from, to);
}

} // namespace reports::salary
