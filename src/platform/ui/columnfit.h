#pragma once

#include "platform/workbook.h"
#include "platform/xlswriter.h"

#include <QFont>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// The fonts of a book's cell styles, each made once.
class StyleFonts
{
public:
    explicit StyleFonts(const Workbook &book)
        : m_book(&book)
    {
    }

    const QFont &at(int style);
    // The book's styles changed their meaning (another book took its place).
    void clear() { m_fonts.clear(); }

private:
    const Workbook *m_book;
    std::vector<std::optional<QFont>> m_fonts;
};

// The font a cell of the format shows in.
QFont cellFont(const CellFormat &format);

// The widest text of each column (by column number), in pixels of its cell's font with
// `perChar` pixels more for each of its characters, among the texts wider than `room(col)`
// pixels; 0 where every text has room. A text counts where it stays in its column: a value of
// a row that holds two values or more (a text alone in its row is a title that runs on over
// its empty neighbours) in a shown column, neither wrapped nor merged. The sheet on screen
// widens such columns, and an .xls export writes them wider (xlsWidths).
std::vector<int> widerTexts(const Worksheet &ws, const std::function<int(int col)> &room,
                            StyleFonts &fonts, double perChar = 0);

// The widths an .xls file gives the columns of the sheet at `sheet` (of every sheet when
// -1) whose values need more room than their designed width in the spreadsheet programs,
// which draw each text in its own font but size the column by a "0" of the book's default
// font, each in its own way, and pad the cell each by its own margins.
XlsWidths xlsWidths(const Workbook &book, int sheet = -1);

} // namespace platform
