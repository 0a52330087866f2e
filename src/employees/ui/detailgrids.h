#pragma once

#include "employees/employeerecord.h"

#include <QStringList>

#include <vector>

namespace platform {
class CellEditor;
class FlexGrid;
}

namespace employees::ui {

// The rows the detail grids are designed with, the heading row counted.
constexpr int kQualificationRows = 21;
constexpr int kItemRows = 10;
// A row removal leaves a grid with this many rows, or as many as its entries need.
constexpr int kRowsAfterRemoval = 15;

// The columns of the standing additions and deductions.
enum ItemColumn { kItemNumber = 0, kItemName = 1, kItemAmount = 2, kItemEnd = 3, kItemCode = 4 };

// Headings and widths (twips) of the qualification grid.
void setUpQualificationGrid(platform::FlexGrid *grid);
// Headings and widths of the additions or deductions grid; the name column's width
// differs between the two, and the code column is hidden.
void setUpItemGrid(platform::FlexGrid *grid, const QStringList &headings, int nameWidth);

// The editors laid over a grid's cells take the grid's small type; the date picker
// shows the whole date even over a narrower column.
void fitEditorToGrid(platform::CellEditor *editor);

// The grid cut to its heading and given its designed rows (more when the list needs
// them), the list written from row 1; numbered or with empty Sl No cells.
void showQualifications(platform::FlexGrid *grid, const std::vector<Qualification> &list,
                        bool numbered);
void showItems(platform::FlexGrid *grid, const std::vector<StandingItem> &list, bool numbered);

// Every data row that holds anything, in grid order (the save skips rows without a name).
std::vector<Qualification> qualificationsOf(const platform::FlexGrid *grid);
std::vector<StandingItem> itemsOf(const platform::FlexGrid *grid);

// Column 0 of every data row gets its row number, filled or empty.
void numberRows(platform::FlexGrid *grid);
// The last data row that holds any text besides its number; 0 when none does.
int lastFilledRow(const platform::FlexGrid *grid);

} // namespace employees::ui
