#include "areafocus.h"

#include "conventions.h"

#include <QApplication>
#include <QChildEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace platform {

AreaFocus::AreaFocus(QMdiArea *area)
    : QObject(area)
    , m_area(area)
{
    area->window()->installEventFilter(this);
    // A window's frame leaves the viewport when the window closes: seen before the area itself
    // picks the window to bring forward, which it does in the order the windows were opened.
    area->viewport()->installEventFilter(this);
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *frame) {
        if (frame)
            watch(frame);
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Its focus going is seen before the control itself, which drops its selection then;
        // installed again, the filter is not doubled but asked first.
        if (now && frameOf(now) && !qobject_cast<QMdiSubWindow *>(now))
            now->installEventFilter(this);
    });
}

bool AreaFocus::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (watched == m_area->window())
            windowActivated();
        break;
    case QEvent::FocusIn:
        // The frame itself took the focus: its title bar, or a spot of the window that takes
        // none, was clicked.
        if (auto *frame = qobject_cast<QMdiSubWindow *>(watched))
            comeBack(frame);
        break;
    case QEvent::FocusOut:
        if (!qobject_cast<QMdiSubWindow *>(watched))
            remember(static_cast<QWidget *>(watched));
        break;
    case QEvent::ChildRemoved:
        if (watched == m_area->viewport())
            bringForwardWorkedInBefore(static_cast<QChildEvent *>(event)->child());
        break;
    default:
        break;
    }
    return false;
}

void AreaFocus::watch(QMdiSubWindow *frame)
{
    if (m_left.contains(frame))
        return;
    m_left.insert(frame, Left());
    frame->installEventFilter(this);
    connect(frame, &QMdiSubWindow::aboutToActivate, this, [this, frame] {
        // Brought forward by the area (Ctrl+Tab, the window in front gone, the program), not by
        // the focus going into it, nor as the main window gets the keyboard back and gives the
        // focus back itself, to the control it holds for this window.
        const QWidget *focus = QApplication::focusWidget();
        if (!focus)
            focus = m_area->window()->focusWidget();
        if (focus != frame && !frame->isAncestorOf(focus) && !frame->isMinimized())
            comeBack(frame);
    });
    connect(frame, &QMdiSubWindow::windowStateChanged, this,
            [this, frame](Qt::WindowStates before, Qt::WindowStates now) {
                if (m_area->activeSubWindow() != frame
                    || before.testFlag(Qt::WindowMinimized) == now.testFlag(Qt::WindowMinimized))
                    return;
                // The area keeps a minimized window the active one, taking no key; shown again,
                // the area puts the focus back where it was, selecting a box's whole text.
                if (now.testFlag(Qt::WindowMinimized))
                    bringForwardWorkedInBefore(frame);
                else
                    comeBack(frame);
            });
    connect(frame, &QObject::destroyed, this, [this, frame] { m_left.remove(frame); });
}

void AreaFocus::remember(QWidget *control)
{
    // Its window hidden (minimized), a control hands the focus on to others of it as it goes:
    // not the clerk's doing.
    if (!control->isVisible())
        return;
    const auto it = m_left.find(frameOf(control));
    if (it == m_left.end())
        return;
    Left &left = *it;
    left.control = control;
    const auto *box = qobject_cast<const QLineEdit *>(control);
    left.text = box ? box->text() : QString();
    left.cursor = box ? box->cursorPosition() : 0;
    left.anchor = left.cursor;
    if (box && box->hasSelectedText()) {
        const int start = box->selectionStart();
        const int end = start + int(box->selectedText().size());
        left.anchor = left.cursor == start ? end : start;
    }
}

void AreaFocus::comeBack(QMdiSubWindow *frame)
{
    QWidget *to = controlToFocus(frame);
    if (!to)
        return;
    // Taken before the focus moves, which the record follows.
    const Left left = m_left.value(frame);
    // Put there as the program puts the focus, which selects a text box's whole text
    // (selectAllOnFocus) and leaves no press of the clerk's to be swallowed; then the box shows
    // what the clerk left, unless the program changed its text meanwhile.
    to->setFocus(Qt::OtherFocusReason);
    auto *box = qobject_cast<QLineEdit *>(to);
    if (box && to == left.control && box->text() == left.text)
        box->setSelection(left.anchor, left.cursor - left.anchor);
}

void AreaFocus::bringForwardWorkedInBefore(const QObject *leaving)
{
    const QList<QMdiSubWindow *> history = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    if (history.isEmpty() || history.last() != leaving)
        return; // not the active window
    for (auto it = history.crbegin(); it != history.crend(); ++it) {
        QMdiSubWindow *frame = *it;
        if (frame != leaving && !frame->isHidden() && !frame->isMinimized()) {
            m_area->setActiveSubWindow(frame);
            return;
        }
    }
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
    if (QWidget *to = controlToFocus(current))
        to->setFocus(Qt::ActiveWindowFocusReason);
}

bool AreaFocus::takesFocus(const QWidget *control)
{
    return control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

QWidget *AreaFocus::controlToFocus(const QMdiSubWindow *frame) const
{
    QWidget *window = frame->widget();
    if (!window)
        return nullptr;
    QWidget *left = m_left.value(frame).control;
    if (!left)
        left = window->focusWidget();
    if (left && takesFocus(left))
        return left;
    return nextControlInWindow(left ? left : window);
}

QMdiSubWindow *AreaFocus::frameOf(QWidget *control) const
{
    for (QWidget *w = control; w; w = w->parentWidget()) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(w))
            return frame->mdiArea() == m_area ? frame : nullptr;
    }
    return nullptr;
}

} // namespace platform
