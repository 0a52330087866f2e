#pragma once

#include <QAbstractNativeEventFilter>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QString>

#include <cstdint>

class QLineEdit;
class QWidget;

namespace testsupport {

// Presses as a clerk does, for the tests of the display lane: a real X server with a window
// manager, where the program's windows live in its main window's work area (workarea.h). Keys
// and clicks are real input of the X server's (xserver.h): a click moves the pointer to the
// place on the screen and presses there, so the window manager and the program see it as the
// clerk's, and keys go to the window the server gives the keyboard to. Each call returns once
// the program has handled what it caused. A character that the keyboard has no key for (an
// Arabic-Indic digit) is handed to the window with the keyboard as the program's input method
// would hand it. The program's own message boxes are shown and answered with real keys
// (PromptsDouble).
namespace clerk {

// Whether the tests run on a real display (the lane), not on the offscreen platform.
bool onDisplay();

// Waits until the window of `widget` is the active one, with the keyboard; whether it came.
bool waitActive(QWidget *widget);
// Makes the window of `widget` the active one, as choosing it in the task bar does; a window of
// the work area is then made the active one of the area by a click on its title bar.
bool activate(QWidget *widget);

// A click of the left button on `widget` at `at` (its middle when none is given), or of the
// button named.
void click(QWidget *widget, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
void doubleClick(QWidget *widget, QPoint at = QPoint(-1, -1));
// The left button pressed on `widget` at `at` and held down; let go over `widget` at `at`.
void pressAndHold(QWidget *widget, QPoint at = QPoint(-1, -1));
void letGo(QWidget *widget, QPoint at = QPoint(-1, -1));
// A click on a text box where it puts the caret at `at`.
void clickAtCaret(QLineEdit *box, int at);

// A key pressed and released in the window of `in`, once that window is active.
void key(QWidget *in, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The text typed key by key in the window of `in`.
void type(QWidget *in, const QString &text);

// Presses while the program works (a run that lets its windows paint): sent through the X
// server and the window manager to the program's connection, and left there for the program
// to handle when its own loop next takes events; the call handles none of them.
void keyMeanwhile(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void clickMeanwhile(QWidget *widget);
// The close box of the frame of `widget`'s top-level window clicked while the program works.
void closeBoxMeanwhile(QWidget *widget);

// The keys the clerk presses from his next press of `firstKey` with `modifiers` on, held from
// the program until they are let through, as a window manager holds a key it binds before it
// passes it on, or an input method the keys it reads: the program reads them late, each
// stamped with the time it was pressed. Let through when it goes, if not before.
class HeldKeys
{
public:
    explicit HeldKeys(int firstKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    ~HeldKeys();
    HeldKeys(const HeldKeys &) = delete;
    HeldKeys &operator=(const HeldKeys &) = delete;

    // Lets them through to the window with the keyboard; returns once the program has handled
    // what they caused.
    void letThrough();

private:
    std::uint8_t m_code = 0;
};

// A key pressed and held down (a key of the keyboard that gives it alone, without Shift), as the
// clerk holds one: the server repeats it while it is down, as a keyboard does. Pressed while the
// program works: it reaches the program's connection and waits there. Let go when it goes, if
// not before.
class KeyHeldDown : public QAbstractNativeEventFilter
{
public:
    explicit KeyHeldDown(int key);
    ~KeyHeldDown() override;
    KeyHeldDown(const KeyHeldDown &) = delete;
    KeyHeldDown &operator=(const KeyHeldDown &) = delete;

    // Lets the program handle its events until the server has repeated the key `count` times
    // more, read by the program; whether it did within a few seconds.
    bool waitForRepeats(int count);
    // Lets the key go; returns once the program has handled what that caused.
    void letGo();

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override;

private:
    std::uint8_t m_code = 0;
    int m_presses = 0;
};

// Lets the events pending be handled, and those they cause.
void settle();

// Presses `key` in the next message box of the program's own once it has the keyboard; a box
// that never gets it within a few seconds fails the test and is closed.
void answerNextMessage(int key);

// Another program on the same display: a client of the X server of its own, in a process of
// its own, whose window takes the keyboard when it opens. Closed with the object. Given a
// text, it offers the text to drag from its window.
class AnotherProgram
{
public:
    explicit AnotherProgram(const QString &dragText = QString());
    ~AnotherProgram();
    AnotherProgram(const AnotherProgram &) = delete;
    AnotherProgram &operator=(const AnotherProgram &) = delete;

    // Whether its window has the keyboard and no window of the program is active.
    bool active() const;
    // Where its window lies on the screen.
    QRect geometry() const;
    // The text dragged with the clerk's pointer from its window onto `widget` at `at` (its
    // middle when none is given) and dropped there. The program answers the drag as its loop
    // takes events, which this lets it do until the drag is over, as work that lets events
    // through does: whether the program took the text.
    bool dragOnto(QWidget *widget, QPoint at = QPoint(-1, -1));

private:
    QProcess m_process;
    std::uint32_t m_window = 0;
};

} // namespace clerk

} // namespace testsupport
