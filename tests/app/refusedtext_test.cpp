#include "allwindowstest.h"

#include "platform/ui/wholetextbox.h"
#include "platform/ui/windows.h"
#include "support/typedsave.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class RefusedTextTest : public WorkAreaTest
{
protected:
    // A click on the close box of the frame around `window`.
    static void clickCloseBox(QWidget *window)
    {
        auto *frame = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        ASSERT_NE(frame, nullptr);
        QStyleOptionTitleBar bar;
        bar.initFrom(frame);
        const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr,
                                                       frame);
        const int height = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame);
        bar.rect = QRect(border, border, frame->width() - 2 * border, height);
        bar.subControls = QStyle::SC_All;
        bar.titleBarFlags = frame->windowFlags();
        bar.titleBarState = frame->windowState();
        const QRect closeBox = frame->style()->subControlRect(
            QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarCloseButton, frame);
        ASSERT_FALSE(closeBox.isEmpty());
        // The frame takes the press for the part of its title bar that the pointer is over.
        QTest::mouseMove(frame, closeBox.center());
        QTest::mouseClick(frame, Qt::LeftButton, {}, closeBox.center());
    }
};

} // namespace

// A date or time box shows a text it refused. What saves nothing acts at once, without a
// word: Cancel (by a click or F8) throws the entry away with the text, Close (by a click or
// F9) and the frame's close box close the window; F9 closes a window whose keys answer during
// an entry, though its Close is out of use then. A key that runs nothing does nothing. What
// reads the box is still turned back: its Save or Show refuses the text and the box keeps the
// focus.
TEST_F(RefusedTextTest, CancelAndCloseActWhileSaveIsTurnedBack)
{
    struct Window
    {
        const char *name;
        bool record; // New starts an entry, Cancel ends it
        bool keysAnswer; // its keys act during an entry, whatever the state of the buttons
        const char *box;
        const char *refused;
        const char *reads; // the button that reads the box
        const char *table; // where a save would write
    };
    const Window windows[] = {
        {"frmHoliday", true, true, "DtHoliday", "31022026", "CmNew", "hr0910.hr_holiday_master"},
        {"frmShiftSettings", true, false, "DtStartTime", "2400", "CmNew", "hr0910.hr_shift"},
        {"frmLeaveMaster", true, false, "DtFrom", "31022026", "CmNew", "hr0910.hr_leave"},
        {"frmOvertime", true, false, "DTTimeFrom", "2500", "CmNew", "hr0910.hr_emp_overtime"},
        {"frmEmployee", true, true, "DtDob", "31022026", "CmNew", "hr0910.hr_employee"},
        {"frmGenerateSalary", false, false, "DtFrom", "15132026", "CmGenerate",
         "hr0910.hr_emp_salary"},
        {"frmrptPTaxStatement", false, false, "DtFrom", "31042026", "CmShow",
         "hr0910.hr_employee"},
    };
    enum Outcome { EntryGone, WindowGone, Refused, Nothing };
    struct Act
    {
        const char *how;
        const char *button; // that must be enabled for the act, or none
        Outcome outcome;
        std::function<void(QWidget *window)> act;
        // A key pressed during an entry: it does what `outcome` says where the window's keys
        // answer then, and nothing elsewhere.
        bool duringEntry = false;
    };
    const Act acts[] = {
        {"a click on Cancel", "CmCancel", EntryGone,
         [](QWidget *w) {
             QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("CmCancel")),
                               Qt::LeftButton);
         }},
        {"F8", "CmCancel", EntryGone, [this](QWidget *) { press(Qt::Key_F8); }},
        {"a click on Close", "CmClose", WindowGone,
         [](QWidget *w) {
             QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("CmClose")),
                               Qt::LeftButton);
         }},
        {"F9", "CmClose", WindowGone, [this](QWidget *) { press(Qt::Key_F9); }},
        {"the close box", nullptr, WindowGone, [](QWidget *w) { clickCloseBox(w); }},
        {"a click on the button that reads the box", "", Refused, {}},
        {"F9 during an entry", nullptr, WindowGone, [this](QWidget *) { press(Qt::Key_F9); },
         true},
        {"F3 during an entry", nullptr, Refused, [this](QWidget *) { press(Qt::Key_F3); },
         true},
    };
    for (const Window &w : windows) {
        for (const Act &a : acts) {
            SCOPED_TRACE(std::string(w.name) + " then " + a.how);
            if (a.duringEntry && !w.record)
                continue;
            const Outcome outcome = !a.duringEntry || w.keysAnswer ? a.outcome : Nothing;
            const QString name = QString::fromLatin1(w.name);
            QWidget *window = platform::Windows::showByName(name);
            ASSERT_NE(window, nullptr);
            if (w.record)
                QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CmNew")),
                                  Qt::LeftButton);
            const char *buttonName = a.outcome == Refused && !a.duringEntry ? w.reads : a.button;
            QPushButton *button =
                buttonName ? window->findChild<QPushButton *>(QString::fromLatin1(buttonName))
                           : nullptr;
            if (buttonName && (!button || !button->isEnabled())) {
                closeAll();
                continue; // the window offers no such act now
            }
            auto *box = window->findChild<platform::WholeTextBox *>(QString::fromLatin1(w.box));
            ASSERT_NE(box, nullptr);
            ASSERT_TRUE(box->isEnabled());
            testsupport::typeOver(box, QString::fromLatin1(w.refused));
            const QString refusal = testsupport::refusalOf(box);
            ASSERT_FALSE(refusal.isEmpty()) << box->text().toStdString();
            const int rows = testdb::count(QString::fromLatin1(w.table));
            prompts.shown.clear();
            if (!a.act)
                QTest::mouseClick(button, Qt::LeftButton);
            else
                a.act(window);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            switch (outcome) {
            case EntryGone:
                EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
                EXPECT_TRUE(testsupport::refusalOf(box).isEmpty()) << box->text().toStdString();
                EXPECT_NE(platform::Windows::find(name), nullptr);
                break;
            case WindowGone:
                EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
                EXPECT_EQ(platform::Windows::find(name), nullptr);
                break;
            case Refused:
                EXPECT_EQ(prompts.texts(), QStringList{refusal});
                EXPECT_TRUE(box->hasFocus());
                EXPECT_EQ(testsupport::refusalOf(box), refusal);
                break;
            case Nothing:
                EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
                EXPECT_NE(platform::Windows::find(name), nullptr);
                EXPECT_TRUE(box->hasFocus());
                EXPECT_EQ(testsupport::refusalOf(box), refusal);
                break;
            }
            EXPECT_EQ(testdb::count(QString::fromLatin1(w.table)), rows);
            closeAll();
        }
    }
}

