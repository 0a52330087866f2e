#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

// The employee windows' controls, named as the tests and the key handling find them.
namespace employees::ui {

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

} // namespace employees::ui
