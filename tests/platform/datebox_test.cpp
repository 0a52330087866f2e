/*
 * Checks DateBox, a date field edited as plain text, through the TypedBoxTest fixture, whose box,
 * before, after, save, window, prompts and saved are used throughout. The prompts member records
 * the refusals shown, and saved records the values saved. Typed text is read only when the box is
 * left by Enter, Tab, a click on Save or F5. A date that does not exist, or a year outside 1900 to
 * 2099, is refused with a prompt, keeps the focus and saves nothing. Parts the text leaves out are
 * taken from the date shown. Further tests cover editing keys, arrow keys, click reports, where
 * the calendar pops up, Esc, and the grid's date editor.
 */
#include "typedboxtest.h"

#include "platform/ui/celleditor.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/flexgrid.h"
#include "support/doubles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QProxyStyle>
#include <QScreen>
#include <QGuiApplication>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using platform::DateBox;

namespace {

// Every fixture test starts from this date. A refusal must leave the box holding it, as the start
// of its day.
const QDate kStart(2026, 1, 15);

class DateBoxTest : public TypedBoxTest<DateBox>
{
protected:
    void SetUp() override
    {
        TypedBoxTest::SetUp();
        box->setDate(kStart);
    }

};

} // namespace

TEST_F(DateBoxTest, ADateThatDoesNotExistIsRefusedAndKeepsTheFocus)
{
    // Each text names a day that its month and year lack; each is tried with every way of leaving
    // the box.
    const char *const cases[] = {
        "31022026",
        "29022025", // not a leap year
        "29021900", // a century not divisible by 400
        "31042026",
        "00002026",
    };
    struct Leave
    {
        const char *how;
        std::function<void()> leave;
    };
    // F5 and a click on Save both read the box as they act, and must save nothing here.
    const Leave leaves[] = {
        {"Enter", [this] { QTest::keyClick(box, Qt::Key_Return); }},
        {"Tab", [this] { QTest::keyClick(box, Qt::Key_Tab); }},
        {"Shift+Tab", [this] { QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click on Save", [this] { QTest::mouseClick(save, Qt::LeftButton); }},
        {"F5", [this] { QTest::keyClick(box, Qt::Key_F5); }},
    };
    for (const char *typed : cases) {
        for (const Leave &l : leaves) {
            SCOPED_TRACE(std::string(typed) + " then " + l.how);
            // Reset for each pair, so one refusal cannot leave its text or prompt behind for the
            // next.
            box->setDate(kStart);
            prompts.shown.clear();
            saved.clear();
            type(QString::fromLatin1(typed));
            // holdsValue already tells, before the box is left, whether the text typed reads as a
            // date.
            EXPECT_FALSE(box->holdsValue());
            l.leave();
            settle();
            // Checked against the text typed, noDate's refusal for it, and kStart's start of day
            // as the value kept.
            expectRefused(QString::fromLatin1(typed), noDate(QString::fromLatin1(typed)),
                          kStart.startOfDay());
            EXPECT_TRUE(saved.empty());
        }
    }
}

TEST_F(DateBoxTest, BothFormsTakeARealDateAndRefuseOneThatDoesNotExistOrAYearOutOfRange)
{
    struct Case
    {
        const char *form;
        const char *typed;
        const char *shown; // the date taken, or the refusal
        QDate date;        // none: refused
    };
    // Each row sets its own form, so the same digits are read under dd-MM-yyyy and dd-MMM-yyyy. In
    // the second form a month may be a short or full name in any case: 05jul2026 and 5 July 2026
    // both give 05-Jul-2026.
    const Case cases[] = {
        {"dd-MM-yyyy", "29022024", "29-02-2024", QDate(2024, 2, 29)},
        {"dd-MM-yyyy", "29022000", "29-02-2000", QDate(2000, 2, 29)}, // divisible by 400
        {"dd-MMM-yyyy", "29Feb2024", "29-Feb-2024", QDate(2024, 2, 29)},
        {"dd-MMM-yyyy", "05jul2026", "05-Jul-2026", QDate(2026, 7, 5)},
        {"dd-MMM-yyyy", "5 July 2026", "05-Jul-2026", QDate(2026, 7, 5)},
        {"dd-MMM-yyyy", "31Dec2099", "31-Dec-2099", QDate(2099, 12, 31)},
        {"dd-MMM-yyyy", "01.01.1900", "01-Jan-1900", QDate(1900, 1, 1)},
        {"dd-MM-yyyy", "31022026",
         "31022026 is not a valid date. Please type a date that exists.", {}},
        {"dd-MMM-yyyy", "31Feb2026", "31Feb2026 is not a valid date. Please type a date that "
                                     "exists.", {}}, // not 28-Feb-2026
        {"dd-MMM-yyyy", "31Apr2026", "31Apr2026 is not a valid date. Please type a date that "
                                     "exists.", {}},
        {"dd-MMM-yyyy", "5 Ju 2026", "5 Ju 2026 is not a valid date. Please type a date that "
                                     "exists.", {}}, // June or July
        {"dd-MM-yyyy", "15010026", "The year 0026 is out of range. Please type a year from 1900 "
                                   "to 2099.", {}}, // not 14-09-1752
        {"dd-MMM-yyyy", "15Jan1202", "The year 1202 is out of range. Please type a year from "
                                     "1900 to 2099.", {}},
        {"dd-MMM-yyyy", "31Dec9999", "The year 9999 is out of range. Please type a year from "
                                     "1900 to 2099.", {}},
        {"dd-MM-yyyy", " ", "Please type a date.", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.typed);
        box->setDisplayFormat(QString::fromLatin1(c.form));
        box->setDate(kStart);
        prompts.shown.clear();
        type(QString::fromLatin1(c.typed));
        // The value held after typing must match whether the row expects a date.
        EXPECT_EQ(box->holdsValue(), c.date.isValid());
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        // A date taken shows no prompt and is shown again in the box's own form, and Enter moves
        // the focus on to after.
        if (c.date.isValid()) {
            EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
            EXPECT_EQ(box->date(), c.date);
            EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
            EXPECT_TRUE(after->hasFocus());
            continue;
        }
        // A refused row passes its expected message as the refusal and kStart as the value kept.
        expectRefused(QString::fromLatin1(c.typed), QString::fromLatin1(c.shown),
                      kStart.startOfDay());
    }
}

// The parts a text leaves out are those the box showed: a day alone is that day of the month
// and year shown, a day and a month that month of the year shown. A month shown by name may
// be typed as its number. What leaves the box, or a press that reads it, reads the text.
TEST_F(DateBoxTest, ADayOrAMonthAloneKeepsWhatTheBoxShowedAndAMonthMayBeTypedAsItsNumber)
{
    // The enum's values index leaves below, so the two orders must match.
    enum Leave { Enter, Tab, ClickOnSave, F5 };
    struct Case
    {
        const char *form;
        const char *typed;
        Leave leave;
        const char *shown;             // the date taken
        QDate date;                    // none: refused
        // Unless a row says otherwise, the box showed 14 Dec 2026. Under that, 1 alone gives
        // 01-12-2026, and 151 under dd-MMM-yyyy gives day 15, month 1 and the shown year:
        // 15-Jan-2026.
        QDate before = {2026, 12, 14}; // what the box showed
    };
    // Refused rows give an empty shown text. With 14 Feb 2026 shown, 31 is refused because
    // February 2026 has no 31st. Months 13, 00 and 0 are refused in either form.
    const Case cases[] = {
        {"dd-MM-yyyy", "1-1-2026", Tab, "01-01-2026", {2026, 1, 1}},
        {"dd-MMM-yyyy", "1-1-2026", Tab, "01-Jan-2026", {2026, 1, 1}},
        {"dd-MMM-yyyy", "1-1-2027", F5, "01-Jan-2027", {2027, 1, 1}},
        {"dd-MM-yyyy", "5-6-2026", Tab, "05-06-2026", {2026, 6, 5}},
        {"dd-MMM-yyyy", "5-6-2026", ClickOnSave, "05-Jun-2026", {2026, 6, 5}},
        {"dd-MM-yyyy", "1-11-2026", F5, "01-11-2026", {2026, 11, 1}},
        {"dd-MMM-yyyy", "1-11-2026", Tab, "01-Nov-2026", {2026, 11, 1}},
        {"dd-MM-yyyy", "9-9-2026", Tab, "09-09-2026", {2026, 9, 9}, {2026, 12, 30}},
        {"dd-MMM-yyyy", "9-9-2026", ClickOnSave, "09-Sep-2026", {2026, 9, 9}, {2026, 12, 30}},
        {"dd-MM-yyyy", "30112026", Tab, "30-11-2026", {2026, 11, 30}},
        {"dd-MM-yyyy", "01012026", Enter, "01-01-2026", {2026, 1, 1}},
        {"dd-MM-yyyy", "1", Tab, "01-12-2026", {2026, 12, 1}},
        {"dd-MM-yyyy", "1", ClickOnSave, "01-12-2026", {2026, 12, 1}},
        {"dd-MMM-yyyy", "1", F5, "01-Dec-2026", {2026, 12, 1}},
        {"dd-MM-yyyy", "3-", Tab, "03-12-2026", {2026, 12, 3}},
        {"dd-MM-yyyy", "15-3", F5, "15-03-2026", {2026, 3, 15}},
        {"dd-MM-yyyy", "3-2", F5, "03-02-2026", {2026, 2, 3}},
        {"dd-MM-yyyy", "31", Tab, "", {}, {2026, 2, 14}},
        {"dd-MMM-yyyy", "30-11-2026", Tab, "30-Nov-2026", {2026, 11, 30}},
        {"dd-MMM-yyyy", "30-11-2025", Enter, "30-Nov-2025", {2025, 11, 30}},
        {"dd-MMM-yyyy", "30112025", ClickOnSave, "30-Nov-2025", {2025, 11, 30}},
        {"dd-MMM-yyyy", "05-10-2026", F5, "05-Oct-2026", {2026, 10, 5}},
        {"dd-MMM-yyyy", "15-12-2027", Tab, "15-Dec-2027", {2027, 12, 15}},
        {"dd-MMM-yyyy", "15-1-2026", Enter, "15-Jan-2026", {2026, 1, 15}},
        {"dd-MMM-yyyy", "151", Tab, "15-Jan-2026", {2026, 1, 15}},
        {"dd-MMM-yyyy", "151", Enter, "15-Jan-2026", {2026, 1, 15}},
        {"dd-MMM-yyyy", "151", ClickOnSave, "15-Jan-2026", {2026, 1, 15}},
        {"dd-MMM-yyyy", "151", F5, "15-Jan-2026", {2026, 1, 15}},
        {"dd-MMM-yyyy", "1532025", Tab, "15-Mar-2025", {2025, 3, 15}},
        {"dd-MMM-yyyy", "15-9-2025", Tab, "15-Sep-2025", {2025, 9, 15}},
        {"dd-MMM-yyyy", "15-09-2025", Tab, "15-Sep-2025", {2025, 9, 15}},
        {"dd-MMM-yyyy", "15-jun-2025", Tab, "15-Jun-2025", {2025, 6, 15}},
        {"dd-MMM-yyyy", "30-13-2026", Tab, "", {}},
        {"dd-MMM-yyyy", "30-13-2025", Enter, "", {}},
        {"dd-MMM-yyyy", "15-00-2026", ClickOnSave, "", {}},
        {"dd-MMM-yyyy", "15-0-2026", F5, "", {}},
        {"dd-MMM-yyyy", "30-02-2026", Tab, "", {}},
        {"dd-MM-yyyy", "30-11-2026", Tab, "30-11-2026", {2026, 11, 30}},
        {"dd-MM-yyyy", "30-11-2025", Enter, "30-11-2025", {2025, 11, 30}},
        {"dd-MM-yyyy", "30-13-2025", Tab, "", {}},
        {"dd-MM-yyyy", "15-00-2026", F5, "", {}},
    };
    const std::pair<const char *, std::function<void()>> leaves[] = {
        {"Enter", [this] { QTest::keyClick(box, Qt::Key_Return); }},
        {"Tab", [this] { QTest::keyClick(box, Qt::Key_Tab); }},
        {"a click on Save", [this] { QTest::mouseClick(save, Qt::LeftButton); }},
        {"F5", [this] { QTest::keyClick(box, Qt::Key_F5); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.typed + " then " + leaves[c.leave].first);
        box->setDisplayFormat(QString::fromLatin1(c.form));
        // Each row starts from the date it says the box showed, which fills in what the text
        // leaves out.
        box->setDate(c.before);
        prompts.shown.clear();
        saved.clear();
        type(QString::fromLatin1(c.typed));
        leaves[c.leave].second();
        settle();
        if (!c.date.isValid()) {
            // A refusal keeps the date the row started from.
            expectRefused(QString::fromLatin1(c.typed), noDate(QString::fromLatin1(c.typed)),
                          c.before.startOfDay());
            EXPECT_TRUE(saved.empty());
            continue;
        }
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(box->date(), c.date);
        // Save and F5 read the box and save its date, at the start of the day, exactly once; Enter
        // and Tab move the focus on to after.
        if (c.leave == ClickOnSave || c.leave == F5)
            EXPECT_EQ(saved, std::vector<QDateTime>{c.date.startOfDay()});
        else
            EXPECT_TRUE(after->hasFocus());
    }
}

// Half-typed text is never a value: the box's date, and what follows it, change only once the
// text is read.
TEST_F(DateBoxTest, NothingIsReadBeforeTheClerkLeavesTheBox)
{
    std::vector<QDate> changes;
    // Records every dateChanged, to show that none fires while the text is half typed.
    QObject::connect(box, &DateBox::dateChanged, [&changes](QDate d) { changes.push_back(d); });
    // Eight characters, not yet a full year.
    type(QStringLiteral("05-06-20"));
    EXPECT_EQ(box->date(), kStart);
    // Typed at the caret, adding 26 after 05-06-20.
    QTest::keyClicks(box, QStringLiteral("26"));
    EXPECT_TRUE(changes.empty());
    // Leaving by Tab reads 05-06-2026 once: a single change, and the text put back in the box's
    // form.
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(changes, std::vector<QDate>{QDate(2026, 6, 5)});
    EXPECT_EQ(box->text(), QStringLiteral("05-06-2026"));
}

// Once in the box the text is edited as any text: the caret moves by one character, Backspace
// takes one out, a double click selects a number and a paste goes in at the caret.
TEST_F(DateBoxTest, OnceInTheBoxTheTextIsEditedAsAnyText)
{
    struct Case
    {
        const char *how;
        std::function<void()> edit;
        QDate date;
    };
    // DateBox is used through QLineEdit for the caret and selection calls below.
    QLineEdit *text = box;
    const Case cases[] = {
        {"End, four Backspaces and a year",
         [&] {
             // From 15-01-2026, the four Backspaces take out 2026 and 2027 goes in its place.
             QTest::keyClick(box, Qt::Key_End);
             for (int i = 0; i < 4; ++i)
                 QTest::keyClick(box, Qt::Key_Backspace);
             QTest::keyClicks(box, QStringLiteral("2027"));
         },
         {2027, 1, 15}},
        {"Home, Right, Delete and a digit",
         [&] {
             // Home then Right puts the caret after the 1 of 15; Delete takes out the 5, and 8
             // makes the day 18.
             QTest::keyClick(box, Qt::Key_Home);
             QTest::keyClick(box, Qt::Key_Right);
             QTest::keyClick(box, Qt::Key_Delete);
             QTest::keyClicks(box, QStringLiteral("8"));
         },
         {2026, 1, 18}},
        {"a click before the month, the month selected by Shift+Right and typed over",
         [&] {
             // Position 3 is just after 15-, before the month 01. Two Shift+Right select 01, and
             // 03 is typed over it.
             testsupport::clickAtCaret(text, 3);
             QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
             QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
             QTest::keyClicks(box, QStringLiteral("03"));
         },
         {2026, 3, 15}},
        {"a paste at the caret",
         [&] {
             // Eight Backspaces leave 15; the paste adds -11-2026, giving 15-11-2026.
             QTest::keyClick(box, Qt::Key_End);
             for (int i = 0; i < 8; ++i)
                 QTest::keyClick(box, Qt::Key_Backspace);
             QGuiApplication::clipboard()->setText(QStringLiteral("-11-2026"));
             QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
         },
         {2026, 11, 15}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts from kStart and comes in by Tab from before, so any selection the focus
        // makes is in place when the edit begins.
        box->setDate(kStart);
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_TRUE(box->hasFocus());
        c.edit();
        QTest::keyClick(box, Qt::Key_Tab);
        settle();
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(box->date(), c.date);
    }
}

// The up and down keys step the part under the caret; over a text typed and not read yet they
// read it first.
TEST_F(DateBoxTest, TheArrowKeysStepThePartUnderTheCaret)
{
    box->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    box->setDate(kStart);
    box->setFocus();
    QLineEdit *text = box;
    // Position 4 falls in Jan of 15-Jan-2026, so Up steps the month to February and selects it.
    text->setCursorPosition(4);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->date(), QDate(2026, 2, 15));
    EXPECT_EQ(text->selectedText(), QStringLiteral("Feb"));
    // Position 0 is in the day, so Down takes 15 Feb to 14 Feb.
    text->setCursorPosition(0);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->date(), QDate(2026, 2, 14));
    // A text typed is read first, then the part under the caret steps: the month.
    type(QStringLiteral("3-3"));
    QTest::keyClick(box, Qt::Key_Up);
    // 3-3 reads as 3 March of the year shown; Up then makes it 3 April, shown in the box's form.
    EXPECT_EQ(box->text(), QStringLiteral("03-Apr-2026"));
    EXPECT_EQ(box->date(), QDate(2026, 4, 3));
}

TEST_F(DateBoxTest, AClickOnTheTextOrOnADayOfTheCalendarIsReportedWhenTheDateStays)
{
    box->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    std::vector<QDate> clickedOn;
    // Each report records the date the box holds at that moment.
    QObject::connect(box, &DateBox::clicked, [&] { clickedOn.push_back(box->date()); });
    // A click in the text reports once, with the date unchanged.
    clickAt(1);
    EXPECT_EQ(clickedOn, std::vector<QDate>{kStart});

    // The calendar drops down from the box's button; its 15th of January is clicked.
    QTest::mouseClick(box->findChild<QToolButton *>(QStringLiteral("calendarButton")),
                      Qt::LeftButton);
    QCalendarWidget *calendar = box->calendarWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar->window()));
    auto *days = calendar->findChild<QAbstractItemView *>();
    ASSERT_NE(days, nullptr);
    QModelIndex fifteenth;
    // The day cells are searched by their text for 15, to find where the 15th is drawn.
    for (int row = 0; row < days->model()->rowCount() && !fifteenth.isValid(); ++row) {
        for (int col = 0; col < days->model()->columnCount(); ++col) {
            const QModelIndex cell = days->model()->index(row, col);
            if (cell.data().toString() == QStringLiteral("15"))
                fifteenth = cell;
        }
    }
    ASSERT_TRUE(fifteenth.isValid());
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(fifteenth).center());
    settle();
    // Picking the date already held still reports, and leaves the date as it was.
    EXPECT_EQ(clickedOn, (std::vector<QDate>{kStart, kStart}));
    EXPECT_EQ(box->date(), kStart);

    // A style whose lists take an item on a single click announces the day twice, as clicked
    // and as activated: it is picked once.
    struct SingleClickStyle : QProxyStyle
    {
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *returned) const override
        {
            if (hint == SH_ItemView_ActivateItemOnSingleClick)
                return 1;
            return QProxyStyle::styleHint(hint, option, widget, returned);
        }
    };
    SingleClickStyle singleClick;
    // Set on the day view only, so single-click activation changes nothing else.
    days->setStyle(&singleClick);
    box->showCalendar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar->window()));
    QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(fifteenth).center());
    settle();
    // One report more, not two, though the view sends both signals.
    EXPECT_EQ(clickedOn, (std::vector<QDate>{kStart, kStart, kStart}));
    // Reset before the local style is destroyed at the end of the test, so the view is not left
    // pointing at it.
    days->setStyle(nullptr);
}

