#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/timebox.h"
#include "platform/ui/typedboxes.h"
#include "support/clerk.h"
#include "support/doubles.h"
#include "support/workarea.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const QDate kHeldDate(2026, 3, 10);
const QTime kHeldTime(9, 15);
const QDateTime kHeld(kHeldDate, kHeldTime);

const char *const kForms[] = {"dd-MM-yyyy", "dd-MMM-yyyy", "hh:mm:ss AP", "HH:mm"};

// A way a clerk comes into a box, and a text typed or pasted once in it.
struct Way
{
    std::string how;
    std::function<void(const QString &typed)> comeInAndType;
};

namespace clerk = testsupport::clerk;

// A window of the work area with a date box and a time box between two other boxes, on a real
// display: a box is come into in one of the ways a clerk does, a text typed or pasted, and the
// box left by Tab, each a key or a click as the window system hands it over. A refusal is a
// message box answered with Enter.
class WaysInTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = testsupport::workarea::open(QStringLiteral("WaysIn"), [this] {
            auto *w = new QWidget;
            auto *layout = new QVBoxLayout(w);
            before = new QLineEdit(w);
            date = new platform::DateBox(w);
            time = new platform::TimeBox(w);
            after = new QLineEdit(w);
            for (QWidget *box : std::initializer_list<QWidget *>{before, date, time, after})
                layout->addWidget(box);
            return w;
        });
        ASSERT_NE(window, nullptr);
    }

    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        clerk::key(window, key, modifiers);
    }
    void type(const QString &text) { clerk::type(window, text); }

    // The box of `form`, showing the value it holds, alone in the chain between the others.
    platform::WholeTextBox *boxFor(const QString &form)
    {
        const bool isDate = form.contains(u'y');
        platform::WholeTextBox *box = isDate ? static_cast<platform::WholeTextBox *>(date) : time;
        date->setVisible(isDate);
        time->setVisible(!isDate);
        box->setDisplayFormat(form);
        box->setDateTime(kHeld);
        return box;
    }

    // Every way into `box`: Tab, Shift+Tab, all selected, a paste, a click on each part.
    std::vector<Way> waysInto(platform::WholeTextBox *box)
    {
        std::vector<Way> ways = {
            {"Tab",
             [this](const QString &typed) {
                 clerk::click(before);
                 key(Qt::Key_Tab);
                 type(typed);
             }},
            {"Shift+Tab",
             [this](const QString &typed) {
                 clerk::click(after);
                 key(Qt::Key_Backtab, Qt::ShiftModifier);
                 type(typed);
             }},
            {"all selected",
             [this, box](const QString &typed) {
                 clerk::click(box);
                 key(Qt::Key_End);
                 key(Qt::Key_A, Qt::ControlModifier);
                 type(typed);
             }},
            {"Ctrl+V",
             [this](const QString &typed) {
                 clerk::click(before);
                 key(Qt::Key_Tab);
                 QGuiApplication::clipboard()->setText(typed);
                 key(Qt::Key_V, Qt::ControlModifier);
             }},
        };
        for (const int start : partStarts(box->text())) {
            ways.push_back({"a click on the part at " + std::to_string(start),
                            [this, box, start](const QString &typed) {
                                clerk::click(before);
                                clerk::clickAtCaret(box, start + 1);
                                type(typed);
                            }});
        }
        return ways;
    }

    // Where each part of a box's text starts: the places a click may land in.
    static std::vector<int> partStarts(const QString &text)
    {
        std::vector<int> starts;
        for (int at = 0; at < text.size(); ++at) {
            if (text.at(at).isLetterOrNumber()
                && (at == 0 || !text.at(at - 1).isLetterOrNumber()))
                starts.push_back(at);
        }
        return starts;
    }

    testsupport::PromptsDouble prompts;
    QWidget *window = nullptr;
    QLineEdit *before = nullptr;
    platform::DateBox *date = nullptr;
    platform::TimeBox *time = nullptr;
    QLineEdit *after = nullptr;
};

// What a text ends in: a value shown, or a refusal.
struct Outcome
{
    QString shown;
    QString refusal;
};

Outcome value(const char *shown)
{
    return {QString::fromLatin1(shown), {}};
}

Outcome noDate(const char *typed)
{
    return {{}, QStringLiteral("%1 is not a valid date. Please type a date that exists.")
                    .arg(QString::fromLatin1(typed))};
}

Outcome yearOut(const char *year)
{
    return {{}, QStringLiteral("The year %1 is out of range. Please type a year from 1900 to 2099.")
                    .arg(QString::fromLatin1(year))};
}

