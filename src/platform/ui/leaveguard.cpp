#include "leaveguard.h"

#include "conventions.h"
#include "prompts.h"
#include "work.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

namespace platform {

namespace {

// Hands the events the application delivers to a function: the guard of a box watches
// them while the box has the focus, ahead of the window's key maps (EventStage::Box).
class ApplicationHook : public QObject
{
public:
    ApplicationHook(QObject *parent, std::function<bool(QObject *, QEvent *)> hook)
        : QObject(parent)
        , m_hook(std::move(hook))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return m_hook(watched, event); }

private:
    std::function<bool(QObject *, QEvent *)> m_hook;
};

// The widget a press lands on, whether the press is seen by its native window (before the
// application moves the focus) or by the widget itself.
QWidget *pressTarget(QObject *watched, QEvent *event)
{
    QWidget *receiver = receivingWidget(watched);
    if (!receiver || receiver == watched)
        return receiver;
    const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
    QWidget *child = receiver->childAt(at);
    return child ? child : receiver;
}

// The widget a press on `target` gives the focus to, as the application picks it.
QWidget *focusTakerOf(QWidget *target)
{
    for (QWidget *w = target; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// Does what a left press on `target` is for: the focus to the control it lands on, and a click
// of the button it lands on.
void carryOutPress(QWidget *target)
{
    QWidget *taker = focusTakerOf(target);
    if (taker)
        taker->setFocus(Qt::MouseFocusReason);
    auto *button = qobject_cast<QAbstractButton *>(taker ? taker : target);
    if (button && button->isEnabled())
        button->click();
}

// A left press held down through a question that its reading asked: let go over the control
// pressed, it is carried out there; let go anywhere else, it does nothing. The button shows
// pressed while the pointer is over it, as a held button does. The application never delivered
// the press, so the release is taken here, whichever window it comes to.
class HeldPress : public QObject
{
public:
    explicit HeldPress(QWidget *target)
        : m_target(target)
    {
        filterApplicationEvents(this, EventStage::Box);
        showDown(true);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseMove && type != QEvent::MouseButtonPress
            && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool over = overTarget(mouse->globalPosition().toPoint());
        if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton)) {
            showDown(over);
            return false;
        }
        // A move without the button: its release went where the watch did not see it.
        end();
        if (type != QEvent::MouseButtonRelease || mouse->button() != Qt::LeftButton)
            return false;
        if (over)
            carryOutPress(m_target);
        return true;
    }

private:
    bool overTarget(QPoint global) const
    {
        const QWidget *under = QApplication::widgetAt(global);
        return m_target && m_target->isEnabled() && under
               && (under == m_target || m_target->isAncestorOf(under));
    }

    void showDown(bool down)
    {
        if (auto *button = qobject_cast<QAbstractButton *>(m_target.data()))
            button->setDown(down);
    }

    void end()
    {
        showDown(false);
        stopFilteringApplicationEvents(this);
        deleteLater();
    }

    QPointer<QWidget> m_target;
};

// The keys a window's key map or a button's caption gives its actions; F1 opens a lookup.
bool isFunctionKey(int key)
{
    return key >= Qt::Key_F2 && key <= Qt::Key_F35;
}

} // namespace

LeaveGuard::LeaveGuard(QLineEdit *box, Reads reads, Reader reader)
    : QObject(box)
    , m_box(box)
    , m_reads(reads)
    , m_reader(std::move(reader))
    , m_appHook(new ApplicationHook(this, [this](QObject *watched, QEvent *event) {
        return applicationEvent(watched, event);
    }))
{
    box->installEventFilter(this);
}

bool LeaveGuard::read()
{
    if (m_reader.take())
        return true;
    if (!m_refusing) {
        m_refusing = true;
        m_reader.refuse();
        m_refusing = false;
    }
    return false;
}

