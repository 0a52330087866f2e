#pragma once

#include "app/allwindows.h"

#include "platform/ui/windows.h"
#include "support/doubles.h"
#include "support/testdb.h"
#include "support/windowclosing.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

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
