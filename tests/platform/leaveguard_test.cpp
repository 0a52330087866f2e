#include "platform/ui/datebox.h"
#include "support/clerk.h"
#include "support/doubles.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace clerk = testsupport::clerk;

// A date box left with a text it refuses while the clerk goes to another program and
// minimizes this one: the window hides its boxes for a while, which reads nothing. Back in
// the program, leaving the box refuses the text.
TEST(LeaveGuardOnADisplay, MinimizingTheWindowReadsNothing)
{
    testsupport::PromptsDouble prompts;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new platform::DateBox(QDate(2026, 3, 10), &window);
    auto *after = new QLineEdit(&window);
    layout->addWidget(box);
    layout->addWidget(after);
    window.show();
    ASSERT_TRUE(clerk::activate(&window));
    clerk::click(after);
    clerk::click(box);
    clerk::type(&window, QStringLiteral("31-02-2026"));

    QWidget otherProgram;
    otherProgram.setWindowTitle(QStringLiteral("another program"));
    otherProgram.resize(300, 200);
    otherProgram.show();
    ASSERT_TRUE(clerk::activate(&otherProgram));
    window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMinimized(); }));
    clerk::settle();
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();

    window.showNormal();
    ASSERT_TRUE(clerk::activate(&window));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), QStringLiteral("31-02-2026"));
    clerk::key(&window, Qt::Key_Tab);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral(
                  "31-02-2026 is not a valid date. Please type a date that exists.")});
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->date(), QDate(2026, 3, 10));
}
