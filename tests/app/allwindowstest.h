#pragma once

#include "app/allwindows.h"

#include "platform/ui/windows.h"
#include "support/doubles.h"
#include "support/testdb.h"
#include "support/windowclosing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QStringList>
#include <QTest>

// Every window of the program, opened by name as the menus open them, its messages,
// dialogs and started programs caught, and all of them closed after each test.
class AllWindowsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        registerAllWindows();
    }

    void TearDown() override
    {
        closeAll();
        DbTest::TearDown();
    }

    static void closeAll() { testsupport::unloadAllWindows(); }

    testsupport::PromptsDouble prompts;
    testsupport::DesktopDouble desktop;
};

// The same, with the windows in the program's work area and the keys going where the window
// system sends them: to the control with the focus, else to the main window.
class WorkAreaTest : public AllWindowsTest
{
protected:
    void SetUp() override
    {
        AllWindowsTest::SetUp();
        auto *area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.resize(1400, 1000);
        platform::Windows::setArea(area);
        main.show();
        QApplication::setActiveWindow(&main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }

    void TearDown() override
    {
        AllWindowsTest::TearDown();
        platform::Windows::setArea(nullptr);
    }

    void press(Qt::Key key) { QTest::keyClick(main.windowHandle(), key); }

    QMainWindow main;
};
