/*
 * Helpers that make a platform sheet look like a list. setUpList writes the heading row and the
 * column widths, fillList writes data rows under the heading, and listRow maps a clicked row to a
 * data row. Rows and columns count from 1, and row 1 is the heading.
 */
#include "listsheet.h"

#include "platform/ui/sheet.h"

namespace masters::ui {

namespace {

constexpr platform::Rgb kSilver{0xC0, 0xC0, 0xC0};

platform::CellFormat listFormat(bool heading)
{
    platform::CellFormat f;
    f.fontName = QStringLiteral("Arial");
    f.fontSize = 8;
    f.bold = heading;
    if (heading) {
        f.fill = kSilver;
        f.borders = platform::Borders::all();
    }
    return f;
}

} // namespace

void setUpList(platform::Sheet *sheet, const std::vector<ListColumn> &columns)
{
    platform::Worksheet &ws = sheet->worksheet();
    const int cols = int(columns.size());
    ws.setMaxCols(cols);
    ws.setMaxRows(1);
    for (int c = 1; c <= cols; ++c) {
        const ListColumn &column = columns[size_t(c - 1)];
        ws.setText(1, c, column.heading);
        ws.setColWidth256(c, column.width);
        // A width of 0 hides the column, so it can carry a value without showing it.
        ws.setColHidden(c, column.width == 0);
    }
    ws.setFormat({1, 1, 1, cols}, listFormat(true));
    ws.setFrozen(1, 0);
    sheet->setHeadersVisible(false);
}

void fillList(platform::Sheet *sheet, const std::vector<QStringList> &rows)
{
    platform::Worksheet &ws = sheet->worksheet();
    const int cols = ws.maxCols();
    // Cleared first, so a row gone from the table does not linger in the list.
    ws.setMaxRows(1);
    ws.setMaxRows(int(rows.size()) + 1);
    int row = 1;
    for (const QStringList &texts : rows) {
        ++row;
        // Texts beyond the set-up columns are dropped, and a short row leaves its last cells
        // empty.
        for (int c = 1; c <= cols && c <= texts.size(); ++c)
            ws.setText(row, c, texts.at(c - 1));
    }
    if (row > 1)
        ws.setFormat({2, 1, row, cols}, listFormat(false));
    sheet->refresh();
}

int listRow(const platform::Sheet *sheet, int clickedRow)
{
    const platform::Worksheet &ws = sheet->worksheet();
    // With 3 data rows maxRows is 4: clicks on rows 2 to 4 come back unchanged, while row 1 or row
    // 5 gives 0.
    return clickedRow >= 2 && clickedRow <= ws.maxRows() ? clickedRow : 0;
}

} // namespace masters::ui