// The calendar drops down below the box, or above it where the screen has no room below; in
// a large type it may have room on neither side, and is then held on the screen.
TEST_F(DateBoxTest, TheCalendarIsHeldOnTheScreen)
{
    // Available geometry leaves out areas such as task bars, so the popup must fit within it.
    const QRect screen = box->screen()->availableGeometry();
    QFont large = box->font();
    // A type one twelfth of the screen's height makes the calendar tall.
    large.setPixelSize(screen.height() / 12);
    box->setFont(large);
    window.resize(window.sizeHint());
    for (const double at : {0.05, 0.5, 0.9}) {
        SCOPED_TRACE(at);
        // The window is placed near the top, at the middle and near the bottom of the screen in
        // turn.
        window.move(screen.left(), screen.top() + int(screen.height() * at));
        settle();
        box->showCalendar();
        QWidget *popup = box->calendarWidget()->window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        const QRect shown = popup->frameGeometry();
        EXPECT_GE(shown.top(), screen.top());
        // The bottom is checked only when the popup fits at all; a taller one need only start on
        // the screen.
        if (shown.height() <= screen.height()) {
            EXPECT_LE(shown.bottom(), screen.bottom());
        }
        EXPECT_GE(shown.left(), screen.left());
        // Esc closes the calendar before the next position is tried.
        QTest::keyClick(box->calendarWidget(), Qt::Key_Escape);
        settle();
    }
}

