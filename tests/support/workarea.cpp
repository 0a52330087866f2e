/*
 * Drives the main window as a clerk does: each helper first goes through mainWindow(), which
 * reapplies the user's menu rights, shows the window once and makes it active. open() shows a
 * built window in the MDI work area; the toolbar and menu helpers click real widgets, menus from
 * the bar down; closeAll() clears popups and child windows.
 */
#include "workarea.h"

#include "clerk.h"

#include "platform/ui/windows.h"
#include "shell/ui/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <vector>

namespace testsupport::workarea {

frmMain *mainWindow()
{
    frmMain *main = frmMain::instance();
    // The menus of the user a test signs in, as after the sign-in.
    main->applyMenuRights();
    if (!main->isVisible()) {
        main->setCaption(QStringLiteral("Tarvelo"));
        main->showFirstTime();
    }
    EXPECT_TRUE(clerk::activate(main)) << "the main window did not get the keyboard";
    return main;
}

QWidget *open(const QString &name, const std::function<QWidget *()> &make)
{
    mainWindow();
    // showByName then builds the window with `make`; a null result fails the test but is still
    // returned.
    platform::Windows::registerEveryTimeNew(name, make);
    QWidget *window = platform::Windows::showByName(name);
    EXPECT_NE(window, nullptr) << name.toStdString();
    if (window) {
        EXPECT_TRUE(clerk::activate(window)) << name.toStdString() << " is not active";
    }
    return window;
}

QWidget *activeWindow()
{
    const QMdiSubWindow *frame = mainWindow()->area()->activeSubWindow();
    return frame ? frame->widget() : nullptr;
}

void clickToolbarButton(int index)
{
    frmMain *main = mainWindow();
    auto *toolbar = main->findChild<QToolBar *>(QStringLiteral("tblMain"));
    ASSERT_NE(toolbar, nullptr);
    // Index 3 looks for the action named tblMainButton3.
    QAction *action = toolbar->findChild<QAction *>(QStringLiteral("tblMainButton%1").arg(index));
    ASSERT_NE(action, nullptr) << "toolbar button " << index;
    clerk::click(toolbar->widgetForAction(action));
}

void chooseMenuItem(const QString &name)
{
    frmMain *main = mainWindow();
    QAction *item = main->menuItem(name);
    ASSERT_NE(item, nullptr) << name.toStdString();
    // The item and the menus above it, from the menu bar down.
    QMenuBar *bar = main->menuBar();
    std::vector<QAction *> path{item};
    // Each pass puts the menu holding the front action in front of it, until the front action sits
    // in the menu bar: for File > Reports > item the path ends as File, Reports, item.
    while (!path.front()->associatedObjects().contains(bar)) {
        QMenu *menu = nullptr;
        for (QObject *holder : path.front()->associatedObjects()) {
            if ((menu = qobject_cast<QMenu *>(holder)))
                break;
        }
        ASSERT_NE(menu, nullptr) << "no menu holds " << path.front()->text().toStdString();
        path.insert(path.begin(), menu->menuAction());
    }
    clerk::click(bar, bar->actionGeometry(path.front()).center());
    for (size_t step = 1; step < path.size(); ++step) {
        QMenu *open = nullptr;
        // Each popup opens after the click; waiting until the active popup is a visible menu
        // holding the next action keeps the click off a menu not yet shown.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return open && open->actions().contains(path[step]) && open->isVisible();
        })) << "the menu of " << path[step]->text().toStdString() << " did not open";
        clerk::click(open, open->actionGeometry(path[step]).center());
    }
}

void closeAll()
{
    // A message or a lookup list left open by a failed test would hold every later one.
    for (int round = 0; round < 5 && QApplication::activeModalWidget(); ++round)
        QApplication::activeModalWidget()->close();
    frmMain *main = frmMain::existing();
    if (!main)
        return;
    QMdiArea *area = main->area();
    // Closed frames can stay listed until deferred deletion runs, so each of up to five rounds
    // flushes deletions and events before checking again.
    for (int round = 0; round < 5 && !area->subWindowList().isEmpty(); ++round) {
        for (QMdiSubWindow *frame : area->subWindowList())
            frame->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(area->subWindowList().isEmpty()) << "a window of the work area stays open";
}

} // namespace testsupport::workarea
