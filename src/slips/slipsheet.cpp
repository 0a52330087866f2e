/*
 * Lays out the slip sheet and fills it from a SlipTable. layOutSlipSheet sets up rows 1 to 3
 * (titles, column widths, the teal heading bar, frozen rows) and the column count. clearSlipBody
 * empties row 4 down, after which writeSlipTable writes each row's cells, marker and style, grows
 * the sheet and gives the amount columns two decimals.
 */
#include "slipsheet.h"

#include "platform/workbook.h"

#include <algorithm>

namespace slips {

namespace {

const platform::Rgb kTeal{0, 64, 64};
const platform::Rgb kWhite{255, 255, 255};
const platform::Rgb kLightBlue{192, 192, 255};
const platform::Rgb kBlack{0, 0, 0};
const QString kTitleFont = QStringLiteral("Times New Roman");
// The identity labels line up only when every letter is as wide as a blank.
const QString kIdentityFont = QStringLiteral("Courier New");
constexpr double kBodySize = 10;
const QString kAmountFormat = QStringLiteral("0.00");

// Every coloured range is also made bold, so the heading bar, the totals rows and the "Net Pay"
// cells all print in bold letters.
void colour(platform::Worksheet &sheet, const platform::CellRange &range,
            const platform::Rgb &ground, const platform::Rgb &letters)
{
    sheet.formatRange(range, [&](platform::CellFormat &f) {
        f.fill = ground;
        f.textColor = letters;
        f.bold = true;
    });
}

} // namespace

QStringList slipColumnHeads()
{
    return {QStringLiteral("Description"), QStringLiteral("Earnings"),
            QStringLiteral("Description"), QStringLiteral("Deductions"),
            QStringLiteral("Settings")};
}

void layOutSlipSheet(platform::Worksheet &sheet, const QString &title, const QString &heading,
                     SlipKind kind)
{
    using platform::CellRange;
    sheet.setText(1, 1, title);
    // Rows 1 and 2 both get size 12 here; the call for row 2 below must come after it, or row 2
    // would keep size 12.
    sheet.setFont(CellRange{1, 1, 2, kSlipCols}, kTitleFont, 12, true);
    sheet.setText(kHeadingRow, 1, heading);
    sheet.setFont(CellRange{2, 1, 2, kSlipCols}, kTitleFont, 10, true);
    // The marker column gets width 0, so the markers stay in the sheet for the printer while the
    // window shows only four columns.
    const double widths[kSlipCols] = {35, 12, 35, 10, 0};
    for (int col = 1; col <= kSlipCols; ++col)
        sheet.setColWidthChars(col, widths[col - 1]);
    // Only the pay slip writes heads; the remuneration slip's row 3 stays without text but still
    // gets the teal bar below.
    if (kind == SlipKind::Pay) {
        const QStringList heads = slipColumnHeads();
        for (int col = 1; col <= kSlipCols; ++col)
            sheet.setText(3, col, heads[col - 1]);
    }
    sheet.setMaxCols(kSlipCols);
    colour(sheet, CellRange{3, 1, 3, kSlipCols}, kTeal, kWhite);
    sheet.setFrozen(3, 0);
    // The slips read as on paper, and the headings run on over the columns uncrossed.
    sheet.setGridVisible(false);
    sheet.setMaxRows(kSlipRows);
}

void clearSlipBody(platform::Worksheet &sheet)
{
    // The clear reaches the sheet's current last row, which an earlier build may have grown well
    // past kSlipRows.
    sheet.clearRange(platform::CellRange{SlipTable::kFirstRow, 1, sheet.maxRows(), kSlipCols});
}

void writeSlipTable(platform::Worksheet &sheet, const SlipTable &table)
{
    using platform::CellRange;
    // Grows in whole steps until the table fits with room to spare: at 20 rows with a table ending
    // on row 1203, rows goes 20, 1020, 2020 and stops.
    int rows = std::max(sheet.maxRows(), kSlipRows);
    while (rows <= table.lastRow())
        rows += kSlipRowStep;

    int r = SlipTable::kFirstRow;
    for (const SlipRow &row : table.rows) {
        for (int col = 1; col <= 4; ++col) {
            const SlipCell &cell = row.cells[size_t(col - 1)];
            // An amount wins over a text; a cell with neither is left as clearSlipBody left it.
            if (cell.amount)
                sheet.setNumber(r, col, *cell.amount);
            else if (!cell.text.isEmpty())
                sheet.setText(r, col, cell.text);
        }
        if (!row.marker.isEmpty())
            sheet.setText(r, kMarkerCol, row.marker);
        // Identity rows take the fixed-pitch font so their padded labels line up; totals colour
        // all five columns, "Net Pay" only columns 3 and 4.
        if (row.style == RowStyle::Identity)
            sheet.setFont(CellRange{r, 1, r, 4}, kIdentityFont, kBodySize, false);
        else if (row.style == RowStyle::Totals)
            colour(sheet, CellRange{r, 1, r, kSlipCols}, kTeal, kWhite);
        else if (row.style == RowStyle::NetPay)
            colour(sheet, CellRange{r, 3, r, 4}, kLightBlue, kBlack);
        ++r;
    }
    sheet.setMaxRows(rows);
    // The two-decimal format covers columns 2 and 4 from row 5 to the grown last row, so 1234.5
    // shows as 1234.50.
    for (int col : {2, 4})
        sheet.setNumberFormat(CellRange{SlipTable::kFirstRow + 1, col, rows, col}, kAmountFormat);
}

} // namespace slips
