/*
 * Drives a CellEditor on a five-column FlexGrid in a shown window with real key and mouse events,
 * then reads back cell texts, the editor's row and column, and the prompts the double recorded.
 * The DetailGrid fixture builds the grid and gives each column its rules: a check, a format, upper
 * case, a lookup, a date picker, or the next cell to go to. The editor's text box and date box are
 * found by object name. fill seeds rows with names, amounts and codes, and each test places the
 * editor before acting on it. Keys reach the boxes only once the window is active, which SetUp
 * asserts.
 */
#include "platform/ui/celleditor.h"
#include "platform/ui/datebox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"
#include "platform/ui/typedboxes.h"
#include "support/doubles.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using platform::CellEditor;
using platform::FlexGrid;

namespace {

// Both check lambdas return this text to refuse a value, and tests compare shown prompts against
// it exactly, trailing spaces included.
const QString kRefusal = QStringLiteral("Please Enter the Details Properly.   ");

// A detail grid as the standing additions keep it: row numbers, a pay-head name with a
// lookup, an addition that must not be 0, an end date, and the hidden head code.
class DetailGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(700, 300);
        auto *layout = new QVBoxLayout(&window);
        grid = new FlexGrid(&window);
        grid->setObjectName(QStringLiteral("GrAdditions"));
        other = new QLineEdit(&window);
        other->setObjectName(QStringLiteral("TxPanNo"));
        layout->addWidget(grid);
        layout->addWidget(other);
        grid->setCols(5);
        grid->setRows(10);
        // A width of 0 keeps the code column out of view, while its text stays reachable through
        // textMatrix for fill and the lookup test.
        const int widths[] = {500, 2750, 1000, 1200, 0};
        const char *heads[] = {"Sl No", "Other Additions", "Amt in Rs.", "End Date", "Code"};
        for (int c = 0; c < 5; ++c) {
            grid->setColWidthTwips(c, widths[c]);
            grid->setTextMatrix(0, c, QString::fromLatin1(heads[c]));
        }
        // The editor is given the object names of its text box and date box; box() and dateBox()
        // look them up by these names, so the two must match.
        editor = new CellEditor(grid, QStringLiteral("TxAddMove"), QStringLiteral("DTAddMove"));
        editor->setNumberColumn(0);
        // The removal test expects the grid to keep at least 15 rows after a row goes.
        editor->setMinimumRows(15);
        CellEditor::Column name;
        name.lookup = true;
        name.upperCase = true;
        // An empty return accepts the text; any other text is shown as a prompt and the editor
        // stays on the cell. The row argument is unused here.
        name.check = [](const QString &text, int) { return text.isEmpty() ? kRefusal : QString(); };
        editor->setColumn(1, name);
        CellEditor::Column amount;
        amount.check = [](const QString &text, int) {
            return text.toDouble() == 0 ? kRefusal : QString();
        };
        // For example "125.5" becomes "125.50"; text that does not parse as a number is returned
        // unchanged.
        amount.format = [](const QString &text) {
            bool ok = false;
            const double v = text.toDouble(&ok);
            return ok ? QString::number(v, 'f', 2) : text;
        };
        editor->setColumn(2, amount);
        CellEditor::Column end;
        end.date = true;
        // After the end date the editor goes to the name column of the next row, which is how
        // Enter on a date moves to row + 1, column 1.
        end.next = [](int row, int) { return CellEditor::Cell{row + 1, 1}; };
        editor->setColumn(3, end);
        window.show();
        // Key clicks and hasFocus checks need an active window, and the ASSERT stops the test if
        // activation fails.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QLineEdit *box() const { return window.findChild<QLineEdit *>(QStringLiteral("TxAddMove")); }
    platform::DateBox *dateBox() const
    {
        return window.findChild<platform::DateBox *>(QStringLiteral("DTAddMove"));
    }

