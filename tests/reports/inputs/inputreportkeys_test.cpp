#include "inputreportwindowtest.h"

#include "support/clerk.h"

namespace clerk = testsupport::clerk;

// On a real display: To before From is refused, From goes back to today and the clerk is put
// in it with its whole text selected, so the date typed next replaces it and is taken.
TEST_F(InputReportWindowTest, AFromTypedAfterTheRefusalReplacesToday)
{
    const QDate today = QDate::currentDate();
    open("frmrptSalaryAdditions");
    auto *from = control<platform::DateBox>("DtFrom");
    auto *to = control<platform::DateBox>("DtTo");
    to->setDate(today);
    ASSERT_TRUE(from->hasFocus());
    clerk::type(window, today.addDays(5).toString(QStringLiteral("dd-MM-yyyy")));
    clerk::key(window, Qt::Key_Tab);
    clerk::key(window, Qt::Key_F5);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("Please Select the Dates Correctly.   ")});
    ASSERT_TRUE(from->hasFocus());
    EXPECT_EQ(from->date(), today);
    EXPECT_EQ(from->selectedText(), from->text());

    const QDate first(today.year(), today.month(), 1);
    clerk::type(window, first.toString(QStringLiteral("dd-MM-yyyy")));
    EXPECT_EQ(from->text(), first.toString(QStringLiteral("dd-MM-yyyy")));
    clerk::key(window, Qt::Key_Tab);
    EXPECT_EQ(from->date(), first);
    EXPECT_EQ(prompts.shown.size(), 1u) << prompts.lastText().toStdString();
}
