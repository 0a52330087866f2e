#include "clerk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace testsupport {

namespace clerk {

namespace {

// The window the X server gives the keyboard to. The program may take a window for active a
// moment before the server does (the window manager offers it the focus first), and a key
// pressed in between would reach a window the clerk could not yet type into.
xcb_window_t keyboardWindow()
{
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return XCB_NONE;
    xcb_connection_t *connection = x11->connection();
    xcb_get_input_focus_reply_t *reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_NONE);
    free(reply);
    return focus;
}

// Whether `window` is the active window of the program, and on a display the one that the
// server gives the keyboard to.
bool hasKeyboard(QWindow *window)
{
    return QGuiApplication::focusWindow() == window
           && (!onDisplay() || keyboardWindow() == window->winId());
}

// The native window of `widget` and where `at` (of the widget) lies in it.
QWindow *nativeWindow(QWidget *widget, QPoint &at)
{
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QWidget *top = widget->window();
    at = widget->mapTo(top, at);
    return top->windowHandle();
}

} // namespace

void settle()
{
    // Twice: what the first round's events post is handled too.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // A message answered gives the keyboard back to the window below it a moment later.
    if (!QGuiApplication::focusWindow())
        (void)QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }, 2000);
    QCoreApplication::processEvents();
}

bool waitActive(QWidget *widget)
{
    QWindow *window = widget->window()->windowHandle();
    return window && QTest::qWaitFor([window] { return hasKeyboard(window); }, 5000);
}

bool activate(QWidget *widget)
{
    widget->window()->activateWindow();
    const bool active = waitActive(widget);
    settle();
    return active;
}

void click(QWidget *widget, QPoint at)
{
    QWindow *window = nativeWindow(widget, at);
    ASSERT_NE(window, nullptr);
    QTest::mouseMove(window, at);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    settle();
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

void clickAtCaret(QWidget *box, int at)
{
    auto *edit = qobject_cast<QLineEdit *>(box);
    ASSERT_NE(edit, nullptr);
    std::vector<int> xs;
    for (int x = 0; x < edit->width(); ++x) {
        if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) == at)
            xs.push_back(x);
    }
    ASSERT_FALSE(xs.empty()) << "no place for the caret at " << at;
    click(edit, QPoint(xs[xs.size() / 2], edit->height() / 2));
}

namespace {

// The window the keys typed in the window of `in` reach: a popup open (a calendar, a list)
// has the keyboard to itself; else the window, once it is active.
QWindow *keysGoTo(QWidget *in)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    return waitActive(in) ? QGuiApplication::focusWindow() : nullptr;
}

} // namespace

void key(QWidget *in, int key, Qt::KeyboardModifiers modifiers)
{
    QWindow *window = keysGoTo(in);
    ASSERT_NE(window, nullptr) << "the window is not active";
    QTest::keyClick(window, Qt::Key(key), modifiers);
    settle();
}

void type(QWidget *in, const QString &text)
{
    QWindow *window = keysGoTo(in);
    ASSERT_NE(window, nullptr) << "the window is not active";
    for (const QChar c : text) {
        // QTest writes a character as the key of its upper-case letter, with its text.
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key(QChar(c).toUpper().unicode()),
                            QString(c), Qt::NoModifier);
    }
    settle();
}

bool onDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void answerNextMessage(int key)
{
    // Polls from the box's own event loop: the box is answered once it has the keyboard, as a
    // clerk can only answer it then.
    auto *timer = new QTimer;
    timer->setInterval(10);
    auto *waited = new QElapsedTimer;
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [timer, waited, key] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        const bool answerable = box && box->windowHandle() && hasKeyboard(box->windowHandle());
        if (!answerable && waited->elapsed() < 5000)
            return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (!answerable) {
            ADD_FAILURE() << "a message box did not get the keyboard";
            if (box)
                box->done(QMessageBox::Cancel);
            return;
        }
        QTest::keyClick(box->windowHandle(), Qt::Key(key));
    });
    timer->start();
}

} // namespace clerk

} // namespace testsupport