// A refused date waits while the clerk works in another window of the work area: nothing is
// said there, and a press there reads nothing. Back in its window, leaving the box refuses it.
TEST_F(RefusedTextTest, ARefusedTextWaitsWhileAnotherWindowIsUsed)
{
    QWidget *holidays = platform::Windows::showByName(QStringLiteral("frmHoliday"));
    ASSERT_NE(holidays, nullptr);
    QTest::mouseClick(holidays->findChild<QPushButton *>(QStringLiteral("CmNew")),
                      Qt::LeftButton);
    auto *date = holidays->findChild<platform::WholeTextBox *>(QStringLiteral("DtHoliday"));
    testsupport::typeOver(date, QStringLiteral("31022026"));
    prompts.shown.clear();

    QWidget *shifts = platform::Windows::showByName(QStringLiteral("frmShiftSettings"));
    ASSERT_NE(shifts, nullptr);
    QCoreApplication::processEvents();
    QTest::mouseClick(shifts->findChild<QPushButton *>(QStringLiteral("CmNew")),
                      Qt::LeftButton);
    auto *name = shifts->findChild<QLineEdit *>(QStringLiteral("TxShiftName"));
    QTest::mouseClick(name, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(date->text(), QStringLiteral("31022026"));

    platform::Windows::showByName(QStringLiteral("frmHoliday"));
    QCoreApplication::processEvents();
    date->setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(holidays->findChild<QLineEdit *>(QStringLiteral("TxRemarks")),
                      Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                   "31022026 is not a valid date. Please type a date that "
                                   "exists.")});
    EXPECT_TRUE(date->hasFocus());
}
