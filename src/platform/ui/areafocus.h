#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace platform {

// Keeps the keys with the child window of the work area that the clerk works in, and knows the
// box he left in each of its windows: the control that had the focus last, with its text and
// its caret or selection as he left them.
//
// Coming back to a window puts the caret back in that box, as he left it, whichever way he
// comes: by the window's title bar, by a click on a spot of it that takes no focus, by Ctrl+Tab,
// because the window in front of it was closed or minimized, or by showing it again after he
// minimized it. A click into a control of the window is not coming back: that control takes
// the focus as a click gives it. Closing or minimizing the active window brings forward the one
// worked in before it (the order the windows were last active in, not the order they were
// opened in), the minimized ones passed.
//
// A message of the program's own, or another program, has the keyboard for a while; when the
// main window gets it back, the focus goes back into the child window that was active, also
// when the control that held it went meanwhile (a grid's editor put away by the save the
// message asked about): its window's next control takes it, never a control of another child
// window, which would bring that window to the front. That is entering the box again, as after
// any message (selectAllOnFocus), not coming back to the window. Nor does a child window's frame
// keep the focus itself: the window's own control takes it, so that the window's keys answer.
class AreaFocus : public QObject
{
    Q_OBJECT

public:
    explicit AreaFocus(QMdiArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The box the clerk left in a window, as he left it.
    struct Left
    {
        QPointer<QWidget> control;
        QString text;
        int cursor = 0;
        // Where the selection reaches from the caret; the caret itself when none.
        int anchor = 0;
    };

    // Follows a window of the area from the first time it is active.
    void watch(QMdiSubWindow *frame);
    // The focus leaves `control`, a control of a window of the area.
    void remember(QWidget *control);
    // The clerk comes back to the window of `frame`.
    void comeBack(QMdiSubWindow *frame);
    // `leaving`, the active window, closes or is minimized.
    void bringForwardWorkedInBefore(const QObject *leaving);
    // The main window has the keyboard again.
    void windowActivated();
    // Where the focus goes in the window of `frame`: the control the clerk left there, or when
    // it can take the focus no more, the next one that can.
    QWidget *controlToFocus(const QMdiSubWindow *frame) const;
    // The window of the area that holds `control`, if any.
    QMdiSubWindow *frameOf(QWidget *control) const;
    static bool takesFocus(const QWidget *control);

    QMdiArea *m_area;
    QHash<const QMdiSubWindow *, Left> m_left;
};

} // namespace platform
