#pragma once

#include "conventions.h"
#include "platform/typedvalue.h"

#include <QDateEdit>
#include <QDateTimeEdit>

#include <functional>
#include <vector>

namespace platform {

// What the date box and the time box share: the clerk types or pastes the text as in any
// text box, and the box reads it whole (readTypedDate, readTypedTime) when the clerk leaves
// it or a press reads it: Enter, a function key or a button that reads the window's boxes
// (typedValuesHold). Until then the box's value is the one it held, and nothing that
// follows the box changes.
//
// Entering the box by Tab, Shift+Tab or a click selects its whole text, so that what is typed
// replaces it. A text that is a value is taken and shown in the box's form. One that is not
// is refused with a message, kept as typed for correcting and the focus kept, the value held
// before unchanged: Enter, Tab out of the box, a function key that reads the boxes and a click
// elsewhere in the window are turned back until the clerk types a value. What saves nothing
// still acts: Esc, the window's Cancel and Close by a click or by their keys, and its
// frame's close box (readsNoBox); a key that runs nothing does nothing. A box taken out of
// use (Cancel disables it) shows its value again. The up and down keys and arrows step the
// part under the caret while the text shows the value.
//
// `Edit` is the Qt box it builds on: QDateEdit or QDateTimeEdit.
template <class Edit>
class WholeTextBox : public Edit
{
public:
    explicit WholeTextBox(QWidget *parent);

    // Whether the text shown is a value of the box: the one it holds, or one typed over it.
    bool holdsValue() const;
    // The message for the text shown when it is not a value.
    QString refusal() const;
    // Reads the text shown. A value is taken, with the box's change signals. For a text that
    // is none, the refusal is shown, the focus goes back to the box (its tab page brought
    // forward), and the answer is false.
    bool checkTyped();

    void clear() override;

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
    QAbstractSpinBox::StepEnabled stepEnabled() const override;
    void stepBy(int steps) override;

    // A click on the box's text, whether or not the value changed.
    virtual void textClicked() {}

private:
    // Where one part of the value's text lies.
    struct Part
    {
        QString field; // the format's letters for it ("dd", "MMM", "AP")
        qsizetype start = 0;
        qsizetype length = 0;
    };

    bool showsDate() const;
    TypedReading reading() const;
    // The value held, as the box writes it.
    QString valueText() const;
    // Whether the text shown is other than the value's own: typed and not read yet.
    bool typedOver() const;
    // Takes the value the text shown names, if it names one; whether it does.
    bool takeTyped();
    void refuse();
    // Runs a step of the base class that shows its value again (on focus, on show) and keeps
    // the text typed over it.
    void keepingTyped(const std::function<void()> &step);
    void stopGuarding();
    std::vector<Part> parts() const;
    bool textEvent(QEvent *event);
    bool mine(QObject *object) const;
    bool pressLeaves(QObject *watched, QEvent *event) const;

    FocusPress m_focusPress;
    bool m_guarding = false;
    bool m_refusing = false;
};

extern template class WholeTextBox<QDateEdit>;
extern template class WholeTextBox<QDateTimeEdit>;

} // namespace platform
