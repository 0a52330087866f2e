#pragma once

#include "shell/ui/frmListView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace testsupport {

// F1 in target, a control of window; the list, when one opens, is searched for the start
// of a name and answers with its highlighted row. Returns whether a list opened.
inline bool lookUpWithF1(QWidget *window, QWidget *target, const QString &search)
{
    bool listed = false;
    QTimer driver; // gone with this call, also when no list opens
    driver.setSingleShot(true);
    QObject::connect(&driver, &QTimer::timeout, [&listed, &driver, search] {
        auto *list = qobject_cast<frmListView *>(QApplication::activeModalWidget());
        if (!list) {
            // The timer only fires inside the list's own loop: on a loaded machine it can
            // fire before the list is shown, so look again shortly.
            driver.start(10);
            return;
        }
        listed = true;
        auto *find = list->findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        if (!search.isEmpty())
            QTest::keyClicks(find, search);
        QTest::keyClick(find, Qt::Key_Return);
    });
    driver.start(0);
    QTest::keyClick(target, Qt::Key_F1);
    // The window manager gives the window back its activation once the list closes.
    if (QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    return listed;
}

} // namespace testsupport
