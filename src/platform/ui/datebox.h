#pragma once

#include <QDateEdit>
#include <QStringList>

namespace platform {

// The one date box of the program: every date a clerk types goes through it.
//
// A typed date that does not exist (31-02-2026, 31-Feb-2026, 29-02 outside a leap year,
// 00-00-2026, a half-typed day) or that lies outside the box's range (a year such as 0026
// or 1202) is never moved to a nearby date. The box refuses it with a message and keeps the
// focus: Enter, Tab out of the box, a function key of the window and a click elsewhere in
// the window are turned back until the clerk types a real date (Esc still leaves, it saves
// nothing). A save therefore only ever reads a date the clerk typed.
//
// In both display forms ("dd-MM-yyyy" and "dd-MMM-yyyy") the clerk types over the text place
// by place, as in a masked box: digits into the day and the year (and a numeric month), the
// first letters of a month's name into the month, which shows the first month they begin.
// A day that the month shown cannot hold is kept while the clerk goes on to the month and
// year (the base class would move it at once). A click starts the typing at the start of the
// part clicked; the arrow keys and Backspace move place by place; Tab and Shift+Tab leave the
// box.
class DateBox : public QDateEdit
{
    Q_OBJECT

public:
    explicit DateBox(QWidget *parent = nullptr);
    DateBox(const QDate &date, QWidget *parent = nullptr);

    // Whether the text shown is a real date in the display format, within the box's range.
    bool holdsDate() const;
    // The message for the text shown when it is not a date.
    QString refusal() const;

    // The text must be a real date: when it is not, the refusal is shown, the focus goes
    // back to the box and the answer is false.
    bool checkTyped();

Q_SIGNALS:
    // A click on the box's text, or on a day of its calendar, whether or not the date changed.
    void clicked();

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
    // The date `text` shows, when it is a real date within the range; invalid otherwise.
    QDate dateIn(const QString &text) const;
    // The short names of the months that begin with `typed`, in the year's order.
    QStringList monthsBeginning(const QString &typed) const;
    // Typing over the text, place by place; false for a key the base class answers.
    bool typeOver(QKeyEvent *event);
    // The typed text shown as it stands, and its date taken when it is one.
    void showTyped(const QString &shown, qsizetype caret);
    void placeCaret(qsizetype at);
    // A press on the text puts the caret at the start of the part pressed.
    bool takeClick(QEvent *event);
    void watchCalendar();
    bool mine(QObject *object) const;
    bool pressLeaves(QObject *watched, QEvent *event) const;

    bool m_guarding = false;
    bool m_refusing = false;
    bool m_calendarWatched = false;
};

// A date box under its control's name, showing today in `displayFormat`, with the calendar
// to drop down.
DateBox *namedDateBox(QWidget *parent, const QString &objectName,
                      const QString &displayFormat = QStringLiteral("dd-MMM-yyyy"));

} // namespace platform
