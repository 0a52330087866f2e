#include "listsheet.h"

#include "sheet.h"

namespace platform {

namespace {

constexpr Rgb kSilver{0xC0, 0xC0, 0xC0};

CellFormat listFormat(bool heading)
{
    CellFormat f;
    f.fontName = QStringLiteral("Arial");
    f.fontSize = 8;
    f.bold = heading;
    if (heading) {
        f.fill = kSilver;
        f.borders = Borders::all();
    }
    return f;
}

} // namespace

void setUpList(Sheet *sheet, const std::vector<ListColumn> &columns, Frozen frozen)
{
    Worksheet &ws = sheet->worksheet();
    const int cols = int(columns.size());
    ws.setMaxCols(cols);
    ws.setMaxRows(1);
    for (int c = 1; c <= cols; ++c) {
        const ListColumn &column = columns[size_t(c - 1)];
        ws.setText(1, c, column.heading);
        ws.setColWidth256(c, column.width);
        ws.setColHidden(c, column.width == 0);
    }
    ws.setFormat({1, 1, 1, cols}, listFormat(true));
    if (frozen == Frozen::Heading)
        ws.setFrozen(1, 0);
    sheet->setHeadersVisible(false);
}

void fillList(Sheet *sheet, const std::vector<QStringList> &rows)
{
    Worksheet &ws = sheet->worksheet();
    const int cols = ws.maxCols();
    // Cleared first, so a row gone from the table does not linger in the list.
    ws.setMaxRows(1);
    ws.setMaxRows(int(rows.size()) + 1);
    int row = 1;
    for (const QStringList &texts : rows) {
        ++row;
        for (int c = 1; c <= cols && c <= texts.size(); ++c)
            ws.setText(row, c, texts.at(c - 1));
    }
    if (row > 1)
        ws.setFormat({2, 1, row, cols}, listFormat(false));
    sheet->refresh();
}

int listRow(const Sheet *sheet, int clickedRow)
{
    const Worksheet &ws = sheet->worksheet();
    return clickedRow >= 2 && clickedRow <= ws.maxRows() ? clickedRow : 0;
}

} // namespace platform
