#include "typedboxtest.h"

#include "platform/ui/timebox.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

using platform::TimeBox;

namespace {

// The day the box holds besides its time, which typing leaves alone.
const QDate kDay(2026, 6, 11);

class TimeBoxTest : public TypedBoxTest<TimeBox>
{
protected:
    void show(const char *form, QTime time)
    {
        box->setDisplayFormat(QString::fromLatin1(form));
        box->setDateTime(QDateTime(kDay, time));
        prompts.shown.clear();
        saved.clear();
    }
};

} // namespace

// Entering the box by a click or selecting all of it, the time typed replaces the text; A or
// P after it sets the half of the day, on a 24-hour clock as well.
TEST_F(TimeBoxTest, ATimeTypedAfterAClickOrASelectAllIsTakenWithItsHalfOfTheDay)
{
    const int selectAll = -1;
    struct Case
    {
        const char *form;
        QTime before;
        int clickedAt; // a caret position inside a part, or select-all
        const char *typed;
        QTime time; // none: refused
    };
    const Case cases[] = {
        {"HH:mm", {0, 0}, 1, "22", {22, 0}},
        {"HH:mm", {0, 0}, 0, "2230", {22, 30}},
        {"HH:mm", {18, 50}, 4, "05", {5, 0}},
        {"HH:mm", {18, 50}, selectAll, "0915", {9, 15}},
        {"HH:mm", {18, 50}, 1, "7p", {19, 0}},
        {"HH:mm", {18, 50}, 1, "12 am", {0, 0}},
        {"hh:mm:ss AP", {0, 0}, 1, "0930", {9, 30}},
        {"hh:mm:ss AP", {0, 0}, 2, "103000P", {22, 30}},
        {"hh:mm:ss AP", {9, 0}, 4, "9:45 pm", {21, 45}},
        {"hh:mm:ss AP", {10, 30}, selectAll, "063015p", {18, 30, 15}},
        {"hh:mm:ss AP", {15, 0}, selectAll, "12A", {0, 0}},
        // An hour of the 24-hour clock, typed without A or P, is that hour of the day.
        {"hh:mm:ss AP", {0, 0}, 1, "1830", {18, 30}},
        {"hh:mm:ss AP", {9, 15}, selectAll, "0030", {0, 30}},
        {"hh:mm:ss AP", {0, 0}, 4, "13", {13, 0}},
        {"hh:mm:ss AP", {22, 30}, 10, "a", {}},
        {"hh:mm:ss AP", {9, 0}, 4, "45P", {}},
        {"HH:mm", {18, 50}, 1, "7x", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " at " + std::to_string(c.clickedAt) + " " + c.typed);
        show(c.form, c.before);
        if (c.clickedAt == selectAll) {
            before->setFocus();
            QTest::keyClick(before, Qt::Key_Tab);
            ASSERT_TRUE(box->hasFocus());
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        } else {
            clickAt(c.clickedAt);
        }
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Tab);
        settle();
        if (!c.time.isValid()) {
            expectRefused(QString::fromLatin1(c.typed),
                          noTime(QString::fromLatin1(c.typed), QString::fromLatin1(c.form)),
                          QDateTime(kDay, c.before));
            continue;
        }
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_TRUE(after->hasFocus());
        EXPECT_EQ(box->dateTime(), QDateTime(kDay, c.time));
    }
}

TEST_F(TimeBoxTest, ATimeThatDoesNotExistIsRefusedAndKeepsTheFocus)
{
    const std::pair<const char *, std::function<void()>> leaves[] = {
        {"Enter", [this] { QTest::keyClick(box, Qt::Key_Return); }},
        {"Tab", [this] { QTest::keyClick(box, Qt::Key_Tab); }},
        {"a click on Save", [this] { QTest::mouseClick(save, Qt::LeftButton); }},
        {"F5", [this] { QTest::keyClick(box, Qt::Key_F5); }},
    };
    struct Case
    {
        const char *form;
        const char *typed;
    };
    const Case cases[] = {
        {"HH:mm", "2400"},    {"HH:mm", "2500"},          {"HH:mm", "1260"},
        {"HH:mm", "13P"},     {"HH:mm", "7:30:15"}, // no seconds shown
        {"hh:mm:ss AP", "233000P"}, {"hh:mm:ss AP", "000000A"}, {"hh:mm:ss AP", "2400"},
        {"hh:mm:ss AP", "116000"},  {"hh:mm:ss AP", "115960"},  {"hh:mm:ss AP", "1234567"},
    };
    for (const Case &c : cases) {
        for (const auto &[how, leave] : leaves) {
            SCOPED_TRACE(std::string(c.form) + " " + c.typed + " then " + how);
            show(c.form, QTime(8, 0));
            type(QString::fromLatin1(c.typed));
            leave();
            settle();
            expectRefused(QString::fromLatin1(c.typed),
                          noTime(QString::fromLatin1(c.typed), QString::fromLatin1(c.form)),
                          QDateTime(kDay, QTime(8, 0)));
            EXPECT_TRUE(saved.empty());
        }
    }
}

// A time typed takes nothing from the time the box showed: the parts it leaves out are zero,
// and without A or P its hour is the 24-hour clock's.
TEST_F(TimeBoxTest, ATimeTypedTakesNothingFromTheTimeShown)
{
    struct Case
    {
        const char *form;
        QTime before;
        const char *typed;
        const char *shown;
        QTime time;
    };
    const Case cases[] = {
        {"hh:mm:ss AP", {5, 0}, "6:30P", "06:30:00 PM", {18, 30}},
        {"hh:mm:ss AP", {17, 45}, "9", "09:00:00 AM", {9, 0}},
        {"HH:mm", {18, 50}, "7:30", "07:30", {7, 30}},
        {"hh:mm:ss AP", {18, 50}, "7:5", "07:05:00 AM", {7, 5}},
        {"HH:mm", {18, 50}, "7", "07:00", {7, 0}},
        {"HH:mm", {18, 50}, "9.5", "09:05", {9, 5}},
        {"HH:mm", {0, 0}, "2230", "22:30", {22, 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.typed);
        show(c.form, c.before);
        type(QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Tab);
        settle();
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(box->dateTime(), QDateTime(kDay, c.time));
    }
}
