#pragma once

#include <QString>

class QGridLayout;
class QWidget;

namespace platform {

// Puts a caption in the grid's cell (row, col) and its control in the cell after it; the
// caption's mnemonic moves the focus to the control.
void addLabelled(QGridLayout *grid, int row, int col, const QString &text, QWidget *control);

} // namespace platform
