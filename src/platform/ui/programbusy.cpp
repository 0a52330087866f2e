#include "programbusy.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace platform {

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Whether `receiver` lies in a message or another dialog of the program's own that is waiting
// for its answer, or in a popup that it opened: a popup's parent is the control it opened from.
bool inMessageWaiting(QObject *receiver)
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (const QWidget *w = receivingWidget(receiver); w; w = w->parentWidget()) {
        if (w == modal)
            return true;
    }
    return false;
}

// Drops an event of the clerk's input. Taken as the focus's own, a key runs no shortcut of a
// menu or a window either.
bool drop(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    return true;
}

// What the clerk pressed while work owned the program and the program reads only once the work
// has ended, dropped as it is read. Work that waits on the database (seconds, for the last
// commit of a large deletion) lets no events through meanwhile: the keys and clicks pressed then
// wait in the program's connection to the X server, or in its own queue, until the work is over,
// and an input method hands the keys it reads on later still, each in its turn. The X server
// stamps each with the time it was pressed, so they are told by their stamps, from the work's
// start to its end, however late the program reads them; a window manager's request to close a
// window (its close box clicked) by its stamp too.
//
// A key is judged as the server hands it over, before an input method reads it: a key the work
// drops composes nothing with the keys after it. A key that went down while the work went and
// is still held when it ends repeats on its own; the repeats are not the clerk's presses and are
// dropped, up to the key's release. Text that an input method commits carries no stamp of its
// own: what it commits after the work and before the first key or click of the clerk's once the
// work has ended comes of keys pressed during the work (an input method may answer a key a
// moment later, on a connection of its own), and is dropped.
class PressesDuringWork : public QObject, public QAbstractNativeEventFilter
{
public:
    static PressesDuringWork &instance()
    {
        static QPointer<PressesDuringWork> presses;
        if (!presses)
            presses = new PressesDuringWork(QCoreApplication::instance());
        return *presses;
    }

    void workBegan()
    {
        ++m_working;
        // The work drops what an input method commits while it goes.
        m_commitsOfWork = false;
    }

    // The work that began at `from` ended at `to`; without the server's times (off X, or the
    // server did not answer), what the program has received and not taken yet is dropped now.
    void workEnded(std::optional<DisplayTime> from, std::optional<DisplayTime> to)
    {
        if (from && to)
            m_stretches.push_back({*from, *to});
        else
            QCoreApplication::processEvents();
        --m_working;
        // A sequence the clerk began in the work (a dead key, a word of a language's input
        // method) is forgotten: the key he presses next stands on its own.
        QGuiApplication::inputMethod()->reset();
        m_commitsOfWork = true;
    }

    // A key that the work dropped as it went down: a repeat of it, as it is still held once the
    // work has ended, is dropped too.
    void keyDropped(const QKeyEvent *key) { m_keysDown.insert(key->key()); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod)
            return m_commitsOfWork && carriesText(static_cast<QInputMethodEvent *>(event));
        if (!event->spontaneous() || !isInput(event->type()) || !event->isInputEvent())
            return false;
        if (!m_stretches.empty()) {
            const auto stamp = DisplayTime(static_cast<QInputEvent *>(event)->timestamp());
            if (pressedDuringWork(stamp))
                return drop(event);
            forgetStretchesBefore(stamp);
        }
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
            || event->type() == QEvent::ShortcutOverride)
            return heldThroughTheWork(static_cast<QKeyEvent *>(event));
        // A click of the clerk's once the work has ended: what an input method commits after it
        // is his.
        if (event->type() == QEvent::MouseButtonPress)
            m_commitsOfWork = false;
        return false;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (const std::optional<KeyStroke> key = keyStroke(eventType, message))
            return dropKey(*key);
        if (m_stretches.empty())
            return false;
        const std::optional<DisplayTime> stamp = closeRequestTime(eventType, message);
        return stamp && pressedDuringWork(*stamp);
    }

