#pragma once

#include "conventions.h"
#include "leaveguard.h"
#include "platform/typedvalue.h"

#include <QDateTime>
#include <QLineEdit>

namespace platform {

// What the date box and the time box share: a text box of their own, holding a date and a
// time and showing the part the box is for in its display format. The clerk types, pastes and
// edits the text as in any text box, and the box reads it whole (readTypedDate,
// readTypedTime) when the clerk leaves it or a press reads it (LeaveGuard, typedValuesHold).
// Until then the box's value is the one it held, and nothing that follows the box changes.
//
// Entering the box selects its whole text, so that what is typed replaces it (FocusPress). A
// text that is a value is taken and shown in the box's form. One that is not is refused with
// a message, kept as typed for correcting and selected, the focus kept and the value held
// before unchanged. A box taken out of use (Cancel disables it) shows its value again.
//
// Up and Down (and the box's arrows, where it has them) step the part of the value under
// the caret, or where a selection starts: the first part right after Tab or Shift+Tab, the
// part clicked right after a click into the box. Over a text typed and not read yet they read
// it first, as leaving the box does, and step only a value taken. A date stays within the
// years a clerk may type. Each change of value is announced once; a value set again is not.
class WholeTextBox : public QLineEdit
{
    Q_OBJECT

public:
    // The value held; none (invalid) while a box that may be left empty is.
    QDateTime dateTime() const { return m_empty ? QDateTime() : m_value; }
    // Shows `value` (an invalid one is ignored), whatever the text showed before.
    void setDateTime(const QDateTime &value);
    // A box that may be left empty (an end date that may be removed) takes a text emptied of
    // all but blanks as no value, not as a text to refuse; a value typed, stepped, picked or set
    // again ends that.
    void setMayBeEmpty(bool may);
    QString displayFormat() const { return m_format; }
    void setDisplayFormat(const QString &format);

    // Whether the text shown is a value of the box: the one it holds, or one typed over it.
    bool holdsValue() const;
    // The message for the text shown when it is not a value.
    QString refusal() const;
    // Reads the text shown. A value is taken, with the box's change signals. For a text that
    // is none, the box's tab page comes forward, the refusal is shown, the focus goes back to
    // the box, and the answer is false.
    bool checkTyped();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // The part of the value the clerk types and steps.
    enum class Shows { Date, Time };

    WholeTextBox(Shows shows, const QString &format, QWidget *parent);

    // The box's buttons (the calendar's, or the arrows), laid at the right end of the text.
    void setButtons(QWidget *buttons);
    // Steps the part under the caret by `steps`, as the up and down keys do.
    void step(int steps);
    // Where the text typed over the value ends up when the box reads it.
    TypedReading reading() const;
    // Whether the text shown is other than the value's own: typed and not read yet.
    bool typedOver() const;
    // Whether the text shown leaves a box that may be empty without a value.
    bool typedEmpty() const;

    // Tells the box's listeners of a new value; `before` is the value held before.
    virtual void announce(const QDateTime &before) = 0;
    // A click on the box's text, whether or not the value changed.
    virtual void textClicked() {}

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString valueText() const;
    // Takes the value the text shown names, if it names one; whether it does.
    bool takeTyped();
    void refuse();
    void layButtons();
    void setButtonsEnabled();

    const Shows m_shows;
    QDateTime m_value;
    bool m_mayBeEmpty = false;
    bool m_empty = false;
    QString m_format;
    LeaveGuard *m_guard;
    FocusPress m_focusPress;
    QWidget *m_buttons = nullptr;
};

} // namespace platform