    // growTo(r) runs before writing so row r exists. The code is zero-padded to ten digits, e.g. r
    // = 3 gives "OTH0000000003".
    void fill(int entries)
    {
        for (int r = 1; r <= entries; ++r) {
            grid->growTo(r);
            grid->setTextMatrix(r, 1, QStringLiteral("HEAD %1").arg(r));
            grid->setTextMatrix(r, 2, QStringLiteral("%1.00").arg(r));
            grid->setTextMatrix(r, 4, QStringLiteral("OTH%1").arg(r, 10, 10, QLatin1Char('0')));
        }
    }

    // Starts at row 1 to skip the header row, and keeps empty rows, so callers filter blanks
    // themselves.
    QStringList column(int col) const
    {
        QStringList texts;
        for (int r = 1; r < grid->rows(); ++r)
            texts << grid->textMatrix(r, col);
        return texts;
    }

    // Declared before window, so it is built before the window and destroyed after it.
    testsupport::PromptsDouble prompts;
    QWidget window;
    FlexGrid *grid = nullptr;
    QLineEdit *other = nullptr;
    CellEditor *editor = nullptr;
};

} // namespace

TEST_F(DetailGrid, EnterChecksWritesBackAndMovesOn)
{
    struct Step
    {
        const char *name;
        QString typed;
        int row;
        int col;
        QString cell; // the cell's text after Enter
        int nextRow;
        int nextCol;
        QStringList messages;
    };
    // Steps chain on one editor. An empty name is refused and it stays at (1,1); "washing" is kept
    // as "WASHING" and it moves to (1,2); "0" is refused; "125.5" is written as "125.50" and the
    // editor reaches the date column (1,3).
    const Step steps[] = {
        {"an empty name is refused", QString(), 1, 1, QString(), 1, 1, {kRefusal}},
        {"a name is kept in capitals", "washing", 1, 1, "WASHING", 1, 2, {}},
        {"a zero amount is refused", "0", 1, 2, QString(), 1, 2, {kRefusal}},
        {"an amount is formatted", "125.5", 1, 2, "125.50", 1, 3, {}},
    };
    editor->place(1, 1);
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        // Cleared so each step's expected messages count only that step's prompts.
        prompts.shown.clear();
        ASSERT_EQ(editor->row(), s.row);
        ASSERT_EQ(editor->col(), s.col);
        // Cleared so the typed text is the box's whole text, not appended to what the cell showed.
        box()->clear();
        QTest::keyClicks(box(), s.typed);
        QTest::keyClick(box(), Qt::Key_Return);
        EXPECT_EQ(grid->textMatrix(s.row, s.col), s.cell);
        EXPECT_EQ(editor->row(), s.nextRow);
        EXPECT_EQ(editor->col(), s.nextCol);
        EXPECT_EQ(prompts.texts(), s.messages);
    }
    // The end date is taken from the picker and the editor goes to the next row's name.
    ASSERT_TRUE(dateBox()->isVisible());
    EXPECT_FALSE(box()->isVisible());
    dateBox()->setDate(QDate(2027, 3, 31));
    QTest::keyClick(dateBox(), Qt::Key_Return);
    // The picker's date is written as day-month-year with dashes.
    EXPECT_EQ(grid->textMatrix(1, 3), QStringLiteral("31-03-2027"));
    EXPECT_EQ(editor->row(), 2);
    EXPECT_EQ(editor->col(), 1);
    // The number column is filled for the row the editor moved to.
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(grid->textMatrix(2, 0), QStringLiteral("2"));
}