bool LeaveGuard::inUse(const QWidget *scope) const
{
    if (!m_box->isEnabled() || m_box->isReadOnly())
        return false;
    for (const QWidget *w = m_box; w && w != scope; w = w->parentWidget()) {
        const bool putAway = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (putAway && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
}

bool LeaveGuard::inBox(const QWidget *widget) const
{
    return widget == m_box || m_box->isAncestorOf(widget);
}

bool LeaveGuard::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // Seen before the window's own key maps, before a press moves the focus, and before
        // the guard of a box the clerk was in earlier.
        filterApplicationEvents(m_appHook, EventStage::Box);
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Another window or a popup for a while: the text waits for the clerk to come back.
        // A box the clerk may leave without a word is watched until it is put away.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
            || m_reads == Reads::OnReading)
            break;
        // A text refused keeps the watch: the application moves the focus before it hands
        // out the press that moved it, which the refusal turns back.
        if (readWhenLeft())
            stopFilteringApplicationEvents(m_appHook);
        break;
    }
    case QEvent::Hide:
        // The window minimized hides every box of it for a while: nothing is read.
        if (event->spontaneous())
            break;
        // A box hidden by itself is put away; one whose page went is still the window's.
        if (m_box->isHidden())
            stopFilteringApplicationEvents(m_appHook);
        else
            readWhenLeft();
        break;
    default:
        break;
    }
    return false;
}

bool LeaveGuard::readWhenLeft()
{
    if (m_reads != Reads::OnLeaving || m_refusing || !m_box->isEnabled() || m_box->isReadOnly()
        || m_reader.take())
        return true;
    // The refusal comes once the focus has settled: not when it came back already, nor when
    // it went to what throws the entry or the window away, nor when the window went.
    QTimer::singleShot(0, m_box, [this] {
        QWidget *window = windowOf(m_box);
        QWidget *now = QApplication::focusWidget();
        if (m_box->hasFocus() || !m_box->isEnabled() || m_box->isReadOnly() || m_box->isHidden()
            || !window || !window->isVisible() || readsNoBox(now))
            return;
        // Another window of the work area: the text waits for the clerk to come back.
        if (now && windowOf(now) != window)
            return;
        read();
    });
    return false;
}

bool LeaveGuard::applicationEvent(QObject *watched, QEvent *event)
{
    // Most events the application delivers are none of these: they are let go before any
    // widget is looked at. The clerk's input never comes here while work owns the program, which
    // drops it first.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress
        && type != QEvent::MouseButtonDblClick)
        return false;
    if (m_refusing || !m_box->isVisible() || !inUse(windowOf(m_box)))
        return false;
    if (type == QEvent::KeyPress) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !inBox(widget) || !keyReads(static_cast<QKeyEvent *>(event)->key()))
            return false;
        // What would take the clerk away is turned back when the box refuses what it shows.
        return !read();
    }
    const QPointer<QWidget> target = pressTarget(watched, event);
    if (!pressReads(target))
        return false;
    const int boxes = messageBoxesShown();
    // A press the box refuses its text to is turned back.
    if (!read())
        return true;
    if (messageBoxesShown() == boxes || !target)
        return false;
    // A question the reading asked had the keyboard and the mouse meanwhile. The press is not
    // handed back to the application to deliver after it: a button pressed down then lets go of
    // its press whenever its window loses the keyboard before the clerk lets go (another
    // program's window coming up, say), and clicks nothing. A left press does what it was pressed
    // for here: at once when the question took its release along, else where the clerk lets it go
    // (HeldPress). A right or a middle press clicks nothing and opens nothing.
    if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (QGuiApplication::mouseButtons() & Qt::LeftButton)
            new HeldPress(target);
        else
            carryOutPress(target);
    }
    return true;
}

bool LeaveGuard::keyReads(int key) const
{
    if (isFunctionKey(key))
        return keyReadsBoxes(m_box, key);
    return m_reads == Reads::OnLeaving
           && (isEnterKey(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab);
}

bool LeaveGuard::pressReads(QWidget *target) const
{
    if (!target || inBox(target) || windowOf(target) != windowOf(m_box))
        return false;
    if (m_reads == Reads::OnReading)
        return buttonReadsBoxes(target);
    // A tab bar takes no focus, but its press puts the box out of sight.
    if (qobject_cast<QTabBar *>(target))
        return true;
    QWidget *taker = focusTakerOf(target);
    return taker && !inBox(taker) && !readsNoBox(taker);
}

} // namespace platform
