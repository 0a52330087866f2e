#pragma once

#include "work.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

class QObject;
class QWidget;

namespace platform {

// A run or build under way in a window that lets events through while it works (to
// repaint, to show its progress): work under way, during which no other work starts. For the
// length of the scope the window refuses to close, whichever way the close comes: its Close
// button or key, Esc, the frame's close box, the main window closing its children. Closing
// would delete the controls and the sheet the run is still writing to. The controls named
// `resting` are disabled for the same length. When the scope ends they come back as they were,
// the window takes back the caption it had (a run may use it to name the employee it works on)
// unless the run's caption is to stay, and the focus that resting controls lost comes back to
// the control that held it (or the window's first control that takes it), so that the window's
// keys answer again without a click.
class RunGuard
{
public:
    enum class Caption { TakenBack, Kept };

    explicit RunGuard(QWidget *window, const QList<QWidget *> &resting = {},
                      Caption caption = Caption::TakenBack);
    ~RunGuard();
    RunGuard(const RunGuard &) = delete;
    RunGuard &operator=(const RunGuard &) = delete;

private:
    struct Resting
    {
        QPointer<QWidget> control;
        bool enabled;
    };

    void giveFocusBack();

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_focus; // the control that held the focus when the run began
    bool m_focusParked = false; // the focus waited on the window for the run's length
    QPointer<QObject> m_closeRefusal;
    std::optional<QString> m_caption; // the caption taken back
    Work m_work;
    std::vector<Resting> m_resting;
};

} // namespace platform
