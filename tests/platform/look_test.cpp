#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The darkest grey a widget draws: its text, on the light faces of the look.
int darkest(QWidget &widget)
{
    const QImage image = widget.grab().toImage();
    int level = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            level = std::min(level, qGray(image.pixel(x, y)));
    }
    return level;
}

} // namespace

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

TEST(LookTest, AViewModeDropDownShowsItsChoiceAsDarkAsAnEnabledOne)
{
    QComboBox enabled;
    QComboBox disabled;
    for (QComboBox *box : {&enabled, &disabled}) {
        box->addItem(QStringLiteral("FEMALE"));
        box->resize(120, 24);
    }
    disabled.setEnabled(false);
    EXPECT_EQ(darkest(disabled), darkest(enabled));
}
