#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

class Sheet;

// How a column's cells go in: as the texts given, or as numbers (amounts in the "0.00"
// format, other numbers as General shows them) so that an export sums and sorts them. A
// number column's cell takes a text as its number only when the column's format shows that
// number as the very text; any other text (an empty one, a caption) goes in as text. The
// sheet shows the same texts either way.
enum class ListCells { Text, Amount, Number };

struct ListColumn
{
    QString heading;
    int width; // in 1/256 of a character; 0 hides the column, whose text is still read back
    ListCells cells = ListCells::Text;
};

// Whether the heading row stays in view while the list scrolls.
enum class Frozen { Heading, None };

// A list in the spreadsheet grid: headings in row 1 (bold Arial 8 on silver with thin
// borders), one row per record from row 2 in regular Arial 8.
void setUpList(Sheet *sheet, const std::vector<ListColumn> &columns,
               Frozen frozen = Frozen::Heading);

// Writes the rows from row 2 on, each cell as its column (of those setUpList laid out)
// takes it; the sheet holds exactly these rows afterwards.
void fillList(Sheet *sheet, const std::vector<ListColumn> &columns,
              const std::vector<QStringList> &rows);

// The list row a click landed on, or 0 for the heading or below the last row.
int listRow(const Sheet *sheet, int clickedRow);

} // namespace platform
