#pragma once

#include <QString>

#include <functional>

class QWidget;
class frmMain;

namespace testsupport {

// The program's main window on the display lane, shown maximised as after the sign-in, with
// its menus and toolbar: every window the lane opens lives in its work area, as the clerk's do.
namespace workarea {

// The main window, shown and active.
frmMain *mainWindow();

// Opens the window `make` builds in the work area as the program opens its windows (once a
// name), active with the keyboard. The work area owns it: closing it deletes it.
QWidget *open(const QString &name, const std::function<QWidget *()> &make);

// The child window of the work area that is active now (nullptr: none).
QWidget *activeWindow();

// A click on the toolbar button `index` (1 to 16), as the clerk clicks it.
void clickToolbarButton(int index);
// The menu item of that object name chosen as the clerk chooses it: a click on its menu in the
// menu bar, then on each submenu, then on the item.
void chooseMenuItem(const QString &name);

// Unloads every window of the work area, and every message or list left open, and waits until
// they are gone.
void closeAll();

} // namespace workarea

} // namespace testsupport
