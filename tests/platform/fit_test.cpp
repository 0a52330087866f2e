/*
 * Tests that fitting widens captions, grid columns and message boxes until clippedTexts reports no
 * cut text, and that clippedTexts measures only what is actually laid out on screen. Each test
 * builds a window that is deliberately too small, checks the cut, then calls fitTexts or just
 * shows the window and measures again. clippedTexts returns a list of the cut texts, each in
 * double quotes; the tests join it with newlines for both the check and the failure message.
 */
#include "platform/ui/fit.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QTabWidget>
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
    // Guards the test: if the cramped design already showed every text whole, the check after
    // fitTexts would pass without anything having been fitted.
    ASSERT_FALSE(clippedTexts(&window).isEmpty());

    fitTexts(&window);
    // Lets the resizes that fitTexts asks for reach the layouts before the texts are measured
    // again.
    QCoreApplication::processEvents();
    EXPECT_TRUE(clippedTexts(&window).isEmpty()) << clippedTexts(&window).join('\n').toStdString();
    // The label was fixed at 30 pixels, so this check passes only if fitting widened it to at
    // least its caption's advance despite that fixed width.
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
    // A width of zero hides column 0; fitting must not widen that column for its empty texts.
    grid->setColWidthTwips(0, 0);
    grid->setColWidthTwips(1, 300);
    grid->setColWidthTwips(2, 300);
    grid->setTextMatrix(1, 1, QStringLiteral("8"));
    grid->setTextMatrix(1, 2, QStringLiteral("EMPT000000001"));
    grid->addItem({QString(), QStringLiteral("09:30:00 AM"), QStringLiteral("EMPT000000002")});
    // fitTexts is never called here, so showing the grid alone must leave its heading and values
    // whole, while colWidthTwips(1) still reads the designed 300.
    window.resize(600, 300);
    window.show();
    EXPECT_TRUE(clippedTexts(&window).isEmpty()) << clippedTexts(&window).join('\n').toStdString();
    EXPECT_TRUE(grid->isColumnHidden(0)); // a hidden column stays hidden
    EXPECT_EQ(grid->colWidthTwips(1), 300); // the designed width is kept
}

// The screenshots list the cuts of each page of tabs as it is chosen: a page behind its
// tab, never laid out at the window's size, is not measured; a cut on the page in front is.
TEST(Fit, OnlyThePageInFrontIsMeasuredAndACutLabelThereIsReported)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *tabs = new QTabWidget(&window);
    layout->addWidget(tabs);
    auto *front = new QWidget;
    auto *frontLayout = new QVBoxLayout(front);
    auto *frontCut = new QLabel(QStringLiteral("Employee Group"), front);
    frontLayout->addWidget(new QLabel(QStringLiteral("Unit"), front));
    frontLayout->addWidget(frontCut);
    auto *behind = new QWidget;
    auto *behindLayout = new QVBoxLayout(behind);
    auto *behindCut = new QLabel(QStringLiteral("Designation Search"), behind);
    auto *list = new FlexGrid(behind);
    behindLayout->addWidget(behindCut);
    behindLayout->addWidget(list);
    // A tick list: a hidden code, and the name stretched over the list's width.
    list->setCols(2);
    list->setRows(2);
    list->setColWidthTwips(0, 0);
    list->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->setTextMatrix(0, 1, QStringLiteral("Designation"));
    list->setTextMatrix(1, 0, QStringLiteral("DSG0000000007"));
    list->setTextMatrix(1, 1, QStringLiteral("MACHINE OPERATOR"));
    tabs->addTab(front, QStringLiteral("Unit"));
    tabs->addTab(behind, QStringLiteral("Desig"));
    // The widths are fixed only after both pages are in the tabs, so each label is cut once it is
    // laid out; at the first measure only the front page has been laid out.
    frontCut->setFixedWidth(20);
    behindCut->setFixedWidth(20);
    window.resize(400, 300);
    window.show();
    QCoreApplication::processEvents();

    const QString inFront = clippedTexts(&window).join('\n');
    // Matching with the quotes checks that the label's own text was reported, not some other text
    // that merely contains it.
    EXPECT_TRUE(inFront.contains(QStringLiteral("\"Employee Group\""))) << inFront.toStdString();
    EXPECT_FALSE(inFront.contains(QStringLiteral("Designation Search"))) << inFront.toStdString();
    EXPECT_FALSE(inFront.contains(QStringLiteral("MACHINE OPERATOR"))) << inFront.toStdString();

    // Choosing the second tab lays its page out at the window's size; processEvents lets that
    // layout happen before the measure.
    tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const QString chosen = clippedTexts(&window).join('\n');
    EXPECT_TRUE(chosen.contains(QStringLiteral("\"Designation Search\""))) << chosen.toStdString();
    EXPECT_FALSE(chosen.contains(QStringLiteral("Employee Group"))) << chosen.toStdString();
    // The name column stretches to the list's width, so its value is never reported, whether its
    // page is behind or in front.
    EXPECT_FALSE(chosen.contains(QStringLiteral("MACHINE OPERATOR"))) << chosen.toStdString();
}

TEST(Fit, AMessageBoxIsWideEnoughForItsTitle)
{
    const QString title = QStringLiteral("Result of the export to the sheet");
    int width = 0;
    // The zero-delay timer fires only once message runs the box's modal loop, because message
    // blocks until the box is answered; the timer records the width and accepts the box so message
    // returns. If no modal widget is active, width stays 0 and the final check fails.
    QTimer::singleShot(0, [&width] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            width = box->width();
            static_cast<QMessageBox *>(box)->accept();
        }
    });
    WidgetPrompts().message(QStringLiteral("Done."), Icon::Information, Buttons::Ok, title);
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The title is measured in a bold copy of the application font, and the box must be more than
    // 100 pixels wider than that.
    EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance(title) + 100);
}
