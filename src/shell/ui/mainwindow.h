#pragma once

class QString;
class QWidget;

// The main window as the company and unit choices reach it. The main window opens the
// choices, so they see it only through these few procedures, which frmMain defines, and
// never include its header.
namespace shell_ui {

// The main window, loaded (hidden) on first use.
QWidget *mainWindow();
// The main window when it is loaded, else nullptr.
QWidget *loadedMainWindow();
// Writes the main window's caption, loading the window (hidden) when it is not yet.
void setMainCaption(const QString &caption);
// Shows the main window (maximised the first time) and brings it to the front.
void showMainWindow();

} // namespace shell_ui
