#pragma once

#include <QStringList>

#include <initializer_list>

class QWidget;
namespace platform {
class FlexGrid;
}

namespace masters::ui {

// A grid with its headings, column widths (twips; 0 hides a column) and designed rows,
// as wide as its shown columns and its scroll bar, so that no column is cut off.
platform::FlexGrid *fittedGrid(QWidget *parent, const char *objectName, int rows,
                               const QStringList &headings, std::initializer_list<int> widths);

// Widens the shown columns whose heading or text needs more room than their designed
// width, and the grid with them; called after each fill.
void fitColumns(platform::FlexGrid *grid);

} // namespace masters::ui
