#include "runguard.h"

#include "conventions.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

// Sits on the window for the run's length.
class CloseRefusal : public QObject
{
public:
    explicit CloseRefusal(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

RunGuard::RunGuard(QWidget *window, const QList<QWidget *> &resting, Caption caption)
    : m_window(window)
    , m_closeRefusal(new CloseRefusal(window))
{
    if (caption == Caption::TakenBack)
        m_caption = window->windowTitle();
    // The focus waits on the window itself, so that disabling the control that holds it does
    // not send it to another window.
    if (QWidget *focus = QApplication::focusWidget(); focus && window->isAncestorOf(focus)) {
        m_focus = focus;
        m_focusParked = true;
        window->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget *control : resting) {
        m_resting.push_back({control, control->isEnabled()});
        control->setEnabled(false);
    }
}

RunGuard::~RunGuard()
{
    delete m_closeRefusal.data();
    for (const Resting &r : m_resting) {
        if (r.control)
            r.control->setEnabled(r.enabled);
    }
    if (m_window) {
        if (m_caption)
            m_window->setWindowTitle(*m_caption);
        giveFocusBack();
    }
}

void RunGuard::giveFocusBack()
{
    // Left alone when the clerk has put the focus elsewhere meanwhile.
    const QWidget *focus = QApplication::focusWidget();
    if (!m_focusParked || (focus && focus != m_window && !focus->isAncestorOf(m_window)))
        return;
    QWidget *to = m_focus && takesTabFocus(m_focus) ? m_focus.data()
                                                    : nextControlInWindow(m_window);
    if (to)
        to->setFocus(Qt::OtherFocusReason);
}

} // namespace platform