Outcome shortYear(const char *typed, const char *example)
{
    return {{}, QStringLiteral("%1 has a year of two digits. Please type the year in four digits, "
                               "such as %2.")
                    .arg(QString::fromLatin1(typed), QString::fromLatin1(example))};
}

Outcome twoDates(const char *typed, const char *first, const char *second)
{
    return {{}, QStringLiteral("%1 may be %2 or %3. Please type the date with separators, such "
                               "as %2.")
                    .arg(QString::fromLatin1(typed), QString::fromLatin1(first),
                         QString::fromLatin1(second))};
}

Outcome noTime12(const char *typed)
{
    return {{}, QStringLiteral("%1 is not a valid time. Please type a time of the day such as "
                               "06:30 PM or 18:30.")
                    .arg(QString::fromLatin1(typed))};
}

Outcome noTime24(const char *typed)
{
    return {{}, QStringLiteral("%1 is not a valid time. Please type a time of the day such as 18:30.")
                    .arg(QString::fromLatin1(typed))};
}

} // namespace

// However the clerk comes into a date or time box (Tab, Shift+Tab, a click on any of its
// parts, all of it selected, a paste), the text typed is read whole when the box is left: the
// value typed, or a refusal with the value held before kept.
TEST_F(WaysInTest, ATextIsReadWholeHoweverTheClerkCameIntoTheBox)
{
    // What each text ends in, in the order of kForms; the box holds 10-03-2026 09:15.
    struct Row
    {
        const char *typed;
        Outcome outcomes[4];
    };
    const Row rows[] = {
        {"5-6-2026",
         {value("05-06-2026"), value("05-Jun-2026"), noTime12("5-6-2026"), noTime24("5-6-2026")}},
        {"05062026",
         {value("05-06-2026"), value("05-Jun-2026"), noTime12("05062026"), noTime24("05062026")}},
        {"31122026",
         {value("31-12-2026"), value("31-Dec-2026"), noTime12("31122026"), noTime24("31122026")}},
        {"1-1-2026",
         {value("01-01-2026"), value("01-Jan-2026"), noTime12("1-1-2026"), noTime24("1-1-2026")}},
        {"5jun2026",
         {value("05-06-2026"), value("05-Jun-2026"), noTime12("5jun2026"), noTime24("5jun2026")}},
        {"5-Jun-2026",
         {value("05-06-2026"), value("05-Jun-2026"), noTime12("5-Jun-2026"),
          noTime24("5-Jun-2026")}},
        {"2026-12-14",
         {value("14-12-2026"), value("14-Dec-2026"), noTime12("2026-12-14"),
          noTime24("2026-12-14")}},
        {"15/08/2026",
         {value("15-08-2026"), value("15-Aug-2026"), noTime12("15/08/2026"),
          noTime24("15/08/2026")}},
        {"1-1-27",
         {shortYear("1-1-27", "01-01-2027"), shortYear("1-1-27", "01-Jan-2027"),
          noTime12("1-1-27"), noTime24("1-1-27")}},
        {"31-12-3112",
         {yearOut("3112"), yearOut("3112"), noTime12("31-12-3112"), noTime24("31-12-3112")}},
        {"7:30", {noDate("7:30"), noDate("7:30"), value("07:30:00 AM"), value("07:30")}},
        {"6:30P", {noDate("6:30P"), noDate("6:30P"), value("06:30:00 PM"), value("18:30")}},
        {"0745A", {noDate("0745A"), noDate("0745A"), value("07:45:00 AM"), value("07:45")}},
        {"13", {value("13-03-2026"), value("13-Mar-2026"), value("01:00:00 PM"), value("13:00")}},
        {"1830",
         {noDate("1830"), noDate("1830"), value("06:30:00 PM"), value("18:30")}},
        {"0030",
         {noDate("0030"), noDate("0030"), value("12:30:00 AM"), value("00:30")}},
        {"0:00", {noDate("0:00"), noDate("0:00"), value("12:00:00 AM"), value("00:00")}},
        {"3122026",
         {value("03-12-2026"), value("03-Dec-2026"), noTime12("3122026"), noTime24("3122026")}},
        {"1532025",
         {value("15-03-2025"), value("15-Mar-2025"), noTime12("1532025"), noTime24("1532025")}},
        {"1122026",
         {twoDates("1122026", "01-12-2026", "11-02-2026"),
          twoDates("1122026", "01-Dec-2026", "11-Feb-2026"), noTime12("1122026"),
          noTime24("1122026")}},
        {"112",
         {twoDates("112", "01-12-2026", "11-02-2026"), twoDates("112", "01-Dec-2026", "11-Feb-2026"),
          value("01:12:00 AM"), value("01:12")}},
    };
    for (size_t f = 0; f < std::size(kForms); ++f) {
        platform::WholeTextBox *box = boxFor(QString::fromLatin1(kForms[f]));
        const std::vector<Way> ways = waysInto(box);
        for (const Row &row : rows) {
            const Outcome &expected = row.outcomes[f];
            for (const Way &way : ways) {
                SCOPED_TRACE(std::string(kForms[f]) + ", " + way.how + ", " + row.typed);
                box->setDateTime(kHeld);
                prompts.shown.clear();
                const QString typed = QString::fromLatin1(row.typed);
                way.comeInAndType(typed);
                ASSERT_TRUE(box->hasFocus());
                ASSERT_EQ(box->text(), typed);
                key(Qt::Key_Tab);
                if (expected.refusal.isEmpty()) {
                    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
                    EXPECT_EQ(box->text(), expected.shown);
                    EXPECT_TRUE(after->hasFocus());
                    continue;
                }
                EXPECT_EQ(prompts.texts(), QStringList{expected.refusal});
                EXPECT_TRUE(box->hasFocus());
                EXPECT_EQ(box->text(), typed);
                EXPECT_EQ(box->dateTime(), kHeld);
                // What the clerk types next replaces the text refused.
                EXPECT_EQ(box->selectedText(), typed);
            }
        }
    }
}

