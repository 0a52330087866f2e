#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

class Sheet;

struct ListColumn
{
    QString heading;
    int width; // in 1/256 of a character; 0 hides the column, whose text is still read back
};

// Whether the heading row stays in view while the list scrolls.
enum class Frozen { Heading, None };

// A list in the spreadsheet grid: headings in row 1 (bold Arial 8 on silver with thin
// borders), one row per record from row 2 in regular Arial 8.
void setUpList(Sheet *sheet, const std::vector<ListColumn> &columns,
               Frozen frozen = Frozen::Heading);

// Writes the rows from row 2 on; the sheet holds exactly these rows afterwards.
void fillList(Sheet *sheet, const std::vector<QStringList> &rows);

// The list row a click landed on, or 0 for the heading or below the last row.
int listRow(const Sheet *sheet, int clickedRow);

} // namespace platform