TEST_F(DateBoxTest, ACorrectedDateLeavesAsUsual)
{
    // 31 Feb 2026 is refused on Enter, with one prompt.
    type(QStringLiteral("31022026"));
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    ASSERT_EQ(prompts.shown.size(), 1u);
    // The corrected 28 Feb is read by the click on Save: no second prompt, and one save of that
    // date.
    type(QStringLiteral("28022026"));
    QTest::mouseClick(save, Qt::LeftButton);
    settle();
    EXPECT_EQ(prompts.shown.size(), 1u);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front().date(), QDate(2026, 2, 28));
}

TEST_F(DateBoxTest, EscStillClosesTheWindow)
{
    // The window's own Esc handler must run though the text typed does not read as a date, and no
    // refusal may be shown for it.
    auto *keys = new platform::FormKeys(&window);
    bool closed = false;
    keys->on(Qt::Key_Escape, [&closed] { closed = true; });
    type(QStringLiteral("31022026"));
    QTest::keyClick(box, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST(DateBoxInGrid, TheGridsDateEditorRefusesADateThatDoesNotExist)
{
    // Records the prompts the editor shows; they are read back below.
    testsupport::PromptsDouble prompts;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new platform::FlexGrid(&window);
    layout->addWidget(grid);
    grid->setCols(2);
    grid->setRows(5);
    grid->setColWidthTwips(0, 500);
    grid->setColWidthTwips(1, 1500);
    platform::CellEditor editor(grid, QStringLiteral("TxMove"), QStringLiteral("DtMove"));
    platform::CellEditor::Column date;
    date.date = true;
    // Column 1 is edited with a date box, and column 0 cannot be edited.
    editor.setColumn(1, date);
    platform::CellEditor::Column number;
    number.editable = false;
    editor.setColumn(0, number);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Opens the editor on row 1, column 1, the date column.
    editor.place(1, 1);
    DateBox *box = editor.dateBox();
    // Selected first, so the digits replace whatever the editor put in the box.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("30022026"));
    QTest::keyClick(box, Qt::Key_Return);
    // Runs pending events before the checks.
    QCoreApplication::processEvents();
    // One prompt, the cell left empty, and the focus kept in the date box.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(grid->textMatrix(1, 1).isEmpty());
    EXPECT_TRUE(box->hasFocus());
}
