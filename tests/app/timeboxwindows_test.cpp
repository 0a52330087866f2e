#include "allwindowstest.h"

#include "platform/ui/timebox.h"
#include "platform/ui/windows.h"
#include "support/caretclick.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

using TimeBoxWindowsTest = AllWindowsTest;

} // namespace

// The overtime times ("HH:mm", on the overtime day) and the shift times ("hh:mm:ss AP"), each
// at 00:00 after New: what is typed after a click into the box or after a select-all replaces
// the whole time, "A" and "P" after it set the half of the day, and a time that does not
// exist is refused with the focus kept and the time before.
TEST_F(TimeBoxWindowsTest, TheTimeBoxesTakeWhatIsTypedAndRefuseATimeThatDoesNotExist)
{
    const int selectAll = -1;
    struct Case
    {
        const char *window;
        const char *box;
        int clickedAt; // a caret position inside a part of the text, or select-all
        const char *typed;
        const char *shown; // the time taken, or the refusal
        QTime time;        // none: refused
    };
    const Case cases[] = {
        {"frmOvertime", "DTTimeFrom", 1, "22", "22:00", {22, 0}},
        {"frmOvertime", "DTTimeTo", 4, "0:45", "00:45", {0, 45}},
        {"frmOvertime", "DTTimeTo", selectAll, "0130", "01:30", {1, 30}},
        {"frmOvertime", "DTTimeFrom", 1, "2400",
         "2400 is not a valid time. Please type a time of the day such as 18:30.", {}},
        {"frmOvertime", "DTTimeTo", 3, "0:60",
         "0:60 is not a valid time. Please type a time of the day such as 18:30.", {}},
        {"frmShiftSettings", "DtStartTime", 1, "10P", "10:00:00 PM", {22, 0}},
        {"frmShiftSettings", "DtStartTime", selectAll, "063000", "06:30:00 AM", {6, 30}},
        {"frmShiftSettings", "DtEndTime", 10, "12P", "12:00:00 PM", {12, 0}},
        {"frmShiftSettings", "DtEndTime", selectAll, "0745a", "07:45:00 AM", {7, 45}},
        // An hour only the 24-hour clock has, typed without A or P, is that hour of the day.
        {"frmShiftSettings", "DtEndTime", 1, "13", "01:00:00 PM", {13, 0}},
        {"frmShiftSettings", "DtStartTime", selectAll, "1830", "06:30:00 PM", {18, 30}},
        {"frmShiftSettings", "DtStartTime", 4, "0030", "12:30:00 AM", {0, 30}},
        {"frmShiftSettings", "DtStartTime", 0, "00", "12:00:00 AM", {0, 0}},
        {"frmShiftSettings", "DtEndTime", 1, "2400",
         "2400 is not a valid time. Please type a time of the day such as 06:30 PM or 18:30.", {}},
        {"frmShiftSettings", "DtStartTime", 7, "12:00:60",
         "12:00:60 is not a valid time. Please type a time of the day such as 06:30 PM or 18:30.",
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.box + " at " + std::to_string(c.clickedAt)
                     + " " + c.typed);
        QWidget *window = platform::Windows::showByName(QString::fromLatin1(c.window));
        ASSERT_NE(window, nullptr);
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CmNew")),
                          Qt::LeftButton);
        auto *box = window->findChild<platform::TimeBox *>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->isEnabled());
        const QDate day = box->dateTime().date();
        if (c.clickedAt == selectAll) {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        } else {
            testsupport::clickAtCaret(box, c.clickedAt);
        }
        ASSERT_TRUE(box->hasFocus());
        prompts.shown.clear();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Tab);
        QCoreApplication::processEvents();
        if (c.time.isValid()) {
            EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
            EXPECT_FALSE(box->hasFocus());
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
            EXPECT_EQ(box->dateTime(), QDateTime(day, c.time));
        } else {
            EXPECT_EQ(prompts.texts(), QStringList{QString::fromLatin1(c.shown)});
            EXPECT_TRUE(box->hasFocus());
            EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(box->dateTime(), QDateTime(day, QTime(0, 0)));
        }
        closeAll();
    }
}
