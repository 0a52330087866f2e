/*
 * Lays out a list in the spreadsheet grid and fills it. setUpList writes the headings, widths and
 * heading format into row 1. fillList then rebuilds the record rows from row 2, given the same
 * columns. listRow turns a clicked grid row back into a record row.
 */
#include "listsheet.h"

#include "sheet.h"

#include <QLocale>

#include <optional>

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

QString numberFormatOf(ListCells cells)
{
    // Only Amount columns get a number format; Number columns keep none, which the format loop in
    // fillList skips.
    return cells == ListCells::Amount ? kAmountFormat : QString();
}

// The number a cell of a number column holds for `text`: the one whose text in the column's
// format is `text` itself; nothing for a text column or a text that shows no number so.
std::optional<double> shownNumber(ListCells cells, const QString &text, const QLocale &cLocale)
{
    if (cells == ListCells::Text)
        return std::nullopt;
    bool ok = false;
    // The C locale reads a point as the decimal separator whatever the user's locale.
    const double value = cLocale.toDouble(text, &ok);
    // Any text that does not format back to itself, an empty one included, stays text, so the
    // sheet still shows what was given.
    if (!ok || formatNumber(value, numberFormatOf(cells)) != text)
        return std::nullopt;
    return value;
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
        // A width of 0 hides the column, but its cells are still written.
        ws.setColHidden(c, column.width == 0);
    }
    ws.setFormat({1, 1, 1, cols}, listFormat(true));
    if (frozen == Frozen::Heading)
        ws.setFrozen(1, 0);
    sheet->setHeadersVisible(false);
}

void fillList(Sheet *sheet, const std::vector<ListColumn> &columns,
              const std::vector<QStringList> &rows)
{
    Worksheet &ws = sheet->worksheet();
    const int cols = int(columns.size());
    const QLocale cLocale = QLocale::c();
    // Cleared first, so a row gone from the table does not linger in the list.
    ws.setMaxRows(1);
    ws.setMaxRows(int(rows.size()) + 1);
    int row = 1;
    for (const QStringList &texts : rows) {
        ++row;
        // A row with fewer texts than columns leaves its last cells empty; texts beyond the last
        // column are dropped.
        for (int col = 1; col <= cols && col <= texts.size(); ++col) {
            const QString &text = texts.at(col - 1);
            if (const std::optional<double> number =
                    shownNumber(columns[size_t(col - 1)].cells, text, cLocale))
                ws.setNumber(row, col, *number);
            else
                ws.setText(row, col, text);
        }
    }
    // Only when at least one record was written; row is then the last record row.
    if (row > 1) {
        ws.setFormat({2, 1, row, cols}, listFormat(false));
        for (int col = 1; col <= cols; ++col) {
            const QString format = numberFormatOf(columns[size_t(col - 1)].cells);
            if (!format.isEmpty())
                ws.setNumberFormat({2, col, row, col}, format);
        }
    }
    sheet->refresh();
}

int listRow(const Sheet *sheet, int clickedRow)
{
    const Worksheet &ws = sheet->worksheet();
    // Anything else gives 0. With 3 records maxRows is 4, so clicks on rows 2 to 4 return
    // themselves, and row 1 or 5 gives 0.
    return clickedRow >= 2 && clickedRow <= ws.maxRows() ? clickedRow : 0;
}

} // namespace platform
