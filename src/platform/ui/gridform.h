#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace platform {

// A control of class W made with what its constructor takes before the parent (a caption,
// or nothing) and named `name`, the name the tests and the key handling find it by.
template <class W, class... Args>
W *makeNamed(QWidget *parent, const char *name, Args &&...args)
{
    auto *control = new W(std::forward<Args>(args)..., parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A sunken panel under its control's name, at least `minWidth` wide, showing a value the
// window fills in (a looked-up name, a date).
QLabel *valueLabel(QWidget *parent, const char *name, int minWidth);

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
