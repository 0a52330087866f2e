#pragma once

#include "platform/ui/datebox.h"
#include "platform/ui/gridform.h"
#include "platform/ui/sheet.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

// The controls every report window makes, each under its object name.
namespace reports::ui {

// A box wide enough for the sample text it is meant to hold.
inline QLineEdit *sampleBox(QWidget *parent, const char *name, const QString &sample)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(sample) + 16);
    return box;
}

// A date picker ("dd-MM-yyyy", with its calendar) set to today.
inline platform::DateBox *datePicker(QWidget *parent, const char *name)
{
    return platform::namedDateBox(parent, QString::fromLatin1(name), QStringLiteral("dd-MM-yyyy"));
}

inline QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    return platform::makeNamed<QPushButton>(parent, name, caption);
}

// A sunken label wide enough for the sample text, showing a value a lookup fills in.
inline QLabel *valueLabel(QWidget *parent, const char *name, const QString &sample)
{
    QLabel *label = platform::valueLabel(parent, name, 0);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(sample) + 16);
    return label;
}

inline platform::Sheet *sheet(QWidget *parent, const char *name)
{
    auto *s = new platform::Sheet(parent);
    s->setObjectName(QString::fromLatin1(name));
    return s;
}

// `box` in the grid at (row, col + 1) with its caption before it.
inline void labelled(QGridLayout *grid, int row, int col, const QString &caption, QWidget *box,
                     int colSpan = 1)
{
    grid->addWidget(new QLabel(caption, box->parentWidget()), row, col);
    grid->addWidget(box, row, col + 1, 1, colSpan);
}

} // namespace reports::ui
