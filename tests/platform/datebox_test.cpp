#include "platform/ui/celleditor.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/flexgrid.h"
#include "support/doubles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using platform::DateBox;

namespace {

const QDate kStart(2026, 1, 15);

// A record window's date box between two other controls, a Save button and F5 to save.
class DateBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        box = new DateBox(kStart, &window);
        box->setObjectName(QStringLiteral("DtHoliday"));
        after = new QLineEdit(&window);
        save = new QPushButton(QStringLiteral("Save"), &window);
        for (QWidget *w : std::initializer_list<QWidget *>{before, box, after, save})
            layout->addWidget(w);
        platform::enterMovesAlong({before, box, after});
        QObject::connect(save, &QPushButton::clicked, [this] { saved.push_back(box->date()); });
        auto *keys = new platform::FormKeys(&window);
        keys->on(Qt::Key_F5, [this] { saved.push_back(box->date()); });
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Types a date over the box's text, day first, as a clerk does.
    void type(const QString &digits)
    {
        box->setFocus(Qt::OtherFocusReason);
        box->setCurrentSection(QDateTimeEdit::DaySection);
        box->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(box, digits);
    }

    void settle() { QCoreApplication::processEvents(); }

    // The one refusal of `shown`: the focus kept and the text as typed, not moved to a near
    // date.
    void expectRefused(const QString &shown)
    {
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(),
                  shown + QStringLiteral(" is not a valid date. Please type a date that exists."));
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->text(), shown);
    }

    // A click on the box's text at caret position `at`, the focus elsewhere before.
    void clickAt(int at)
    {
        before->setFocus();
        QLineEdit *edit = box->findChild<QLineEdit *>();
        // The middle of the stretch of the text that puts the caret at `at`.
        std::vector<int> xs;
        for (int x = 0; x < edit->width(); ++x) {
            if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) == at)
                xs.push_back(x);
        }
        ASSERT_FALSE(xs.empty());
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(xs[xs.size() / 2], edit->height() / 2));
    }

    testsupport::PromptsDouble prompts;
    QWidget window;
    QLineEdit *before = nullptr;
    DateBox *box = nullptr;
    QLineEdit *after = nullptr;
    QPushButton *save = nullptr;
    std::vector<QDate> saved;
};

} // namespace