TEST_F(DetailGrid, ShiftDeleteRemovesOnlyTheCurrentRow)
{
    struct Case
    {
        const char *name;
        int entries;
        int row;
        Qt::KeyboardModifiers modifiers;
        bool removed;
    };
    // Only Shift alone removes a row; adding Ctrl, or no modifier, leaves Delete to edit the text.
    const Case cases[] = {
        {"the third of five", 5, 3, Qt::ShiftModifier, true},
        {"an entry past the fifteenth row keeps the ones after it", 20, 3, Qt::ShiftModifier,
         true},
        {"Delete alone edits the text", 5, 3, Qt::NoModifier, false},
        {"Ctrl+Shift+Delete edits the text", 5, 3, Qt::ShiftModifier | Qt::ControlModifier, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Reset between cases so entries from an earlier case do not carry into the next.
        grid->clearRows(10);
        fill(c.entries);
        // Made per case, so it counts only this case's removals.
        QSignalSpy removed(editor, &CellEditor::rowRemoved);
        editor->place(c.row, 2);
        QTest::keyClick(box(), Qt::Key_Delete, c.modifiers);

        QStringList expected;
        for (int r = 1; r <= c.entries; ++r) {
            if (!c.removed || r != c.row)
                expected << QStringLiteral("HEAD %1").arg(r);
        }
        QStringList names = column(1);
        // Blank padding rows are dropped so only the order of the remaining names is compared.
        names.removeAll(QString());
        EXPECT_EQ(names, expected);
        EXPECT_EQ(removed.size(), c.removed ? 1 : 0);
        if (c.removed) {
            EXPECT_GE(grid->rows(), 15);
            // Later rows move up with their hidden code, e.g. with 20 entries the code ending in
            // 20 sits on row 19.
            EXPECT_EQ(grid->textMatrix(c.entries - 1, 4),
                      QStringLiteral("OTH%1").arg(c.entries, 10, 10, QLatin1Char('0')));
            // The editor stays on the same row in the name column, which now shows the entry that
            // moved up, e.g. row 3 shows "HEAD 4".
            EXPECT_EQ(editor->row(), c.row);
            EXPECT_EQ(editor->col(), 1);
            EXPECT_EQ(box()->text(), QStringLiteral("HEAD %1").arg(c.row + 1));
        }
    }
}

TEST_F(DetailGrid, F1AsksForALookupInItsColumnAndRestoresTheCellElsewhere)
{
    fill(2);
    QSignalSpy asked(editor, &CellEditor::lookupRequested);
    // Stands in for a lookup: it writes the chosen name and code, then moves the editor on to the
    // amount column.
    QObject::connect(editor, &CellEditor::lookupRequested, editor, [this](int row, int) {
        grid->setTextMatrix(row, 1, QStringLiteral("CONVEYANCE"));
        grid->setTextMatrix(row, 4, QStringLiteral("OTH0000000009"));
        editor->place(row, 2);
    });

    editor->place(2, 1);
    QTest::keyClick(box(), Qt::Key_F1);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0), (QVariantList{2, 1}));
    EXPECT_EQ(grid->textMatrix(2, 4), QStringLiteral("OTH0000000009"));
    EXPECT_EQ(editor->col(), 2);

    // The amount column has no lookup, so F1 raises no signal and puts back the cell's "2.00",
    // discarding the typed "99".
    QTest::keyClicks(box(), QStringLiteral("99"));
    QTest::keyClick(box(), Qt::Key_F1);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(box()->text(), QStringLiteral("2.00"));
    EXPECT_EQ(grid->textMatrix(2, 2), QStringLiteral("2.00"));
}

