#pragma once

#include <QMainWindow>

namespace shell::ui {

// The main window as the company and unit choices reach it. The main window opens the
// choices, so they know it only as this, which frmMain implements, and never include its
// header: whoever opens the company choice hands it the main window, and the unit
// choice, a child window, writes to the main window that holds it.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    using QMainWindow::QMainWindow;

    // Writes the caption.
    virtual void setCaption(const QString &caption) = 0;
    // Shows the main window (maximised the first time) and brings it to the front.
    virtual void showFirstTime() = 0;
};

} // namespace shell::ui