// Up right after Tab, Shift+Tab or selecting the whole text steps the box's first part: the
// day, the hour. After a click into the box, from elsewhere or once in it, Up steps the part
// clicked, though the click left the whole text selected. The time box's arrow, clicked with
// the focus elsewhere, steps the hour.
TEST_F(WaysInTest, UpStepsTheFirstPartAfterTabAndThePartClickedAfterAClick)
{
    // The text after Up in each form: after Tab, and after a click on each part.
    struct Expected
    {
        const char *firstPart;
        std::vector<const char *> eachPart;
    };
    const Expected expected[] = {
        {"11-03-2026", {"11-03-2026", "10-04-2026", "10-03-2027"}},
        {"11-Mar-2026", {"11-Mar-2026", "10-Apr-2026", "10-Mar-2027"}},
        {"10:15:00 AM", {"10:15:00 AM", "09:16:00 AM", "09:15:01 AM", "09:15:00 PM"}},
        {"10:15", {"10:15", "09:16"}},
    };
    for (size_t f = 0; f < std::size(kForms); ++f) {
        platform::WholeTextBox *box = boxFor(QString::fromLatin1(kForms[f]));
        const std::vector<Way> ways = waysInto(box);
        const std::vector<int> starts = partStarts(box->text());
        ASSERT_EQ(starts.size(), expected[f].eachPart.size());
        for (const Way &way : ways) {
            if (way.how == "Ctrl+V")
                continue; // a paste of nothing empties the box
            SCOPED_TRACE(std::string(kForms[f]) + ", Up after " + way.how);
            box->setDateTime(kHeld);
            way.comeInAndType(QString());
            key(Qt::Key_Up);
            const char *stepped = expected[f].firstPart;
            for (size_t p = 0; p < starts.size(); ++p) {
                if (way.how == "a click on the part at " + std::to_string(starts[p]))
                    stepped = expected[f].eachPart[p];
            }
            EXPECT_EQ(box->text(), QString::fromLatin1(stepped));
        }
        for (size_t p = 0; p < starts.size(); ++p) {
            SCOPED_TRACE(std::string(kForms[f]) + ", Up after a click on the part at "
                         + std::to_string(starts[p]) + " once in the box");
            box->setDateTime(kHeld);
            clerk::click(before);
            key(Qt::Key_Tab);
            clerk::clickAtCaret(box, starts[p] + 1);
            key(Qt::Key_Up);
            EXPECT_EQ(box->text(), QString::fromLatin1(expected[f].eachPart[p]));
        }
    }

    boxFor(QStringLiteral("hh:mm:ss AP"));
    clerk::click(before);
    clerk::click(time->findChild<QToolButton *>(QStringLiteral("stepUp")));
    EXPECT_TRUE(time->hasFocus());
    EXPECT_EQ(time->text(), QStringLiteral("10:15:00 AM"));
    clerk::click(time->findChild<QToolButton *>(QStringLiteral("stepDown")));
    EXPECT_EQ(time->text(), QStringLiteral("09:15:00 AM"));
    EXPECT_TRUE(prompts.shown.empty());
}

