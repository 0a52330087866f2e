#include "clerk.h"

#include "caretclick.h"
#include "xserver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace testsupport {

namespace clerk {

namespace {

// Whether `window` is the active window of the program and the one that the server gives the
// keyboard to. The program may take a window for active a moment before the server does (the
// window manager offers it the focus first), and a key pressed in between would reach a
// window the clerk could not yet type into.
bool hasKeyboard(QWindow *window)
{
    return QGuiApplication::focusWindow() == window
           && (!onDisplay() || xserver::keyboardWindow() == window->winId());
}

// The window the keys typed in the window of `in` reach: a popup open (a calendar, a list)
// has the keyboard to itself; else the window, once it is active.
QWindow *keysGoTo(QWidget *in)
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    return waitActive(in) ? QGuiApplication::focusWindow() : nullptr;
}

// The keysym of the key a Qt key names, as the keyboard's keys give them.
std::optional<std::uint32_t> keysymOf(int key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return 0xffbe + std::uint32_t(key - Qt::Key_F1);
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
        return std::uint32_t(key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return std::uint32_t(key - Qt::Key_A + 'a');
    switch (key) {
    case Qt::Key_Return: return 0xff0d;
    case Qt::Key_Enter: return 0xff8d;
    case Qt::Key_Tab: return 0xff09;
    case Qt::Key_Escape: return 0xff1b;
    case Qt::Key_Backspace: return 0xff08;
    case Qt::Key_Delete: return 0xffff;
    case Qt::Key_Home: return 0xff50;
    case Qt::Key_Left: return 0xff51;
    case Qt::Key_Up: return 0xff52;
    case Qt::Key_Right: return 0xff53;
    case Qt::Key_Down: return 0xff54;
    case Qt::Key_PageUp: return 0xff55;
    case Qt::Key_PageDown: return 0xff56;
    case Qt::Key_End: return 0xff57;
    case Qt::Key_Dead_Acute: return 0xfe51; // a key that xserver::keyGiving made
    default: return std::nullopt;
    }
}

// The keysym a character is typed with: Latin-1 as itself, the rest by its Unicode number.
std::uint32_t keysymOfCharacter(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 0x20 && u <= 0x7e) || (u >= 0xa0 && u <= 0xff))
        return u;
    return 0x01000000 + std::uint32_t(u);
}

std::uint8_t codeOf(std::uint32_t keysym)
{
    const std::optional<xserver::Key> k = xserver::keyFor(keysym);
    EXPECT_TRUE(k.has_value()) << "no key gives keysym " << keysym;
    return k ? k->code : 0;
}

// The keys of the keyboard a press of `k` with the modifiers goes down in, in order: the
// modifiers held around it, then the key.
std::vector<std::uint8_t> keysDown(const xserver::Key &k, Qt::KeyboardModifiers modifiers)
{
    std::vector<std::uint8_t> down;
    if ((modifiers & Qt::ShiftModifier) || k.shifted)
        down.push_back(codeOf(0xffe1)); // Shift_L
    if (modifiers & Qt::ControlModifier)
        down.push_back(codeOf(0xffe3)); // Control_L
    if (modifiers & Qt::AltModifier)
        down.push_back(codeOf(0xffe9)); // Alt_L
    down.push_back(k.code);
    return down;
}

// Presses the keys in order, and lets them go in the reverse order.
void pressKeys(const std::vector<std::uint8_t> &down)
{
    for (const std::uint8_t code : down)
        xserver::key(code, true);
    for (auto it = down.rbegin(); it != down.rend(); ++it)
        xserver::key(*it, false);
}

// Presses a key of the keyboard with the modifiers held down around it.
void strike(const xserver::Key &k, Qt::KeyboardModifiers modifiers)
{
    pressKeys(keysDown(k, modifiers));
}

// The keys of the keyboard the Qt key with the modifiers is pressed with, in order; none when
// the keyboard has no key for it (the test fails).
std::vector<std::uint8_t> keysDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        modifiers |= Qt::ShiftModifier;
    }
    const std::optional<std::uint32_t> keysym = keysymOf(key);
    EXPECT_TRUE(keysym.has_value()) << "no keysym for key " << key;
    const std::optional<xserver::Key> k = keysym ? xserver::keyFor(*keysym) : std::nullopt;
    EXPECT_TRUE(k.has_value()) << "no key gives keysym " << keysym.value_or(0);
    return k ? keysDown(*k, modifiers) : std::vector<std::uint8_t>();
}

void sendKey(int key, Qt::KeyboardModifiers modifiers)
{
    pressKeys(keysDown(key, modifiers));
}

