#pragma once

#include "shell/lookup.h"

#include <QObject>
#include <QString>

#include <initializer_list>

class QLineEdit;

namespace shell::ui {

// A text box filled from the lookup list: F1 (Shift and Ctrl too) opens the box's lookup;
// a choice fills the box and its companions, then the lookup results it used are emptied.
// A lookup that finds nothing, or a list closed without a choice, leaves them as they were.
//
// What the box shows decides what a report takes from it (take()): an empty box stands for
// every entry; the text that a choice put there stands for that choice; a text typed by
// hand is taken when it is the code or the name of exactly one entry of the box's lookup,
// and fills the box as choosing that entry would. Any other text is refused with a message
// that says what to do, and the focus goes to the box; a report never runs on a code that
// the box no longer shows.
class LookupBox : public QObject
{
public:
    void lookUp();
    // Whether a report may take what the box shows; a typed text that names one entry has
    // filled the box when this returns.
    bool take();

    // Asks the boxes in turn, skipping null ones (a box the window lacks): false at the
    // first that refuses.
    static bool takeAll(std::initializer_list<LookupBox *> boxes);

protected:
    // `entry` names one entry of the list in the messages ("unit", "employee").
    LookupBox(QLineEdit *box, QString entry);

    virtual LookupQuery query() const = 0;
    // Copies a row of the lookup into the box and its companions.
    virtual void fill(const LookupRow &row) = 0;
    // Whether the box shows what a choice put there.
    virtual bool chosen() const = 0;

    QLineEdit *box() const { return m_box; }

private:
    bool refuse(const QString &text);

    QLineEdit *m_box;
    QString m_entry;
};

} // namespace shell::ui