// Up or Down over a text typed reads it first, as leaving the box does: a date is taken and
// then the part under the caret steps; a text refused is said so and stays, nothing stepped.
TEST_F(WaysInTest, UpOverATypedTextReadsItFirst)
{
    platform::WholeTextBox *box = boxFor(QStringLiteral("dd-MM-yyyy"));
    std::vector<QDate> changes;
    QObject::connect(date, &platform::DateBox::dateChanged,
                     [&changes](QDate d) { changes.push_back(d); });
    clerk::click(before);
    key(Qt::Key_Tab);
    type(QStringLiteral("15-08-2026"));
    key(Qt::Key_Up); // the caret after the year
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(box->text(), QStringLiteral("15-08-2027"));
    EXPECT_EQ(changes, (std::vector<QDate>{QDate(2026, 8, 15), QDate(2027, 8, 15)}));

    key(Qt::Key_Home);
    key(Qt::Key_Down); // the caret before the day
    EXPECT_EQ(box->text(), QStringLiteral("14-08-2027"));

    key(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("31-02-2026"));
    key(Qt::Key_Up);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral(
                  "31-02-2026 is not a valid date. Please type a date that exists.")});
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), QStringLiteral("31-02-2026"));
    EXPECT_EQ(box->selectedText(), box->text());
    EXPECT_EQ(date->date(), QDate(2027, 8, 14));
}

// The calendar opens on the date typed and not read yet, from its button, F4 or Alt+Down; Esc
// leaves the text as typed; a day picked is taken. Over a text that names no date it does not
// open: the box refuses the text as leaving it would.
TEST_F(WaysInTest, TheCalendarOpensOnTheDateTypedAndRefusesATextThatNamesNone)
{
    const std::pair<const char *, std::function<void()>> opens[] = {
        {"F4", [this] { key(Qt::Key_F4); }},
        {"Alt+Down", [this] { key(Qt::Key_Down, Qt::AltModifier); }},
        {"the button",
         [this] {
             clerk::click(date->findChild<QToolButton *>(QStringLiteral("calendarButton")));
         }},
    };
    std::vector<QDate> changes;
    QObject::connect(date, &platform::DateBox::dateChanged,
                     [&changes](QDate d) { changes.push_back(d); });
    for (const auto &[how, open] : opens) {
        SCOPED_TRACE(how);
        boxFor(QStringLiteral("dd-MM-yyyy"));
        changes.clear();
        prompts.shown.clear();
        clerk::click(before);
        key(Qt::Key_Tab);
        type(QStringLiteral("15-08-2026"));
        open();
        QCalendarWidget *calendar = date->calendarWidget();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar->window()));
        EXPECT_EQ(calendar->selectedDate(), QDate(2026, 8, 15));
        key(Qt::Key_Escape);
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_EQ(date->text(), QStringLiteral("15-08-2026"));
        EXPECT_EQ(date->date(), kHeldDate);
        EXPECT_TRUE(date->hasFocus());
        EXPECT_TRUE(changes.empty());

        // A day picked is taken, over the text typed, and announced once.
        open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar->window()));
        auto *days = calendar->findChild<QAbstractItemView *>();
        QModelIndex twentieth;
        for (int r = 0; r < days->model()->rowCount() && !twentieth.isValid(); ++r) {
            for (int c = 0; c < days->model()->columnCount(); ++c) {
                const QModelIndex cell = days->model()->index(r, c);
                if (r > 0 && cell.data().toString() == QStringLiteral("20"))
                    twentieth = cell;
            }
        }
        ASSERT_TRUE(twentieth.isValid());
        clerk::click(days->viewport(), days->visualRect(twentieth).center());
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_EQ(date->text(), QStringLiteral("20-08-2026"));
        EXPECT_EQ(changes, std::vector<QDate>{QDate(2026, 8, 20)});
        EXPECT_TRUE(date->hasFocus());
        EXPECT_EQ(date->selectedText(), date->text());
        key(Qt::Key_Tab);
        EXPECT_EQ(changes.size(), 1u);

        // Over a date that does not exist nothing opens, and the text is refused.
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        type(QStringLiteral("31-02-2026"));
        open();
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                       "31-02-2026 is not a valid date. Please type a date that "
                                       "exists.")});
        EXPECT_EQ(date->text(), QStringLiteral("31-02-2026"));
        EXPECT_EQ(date->date(), QDate(2026, 8, 20));
        EXPECT_TRUE(date->hasFocus());
        EXPECT_EQ(date->selectedText(), date->text());
        EXPECT_EQ(changes.size(), 1u);
    }
}

