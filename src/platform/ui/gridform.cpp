/*
 * Builds the pieces of a form window: named sunken panels for values, captions paired with their
 * controls in a grid, and the row of buttons along the foot.
 */
#include "platform/ui/gridform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace platform {

QLabel *valueLabel(QWidget *parent, const char *name, int minWidth)
{
    auto *label = makeNamed<QLabel>(parent, name);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(minWidth);
    return label;
}

void addLabelled(QGridLayout *grid, int row, int col, const QString &text, QWidget *control)
{
    // The caption shares the control's parent, and setBuddy lets its mnemonic focus the control.
    auto *label = new QLabel(text, control->parentWidget());
    label->setBuddy(control);
    grid->addWidget(label, row, col);
    grid->addWidget(control, row, col + 1);
}

QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> leading,
                       std::initializer_list<QPushButton *> trailing)
{
    auto *row = new QHBoxLayout;
    for (QPushButton *b : leading)
        row->addWidget(b);
    // The stretch takes up the spare room, pushing the trailing buttons to the right edge.
    row->addStretch(1);
    for (QPushButton *b : trailing)
        row->addWidget(b);
    return row;
}

QHBoxLayout *buttonRow(std::initializer_list<QPushButton *> trailing)
{
    return buttonRow({}, trailing);
}

} // namespace platform
