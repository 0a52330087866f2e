#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

// The look is installed by the tests' main as by the program's.
TEST(LookTest, ViewModeTextIsReadableWhileDisabledButtonsStayGrey)
{
    const QPalette p = QApplication::palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        SCOPED_TRACE(int(role));
        EXPECT_EQ(p.color(QPalette::Disabled, role), p.color(QPalette::Active, role));
    }
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText),
              p.color(QPalette::Active, QPalette::ButtonText));
}
