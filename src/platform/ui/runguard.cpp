#include "runguard.h"

#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

// The refusal's name among the window's children: a run under way is told by it.
const QString kRunUnderWay = QStringLiteral("runUnderWay");

// Sits on the window for the run's length.
class CloseRefusal : public QObject
{
public:
    explicit CloseRefusal(QWidget *window)
        : QObject(window)
    {
        setObjectName(kRunUnderWay);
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

RunGuard::RunGuard(QWidget *window, const QList<QWidget *> &resting)
    : m_window(window)
    , m_closeRefusal(new CloseRefusal(window))
    , m_caption(window->windowTitle())
{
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
    if (m_window)
        m_window->setWindowTitle(m_caption);
}

bool RunGuard::running(const QWidget *window)
{
    return window->findChild<QObject *>(kRunUnderWay, Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace platform
