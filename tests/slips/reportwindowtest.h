#pragma once

#include "support/doubles.h"
#include "support/testdb.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

// A report window of class W over the test database, shown and active once openWindow() has
// run; its messages and dialogs go to the prompts double.
template<class W>
class ReportWindowTest : public DbTest
{
protected:
    void openWindow()
    {
        window = new W;
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void TearDown() override
    {
        delete window.data();
        DbTest::TearDown();
    }

    template<class T>
    T *control(const char *name)
    {
        T *c = window->template findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    testsupport::PromptsDouble prompts;
    QPointer<W> window;
};