// Where `at` of `widget` lies on the screen; its middle when none is given.
QPoint onScreen(QWidget *widget, QPoint at)
{
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    return widget->mapToGlobal(at);
}

// Two clicks of the clerk's with one button at one place are two clicks, not a double click:
// the second comes once the time for a double click has passed, as a hand's would. A click
// elsewhere, or of another button, makes no double click and comes at once.
void waitOutDoubleClick(QPoint global, Qt::MouseButton button)
{
    static QElapsedTimer since;
    static QPoint last(-1, -1);
    static Qt::MouseButton lastButton = Qt::NoButton;
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (since.isValid() && button == lastButton && (global - last).manhattanLength() <= 4
        && since.elapsed() <= interval)
        QTest::qWait(int(interval - since.elapsed()) + 50);
    since.start();
    last = global;
    lastButton = button;
}

// The X server's number of a mouse button.
int buttonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: return 1;
    }
}

void sendClicks(QWidget *widget, QPoint at, int clicks, Qt::MouseButton button)
{
    const QPoint global = onScreen(widget, at);
    const QScreen *screen = widget->screen();
    EXPECT_TRUE(screen && screen->geometry().contains(global))
        << "a click off the screen, at " << global.x() << "," << global.y();
    // The clerk clicks what he sees: a widget another window covers there is not clicked.
    const QWidget *under = QApplication::widgetAt(global);
    EXPECT_TRUE(under && (under == widget || widget->isAncestorOf(under)))
        << "a click on " << widget->objectName().toStdString() << " lands on "
        << (under ? under->objectName().toStdString() + " (" + under->metaObject()->className()
                        + ")"
                  : std::string("nothing"));
    waitOutDoubleClick(global, button);
    xserver::pointerTo(global);
    for (int i = 0; i < clicks; ++i) {
        xserver::button(buttonNumber(button), true);
        xserver::button(buttonNumber(button), false);
    }
}

QMdiSubWindow *frameOf(QWidget *widget)
{
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(w))
            return frame;
    }
    return nullptr;
}

} // namespace

bool onDisplay()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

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
    QWindow *window = widget->window()->windowHandle();
    if (!window || !hasKeyboard(window))
        widget->window()->activateWindow();
    if (!waitActive(widget))
        return false;
    settle();
    QMdiSubWindow *frame = frameOf(widget);
    if (frame && frame->mdiArea() && frame->mdiArea()->activeSubWindow() != frame) {
        // The title bar lies above the window the frame holds.
        click(frame, QPoint(frame->width() / 2, std::max(1, frame->widget()->y() / 2)));
    }
    return !frame || frame->mdiArea()->activeSubWindow() == frame;
}

namespace {

void clickTimes(QWidget *widget, QPoint at, int clicks, Qt::MouseButton button)
{
    ASSERT_NE(widget->window()->windowHandle(), nullptr);
    sendClicks(widget, at, clicks, button);
    xserver::reachProgram();
    settle();
}

} // namespace

void click(QWidget *widget, QPoint at, Qt::MouseButton button)
{
    clickTimes(widget, at, 1, button);
}

void doubleClick(QWidget *widget, QPoint at)
{
    clickTimes(widget, at, 2, Qt::LeftButton);
}

void pressAndHold(QWidget *widget, QPoint at)
{
    const QPoint global = onScreen(widget, at);
    waitOutDoubleClick(global, Qt::LeftButton);
    xserver::pointerTo(global);
    xserver::button(1, true);
    xserver::reachProgram();
    settle();
}

void letGo(QWidget *widget, QPoint at)
{
    xserver::pointerTo(onScreen(widget, at));
    xserver::button(1, false);
    xserver::reachProgram();
    settle();
}

void clickAtCaret(QLineEdit *box, int at)
{
    const QPoint place = caretPoint(box, at);
    if (place.x() >= 0)
        click(box, place);
}

void key(QWidget *in, int key, Qt::KeyboardModifiers modifiers)
{
    ASSERT_NE(keysGoTo(in), nullptr) << "the window is not active";
    sendKey(key, modifiers);
    xserver::reachProgram();
    settle();
}

void type(QWidget *in, const QString &text)
{
    ASSERT_NE(keysGoTo(in), nullptr) << "the window is not active";
    for (const QChar c : text) {
        if (const std::optional<xserver::Key> k = xserver::keyFor(keysymOfCharacter(c))) {
            strike(*k, Qt::NoModifier);
            continue;
        }
        // No key of the keyboard gives it: it comes as text, once the keys before it arrived.
        xserver::reachProgram();
        QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(), Qt::Key_unknown,
                            QString(c), Qt::NoModifier);
    }
    xserver::reachProgram();
    settle();
}

void keyMeanwhile(int key, Qt::KeyboardModifiers modifiers)
{
    sendKey(key, modifiers);
    xserver::reachProgramsConnection();
}

