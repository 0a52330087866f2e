#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace testsupport {

// Presses as a clerk does, for the tests of the display lane (a real X server with a window
// manager, where the offscreen platform's own ways of moving the focus and activating
// windows do not hide what a clerk meets). A press of the mouse goes to the native window at
// the widget's place, as the window system hands it to the program: the application sees it
// before the widget does and moves the focus itself. Keys go to the window that has the
// keyboard, once the window expected is really active. Each call returns once the events it
// caused were handled. The program's own message boxes are shown there and answered with
// real keys (PromptsDouble).
namespace clerk {

// Whether the tests run on a real display (the lane), not on the offscreen platform.
bool onDisplay();

// Waits until the window of `widget` is the active one, with the keyboard; whether it came.
bool waitActive(QWidget *widget);
// Makes the window of `widget` the active one, as a click on its title bar would.
bool activate(QWidget *widget);

// A click of the left button on `widget` at `at` (its middle when none is given): the
// pointer moved there, pressed and released.
void click(QWidget *widget, QPoint at = QPoint(-1, -1));
// A click on a text box where it puts the caret at `at`.
void clickAtCaret(QWidget *box, int at);

// A key pressed and released in the window of `in`, once that window is active.
void key(QWidget *in, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The text typed key by key in the window of `in`.
void type(QWidget *in, const QString &text);

// Lets the events pending be handled, and those they cause.
void settle();

// Presses `key` in the next message box of the program's own once it has the keyboard; a box
// that never gets it within a few seconds fails the test and is closed.
void answerNextMessage(int key);

} // namespace clerk

} // namespace testsupport
