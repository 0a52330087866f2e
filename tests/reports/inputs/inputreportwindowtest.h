/*
 * A Google Test fixture for the input-report windows. SetUp seeds May's entries, sets the
 * session's company name and registers the entry and report windows so platform::Windows can show
 * them by name. A test calls open first, which sets window and makes it active. control,
 * showMonth, press and sheet all go through window, so they work only after a successful open.
 * TearDown closes the entry and report windows by name and clears window before the database
 * fixture tears down.
 */
#pragma once

#include "reports/inputs/ui/inputreportwindow.h"
#include "reports/inputs/ui/registration.h"

#include "inputreportbuilders.h"
#include "inputs/ui/registration.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "shell/session.h"
#include "support/clerk.h"
#include "support/doubles.h"
#include "support/pinnedlocale.h"
#include "support/testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

// The input-report windows over May's entries, opened by name as the menus open them, their
// messages and dialogs caught; every window of the reports and their entry windows closed
// after each test.
class InputReportWindowTest : public DbTest
{
protected:
    void SetUp() override
    {
        // Runs first, so May's entries go into the database the base fixture prepares.
        DbTest::SetUp();
        inputreporttest::addMonth();
        mdlTarvelo::session().CompName = QStringLiteral("QM PRESS");
        ::inputs::ui::registerWindows();
        reports::inputs::ui::registerWindows();
    }

    void TearDown() override
    {
        // Windows are closed before the base TearDown, while the database is still up.
        closeAll();
        DbTest::TearDown();
    }

    void closeAll()
    {
        for (const char *name :
             {"frmDeductions", "frmAdditions", "frmVoucherPayment", "frmNightAllowance",
              "frmrptSalaryDeductions", "frmrptEmpVoucherPaymentList", "frmrptNightAllowance",
              "frmrptSalaryAdditions", "frmrptVoucherPayment"})
            closeWindow(name);
        window = nullptr;
    }

    static void closeWindow(const char *name)
    {
        // Closes every open instance of the name; the loop ends only once unloadWindow makes find
        // stop returning the window.
        while (QWidget *w = platform::Windows::find(QString::fromLatin1(name)))
            platform::unloadWindow(w);
        // Delivers pending deferred deletions so closed windows are destroyed before the next name
        // or test; the extra rounds catch deletions posted while earlier ones run.
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void open(const char *name)
    {
        window = qobject_cast<reports::inputs::ui::InputReportWindow *>(
            platform::Windows::showByName(QString::fromLatin1(name)));
        // A failed assertion returns only from open, not from the calling test.
        ASSERT_NE(window, nullptr) << name;
        activate();
    }

    void activate()
    {
        // With the clerk's display the window is activated through it; otherwise Qt's own
        // activation is requested and awaited.
        if (testsupport::clerk::onDisplay()) {
            ASSERT_TRUE(testsupport::clerk::activate(window));
            return;
        }
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    template<class T>
    T *control(const char *name)
    {
        T *c = window->findChild<T *>(QString::fromLatin1(name));
        // A missing control is recorded as a failure that names it, and findChild's null is still
        // returned.
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    void showMonth()
    {
        control<platform::DateBox>("DtFrom")->setDate(inputreporttest::kFirst);
        control<platform::DateBox>("DtTo")->setDate(inputreporttest::kLast);
        QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton);
    }

    void press(int key)
    {
        auto *box = control<QLineEdit>("TxEmpCode");
        box->setFocus();
        QTest::keyClick(box, Qt::Key(key));
    }

    platform::Worksheet &sheet() { return window->sheet()->worksheet(); }

    // The serial the entry window of that name shows, or nothing when it is not open.
    static std::optional<QString> shownEntry(const char *name)
    {
        QWidget *w = platform::Windows::find(QString::fromLatin1(name));
        if (!w)
            return std::nullopt;
        return w->findChild<QLineEdit *>(QStringLiteral("LbSerialNo"))->text();
    }

    // Dates are read and shown in the day-first locale for the fixture's whole life, as in
    // 31/05/2026.
    testsupport::PinnedLocale locale{testsupport::dayFirst().locale};
    testsupport::PromptsDouble prompts;
    reports::inputs::ui::InputReportWindow *window = nullptr;
};
