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
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <utility>
#include <vector>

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

// The function keys that the captions of the window's enabled buttons name ("Close - F9"),
// each with its button's name.
inline std::vector<std::pair<Qt::Key, QString>> captionKeys(QWidget *window)
{
    static const QRegularExpression named(QStringLiteral("-\\s*F([0-9]+)\\s*$"));
    std::vector<std::pair<Qt::Key, QString>> keys;
    const auto buttons = window->findChildren<QPushButton *>();
    for (const QPushButton *b : buttons) {
        const QRegularExpressionMatch m = named.match(b->text());
        if (m.hasMatch() && b->isEnabled() && b->isVisibleTo(window))
            keys.push_back({Qt::Key(Qt::Key_F1 + m.captured(1).toInt() - 1), b->objectName()});
    }
    return keys;
}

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
