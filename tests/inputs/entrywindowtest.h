/*
 * Gives entry-window tests a database holding the entry organisation, with the entry windows
 * registered. `open` closes any entry window still shown, puts the pass code into the session and
 * shows a window by name. The helpers then find that window's line edits and buttons by object
 * name and drive them with QTest keys and clicks, while `prompts` records the messages shown.
 * Every helper reads `m_window`, so `open` must come first. TearDown closes the windows and drops
 * the trigger that refuses inserts.
 */
#pragma once

#include "inputs/ui/registration.h"
#include "inputstest.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/datebox.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/doubles.h"
#include "support/listlookup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

// The entry windows over the entry tests' organisation, opened by name and driven by keys
// and clicks, their messages caught.
class EntryWindowFixture : public DbTest
{
public:
    void SetUp() override
    {
        DbTest::SetUp();
        inputstest::addOrganisation();
        inputs::ui::registerWindows();
    }
    void TearDown() override
    {
        closeWindow();
        inputstest::allowInserts();
    }

    QWidget *open(const QString &window, const QString &passCode = QString())
    {
        closeWindow();
        // Set before the window is shown; the empty default clears a pass code left by an earlier
        // open.
        mdlTarvelo::session().PassCode = passCode;
        m_window = platform::Windows::showByName(window);
        EXPECT_NE(m_window, nullptr);
        activate();
        return m_window;
    }
    void activate()
    {
        QApplication::setActiveWindow(m_window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window));
    }
    void closeWindow()
    {
        // Only these four names are closed, and the inner loop unloads each instance found under a
        // name until `find` gives null.
        for (const char *name : {"frmDeductions", "frmVoucherPayment", "frmAdditions",
                                 "frmBonusFA"}) {
            while (QWidget *w = platform::Windows::find(QString::fromLatin1(name)))
                platform::unloadWindow(w);
        }
        m_window = nullptr;
        // Three rounds flush deferred deletes, including any that a deletion posts in turn, so the
        // next `open` or find sees no half-deleted window.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QLineEdit *box(const char *name) const
    {
        auto *b = m_window->findChild<QLineEdit *>(QString::fromLatin1(name));
        EXPECT_NE(b, nullptr) << name;
        return b;
    }
    QAbstractButton *button(const char *name) const
    {
        return m_window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    }
    platform::DateBox *datePicker() const
    {
        return m_window->findChild<platform::DateBox *>(QStringLiteral("DtDate"));
    }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void type(const char *name, const QString &text)
    {
        // Each `box` call looks the child up again and checks it; focus comes first so the key
        // clicks go to that box.
        box(name)->setFocus();
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
    // True while CmNew's caption reads as the save caption.
    bool entering() const { return button("CmNew")->text() == masters::ui::kSaveCaption; }

    void chooseAnil()
    {
        // An ASSERT failing here returns from this helper only, and the caller goes on.
        ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box("TxEmpCode"), QStringLiteral("ANIL")));
        ASSERT_EQ(box("TxSlNo")->text(), inputstest::kAnil);
    }
    // New, then Anil and a head from their lookups and an amount.
    void startAnilEntry(const char *headBox, const QString &headSearch)
    {
        click("CmNew");
        chooseAnil();
        ASSERT_TRUE(testsupport::lookUpWithF1(m_window, box(headBox), headSearch));
        type("TxAmount", QStringLiteral("250.75"));
    }

    // Collects each message the window shows, in order; tests read `shown` and queue `answers`.
    testsupport::PromptsDouble prompts;
    QWidget *m_window = nullptr;
};
