#pragma once

#include <QDate>
#include <QDateEdit>
#include <QStringList>
#include <QTime>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

namespace typing {
struct Segment;
}

// What the date box and the time box share: the clerk types over the text part by part, and
// a text that is no date or time of the box is refused, never moved.
//
// Digits go into the numbers (day, month, year, hours, minutes, seconds), the first letters
// of a name into a part shown by name, which shows the first name they begin: a month
// ("MMM") or the half of the day ("AP"). The first digit typed into a number starts it anew
// and the next ones join it, so the box shows, and takes, the number typed so far: "1" shows
// 01 and "12" shows 12; a separator, Tab or leaving the box after one digit leaves it at that
// digit, and a number with all its places typed goes on to the next part. A month shown by
// name also takes its number typed as digits: "11" shows Nov; "1" waits for a second digit
// and is January once a separator, Tab or leaving the month follows; "2" to "9" are their
// months at once; a number that is no month ("00", "13") stays as typed. "A" or "P" typed
// anywhere in a box with the half of the day sets it. A click starts the typing at the start
// of the part clicked; the arrow keys and Backspace move part by part; Tab and Shift+Tab
// leave the box.
//
// A text with every place typed that is no value of the box (31-02-2026, a year before the
// box's range, 13:00 PM, 60 minutes) is kept as typed. The box refuses it with a message and
// keeps the focus when the clerk goes on from it: Enter, Tab out of the box, a function key of
// the window and a click elsewhere in the window are turned back until the clerk types a real
// value. What saves nothing still acts: Esc, and the window's Cancel and Close, by a click or
// by their keys, and its frame's close box (readsNoBox); a box disabled by Cancel shows its
// value again.
//
// `Edit` is the Qt box it types over: QDateEdit or QDateTimeEdit.
template <class Edit>
class PlaceTypedBox : public Edit
{
public:
    explicit PlaceTypedBox(QWidget *parent);

    // Whether the text shown is a value of the box in its display format, within its range.
    bool holdsValue() const;
    // The message for the text shown when it is not a value.
    QString refusal() const;
    // The text must be a value: when it is not, the refusal is shown, the focus goes back to
    // the box and the answer is false.
    bool checkTyped();

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // A click on the box's text, whether or not the value changed.
    virtual void textClicked() {}

private:
    // The date and time a text shows; the parts the format does not show are the box's own.
    struct Value
    {
        QDate date;
        QTime time;
    };

    void refuse();
    // Runs a step of the base class that shows its value again (on focus, on show) and keeps
    // a refused text shown, for correcting.
    void keepingTyped(const std::function<void()> &step);
    std::optional<Value> valueIn(const QString &text) const;
    void take(const Value &value);
    // The names a part shown by name offers, in their order.
    QStringList namesOf(const QString &field) const;
    using Segment = typing::Segment;
    using Segments = std::vector<Segment>;

    // Typing over the text, part by part; false for a key the base class answers.
    bool typeOver(QKeyEvent *event);
    // Whether the caret at `at` waits, after the digits typed so far, for the next digit of
    // the number being typed (m_number).
    bool waitsForDigit(qsizetype at) const;
    // The part a key typed with the caret at `at` goes into.
    const Segment *partTypedAt(const Segments &parts, qsizetype at) const;
    void typeDigit(const Segments &parts, const Segment &number, QChar digit);
    // A month typed as a single digit that waits for a second one is taken as that month.
    void settleMonth();
    // The typed text shown as it stands, and its value taken when it is one.
    void showTyped(const QString &shown, qsizetype caret);
    void placeCaret(qsizetype at);
    // A press on the text puts the caret at the start of the part pressed.
    bool takeClick(QEvent *event);
    bool mine(QObject *object) const;
    bool pressLeaves(QObject *watched, QEvent *event) const;

    // The number being typed: where it starts, its digits so far, and the text and caret they
    // left, by which the next key knows that it goes on with them.
    struct TypedNumber
    {
        qsizetype start = -1;
        QString digits;
        QString shown;
        qsizetype caret = -1;
    };

    TypedNumber m_number;
    bool m_guarding = false;
    bool m_refusing = false;
};

extern template class PlaceTypedBox<QDateEdit>;
extern template class PlaceTypedBox<QDateTimeEdit>;

} // namespace platform