private:
    struct Stretch
    {
        DisplayTime from;
        DisplayTime to;
    };
    static constexpr DisplayTime kRemembered = 60 * 60 * 1000;

    explicit PressesDuringWork(QObject *parent)
        : QObject(parent)
    {
        filterApplicationEvents(this, EventStage::Work);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    static bool carriesText(const QInputMethodEvent *event)
    {
        return !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    }

    bool pressedDuringWork(DisplayTime stamp) const
    {
        return std::any_of(m_stretches.begin(), m_stretches.end(), [stamp](const Stretch &s) {
            return stampedWithin(stamp, s.from, s.to);
        });
    }

    // Input comes late by moments, not by an hour: a stretch is forgotten once input stamped an
    // hour after it is read, long before the clock comes round to its times again.
    void forgetStretchesBefore(DisplayTime stamp)
    {
        std::erase_if(m_stretches, [stamp](const Stretch &s) {
            return stampedAfter(stamp, s.to + kRemembered);
        });
    }

    // A press of a key as the server hands it over, judged before an input method or the
    // program's windows read it: whether it is dropped. A release goes on to the windows' filters
    // (which drop it), as the program's reading of the keys tells a repeat by the press that
    // follows a release, and a key by its release that it has gone up.
    bool dropKey(const KeyStroke &key)
    {
        const auto held = m_heldCodes.find(key.code);
        if (!key.press) {
            if (held != m_heldCodes.end())
                held->second = key.time;
            return false;
        }
        if (m_working > 0) {
            // Taken or dropped as the work decides (a message of its own takes its answer); what
            // matters here is that it went down while the work went.
            m_heldCodes[key.code] = std::nullopt;
            return false;
        }
        if (!m_stretches.empty() && pressedDuringWork(key.time)) {
            m_heldCodes[key.code] = std::nullopt;
            return true;
        }
        if (held != m_heldCodes.end()) {
            // The server repeats a key held down as a press with no release before it, or as a
            // release and a press with one stamp; a press of the clerk's comes after a release.
            if (!held->second || *held->second == key.time) {
                held->second = std::nullopt;
                return true;
            }
            m_heldCodes.erase(held);
        }
        m_commitsOfWork = false;
        return false;
    }

    // A key that went down while the work went, as the program reads it once the work has ended:
    // its repeats are dropped, and so is its release, which the clerk did not press either.
    // Off X, where no server's key reaches the filter above, a repeat is told by its event.
    bool heldThroughTheWork(QKeyEvent *key)
    {
        const bool press = key->type() != QEvent::KeyRelease;
        const auto down = m_keysDown.find(key->key());
        if (down != m_keysDown.end()) {
            if (key->isAutoRepeat())
                return drop(key);
            m_keysDown.erase(down);
            if (!press)
                return drop(key);
        }
        if (!press && key->nativeScanCode() <= 0xff
            && m_heldCodes.contains(std::uint8_t(key->nativeScanCode())))
            return drop(key);
        if (press)
            m_commitsOfWork = false;
        return false;
    }

    std::vector<Stretch> m_stretches;
    int m_working = 0;
    // The codes of the server's keys that went down while work went, with the time each was
    // last let go (none while it is down); the keys the work dropped as they went down.
    std::map<std::uint8_t, std::optional<DisplayTime>> m_heldCodes;
    std::set<int> m_keysDown;
    bool m_commitsOfWork = false;
};

} // namespace

ProgramBusy::ProgramBusy()
    : m_began(displayTime())
{
    PressesDuringWork::instance().workBegan();
    filterApplicationEvents(this, EventStage::Work);
}

ProgramBusy::~ProgramBusy()
{
    // Asked while the clerk's input is still dropped: what he presses from here on acts.
    PressesDuringWork::instance().workEnded(m_began, displayTime());
    stopFilteringApplicationEvents(this);
}

bool ProgramBusy::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close) {
        // The close box of a window, pressed in the window manager's frame.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!event->spontaneous() || !widget || !widget->isWindow() || inMessageWaiting(widget))
            return false;
        event->ignore();
        return true;
    }
    if (!isInput(event->type()) || inMessageWaiting(watched))
        return false;
    if (event->type() == QEvent::KeyPress && event->spontaneous())
        PressesDuringWork::instance().keyDropped(static_cast<QKeyEvent *>(event));
    return drop(event);
}

} // namespace platform