void clickMeanwhile(QWidget *widget)
{
    sendClicks(widget, QPoint(-1, -1), 1, Qt::LeftButton);
    xserver::reachProgramsConnection();
}

void closeBoxMeanwhile(QWidget *widget)
{
    xserver::askToClose(std::uint32_t(widget->window()->winId()));
    xserver::reachProgramsConnection();
}

HeldKeys::HeldKeys(int firstKey, Qt::KeyboardModifiers modifiers)
{
    const std::vector<std::uint8_t> down = keysDown(firstKey, modifiers);
    if (down.empty())
        return;
    m_code = down.front();
    xserver::holdKeyboardFrom(m_code);
}

HeldKeys::~HeldKeys()
{
    if (m_code != 0)
        letThrough();
}

void HeldKeys::letThrough()
{
    xserver::letKeyboardThrough(m_code);
    m_code = 0;
    xserver::reachProgram();
    settle();
}

KeyHeldDown::KeyHeldDown(int key)
{
    const std::vector<std::uint8_t> down = keysDown(key, Qt::NoModifier);
    if (down.size() != 1)
        return;
    m_code = down.front();
    QCoreApplication::instance()->installNativeEventFilter(this);
    xserver::key(m_code, true);
    xserver::reachProgramsConnection();
}

KeyHeldDown::~KeyHeldDown()
{
    if (m_code != 0)
        letGo();
}

bool KeyHeldDown::waitForRepeats(int count)
{
    const int pressed = m_presses;
    return QTest::qWaitFor([&] { return m_presses >= pressed + count; }, 5000);
}

void KeyHeldDown::letGo()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xserver::key(m_code, false);
    m_code = 0;
    xserver::reachProgram();
    settle();
}

bool KeyHeldDown::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (m_code != 0 && eventType == "xcb_generic_event_t"
        && xserver::isPressOf(m_code, static_cast<const void *>(message)))
        ++m_presses;
    return false;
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
        // The box's own loop takes the key once this returns.
        sendKey(key, Qt::NoModifier);
        xserver::flush();
    });
    timer->start();
}

AnotherProgram::AnotherProgram(const QString &dragText)
{
    m_process.setProgram(QStringLiteral(TARVELO_LANE_ANOTHER_PROGRAM));
    if (!dragText.isEmpty())
        m_process.setArguments({dragText});
    m_process.start();
    // It writes the id of its window once the window is asked for.
    const bool started = m_process.waitForStarted() && m_process.waitForReadyRead(5000);
    EXPECT_TRUE(started) << "another program did not start";
    m_window = m_process.readLine().trimmed().toUInt();
    EXPECT_TRUE(QTest::qWaitFor([this] { return active(); }, 5000))
        << "another program did not get the keyboard";
    // The program hears that it lost the keyboard.
    QCoreApplication::processEvents();
}

AnotherProgram::~AnotherProgram()
{
    m_process.closeWriteChannel(); // it ends when its input does
    if (!m_process.waitForFinished(3000))
        m_process.kill();
    m_process.waitForFinished();
    settle();
}

bool AnotherProgram::active() const
{
    return m_window != 0 && !QGuiApplication::focusWindow()
           && xserver::keyboardWindow() == m_window;
}

QRect AnotherProgram::geometry() const
{
    return xserver::geometryOf(m_window);
}

bool AnotherProgram::dragOnto(QWidget *widget, QPoint at)
{
    const QRect from = geometry();
    const QPoint to = onScreen(widget, at);
    EXPECT_FALSE(from.contains(to)) << "the other program's window covers the place of the drop";
    const QWidget *under = QApplication::widgetAt(to);
    EXPECT_TRUE(under && (under == widget || widget->isAncestorOf(under)))
        << "a drop on " << widget->objectName().toStdString() << " lands elsewhere";
    // Pressed in the middle of its window and moved onto the place, as a hand drags.
    xserver::pointerTo(from.center());
    xserver::button(1, true);
    for (const int step : {1, 2, 3})
        xserver::pointerTo(from.center() + (to - from.center()) * step / 3);
    xserver::pointerTo(to + QPoint(1, 0));
    xserver::button(1, false);
    xserver::flush();
    // It says how the drag ended once the program answered it.
    const bool ended = QTest::qWaitFor([this] { return m_process.canReadLine(); }, 5000);
    EXPECT_TRUE(ended) << "the drag did not end";
    const QByteArray outcome = ended ? m_process.readLine().trimmed() : QByteArray();
    // What it sent before it said so has reached the program.
    xserver::reachProgram();
    return outcome == "dropped";
}

} // namespace clerk

} // namespace testsupport
