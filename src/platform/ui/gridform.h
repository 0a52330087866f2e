#pragma once

#include <QString>

#include <initializer_list>

class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace platform {

// Puts a caption in the grid's cell (row, col) and its control in the cell after it; the
// caption's mnemonic moves the focus to the control.
void addLabelled(QGridLayout *grid, int row, int col, const QString &text, QWidget *control);

// The buttons along a window's foot: `leading` from the left edge, `trailing` against the
// right edge, the room between them left empty.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> leading,
                       std::initializer_list<QPushButton *> trailing);
// Every button against the right edge.
QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> trailing);

} // namespace platform
