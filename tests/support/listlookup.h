#pragma once

#include "platform/ui/flexgrid.h"
#include "shell/ui/frmListView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace testsupport {

// F1 in target, a control of window; the list, when one opens, is shown to `seen` (when
// given), searched for the start of a name and answers with its highlighted row. Returns
// whether a list opened.
inline bool lookUpWithF1(QWidget *window, QWidget *target, const QString &search,
                         const std::function<void(frmListView *)> &seen = {})
{
    bool listed = false;
    QTimer driver; // gone with this call, also when no list opens
    driver.setSingleShot(true);
    QObject::connect(&driver, &QTimer::timeout, [&listed, &driver, &seen, search] {
        auto *list = qobject_cast<frmListView *>(QApplication::activeModalWidget());
        if (!list) {
            // The timer only fires inside the list's own loop: on a loaded machine it can
            // fire before the list is shown, so look again shortly.
            driver.start(10);
            return;
        }
        listed = true;
        if (seen)
            seen(list);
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

// The widths of a list's columns 0 to 10, in twips, as the list lays them out.
inline std::vector<int> columnWidths(frmListView *list)
{
    const auto *grid = list->findChild<platform::FlexGrid *>(QStringLiteral("GrHelp"));
    std::vector<int> widths;
    for (int c = 0; c <= 10; ++c)
        widths.push_back(grid ? grid->colWidthTwips(c) : 0);
    return widths;
}

} // namespace testsupport
