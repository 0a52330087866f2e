#include "areafocus.h"

#include "conventions.h"

#include <QFocusEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace platform {

AreaFocus::AreaFocus(QMdiArea *area)
    : QObject(area)
    , m_area(area)
{
    area->window()->installEventFilter(this);
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *frame) {
        if (frame)
            frame->installEventFilter(this); // once: a filter installed again is not doubled
    });
}

bool AreaFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && watched == m_area->window()) {
        windowActivated();
    } else if (event->type() == QEvent::FocusIn) {
        // The frame itself took the focus: its window's control takes it on.
        auto *frame = qobject_cast<QMdiSubWindow *>(watched);
        if (frame && frame->widget()) {
            if (QWidget *to = controlToFocus(frame->widget()))
                to->setFocus(static_cast<QFocusEvent *>(event)->reason());
        }
    }
    return false;
}

void AreaFocus::windowActivated()
{
    // Told before the main window gives the focus back: the area still names the child window
    // that was active.
    QMdiSubWindow *current = m_area->currentSubWindow();
    if (!current || !current->widget())
        return;
    const QWidget *focus = m_area->window()->focusWidget();
    if (focus && current->isAncestorOf(focus) && takesFocus(focus))
        return; // the main window gives it back itself
    if (QWidget *to = controlToFocus(current->widget()))
        to->setFocus(Qt::ActiveWindowFocusReason);
}

bool AreaFocus::takesFocus(const QWidget *control)
{
    return control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

QWidget *AreaFocus::controlToFocus(QWidget *window)
{
    QWidget *held = window->focusWidget();
    if (held && takesFocus(held))
        return held;
    return nextControlInWindow(held ? held : window);
}

} // namespace platform
