/*
 * Builds the list grids of the master windows and keeps each one wide enough for the text it
 * shows. fittedGrid sets the headings, designed column widths and rows, then hands the grid to
 * fitColumns. Callers run fitColumns again after each fill. A column is never narrower than its
 * designed width, but it widens for a longer heading or cell.
 */
#include "fittedgrid.h"

#include "platform/ui/flexgrid.h"
#include "platform/ui/units.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace masters::ui {

// Each width makes one column. Where headings has fewer entries than widths, QStringList::value
// returns an empty string, so the extra columns get an empty heading.
platform::FlexGrid *fittedGrid(QWidget *parent, const char *objectName, int rows,
                               const QStringList &headings, std::initializer_list<int> widths)
{
    auto *grid = new platform::FlexGrid(parent);
    grid->setObjectName(QString::fromLatin1(objectName));
    grid->setCols(int(widths.size()));
    int col = 0;
    for (int twips : widths) {
        grid->setTextMatrix(0, col, headings.value(col));
        grid->setColWidthTwips(col, twips);
        ++col;
    }
    grid->setRows(rows);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fitColumns(grid);
    return grid;
}

void fitColumns(platform::FlexGrid *grid)
{
    // Room for the cell's margins and grid line around its text.
    constexpr int kPadding = 10;
    const QFontMetrics text(grid->font());
    // The width starts with the frame on both sides plus the vertical scroll bar, which fittedGrid
    // keeps always on. Each shown column is then added to it.
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < grid->cols(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        const int designed = platform::twipsToPixels(grid->colWidthTwips(c));
        int needed = grid->horizontalHeader()->sectionSizeHint(c);
        for (int row = grid->fixedRows(); row < grid->rows(); ++row)
            needed = std::max(needed, text.horizontalAdvance(grid->textMatrix(row, c)) + kPadding);
        // Example: a column designed at 100 px whose longest cell advances 120 px needs 130 px
        // with the padding. If the heading needs less, the column becomes 130 px. Hidden columns
        // are skipped and add nothing to the grid's width.
        grid->setColumnWidth(c, std::max(designed, needed));
        width += grid->columnWidth(c);
    }
    grid->setFixedWidth(width);
}

} // namespace masters::ui
