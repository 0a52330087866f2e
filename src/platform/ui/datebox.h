#pragma once

#include <QDateEdit>

namespace platform {

// The one date box of the program: every date a clerk types goes through it.
//
// A typed date that does not exist (31-02-2026, 29-02 outside a leap year, 00-00-2026, a
// half-typed day) is never moved to a nearby date. The box refuses it with a message and
// keeps the focus: Enter, Tab out of the box, a function key of the window and a click
// elsewhere in the window are turned back until the clerk types a real date (Esc still
// leaves, it saves nothing). A save therefore only ever reads a date the clerk typed.
//
// Tab and Shift+Tab leave the box; the arrow keys move between its parts.
// In a numeric display format ("dd-MM-yyyy") digits type over the text one by one, as
// in a masked box, so a day that the month shown cannot hold is kept while the clerk
// goes on to the month and year (the base class would move it at once).
class DateBox : public QDateEdit
{
    Q_OBJECT

public:
    explicit DateBox(QWidget *parent = nullptr);
    DateBox(const QDate &date, QWidget *parent = nullptr);

    // Whether the text shown is a real date in the display format.
    bool holdsDate() const;
    // The message for the text shown when it is not a date.
    QString refusal() const;

    // The text must be a real date: when it is not, the refusal is shown, the focus goes
    // back to the box and the answer is false.
    bool checkTyped();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refuse();
    bool typesOver() const;
    bool mine(QObject *object) const;
    bool pressLeaves(QObject *watched, QEvent *event) const;

    bool m_guarding = false;
    bool m_refusing = false;
};

// A date box under its control's name, showing today in `displayFormat`, with the calendar
// to drop down.
DateBox *namedDateBox(QWidget *parent, const QString &objectName,
                      const QString &displayFormat = QStringLiteral("dd-MMM-yyyy"));

} // namespace platform
