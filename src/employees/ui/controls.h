#pragma once

#include "platform/ui/datebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include <initializer_list>

// The employee windows' controls, named as the tests and the key handling find them.
namespace employees::ui {

// A control of a window, found by its object name; windows that share a layout or a
// record find each other's controls by the names both give them.
template <class T>
T *named(const QWidget &window, const char *name)
{
    T *control = window.findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT_X(control, "employee window", name);
    return control;
}

// A width of 0 leaves the box to the layout.
inline QLineEdit *textBox(QWidget *parent, const char *name, int width = 0)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    if (width > 0)
        box->setFixedWidth(width);
    return box;
}

// Enter in a box moves along rather than pressing the window's first button.
inline QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// A caption whose mnemonic moves to the box beside it.
inline QLabel *buddyLabel(QWidget *parent, const QString &text, QWidget *buddy)
{
    auto *l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

inline platform::DateBox *datePicker(QWidget *parent, const char *name)
{
    auto *picker = platform::namedDateBox(parent, QString::fromLatin1(name),
                                          QStringLiteral("dd-MM-yyyy"));
    picker->setFixedWidth(110);
    return picker;
}

inline QCheckBox *tick(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

inline QComboBox *list(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(150);
    return box;
}

inline QGroupBox *frame(QWidget *parent, const char *name, const QString &title)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

inline QLabel *label(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// One row of a form: a caption and its controls side by side.
inline void addRow(QGridLayout *grid, int row, int col, const QString &caption,
                   std::initializer_list<QWidget *> controls, bool stretchLast = false)
{
    QWidget *parent = grid->parentWidget();
    grid->addWidget(new QLabel(caption, parent), row, col);
    auto *line = new QHBoxLayout;
    line->setSpacing(4);
    for (QWidget *c : controls)
        line->addWidget(c);
    if (!stretchLast)
        line->addStretch();
    grid->addLayout(line, row, col + 1);
}

inline QGridLayout *formGrid(QWidget *parent)
{
    auto *grid = new QGridLayout(parent);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    return grid;
}

} // namespace employees::ui