TEST_F(DateBoxTest, ADateThatExistsIsTakenAsTyped)
{
    struct Case
    {
        const char *typed;
        QDate date;
    };
    const Case cases[] = {
        {"29022024", QDate(2024, 2, 29)}, // a leap year
        {"29022000", QDate(2000, 2, 29)}, // a century divisible by 400
        {"31122026", QDate(2026, 12, 31)},
        {"01032026", QDate(2026, 3, 1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        box->setDate(kStart);
        type(QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(box->date(), c.date);
        EXPECT_TRUE(after->hasFocus());
    }
}

TEST_F(DateBoxTest, ADateThatDoesNotExistIsRefusedAndKeepsTheFocus)
{
    struct Case
    {
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {
        {"31022026", "31-02-2026"},
        {"29022025", "29-02-2025"}, // not a leap year
        {"29021900", "29-02-1900"}, // a century not divisible by 400
        {"31042026", "31-04-2026"},
        {"00002026", "00-00-2026"},
    };
    struct Leave
    {
        const char *how;
        std::function<void()> leave;
    };
    const Leave leaves[] = {
        {"Enter", [this] { QTest::keyClick(box, Qt::Key_Return); }},
        {"Tab", [this] { QTest::keyClick(box, Qt::Key_Tab); }},
        {"Shift+Tab", [this] { QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click on Save", [this] { QTest::mouseClick(save, Qt::LeftButton); }},
        {"F5", [this] { QTest::keyClick(box, Qt::Key_F5); }},
    };
    for (const Case &c : cases) {
        for (const Leave &l : leaves) {
            SCOPED_TRACE(std::string(c.typed) + " then " + l.how);
            box->setDate(kStart);
            prompts.shown.clear();
            saved.clear();
            type(QString::fromLatin1(c.typed));
            ASSERT_EQ(box->text(), QString::fromLatin1(c.shown));
            EXPECT_FALSE(box->holdsDate());
            l.leave();
            settle();
            expectRefused(QString::fromLatin1(c.shown));
            EXPECT_TRUE(saved.empty());
        }
    }
}

TEST_F(DateBoxTest, BothFormsTakeARealDateAndRefuseOneThatDoesNotExistOrLiesOutsideTheRange)
{
    struct Case
    {
        const char *form;
        const char *typed;
        const char *shown;
        QDate date; // none: refused
    };
    const Case cases[] = {
        {"dd-MM-yyyy", "29022024", "29-02-2024", QDate(2024, 2, 29)},
        {"dd-MMM-yyyy", "29Feb2024", "29-Feb-2024", QDate(2024, 2, 29)},
        {"dd-MMM-yyyy", "05jul2026", "05-Jul-2026", QDate(2026, 7, 5)}, // J, Ju, then Jul
        {"dd-MMM-yyyy", "31Dec9999", "31-Dec-9999", QDate(9999, 12, 31)},
        {"dd-MM-yyyy", "31022026", "31-02-2026", QDate()},
        {"dd-MMM-yyyy", "31Feb2026", "31-Feb-2026", QDate()}, // not 28-Feb-2026
        {"dd-MMM-yyyy", "31Apr2026", "31-Apr-2026", QDate()},
        {"dd-MMM-yyyy", "29Feb2025", "29-Feb-2025", QDate()},
        {"dd-MM-yyyy", "15010026", "15-01-0026", QDate()}, // not 14-09-1752
        {"dd-MMM-yyyy", "15Jan0026", "15-Jan-0026", QDate()},
        {"dd-MM-yyyy", "15011202", "15-01-1202", QDate()},
        {"dd-MMM-yyyy", "15Jan1202", "15-Jan-1202", QDate()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + c.typed);
        box->setDisplayFormat(QString::fromLatin1(c.form));
        box->setDate(kStart);
        prompts.shown.clear();
        type(QString::fromLatin1(c.typed));
        ASSERT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(box->holdsDate(), c.date.isValid());
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        if (c.date.isValid()) {
            EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
            EXPECT_EQ(box->date(), c.date);
            EXPECT_TRUE(after->hasFocus());
            continue;
        }
        expectRefused(QString::fromLatin1(c.shown));
    }
}

TEST_F(DateBoxTest, AClickStartsTheTypingAtTheStartOfThePartClicked)
{
    struct Case
    {
        const char *form;
        int clickedAt; // inside a part of "15-01-2026" or "15-Jan-2026"
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {
        {"dd-MM-yyyy", 1, "28", "28-01-2026"},     {"dd-MM-yyyy", 4, "03", "15-03-2026"},
        {"dd-MM-yyyy", 8, "2027", "15-01-2027"},   {"dd-MM-yyyy", 2, "28", "28-01-2026"},
        {"dd-MMM-yyyy", 1, "28", "28-Jan-2026"},   {"dd-MMM-yyyy", 5, "Mar", "15-Mar-2026"},
        {"dd-MMM-yyyy", 9, "2027", "15-Jan-2027"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.form) + " at " + std::to_string(c.clickedAt));
        box->setDisplayFormat(QString::fromLatin1(c.form));
        box->setDate(kStart);
        clickAt(c.clickedAt);
        EXPECT_TRUE(box->hasFocus());
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(box->holdsDate());
        EXPECT_EQ(box->date().toString(QString::fromLatin1(c.form)), box->text());
    }
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
}

TEST_F(DateBoxTest, AClickOnTheTextOrOnADayOfTheCalendarIsReportedWhenTheDateStays)
{
    box->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    box->setCalendarPopup(true);
    std::vector<QDate> clickedOn;
    QObject::connect(box, &DateBox::clicked, [&] { clickedOn.push_back(box->date()); });
    clickAt(1);
    EXPECT_EQ(clickedOn, std::vector<QDate>{kStart});

    // The calendar drops down from the box's arrow; its 15th of January is clicked.
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    QCalendarWidget *calendar = box->calendarWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(calendar->window()));
    auto *days = calendar->findChild<QAbstractItemView *>();
    ASSERT_NE(days, nullptr);
    QModelIndex fifteenth;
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
    EXPECT_EQ(clickedOn, (std::vector<QDate>{kStart, kStart}));
    EXPECT_EQ(box->date(), kStart);
}

TEST_F(DateBoxTest, LettersAreNotTaken)
{
    type(QStringLiteral("ab"));
    EXPECT_EQ(box->date(), kStart);
    EXPECT_TRUE(box->holdsDate());
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(DateBoxTest, ACorrectedDateLeavesAsUsual)
{
    type(QStringLiteral("31022026"));
    QTest::keyClick(box, Qt::Key_Return);
    settle();
    ASSERT_EQ(prompts.shown.size(), 1u);
    type(QStringLiteral("28022026"));
    QTest::mouseClick(save, Qt::LeftButton);
    settle();
    EXPECT_EQ(prompts.shown.size(), 1u);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved.front(), QDate(2026, 2, 28));
}

TEST_F(DateBoxTest, EscStillClosesTheWindow)
{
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
    editor.setColumn(1, date);
    platform::CellEditor::Column number;
    number.editable = false;
    editor.setColumn(0, number);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    editor.place(1, 1);
    DateBox *box = editor.dateBox();
    box->setCurrentSection(QDateTimeEdit::DaySection);
    box->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(box, QStringLiteral("30022026"));
    QTest::keyClick(box, Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(grid->textMatrix(1, 1).isEmpty());
    EXPECT_TRUE(box->hasFocus());
}
