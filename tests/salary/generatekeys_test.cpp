#include "generatesalarytest.h"

#include "support/clerk.h"

namespace clerk = testsupport::clerk;

// On a real display: a period refused with the date to type is typed again over the box the
// message put the clerk in, whose whole text stands selected, and the date typed is taken.
TEST_F(GenerateSalaryWindowTest, TheDateTheRefusalAsksForIsTypedOverTheBoxItPutsTheClerkIn)
{
    const testdb::ServerToday serverToday(QDate(2026, 12, 14));
    frmGenerateSalary w;
    w.show();
    ASSERT_TRUE(clerk::activate(&w));
    auto *from = control<platform::DateBox>(w, "DtFrom");
    auto *to = control<platform::DateBox>(w, "DtTo");
    ASSERT_TRUE(from->hasFocus());
    clerk::type(&w, QStringLiteral("31-10-2026"));
    clerk::key(&w, Qt::Key_Tab);
    ASSERT_TRUE(to->hasFocus());
    clerk::type(&w, QStringLiteral("01-12-2026"));
    clerk::key(&w, Qt::Key_F5);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("The period 31-Oct-2026 To 01-Dec-2026 is longer than "
                                         "one month. Set To on or before 30-Nov-2026.")});
    EXPECT_EQ(snapshots(), 0);
    ASSERT_TRUE(to->hasFocus());
    EXPECT_EQ(to->selectedText(), to->text());

    clerk::type(&w, QStringLiteral("30-11-2026"));
    EXPECT_EQ(to->text(), QStringLiteral("30-11-2026"));
    clerk::key(&w, Qt::Key_Tab);
    EXPECT_EQ(to->date(), QDate(2026, 11, 30));
    EXPECT_EQ(prompts.shown.size(), 1u) << prompts.lastText().toStdString();
}
