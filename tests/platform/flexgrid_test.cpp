/*
 * Tests a FlexGrid used as a tick list, its growth when written past its last row, and how keys
 * and focus move through it. The TickList fixture fills entries into rows 1 to 3 of a 25-row grid
 * and leaves rows 4 to 24 spare. Grid rows count the heading as row 0, so the fixture's helpers
 * reach the table item and cell one row up.
 */
#include "platform/ui/flexgrid.h"
#include "platform/ui/imagelist.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using platform::FlexGrid;
using platform::ImageList;

namespace {

// A report's tick list: hidden code, the name with its tick picture, hidden value.
class TickList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.setObjectName(QStringLiteral("GrUnit"));
        grid.resize(300, 400);
        grid.setCols(3);
        grid.setRows(25);
        grid.setColWidthTwips(0, 0);
        grid.setColWidthTwips(1, 2950);
        grid.setColWidthTwips(2, 0);
        grid.setTextMatrix(0, 1, QStringLiteral("Unit"));
        // Makes column 2 the value column and column 1 the picture column; the first step's
        // expected lists show that all three entries start ticked.
        grid.setTickColumns(2, 1);
        const char *units[][2] = {{"TVM", "THIRUVANANTHAPURAM"}, {"CRP", "CORPORATE"},
                                  {"KLM", "KOLLAM"}};
        for (int r = 1; r <= 3; ++r) {
            grid.setTextMatrix(r, 0, QString::fromLatin1(units[r - 1][0]));
            grid.setTextMatrix(r, 1, QString::fromLatin1(units[r - 1][1]));
            grid.setTextMatrix(r, 2, QStringLiteral("0"));
        }
        grid.show();
        // Clicks are aimed at cell geometry, so the fixture waits until the grid is exposed before
        // any test runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QImage picture(int row) const
    {
        // A row with no table item yields a null image, which lets the tests tell spare rows from
        // entries.
        const QTableWidgetItem *it = grid.item(row - 1, 1);
        return it ? it->icon().pixmap(16, 16).toImage() : QImage();
    }

    // Takes the image list's picture at the same 16 by 16 size as picture(), so both sides of each
    // comparison are images of one size.
    static QImage image(int index) { return ImageList::image(index).pixmap(16, 16).toImage(); }

    QPoint cellCenter(int row) const
    {
        return grid.visualRect(grid.model()->index(row - 1, 1)).center();
    }

    FlexGrid grid;
};

} // namespace

TEST_F(TickList, ADoubleClickTogglesAnEntryAndItsPicture)
{
    struct Step
    {
        const char *name;
        int row;
        QStringList ticked;
    };
    const Step steps[] = {
        {"untick the second", 2, {"TVM", "KLM"}},
        {"untick the first", 1, {"KLM"}},
        {"tick the second again", 2, {"CRP", "KLM"}},
        {"a spare row is left alone", 6, {"CRP", "KLM"}},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        // A double-click comes after the press and release of its first click.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(s.row));
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(s.row));
        EXPECT_EQ(grid.tickedTexts(0), s.ticked);
        for (int r = 1; r <= 3; ++r) {
            SCOPED_TRACE(r);
            // After every step, each entry's picture must match its tick state, not only the
            // picture of the row that was clicked.
            EXPECT_EQ(picture(r), image(grid.isTicked(r) ? ImageList::kChosen
                                                         : ImageList::kNotChosen));
        }
        // Row 6 is spare and holds no item, so neither the toggle nor the repaint may create one
        // there.
        EXPECT_TRUE(picture(6).isNull());
    }
}

TEST_F(TickList, InvertAndSetAllActOnEntriesOnly)
{
    grid.setTicked(2, false);
    // With CRP unticked, inverting ticks CRP and unticks TVM and KLM; the spare row 4 must not
    // become an entry.
    grid.invertTicks();
    EXPECT_EQ(grid.tickedTexts(0), QStringList{"CRP"});
    EXPECT_TRUE(grid.isSpareRow(4));
    grid.setAllTicks(true);
    EXPECT_EQ(grid.tickedTexts(0), (QStringList{"TVM", "CRP", "KLM"}));
    grid.setAllTicks(false);
    EXPECT_TRUE(grid.tickedTexts(0).isEmpty());
    // Clearing every tick must not write a value into the spare row's hidden column.
    EXPECT_TRUE(grid.textMatrix(4, 2).isEmpty());
    EXPECT_EQ(picture(3), image(ImageList::kNotChosen));
}

TEST_F(TickList, ClickOrEnterTogglesWhereTheListAsksForIt)
{
    grid.setTickToggle(FlexGrid::TickToggle::ClickOrEnter);
    // In this mode a single click toggles the row, so clicking row 3 unticks KLM; Return then
    // toggles the current row 1, which unticks TVM.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cellCenter(3));
    EXPECT_EQ(grid.tickedTexts(0), (QStringList{"TVM", "CRP"}));
    grid.setRow(1);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.tickedTexts(0), QStringList{"CRP"});
}

TEST_F(TickList, PicturesComeFromTheImageListTheMainWindowInstalls)
{
    QPixmap red(16, 16);
    red.fill(Qt::red);
    // The provider has a picture for only one index, and the unticked row must show it, so the
    // grid must take its pictures from the installed list.
    ImageList::install([&red](int index) { return index == 13 ? QIcon(red) : QIcon(); });
    grid.setTicked(1, false);
    EXPECT_EQ(picture(1), red.toImage());
    // Removes the provider so later tests get the default pictures; a failed EXPECT above does not
    // skip this line.
    ImageList::install(nullptr);
}

TEST(FlexGridGrowth, AutoGrowKeepsEveryRowWritten)
{
    FlexGrid grid;
    grid.setCols(2);
    grid.setRows(25);
    // Without auto-grow, a write past the last row is dropped and the row count stays at 25.
    grid.setTextMatrix(40, 1, QStringLiteral("lost"));
    EXPECT_EQ(grid.rows(), 25);
    grid.setAutoGrow(true);
    grid.setTextMatrix(40, 1, QStringLiteral("kept"));
    // Auto-grow makes row 40 the last row, giving 41 rows once row 0 is counted.
    EXPECT_EQ(grid.rows(), 41);
    EXPECT_EQ(grid.textMatrix(40, 1), QStringLiteral("kept"));
    grid.growTo(44);
    // growTo also takes the index of the last row, so 44 gives 45 rows.
    EXPECT_EQ(grid.rows(), 45);
}

// A grid is one stop among the window's controls: Tab and Shift+Tab leave it, and the arrow
// keys move between its cells.
TEST(FlexGridKeys, TabLeavesTheGridAndTheArrowsMoveWithinIt)
{
    QWidget window;
    auto *before = new QLineEdit(&window);
    auto *grid = new platform::FlexGrid(&window);
    auto *after = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    for (QWidget *w : {static_cast<QWidget *>(before), static_cast<QWidget *>(grid),
                       static_cast<QWidget *>(after)})
        layout->addWidget(w);
    grid->setCols(3);
    grid->setRows(4);
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus moves only inside an active window, so the test waits for activation before sending
    // any keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentCell(1, 1);

    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    // Starting from cell (1, 1), Down then Right ends at row 2, column 2.
    EXPECT_EQ(grid->row(), 2);
    EXPECT_EQ(grid->currentColumn(), 2);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    // Focus is put back on the grid so that Shift+Tab starts from it.
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
}
