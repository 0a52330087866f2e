#include "programbusy.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QInputEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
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

    void add(DisplayTime from, DisplayTime to) { m_stretches.push_back({from, to}); }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_stretches.empty() || !event->spontaneous() || !isInput(event->type())
            || !event->isInputEvent())
            return false;
        const auto stamp = DisplayTime(static_cast<QInputEvent *>(event)->timestamp());
        if (pressedDuringWork(stamp))
            return drop(event);
        // Input comes late by moments, not by an hour: a stretch is forgotten once input stamped
        // an hour after it is read, long before the clock comes round to its times again.
        std::erase_if(m_stretches, [stamp](const Stretch &s) {
            return stampedAfter(stamp, s.to + kRemembered);
        });
        return false;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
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

    bool pressedDuringWork(DisplayTime stamp) const
    {
        return std::any_of(m_stretches.begin(), m_stretches.end(), [stamp](const Stretch &s) {
            return stampedWithin(stamp, s.from, s.to);
        });
    }

    std::vector<Stretch> m_stretches;
};

} // namespace

ProgramBusy::ProgramBusy()
    : m_began(displayTime())
{
    filterApplicationEvents(this, EventStage::Work);
}

ProgramBusy::~ProgramBusy()
{
    // Asked while the clerk's input is still dropped: what he presses from here on acts.
    const std::optional<DisplayTime> ended = displayTime();
    if (m_began && ended)
        PressesDuringWork::instance().add(*m_began, *ended);
    else
        // Input without the server's stamps (the offscreen platform): what the program has
        // received and not taken yet is dropped now.
        QCoreApplication::processEvents();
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
    return drop(event);
}

} // namespace platform
