#pragma once

#include "work.h"

#include <QList>
#include <QObject>

#include <functional>
#include <vector>

class QApplication;
class QLineEdit;
class QPushButton;
class QWidget;

namespace platform {

// A text box selects its whole text when it gains the focus, so typing replaces it.
void selectAllOnFocus(QLineEdit *box);
// The same for every text box of a window that no other control owns (the box of a combo
// box or a spin box belongs to it and is left alone).
void selectAllOnFocusIn(QWidget *window);

// The one rule of a text box's selection on entering, for the plain boxes (selectAllOnFocus)
// and the date and time boxes alike. The focus coming to the box by Tab, Shift+Tab, a click or
// the program selects the whole text, so typing replaces it; so does the focus coming back
// after a message of the program's own, or put into the box while another window had it.
// Coming back from another program or from a popup (a calendar, a list) leaves the text as
// it was. The press that brings the focus, with its release and drag, would put the caret
// where the mouse is: each is swallowed, and where the press landed is kept, so that the
// arrow keys can step the part clicked.
class FocusPress
{
public:
    explicit FocusPress(QLineEdit *box)
        : m_box(box)
    {
    }

    void focusIn(Qt::FocusReason reason);
    void focusOut(Qt::FocusReason reason);
    // Whether `event`, of the box, is to be swallowed.
    bool swallows(QEvent *event);
    // Where the caret would be had the press that brought the focus not been swallowed,
    // while the whole text stays selected as that press left it; -1 otherwise.
    int pressedAt() const;
    // The press that brought the focus went elsewhere (a button of the box): a press on the
    // text after it places the caret.
    void pressWentElsewhere();

private:
    QLineEdit *m_box;
    bool m_pressBroughtFocus = false;
    bool m_swallowRelease = false;
    // The focus went to another program or a popup, and the text waits as it was.
    bool m_awayForAWhile = false;
    int m_pressedAt = -1;
};

// Enter (Return or the keypad's Enter) in a control of the chain moves the focus to
// the next control of the chain that can take it; Enter in the last one does nothing.
// A push button of the chain is pressed by Enter instead (installButtonKeys).
void enterMovesAlong(const QList<QWidget *> &chain);

// The keys every window answers through its buttons, installed once at start-up (and by
// the tests' main): a function key (F1 to F35) that an enabled button's caption names
// ("Close - F9") presses that button, and Enter presses the push button that has the focus.
// Modifiers are not looked at: Shift+F9 presses Close too. They act only on a key that
// reaches the window unanswered, so a window's own key map (FormKeys) and the keys of its
// controls (onKey, the Enter chains) keep their meaning. When the control holding the focus
// is disabled (Cancel disables the boxes), the focus goes on to the next control of its
// window that can take it, so that the window's keys still answer.
void installButtonKeys(QApplication &app);

// Return or the keypad's Enter: the two keys every Enter rule takes alike.
bool isEnterKey(int key);

// The window `control` belongs to: its top-level window, or the child window of the main
// window's work area that holds it.
QWidget *windowOf(QWidget *control);
// Whether Tab could bring the focus to `control`.
bool takesTabFocus(const QWidget *control);
// The first control after `from` in the focus chain that belongs to the same window and can
// take the focus by Tab; none when no other can.
QWidget *nextControlInWindow(QWidget *from);
// The enabled button of `window` whose caption names the function key `key` ("Close - F9"),
// which the key presses; none when no caption names it.
QPushButton *buttonNamingKey(QWidget *window, int key);
// Whether the function key `key` pressed in `control` acts by reading what the window's boxes
// show: a key map over the control answers it (FormKeys), or it presses an enabled button
// its caption names, and that is not the window's Cancel or Close (readsNoBox), which a map
// runs whatever the button's state. A key that runs nothing reads nothing.
bool keyReadsBoxes(QWidget *control, int key);
// Whether pressing `control` acts on its window without reading what the window's boxes show:
// the Cancel and Close buttons of every window (`CmCancel`, `CmClose`), which save nothing, and
// the frame of a child window of the work area (its title bar and its close box). A date or
// time box that shows a text it refused lets them act.
bool readsNoBox(const QWidget *control);

// Whether a press on `control` reads what the window's boxes show: an enabled push button
// other than Cancel and Close (readsNoBox).
bool buttonReadsBoxes(const QWidget *control);

// One key of one control (F1 in a code box opens the lookup list): the action runs
// and the control does not see the key.
void onKey(QWidget *control, int key, std::function<void()> action);
// Enter in the control (either Enter key, isEnterKey) runs the action instead of reaching it.
void onEnter(QWidget *control, std::function<void()> action);

// The function keys of a window. The window sees its keys before its controls: a
// mapped key runs its action whichever control has the focus, and whether or not the
// button behind the action is enabled. Modifiers are not looked at.
class FormKeys : public QObject
{
public:
    explicit FormKeys(QWidget *window);

    FormKeys &on(int key, std::function<void()> action);
    // The key acts only while `when` holds; otherwise it goes on to the control.
    FormKeys &onWhen(int key, std::function<bool()> when, std::function<void()> action);
    // Esc unloads the window.
    FormKeys &unloadOnEsc();
    // Whether the map runs an action for `key` now.
    bool answers(int key) const { return bindingFor(key) != nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Binding
    {
        int key;
        std::function<bool()> when;
        std::function<void()> action;
    };
    const Binding *bindingFor(int key) const;

    QWidget *m_window;
    std::vector<Binding> m_bindings;
};

// The key maps of the window families. An action left empty leaves its key unmapped.
struct RecordActions
{
    std::function<void()> newSave; // F2, and F5 while `saving` holds (always when empty)
    std::function<bool()> saving;
    std::function<void()> edit;   // F3
    std::function<void()> cancel; // F8
    std::function<void()> close;  // F9
};
// The master windows, the user windows, the employee form and the service book.
FormKeys *recordKeys(QWidget *window, const RecordActions &actions);
// List windows: F2 a new entry, F5 show, F9 close, Esc unloads.
FormKeys *listKeys(QWidget *window, std::function<void()> newEntry, std::function<void()> show,
                   std::function<void()> close);
// Report windows: F5 show, F9 close, Esc unloads.
FormKeys *reportKeys(QWidget *window, std::function<void()> show, std::function<void()> close);

} // namespace platform
