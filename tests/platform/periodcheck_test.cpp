/*
 * Tests periodInOrder, which takes a From and a To DateBox and reports whether they form a usable
 * period. On refusal it shows a critical prompt, brings the page holding the boxes to the front
 * and puts the focus on the box at fault. The fixture hides the boxes on the second tab and gives
 * the focus to a line edit on the first, so every test can see whether the check moved them. A
 * BackwardsPeriod argument can swap in the window's own message and set From back to the current
 * date. Prompts go to PromptsDouble, which records them instead of showing them.
 */
#include "platform/ui/datebox.h"
#include "platform/ui/periodcheck.h"
#include "support/doubles.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using platform::DateBox;

namespace {

// The first and last day of one month, so From before To is a period in order.
const QDate kFirst(2026, 12, 1);
const QDate kLast(2026, 12, 31);

// A window whose period boxes sit on the second page of its tabs, the first on show.
class PeriodCheckTest : public ::testing::Test
{
protected:
    // The window is shown and awaited as active first, because focus checks mean nothing in an
    // inactive window.
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        tabs = new QTabWidget(&window);
        layout->addWidget(tabs);
        auto *first = new QWidget(tabs);
        elsewhere = new QLineEdit(first);
        (new QVBoxLayout(first))->addWidget(elsewhere);
        period = new QWidget(tabs);
        from = new DateBox(kFirst, period);
        to = new DateBox(kLast, period);
        auto *boxes = new QVBoxLayout(period);
        boxes->addWidget(from);
        boxes->addWidget(to);
        tabs->addTab(first, QStringLiteral("Sheet"));
        tabs->addTab(period, QStringLiteral("Options"));
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        elsewhere->setFocus();
    }

    QWidget window;
    QTabWidget *tabs = nullptr;
    QLineEdit *elsewhere = nullptr;
    QWidget *period = nullptr;
    DateBox *from = nullptr;
    DateBox *to = nullptr;
    testsupport::PromptsDouble prompts;
};

} // namespace

TEST_F(PeriodCheckTest, APeriodWhoseFromIsAfterItsToIsRefusedWithTheFocusOnFrom)
{
    struct Case
    {
        const char *name;
        QDate from;
        QDate to;
        platform::BackwardsPeriod backwards;
        bool taken;
        QString message;
        QDate fromAfter;
    };
    // The trailing blanks are part of the text, and the prompt is compared with it exactly.
    const QString ownText = QStringLiteral("Please Select the Dates Correctly.   ");
    const Case cases[] = {
        {"a month", kFirst, kLast, {}, true, {}, kFirst},
        {"one day", kLast, kLast, {}, true, {}, kLast},
        {"backwards", kLast, kFirst, {}, false, platform::kPeriodEndsBeforeItStarts, kLast},
        {"a day backwards", kFirst.addDays(1), kFirst, {}, false,
         platform::kPeriodEndsBeforeItStarts, kFirst.addDays(1)},
        {"the window's own text, From back to today", kLast, kFirst,
         {.text = ownText, .fromBackToToday = true}, false, ownText, QDate::currentDate()},
    };
    // The tab and focus are reset on each row because a refused row moves both.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tabs->setCurrentIndex(0);
        elsewhere->setFocus();
        from->setDate(c.from);
        to->setDate(c.to);
        prompts.shown.clear();
        EXPECT_EQ(platform::periodInOrder(from, to, c.backwards), c.taken);
        // A taken period shows no prompt, and a refused one shows exactly its one message.
        EXPECT_EQ(prompts.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(from->date(), c.fromAfter);
        EXPECT_EQ(to->date(), c.to);
        if (c.taken) {
            EXPECT_TRUE(elsewhere->hasFocus());
            EXPECT_EQ(tabs->currentIndex(), 0);
        } else {
            EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
            EXPECT_EQ(tabs->currentWidget(), period);
            EXPECT_TRUE(from->hasFocus());
        }
    }
}

// A box that shows no date gives no period: its own refusal, and the dates are not compared.
TEST_F(PeriodCheckTest, ABoxThatShowsNoDateIsRefusedAsTheBoxRefusesIt)
{
    // To holds text that is not a date. The expected prompt is the box's own refusal, not the
    // backwards-period message, even though the last dates held are backwards. Focus stays on To,
    // its text is kept, and date() still gives the last date it held.
    tabs->setCurrentWidget(period);
    from->setDate(kLast);
    to->setDate(kFirst);
    to->setFocus(Qt::OtherFocusReason);
    // Everything is selected so the typed digits replace the shown date rather than adding to it.
    to->selectAll();
    QTest::keyClicks(to, QStringLiteral("31022026"));
    ASSERT_EQ(to->text(), QStringLiteral("31022026"));
    ASSERT_FALSE(to->holdsValue());
    prompts.shown.clear();
    EXPECT_FALSE(platform::periodInOrder(from, to));
    EXPECT_EQ(prompts.texts(), QStringList{to->refusal()});
    EXPECT_TRUE(to->hasFocus());
    EXPECT_EQ(to->text(), QStringLiteral("31022026"));
    EXPECT_EQ(to->date(), kFirst);
}
