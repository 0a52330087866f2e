/*
 * Checks the filter grid that RegisterFilters builds on a parent widget. Its period opens on the
 * first of the current month and runs to today. Each box is findable by its object name, sits in a
 * stretching grid column and has its caption in the cell to its left. Delete clears both text and
 * tag in the unit box only.
 */
#include "attendance/ui/filterboxes.h"
#include "platform/ui/datebox.h"
#include "shell/ui/tag.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using attendance::ui::RegisterFilters;

// The caption in a cell of the grid, "" where the cell holds no label.
QString captionAt(const QGridLayout *grid, int row, int col)
{
    // itemAtPosition returns null for an empty cell, and widget() is null for a spacer or nested
    // layout, so both are checked before the cast; a cell holding a non-label widget also yields
    // an empty string.
    const QLayoutItem *item = grid->itemAtPosition(row, col);
    const auto *label = item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

TEST(RegisterFiltersTest, ThePeriodOpensOnTheMonthSoFar)
{
    QWidget window;
    const RegisterFilters filters(&window);
    const QDate today = QDate::currentDate();
    // Day 1 of today's month, so on the first of a month both boxes show the same date.
    EXPECT_EQ(filters.DtFrom->date(), QDate(today.year(), today.month(), 1));
    EXPECT_EQ(filters.DtTo->date(), today);
}

TEST(RegisterFiltersTest, EveryBoxStandsUnderItsNameBesideItsCaption)
{
    QWidget window;
    const RegisterFilters filters(&window);
    const struct
    {
        const char *name;
        QWidget *box;
        int row;
        int col;
        const char *caption;
    } cases[] = {
        {"DtFrom", filters.DtFrom, 0, 1, "From"},
        {"DtTo", filters.DtTo, 0, 3, "To"},
        {"TxUnitName", filters.TxUnitName, 1, 1, "Unit"},
        {"TxDeptName", filters.TxDeptName, 1, 3, "Department"},
        {"TxDesigName", filters.TxDesigName, 1, 5, "Designation"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // findChild searches every descendant of window, so this shows the box is parented under
        // the window with this object name, apart from its place in the grid.
        EXPECT_EQ(window.findChild<QWidget *>(QString::fromLatin1(c.name)), c.box);
        const QLayoutItem *cell = filters.grid->itemAtPosition(c.row, c.col);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->widget(), c.box);
        // Captions sit one column left of their boxes: boxes in columns 1, 3 and 5 leave columns
        // 0, 2 and 4 for the labels.
        EXPECT_EQ(captionAt(filters.grid, c.row, c.col - 1), QString::fromLatin1(c.caption));
        // Only box columns are checked, each expected to take stretch 1 so the boxes share the
        // spare width.
        EXPECT_EQ(filters.grid->columnStretch(c.col), 1);
    }
}

TEST(RegisterFiltersTest, DeleteForgetsTheUnitOnlyAndTheOtherBoxesKeepTheirs)
{
    QWidget window;
    const RegisterFilters filters(&window);
    const struct
    {
        const char *name;
        QLineEdit *box;
        bool forgets;
    } cases[] = {
        {"unit", filters.TxUnitName, true},
        {"department", filters.TxDeptName, false},
        {"designation", filters.TxDesigName, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both text and tag are set before Delete, so each check below sees a value that was
        // either cleared or kept.
        c.box->setText(QStringLiteral("HEAD OFFICE"));
        shell::ui::setTag(c.box, QStringLiteral("TVM"));
        QTest::keyClick(c.box, Qt::Key_Delete);
        EXPECT_EQ(c.box->text().isEmpty(), c.forgets);
        // forgets is compared with isEmpty, so the department and designation boxes must keep
        // their tag as well as their text.
        EXPECT_EQ(shell::ui::Tag(c.box).isEmpty(), c.forgets);
    }
}

} // namespace
