#pragma once

#include "inputs/ui/registration.h"
#include "inputstest.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/listlookup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// The windows of the month's inputs over the entry tests' organisation, opened by name,
// driven by keys and clicks, their messages caught; every window is unloaded after a test.
class InputsWindowTest : public DbTest
{
public:
    void SetUp() override
    {
        DbTest::SetUp();
        inputstest::addOrganisation();
        inputs::ui::registerWindows();
    }
    void TearDown() override { closeAll(); }

    QWidget *open(const QString &name, const QString &passCode = QString())
    {
        mdlTarvelo::session().PassCode = passCode;
        m_window = platform::Windows::showByName(name);
        EXPECT_NE(m_window, nullptr) << name.toStdString();
        activate(m_window);
        return m_window;
    }
    void activate(QWidget *w)
    {
        m_window = w;
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }
    static void closeAll()
    {
        for (const QString &name : platform::Windows::registeredNames()) {
            while (QWidget *w = platform::Windows::find(name))
                platform::unloadWindow(w);
        }
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <class T = QLineEdit>
    T *control(const char *name, QWidget *in = nullptr) const
    {
        auto *c = (in ? in : m_window)->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit *box(const char *name) const { return control(name); }
    void click(const char *name)
    {
        QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton);
    }
    void key(int k)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window,
                        Qt::Key(k));
    }
    void type(const char *name, const QString &text)
    {
        box(name)->setFocus();
        box(name)->selectAll();
        QTest::keyClicks(box(name), text);
    }
    void enterIn(const char *name)
    {
        box(name)->setFocus();
        QTest::keyClick(box(name), Qt::Key_Return);
    }
    bool entering() const
    {
        return control<QAbstractButton>("CmNew")->text() == masters::ui::kSaveCaption;
    }
    void choose(const QString &search)
    {
        ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box("TxEmpCode"), search));
    }
    platform::Sheet *sheet(const char *name) const { return control<platform::Sheet>(name); }

    testsupport::PromptsDouble prompts;
    QWidget *m_window = nullptr;
};