TEST_F(DetailGrid, TheEditorHidesOnScrollAndFocusLossWithoutWritingTheText)
{
    fill(40);
    struct Case
    {
        const char *name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"the grid scrolls", [this] { grid->verticalScrollBar()->setValue(20); }},
        {"another box takes the focus", [this] { other->setFocus(Qt::TabFocusReason); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Scrolled back before each case because the first case leaves the grid scrolled away from
        // row 2.
        grid->verticalScrollBar()->setValue(0);
        editor->place(2, 1);
        ASSERT_TRUE(box()->isVisible());
        // The typed text differs from the cell, so any write-back would show in the check below.
        QTest::keyClicks(box(), QStringLiteral(" TYPED"));
        c.leave();
        EXPECT_FALSE(box()->isVisible());
        EXPECT_EQ(grid->textMatrix(2, 1), QStringLiteral("HEAD 2"));
    }
}

// What reads the window writes the open editor back once for each text the clerk leaves there:
// a question its column asks (the end date's) is answered once, however often the window is
// read, until the clerk edits the text, even to the same date again, or the editor moves on.
TEST_F(DetailGrid, AWrittenBackTextIsAskedAboutAgainOnceTheClerkEditsIt)
{
    // The column's existing rules are copied and a dateText added: Yes gives the picked date as
    // text, No gives back the cell's current text. setColumn applies the changed copy.
    CellEditor::Column end = editor->column(3);
    end.dateText = [this](const QDate &date, int row) {
        return platform::confirm(QStringLiteral("Do You Want to Set the End Date. "))
                   ? date.toString(QStringLiteral("dd-MM-yyyy"))
                   : grid->textMatrix(row, 3);
    };
    editor->setColumn(3, end);
    fill(1);
    editor->place(1, 3);
    ASSERT_TRUE(dateBox()->isVisible());
    // Kept so a later step can retype the very same date text.
    const QString proposed = dateBox()->text();
    struct Step
    {
        const char *name;
        std::function<void()> edit; // before the window is read
        platform::Answer answer;
        int questions; // asked so far
        QString cell;
    };
    // Traced: the first read asks once and No leaves the cell empty; reading again asks nothing,
    // so the queued Yes goes unused; retyping the same date asks again and Yes writes it; another
    // read asks nothing; Key_Up steps the date and asks a third time, and No keeps the written
    // text.
    const Step steps[] = {
        {"read as opened, No", [] {}, platform::Answer::No, 1, QString()},
        {"read again", [] {}, platform::Answer::Yes, 1, QString()},
        {"the same date typed again, Yes",
         [&] {
             dateBox()->selectAll();
             QTest::keyClicks(dateBox(), proposed);
         },
         platform::Answer::Yes, 2, proposed},
        {"read again after Yes", [] {}, platform::Answer::No, 2, proposed},
        {"stepped a day on, No",
         [&] { QTest::keyClick(dateBox(), Qt::Key_Up); },
         platform::Answer::No, 3, proposed},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.edit();
        // One answer is queued per step, and any unused one is replaced in the next step.
        prompts.answers = {step.answer};
        // Reading the window succeeds in every step, whether the answer was Yes or No.
        EXPECT_TRUE(platform::typedValuesHold(&window));
        EXPECT_EQ(int(prompts.shown.size()), step.questions);
        EXPECT_EQ(grid->textMatrix(1, 3), step.cell);
        EXPECT_TRUE(dateBox()->isVisible());
    }
}

// Nine entries fill rows 1 to 9 under the header, so the grid has 10 rows. Return on "9.00" passes
// the amount check and reaches the date; Return there moves to (10, 1), so the grid grows to 11
// rows and row 10 is numbered.
TEST_F(DetailGrid, PlacingPastTheLastRowGrowsTheGrid)
{
    fill(9);
    ASSERT_EQ(grid->rows(), 10);
    editor->place(9, 2);
    QTest::keyClick(box(), Qt::Key_Return);
    QTest::keyClick(dateBox(), Qt::Key_Return);
    EXPECT_EQ(editor->row(), 10);
    EXPECT_EQ(grid->rows(), 11);
    EXPECT_EQ(grid->textMatrix(10, 0), QStringLiteral("10"));
}

TEST_F(DetailGrid, AClickOpensTheEditorOnTheFirstFreeRow)
{
    fill(3);
    editor->setClickToEdit(true);
    struct Case
    {
        const char *name;
        int row;
        int col;
        int editRow;
        int editCol;
        bool editing;
    };
    // A click on the number column opens the name column. A click below the list opens the first
    // free row, row 4 after three entries. With editing off nothing opens.
    const Case cases[] = {
        {"an entry's amount", 2, 2, 2, 2, true},
        {"the number column", 3, 0, 3, 1, true},
        {"an empty row below the list", 8, 2, 4, 1, true},
        {"view mode opens nothing", 2, 2, -1, -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Hidden before each case so the visibility check reflects only this click.
        editor->hide();
        editor->setEditing(c.editing);
        // Model rows are one less than textMatrix rows, since textMatrix row 0 is the header.
        const QRect cell = grid->visualRect(grid->model()->index(c.row - 1, c.col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(box()->isVisible(), c.editing);
        if (c.editing) {
            EXPECT_EQ(editor->row(), c.editRow);
            EXPECT_EQ(editor->col(), c.editCol);
            // The editor opens with the cell's whole text selected.
            EXPECT_EQ(box()->selectedText(), grid->textMatrix(c.editRow, c.editCol));
        }
    }
}
