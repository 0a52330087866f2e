/*
 * Sets up the flex grids for an employee's qualifications and standing additions and deductions,
 * fills them from lists and reads them back. The setUp functions write headings, column widths in
 * twips and the designed row count. The show functions cut a grid to its heading, size it to its
 * list and write the list from row 1. qualificationsOf and itemsOf return every row that holds
 * text past column 0. Row 0 always holds the headings and column 0 the Sl No, so data starts at
 * row 1 and the emptiness checks start at column 1.
 */
#include "detailgrids.h"

#include "platform/format.h"
#include "platform/ui/celleditor.h"
#include "platform/ui/datebox.h"
#include "platform/ui/flexgrid.h"

#include <QLineEdit>

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace employees::ui {

namespace {

const QString kEndDateForm = QStringLiteral("dd-MM-yyyy");

void setHeadings(platform::FlexGrid *grid, const QStringList &headings, const int *widths)
{
    // The grids keep their designed column widths; an 8-point type lets the headings fit
    // them.
    QFont small = grid->font();
    // The same 8-point font goes to both the cells and the header, so headings and data match.
    small.setPointSize(8);
    grid->setFont(small);
    grid->horizontalHeader()->setFont(small);
    grid->setCols(int(headings.size()));
    int width = 0;
    for (int c = 0; c < headings.size(); ++c) {
        grid->setTextMatrix(0, c, headings.at(c));
        // The pixel width is read back after the twips are set, so the total follows the grid's
        // own conversion; a width of 0 adds nothing.
        grid->setColWidthTwips(c, widths[c]);
        width += grid->columnWidth(c);
    }
    // The grid ends where its columns end, with room for its scroll bar.
    grid->setFixedWidth(width + 2 * grid->frameWidth()
                        + grid->verticalScrollBar()->sizeHint().width());
}

// Cut to the heading row, then the designed rows or as many as `entries` need.
void resetRows(platform::FlexGrid *grid, int designed, size_t entries)
{
    grid->clearRows(1);
    // For example, 10 designed rows and 12 items give 13 rows, while 3 items keep 10.
    grid->setRows(std::max(designed, int(entries) + 1));
}

bool rowHoldsText(const platform::FlexGrid *grid, int row)
{
    // Starting at column 1 means a row holding only its number counts as empty.
    for (int c = 1; c < grid->cols(); ++c) {
        if (!grid->textMatrix(row, c).trimmed().isEmpty())
            return true;
    }
    return false;
}

} // namespace

void setUpQualificationGrid(platform::FlexGrid *grid)
{
    static const int widths[] = {800, 3000, 2200, 5400};
    setHeadings(grid, kQualificationHeadings, widths);
    grid->setRows(kQualificationRows);
}

void setUpItemGrid(platform::FlexGrid *grid, const QStringList &headings, int nameWidth)
{
    // The fifth width, 0, belongs to the code column.
    const int widths[] = {500, nameWidth, 1000, 1200, 0};
    setHeadings(grid, headings, widths);
    grid->setColAlignment(kItemAmount, Qt::AlignRight | Qt::AlignVCenter);
    grid->setRows(kItemRows);
}

void fitEditorToGrid(platform::CellEditor *editor)
{
    QFont bold = editor->grid()->font();
    bold.setBold(true);
    editor->textBox()->setFont(bold);
    platform::DateBox *date = editor->dateBox();
    // The date box takes the grid's plain font, not the bold one given to the text box.
    date->setFont(editor->grid()->font());
    // Never narrower than the whole date: over a narrow column it reaches past the cell.
    date->setMinimumWidth(date->sizeHint().width());
}

void showQualifications(platform::FlexGrid *grid, const std::vector<Qualification> &list,
                        bool numbered)
{
    resetRows(grid, kQualificationRows, list.size());
    int row = 1;
    for (const Qualification &q : list) {
        grid->setTextMatrix(row, 1, q.qualification);
        grid->setTextMatrix(row, 2, q.year);
        grid->setTextMatrix(row, 3, q.university);
        ++row;
    }
    // numberRows numbers every data row, including the empty ones past the list.
    if (numbered)
        numberRows(grid);
}

void showItems(platform::FlexGrid *grid, const std::vector<StandingItem> &list, bool numbered)
{
    resetRows(grid, kItemRows, list.size());
    int row = 1;
    for (const StandingItem &item : list) {
        grid->setTextMatrix(row, kItemName, item.name);
        grid->setTextMatrix(row, kItemAmount, item.amount);
        grid->setTextMatrix(row, kItemEnd,
                            item.endDate.isValid() ? platform::gridDate(item.endDate) : QString());
        grid->setTextMatrix(row, kItemCode, item.code);
        ++row;
    }
    if (numbered)
        numberRows(grid);
}

std::vector<Qualification> qualificationsOf(const platform::FlexGrid *grid)
{
    std::vector<Qualification> list;
    for (int r = 1; r < grid->rows(); ++r) {
        if (rowHoldsText(grid, r))
            list.push_back({grid->textMatrix(r, 1), grid->textMatrix(r, 2),
                            grid->textMatrix(r, 3)});
    }
    return list;
}

std::vector<StandingItem> itemsOf(const platform::FlexGrid *grid)
{
    std::vector<StandingItem> list;
    for (int r = 1; r < grid->rows(); ++r) {
        if (!rowHoldsText(grid, r))
            continue;
        // The cells show the date in one fixed form, so day and month never swap.
        list.push_back({grid->textMatrix(r, kItemName), grid->textMatrix(r, kItemAmount),
                        QDate::fromString(grid->textMatrix(r, kItemEnd).trimmed(), kEndDateForm),
                        grid->textMatrix(r, kItemCode)});
    }
    return list;
}

void numberRows(platform::FlexGrid *grid)
{
    for (int r = 1; r < grid->rows(); ++r)
        grid->setTextMatrix(r, 0, QString::number(r));
}

int lastFilledRow(const platform::FlexGrid *grid)
{
    // Scans from the bottom, so the gaps between filled rows do not matter.
    for (int r = grid->rows() - 1; r >= 1; --r) {
        if (rowHoldsText(grid, r))
            return r;
    }
    return 0;
}

} // namespace employees::ui
