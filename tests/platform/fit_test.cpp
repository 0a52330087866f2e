#include "platform/ui/fit.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace platform;

TEST(Fit, CaptionsAndTheWindowGrowUntilNoTextIsCut)
{
    // A window designed for a smaller type: fixed size, a fixed-width label, days of the
    // week squeezed into a frame.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *label = new QLabel(QStringLiteral("Earned Credits"), &window);
    label->setFixedWidth(30);
    auto *tick = new QCheckBox(QStringLiteral("Casual Credit"), &window);
    auto *week = new QGroupBox(QStringLiteral("Weekly Off Settings"), &window);
    auto *days = new QHBoxLayout(week);
    for (const char *day : {"Sun", "Mon", "Tue", "Wed", "Thurs", "Fri", "Sat"})
        days->addWidget(new QRadioButton(QString::fromLatin1(day), week));
    layout->addWidget(label);
    layout->addWidget(tick);
    layout->addWidget(week);
    window.setFixedSize(120, 90);
    window.show();
    ASSERT_FALSE(clippedTexts(&window).isEmpty());

    fitTexts(&window);
    QCoreApplication::processEvents();
    EXPECT_TRUE(clippedTexts(&window).isEmpty()) << clippedTexts(&window).join('\n').toStdString();
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
}

TEST(Fit, AGridColumnShowsItsHeadingAndItsValuesWhole)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *grid = new FlexGrid(&window);
    layout->addWidget(grid);
    grid->setCols(3);
    grid->setRows(3);
    grid->setTextMatrix(0, 1, QStringLiteral("Work Hour"));
    grid->setTextMatrix(0, 2, QStringLiteral("Code"));
    grid->setColWidthTwips(0, 0);
    grid->setColWidthTwips(1, 300);
    grid->setColWidthTwips(2, 300);
    grid->setTextMatrix(1, 1, QStringLiteral("8"));
    grid->setTextMatrix(1, 2, QStringLiteral("EMPT000000001"));
    grid->addItem({QString(), QStringLiteral("09:30:00 AM"), QStringLiteral("EMPT000000002")});
    window.resize(600, 300);
    window.show();
    EXPECT_TRUE(clippedTexts(&window).isEmpty()) << clippedTexts(&window).join('\n').toStdString();
    EXPECT_TRUE(grid->isColumnHidden(0)); // a hidden column stays hidden
    EXPECT_EQ(grid->colWidthTwips(1), 300); // the designed width is kept
}

TEST(Fit, AMessageBoxIsWideEnoughForItsTitle)
{
    const QString title = QStringLiteral("Result of the export to the sheet");
    int width = 0;
    QTimer::singleShot(0, [&width] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            width = box->width();
            static_cast<QMessageBox *>(box)->accept();
        }
    });
    WidgetPrompts().message(QStringLiteral("Done."), Icon::Information, Buttons::Ok, title);
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance(title) + 100);
}
