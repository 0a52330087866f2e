#include "programbusy.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

int g_busy = 0;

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
        return true;
    default:
        return false;
    }
}

// Whether `receiver` lies in a message box of the program's own that is waiting for its
// answer.
bool inMessageWaiting(QObject *receiver)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    if (auto *window = qobject_cast<QWindow *>(receiver))
        return window == modal->windowHandle();
    auto *widget = qobject_cast<QWidget *>(receiver);
    return widget && (widget == modal || modal->isAncestorOf(widget));
}

} // namespace

ProgramBusy::ProgramBusy()
{
    ++g_busy;
    qApp->installEventFilter(this);
}

ProgramBusy::~ProgramBusy()
{
    // What the clerk pressed during the last stretch of the work and the program has not
    // taken yet is dropped too, not handed out once the work is over.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(this);
    --g_busy;
}

bool ProgramBusy::busy()
{
    return g_busy > 0;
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