// A change of value is announced once, whichever way it is taken, and a value taken again or
// set again is not announced.
TEST_F(WaysInTest, EachChangeOfValueIsAnnouncedOnce)
{
    std::vector<QDate> dates;
    std::vector<QTime> times;
    std::vector<QDateTime> dateTimes;
    QObject::connect(date, &platform::DateBox::dateChanged, [&](QDate d) { dates.push_back(d); });
    QObject::connect(time, &platform::TimeBox::timeChanged, [&](QTime t) { times.push_back(t); });
    QObject::connect(time, &platform::TimeBox::dateTimeChanged,
                     [&](const QDateTime &dt) { dateTimes.push_back(dt); });
    platform::enterMovesAlong({before, date, time, after});
    date->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    time->setDisplayFormat(QStringLiteral("HH:mm"));
    date->setDateTime(kHeld);
    time->setDateTime(kHeld);
    dates.clear();
    dateTimes.clear();

    for (const Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
        SCOPED_TRACE(leave == Qt::Key_Tab ? "Tab" : "Enter");
        dates.clear();
        times.clear();
        date->setDate(kHeldDate);
        time->setTime(kHeldTime);
        dates.clear();
        times.clear();
        dateTimes.clear();
        clerk::click(before);
        key(Qt::Key_Tab);
        type(QStringLiteral("5-6-2026"));
        key(leave);
        ASSERT_TRUE(time->hasFocus());
        type(QStringLiteral("1830"));
        key(leave);
        ASSERT_TRUE(after->hasFocus());
        EXPECT_EQ(dates, std::vector<QDate>{QDate(2026, 6, 5)});
        EXPECT_EQ(times, std::vector<QTime>{QTime(18, 30)});
        EXPECT_EQ(dateTimes, std::vector<QDateTime>{QDateTime(kHeldDate, QTime(18, 30))});

        // The same value typed again, or set again, is no change.
        clerk::click(before);
        key(Qt::Key_Tab);
        type(QStringLiteral("05062026"));
        key(leave);
        date->setDate(QDate(2026, 6, 5));
        time->setTime(QTime(18, 30));
        EXPECT_EQ(dates.size(), 1u);
        EXPECT_EQ(times.size(), 1u);
        EXPECT_EQ(dateTimes.size(), 1u);
    }
    EXPECT_TRUE(prompts.shown.empty());
}

// A box on a page of tabs: a click on another page's tab, or the page put away by the window,
// reads the box. A refused text keeps its page in front, with the focus in the box; a value is
// taken and the page goes.
TEST(TypedBoxOnATabPage, LeavingThePageReadsTheBox)
{
    testsupport::PromptsDouble prompts;
    QTabWidget *tabs = nullptr;
    platform::DateBox *box = nullptr;
    QWidget *window = testsupport::workarea::open(QStringLiteral("TabPages"), [&] {
        auto *w = new QWidget;
        tabs = new QTabWidget(w);
        (new QVBoxLayout(w))->addWidget(tabs);
        auto *first = new QWidget;
        box = new platform::DateBox(first);
        (new QVBoxLayout(first))->addWidget(box);
        auto *second = new QWidget;
        (new QVBoxLayout(second))->addWidget(new QLineEdit(second));
        tabs->addTab(first, QStringLiteral("Official Details"));
        tabs->addTab(second, QStringLiteral("Personal Details"));
        return w;
    });
    ASSERT_NE(window, nullptr);
    QTabBar *bar = tabs->tabBar();
    const QPoint secondTab = bar->tabRect(1).center();

    const std::pair<const char *, std::function<void()>> leaves[] = {
        {"a click on the other tab", [&] { clerk::click(bar, secondTab); }},
        {"the page put away", [&] { tabs->setCurrentIndex(1); }},
    };
    for (const auto &[how, leave] : leaves) {
        SCOPED_TRACE(how);
        tabs->setCurrentIndex(0);
        box->setDate(kHeldDate);
        prompts.shown.clear();
        clerk::click(box);
        clerk::key(window, Qt::Key_A, Qt::ControlModifier);
        clerk::type(window, QStringLiteral("31-02-1980"));
        leave();
        clerk::settle();
        EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral(
                                       "31-02-1980 is not a valid date. Please type a date that "
                                       "exists.")});
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->text(), QStringLiteral("31-02-1980"));
        EXPECT_EQ(box->selectedText(), box->text());
        EXPECT_EQ(box->date(), kHeldDate);

        prompts.shown.clear();
        clerk::type(window, QStringLiteral("17-02-1980"));
        leave();
        clerk::settle();
        EXPECT_TRUE(prompts.shown.empty());
        EXPECT_EQ(tabs->currentIndex(), 1);
        EXPECT_EQ(box->date(), QDate(1980, 2, 17));
    }
}
