#pragma once

#include "shell/lookup.h"

#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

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
//
// A list that follows the box at every key reads it with read(), which says the same
// without a word to the clerk and leaves the box as it is.
//
// A name that several entries share names none, unless the box filters a list of one
// company's rows (listsCompany()) and exactly one of those entries is that company's: the
// name then stands for that entry.
class LookupBox : public QObject
{
public:
    // What the box's text stands for.
    struct Reading
    {
        enum class Kind {
            Every,  // an empty box
            Choice, // the text a choice put there
            Named,  // a typed code or name of exactly one entry
            None,   // a typed text that names no entry, or several
        };
        Kind kind = Kind::Every;
        std::vector<LookupRow> named; // the entries a typed text names
    };

    void lookUp();
    // Whether a report may take what the box shows; a typed text that names one entry has
    // filled the box when this returns.
    bool take();
    // What the box shows stands for, as take() reads it. Throws platform::DbError.
    Reading read() const;

    // `action` runs after a key of the box's own has changed what the box holds: F1 with a
    // choice, and Delete where the box answers it. Typing is the text box's to report, and
    // take() runs nothing: its caller goes on.
    void afterChange(std::function<void()> action) { m_afterChange = std::move(action); }

    // The box must name one entry: take() refuses an empty box with `message` (the
    // window's own words, with the information icon), and its other refusals do not offer
    // the empty box.
    void require(const QString &message) { m_required = message; }

    // The list the box filters shows the rows of the company that `company` gives when it is
    // asked ("" while the list shows several companies' rows).
    void listsCompany(std::function<QString()> company) { m_company = std::move(company); }

    // Asks the boxes in turn, skipping null ones (a box the window lacks): false at the
    // first that refuses.
    static bool takeAll(std::initializer_list<LookupBox *> boxes);

protected:
    // `entry` names one entry of the list in the messages ("unit", "employee").
    LookupBox(QLineEdit *box, QString entry);

    virtual LookupQuery query() const = 0;
    // The entries among which a typed text is looked for by its code or name; those the
    // lookup lists for the text, unless a box's list leaves some of them out.
    virtual LookupQuery namingQuery() const { return query(); }
    // The entries of `company` among namingQuery()'s; none where the box's entries belong to
    // no company.
    virtual std::optional<LookupQuery> companyNamingQuery(const QString & /*company*/) const
    {
        return std::nullopt;
    }
    // Copies a row of the lookup into the box and its companions.
    virtual void fill(const LookupRow &row) = 0;
    // Whether the box shows what a choice put there.
    virtual bool chosen() const = 0;

    QLineEdit *box() const { return m_box; }
    // Runs what afterChange() asked for.
    void changed();

    // A choice puts `shown` into the box (fill() says so before it sets the text), and is in
    // force while the box shows exactly that text: a key, a Backspace or a paste that leaves
    // another text drops it, and choiceDropped() empties what it filled. showsChoice() reads
    // the text itself, so a window that follows the box on QLineEdit::textEdited, which Qt
    // sends before the textChanged that drops the choice, already finds it gone.
    void holdChoice(const QString &shown) { m_choice = shown; }
    bool showsChoice() const;
    virtual void choiceDropped() {}

private:
    bool refuse(const QString &text);
    // Of the entries that `text` names, the one that is the listed company's, when there is
    // exactly one; else all of them.
    std::vector<LookupRow> companysEntry(const QString &text, std::vector<LookupRow> named) const;

    QLineEdit *m_box;
    QString m_choice; // the text the choice in force put into the box
    QString m_entry;
    QString m_required; // "" while an empty box stands for every entry
    std::function<void()> m_afterChange;
    std::function<QString()> m_company;
};

} // namespace shell::ui
