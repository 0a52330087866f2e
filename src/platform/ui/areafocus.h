#pragma once

#include <QObject>

class QMdiArea;
class QWidget;

namespace platform {

// Keeps the keys with the child window of the work area that the clerk works in. A message of
// the program's own, or another program, has the keyboard for a while; when the main window
// gets it back, the focus goes back into the child window that was active, also when the
// control that held it went meanwhile (a grid's editor put away by the save the message asked
// about): its window's next control takes it, never a control of another child window, which
// would bring that window to the front. Nor does a child window's frame keep the focus itself
// (the area gives it the focus when the window's control went): the window's own control takes
// it, so that the window's keys answer.
class AreaFocus : public QObject
{
    Q_OBJECT

public:
    explicit AreaFocus(QMdiArea *area);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The main window has the keyboard again.
    void windowActivated();
    // Where the focus goes in `window`, a child window of the area: the control that had it, or
    // the next one that takes it.
    static QWidget *controlToFocus(QWidget *window);
    static bool takesFocus(const QWidget *control);

    QMdiArea *m_area;
};

} // namespace platform
