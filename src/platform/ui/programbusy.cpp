#include "programbusy.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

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

} // namespace

ProgramBusy::ProgramBusy()
{
    filterApplicationEvents(this, EventStage::Work);
}

ProgramBusy::~ProgramBusy()
{
    // What the clerk pressed during the last stretch of the work and the program has not
    // taken yet is dropped too, not handed out once the work is over.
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
    // Taken as the focus's own, a key runs no shortcut of a menu or a window either.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    return true;
}

} // namespace platform
