#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/timebox.h"
#include "support/clerk.h"
#include "support/doubles.h"
#include "support/workarea.h"

#include "shell/ui/frmMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace clerk = testsupport::clerk;

namespace {

// A window of the work area with a date box, a time box and a plain box.
struct BoxesWindow
{
    BoxesWindow()
    {
        window = testsupport::workarea::open(QStringLiteral("Boxes"), [this] {
            auto *w = new QWidget;
            auto *layout = new QVBoxLayout(w);
            date = new platform::DateBox(QDate(2026, 3, 10), w);
            time = new platform::TimeBox(w);
            plain = new QLineEdit(w);
            for (QWidget *box : std::initializer_list<QWidget *>{date, time, plain})
                layout->addWidget(box);
            platform::selectAllOnFocusIn(w);
            return w;
        });
    }

    QWidget *window = nullptr;
    platform::DateBox *date = nullptr;
    platform::TimeBox *time = nullptr;
    QLineEdit *plain = nullptr;
};

} // namespace

// A date box left with a text it refuses while the clerk goes to another program and
// minimizes this one: the program hides its windows for a while, which reads nothing. Back in
// the program, leaving the box refuses the text.
TEST(LeaveGuardOnADisplay, MinimizingTheProgramReadsNothing)
{
    testsupport::PromptsDouble prompts;
    BoxesWindow boxes;
    ASSERT_NE(boxes.window, nullptr);
    clerk::click(boxes.plain);
    clerk::click(boxes.date);
    clerk::type(boxes.window, QStringLiteral("31-02-2026"));

    frmMain *main = testsupport::workarea::mainWindow();
    const QRect placed = main->geometry();
    {
        const clerk::AnotherProgram other;
        ASSERT_TRUE(other.active());
        main->showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->isMinimized(); }));
        clerk::settle();
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    }

    main->showMaximized();
    // The window manager puts the window back where it was.
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->geometry() == placed; }));
    ASSERT_TRUE(clerk::activate(boxes.date));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_TRUE(boxes.date->hasFocus());
    EXPECT_EQ(boxes.date->text(), QStringLiteral("31-02-2026"));
    clerk::key(boxes.window, Qt::Key_Tab);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral(
                  "31-02-2026 is not a valid date. Please type a date that exists.")});
    EXPECT_TRUE(boxes.date->hasFocus());
    EXPECT_EQ(boxes.date->date(), QDate(2026, 3, 10));
}

// The clerk leaves a box for another program, half-way through correcting its text, and comes
// back: the box shows the text, the caret and the selection as they were, so that the next key
// goes on from there; nothing was read meanwhile. A message of the program's own is not another
// program: the box it puts the clerk back in has its whole text selected.
TEST(LeaveGuardOnADisplay, ComingBackFromAnotherProgramKeepsTheTextAsItWas)
{
    testsupport::PromptsDouble prompts;
    BoxesWindow boxes;
    ASSERT_NE(boxes.window, nullptr);
    struct Case
    {
        const char *name;
        std::function<QLineEdit *()> box;
        QString typed;
        int selectFrom; // the selection the clerk left, from here
        int selectLength; // 0: the caret alone
    };
    const Case cases[] = {
        {"a date box, the caret in the month", [&] { return boxes.date; }, "15-04-2026", 4, 0},
        {"a date box, the year selected", [&] { return boxes.date; }, "15-04-2026", 6, 4},
        {"a time box, the minutes selected", [&] { return boxes.time; }, "10:45", 3, 2},
        {"a plain box, the caret inside", [&] { return boxes.plain; }, "Anil Kumar", 4, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit *box = c.box();
        clerk::click(box);
        clerk::key(boxes.window, Qt::Key_A, Qt::ControlModifier);
        clerk::type(boxes.window, c.typed);
        box->setSelection(c.selectFrom, c.selectLength);
        if (c.selectLength == 0)
            box->setCursorPosition(c.selectFrom);
        const QString text = box->text();
        const QString selected = box->selectedText();
        const int caret = box->cursorPosition();
        {
            const clerk::AnotherProgram other;
            ASSERT_TRUE(other.active());
            EXPECT_FALSE(box->hasFocus());
        }
        ASSERT_TRUE(clerk::activate(box));
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(box->selectedText(), selected);
        EXPECT_EQ(box->cursorPosition(), caret);
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    }

    // A message of the program's own, answered: the box it puts the clerk in is all selected.
    clerk::click(boxes.date);
    clerk::key(boxes.window, Qt::Key_A, Qt::ControlModifier);
    clerk::type(boxes.window, QStringLiteral("31-02-2026"));
    boxes.date->setCursorPosition(3);
    clerk::key(boxes.window, Qt::Key_Tab);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(boxes.date->hasFocus());
    EXPECT_EQ(boxes.date->selectedText(), QStringLiteral("31-02-2026"));
}
