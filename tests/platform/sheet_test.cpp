/*
 * Tests Sheet, a widget that shows a Worksheet, or a Workbook of them, through QTableView panes
 * named paneCorner, paneTop, paneLeft and paneMain, plus a sheetTabs tab bar. Sheet rows and
 * columns count from 1, while the pane models count from 0 and label their headers with sheet row
 * numbers and column letters. shown() finds a cell by those labels, so it works in any pane
 * whatever rows the pane starts at. Worksheet changes appear after refresh(), or after a turn of
 * the event loop. The fixture shows the sheet at 900 by 500 and waits until it is exposed, since
 * grabs and clicks need a painted window.
 */
#include "platform/ui/sheet.h"
#include "platform/ui/units.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using platform::CellRange;
using platform::Rgb;
using platform::Sheet;
using platform::Workbook;
using platform::Worksheet;

namespace {

class SheetWidget : public ::testing::Test
{
protected:
    void SetUp() override
    {
        sheet.setObjectName(QStringLiteral("FbSalary"));
        sheet.resize(900, 500);
        sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    }

    // Panes are found by object name, and the result is null when the sheet has no child of that
    // name.
    QTableView *pane(const char *name) const
    {
        return sheet.findChild<QTableView *>(QString::fromLatin1(name));
    }

    // What a pane shows at a sheet cell, found through its header labels.
    static QString shown(QTableView *view, int row, int col)
    {
        // Searches the header labels instead of computing an index; for example, with three rows
        // frozen, sheet row 4 is model row 0 in paneMain. If no header matches, it returns "<not
        // shown>", so a missing cell fails an equality check instead of reading an invalid index.
        const QAbstractItemModel *m = view->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (m->headerData(r, Qt::Vertical).toString() != QString::number(row))
                continue;
            for (int c = 0; c < m->columnCount(); ++c) {
                if (m->headerData(c, Qt::Horizontal).toString() == platform::columnLetters(col))
                    return m->index(r, c).data().toString();
            }
        }
        return QStringLiteral("<not shown>");
    }

    // Builds a six-column salary report: a title in row 1, headings in row 3 over a filled band,
    // and data rows from row 4 whose column 5 sums columns 3 and 4. For example, 1000 + 234.5
    // gives 1234.5, shown as 1,234.50.
    void fillReport(Worksheet &ws, int rows)
    {
        ws.setMaxCols(6);
        ws.setText(1, 1, QStringLiteral("Salary Split Up for 01-Apr-2026 To 30-Apr-2026"));
        ws.setText(3, 1, QStringLiteral("Sl No"));
        ws.setText(3, 2, QStringLiteral("Name"));
        ws.setText(3, 5, QStringLiteral("NET SAL"));
        ws.setFill(CellRange{3, 1, 3, 6}, Rgb{0, 64, 64});
        for (int r = 4; r < 4 + rows; ++r) {
            ws.setNumber(r, 1, r - 3);
            ws.setText(r, 2, QStringLiteral("EMPLOYEE %1").arg(r - 3));
            ws.setNumber(r, 3, 1000);
            ws.setNumber(r, 4, 234.5);
            ws.setFormula(r, 5, QStringLiteral("SUM(C%1:D%1)").arg(r));
        }
        // The number format covers columns 3 to 5 of the data rows, that is, rows 4 to 3 + rows.
        ws.setNumberFormat(CellRange{4, 3, 3 + rows, 5}, QStringLiteral("#,##0.00"));
    }

    Sheet sheet;
};

} // namespace

TEST_F(SheetWidget, ShowsTheCellsAsTheBookFormatsThem)
{
    Worksheet &ws = sheet.worksheet();
    fillReport(ws, 5);
    ws.merge(CellRange{1, 1, 1, 6});
    ws.setColWidthChars(2, 35);
    ws.setColWidthTwips(6, 0);
    sheet.refresh();

    QTableView *main = pane("paneMain");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(shown(main, 4, 5), QStringLiteral("1,234.50"));
    EXPECT_EQ(shown(main, 8, 2), QStringLiteral("EMPLOYEE 5"));
    // The merge of row 1 across six columns appears as a span of six starting at model cell (0,
    // 0).
    EXPECT_EQ(main->columnSpan(0, 0), 6);
    // Pane column 1 is sheet column 2, whose width in characters is stored as twips and shown in
    // pixels.
    EXPECT_EQ(main->columnWidth(1), platform::twipsToPixels(ws.colWidthTwips(2)));
    // A width of 0 twips hides sheet column 6, which is pane column 5.
    EXPECT_TRUE(main->isColumnHidden(5));
    // Model row 2 is sheet row 3, the heading band filled in fillReport.
    EXPECT_EQ(main->model()->index(2, 0).data(Qt::BackgroundRole).value<QBrush>().color(),
              QColor(0, 64, 64));

    // A changed amount shows in its total at the next turn of the event loop.
    ws.setNumber(4, 4, 1000);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown(main, 4, 5), QStringLiteral("2,000.00"));
}

TEST_F(SheetWidget, FrozenHeadingRowsStayInTheirOwnPane)
{
    Worksheet &ws = sheet.worksheet();
    fillReport(ws, 300);
    // Freezing three rows moves rows 1 to 3 into paneTop, so paneMain starts at sheet row 4.
    ws.setFrozen(3, 0);
    sheet.refresh();

    QTableView *top = pane("paneTop");
    QTableView *main = pane("paneMain");
    ASSERT_TRUE(top->isVisible());
    EXPECT_EQ(top->model()->rowCount(), 3);
    EXPECT_EQ(shown(top, 3, 5), QStringLiteral("NET SAL"));
    EXPECT_EQ(main->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("4"));

    // Scrolling down leaves the heading pane in place, with its horizontal scroll kept in step
    // with the main pane.
    sheet.setTopRow(150);
    EXPECT_EQ(sheet.topRow(), 150);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->horizontalScrollBar()->value(), main->horizontalScrollBar()->value());

    sheet.setTopRow(4);
    sheet.showRow(250);
    // Sheet row 250 is model row 246 in paneMain, because its rows start at sheet row 4.
    const int y = main->rowViewportPosition(250 - 4);
    EXPECT_GE(y, 0);
    EXPECT_LT(y, main->viewport()->height());

    // Unfreezing hides paneTop, and paneMain starts from row 1 again.
    ws.setFrozen(0, 0);
    sheet.refresh();
    EXPECT_FALSE(top->isVisible());
    EXPECT_EQ(main->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
}

TEST_F(SheetWidget, ASheetLongerThanAnXlsFileHoldsShowsItsLastRow)
{
    // A company's pay slips: far more rows than the 65,536 of an .xls sheet.
    Worksheet &ws = sheet.worksheet();
    constexpr int kRows = 280001;
    // Only every 17th row holds a value, yet the row count must still reach the last filled row.
    for (int r = 1; r <= kRows; r += 17)
        ws.setText(r, 1, QStringLiteral("Slip %1").arg(r));
    ws.setText(kRows, 2, QStringLiteral("last"));
    sheet.refresh();

    QTableView *main = pane("paneMain");
    EXPECT_EQ(main->model()->rowCount(), kRows);
    sheet.showRow(kRows);
    // With no frozen rows, sheet row kRows is model row kRows - 1 in paneMain.
    const int y = main->rowViewportPosition(kRows - 1);
    EXPECT_GE(y, 0);
    EXPECT_LT(y, main->viewport()->height());
    EXPECT_EQ(shown(main, kRows, 2), QStringLiteral("last"));
}

TEST_F(SheetWidget, DoubleClickAndCurrentCellGiveSheetRowsAndColumns)
{
    Worksheet &ws = sheet.worksheet();
    fillReport(ws, 20);
    // Three frozen rows and one frozen column put all four panes in use, and the cases click once
    // in each pane.
    ws.setFrozen(3, 1);
    sheet.refresh();
    QSignalSpy dbl(&sheet, &Sheet::dblClicked);
    QSignalSpy current(&sheet, &Sheet::currentCellChanged);

    struct Case
    {
        const char *name;
        int row;
        int col;
    };
    const Case cases[] = {
        {"a data cell", 10, 2}, {"a frozen heading", 3, 5}, {"a frozen column", 12, 1},
        {"the corner", 1, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dbl.clear();
        const QRect cell = sheet.cellRect(c.row, c.col);
        ASSERT_FALSE(cell.isEmpty());
        QWidget *target = sheet.childAt(cell.center());
        ASSERT_NE(target, nullptr);
        // cellRect is in sheet coordinates, so the cell's centre is mapped into the pane widget
        // under it before the click.
        const QPoint at = target->mapFrom(&sheet, cell.center());
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        ASSERT_EQ(dbl.size(), 1);
        // The signal reports sheet row and column, not the pane's model indices.
        EXPECT_EQ(dbl.at(0), (QVariantList{c.row, c.col}));
        EXPECT_EQ(sheet.currentRow(), c.row);
        EXPECT_EQ(sheet.currentCol(), c.col);
        EXPECT_EQ(current.last(), (QVariantList{c.row, c.col}));
    }
    // Only one pane holds a selection at a time.
    int selected = 0;
    for (const char *name : {"paneCorner", "paneTop", "paneLeft", "paneMain"})
        selected += pane(name)->selectionModel()->hasSelection() ? 1 : 0;
    EXPECT_EQ(selected, 1);

    // Setting the current cell in code must be reported in sheet terms as well.
    sheet.setCurrentCell(15, 3);
    EXPECT_EQ(sheet.currentRow(), 15);
    EXPECT_EQ(sheet.currentCol(), 3);
}

TEST_F(SheetWidget, CellTipsShowTheCellsTextInBlackBoldArialNineOnYellow)
{
    fillReport(sheet.worksheet(), 3);
    sheet.refresh();
    // Asks the sheet for the tip of a cell, as a resting pointer does; the tip shown, if any.
    const auto tipOf = [this](int row, int col) -> QLabel * {
        const QRect cell = sheet.cellRect(row, col);
        QWidget *target = sheet.childAt(cell.center());
        const QPoint at = target->mapFrom(&sheet, cell.center());
        QHelpEvent ask(QEvent::ToolTip, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &ask);
        auto *tip = sheet.findChild<QLabel *>(QStringLiteral("qtooltip_label"));
        return tip && tip->isVisible() ? tip : nullptr;
    };

    EXPECT_EQ(tipOf(5, 2), nullptr) << "no tip while the sheet's tips are off";
    sheet.setTextTips(true);
    QLabel *tip = tipOf(5, 2);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), QStringLiteral("EMPLOYEE 2"));
    EXPECT_EQ(tip->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(tip->font().pointSizeF(), 9);
    EXPECT_TRUE(tip->font().bold());
    EXPECT_FALSE(tip->font().italic());
    EXPECT_EQ(tip->palette().color(tip->foregroundRole()), QColor(0, 0, 0));
    EXPECT_EQ(tip->palette().color(tip->backgroundRole()), QColor(255, 255, 0));
    // Hides the tip so that it cannot linger into another test.
    QToolTip::hideText();
}

TEST_F(SheetWidget, SeveralSheetsShowAsTabs)
{
    Workbook book;
    book.sheet(0).setName(QStringLiteral("QM"));
    book.sheet(0).setText(1, 1, QStringLiteral("company QM"));
    book.addSheet(QStringLiteral("QN")).setText(1, 1, QStringLiteral("company QN"));
    // The book is moved into the sheet, so later changes go through sheet.book().
    sheet.setBook(std::move(book));
    QSignalSpy switched(&sheet, &Sheet::activeSheetChanged);

    auto *tabs = sheet.findChild<QTabBar *>(QStringLiteral("sheetTabs"));
    ASSERT_TRUE(tabs->isVisible());
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("QN"));
    EXPECT_EQ(shown(pane("paneMain"), 1, 1), QStringLiteral("company QM"));

    // Clicking the second tab makes it active, shows its cells and emits activeSheetChanged
    // exactly once.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(sheet.activeSheet(), 1);
    EXPECT_EQ(shown(pane("paneMain"), 1, 1), QStringLiteral("company QN"));
    EXPECT_EQ(switched.size(), 1);

    // Removing a sheet through book() shows after refresh(), and with one sheet left the tab bar
    // hides.
    sheet.book().removeSheet(0);
    sheet.refresh();
    EXPECT_FALSE(tabs->isVisible());
}

TEST_F(SheetWidget, OnlyATitleAloneInItsRowRunsOnOverEmptyNeighbours)
{
    struct Case
    {
        const char *name;
        bool neighbourFilled;
        bool valueFurtherOn;
        bool inkInNeighbour;
    };
    const Case cases[] = {
        {"a title alone in its row runs on", false, false, true},
        {"a filled neighbour stops it", true, false, false},
        {"in a row of values a value stays in its column", false, true, false},
    };
    // Forty W's are far wider than the five-character first column, so the text needs the room of
    // column 2.
    const QString text(40, QLatin1Char('W'));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Worksheet &ws = sheet.worksheet();
        // The fixture's sheet is reused across cases, so the cells of the previous case are
        // cleared first.
        ws.clearRange(CellRange{1, 1, 5, 5});
        ws.setColWidthChars(1, 5);
        ws.setText(2, 1, text);
        if (c.neighbourFilled)
            ws.setNumber(2, 2, 1); // right-aligned, so the left of the cell stays blank
        if (c.valueFurtherOn)
            ws.setText(2, 3, QStringLiteral("13/00007"));
        // Every case gives B2 a white fill, so a fill alone does not stop the run-on; only a value
        // in the way does.
        ws.setFill(CellRange::cell(2, 2), Rgb{255, 255, 255});
        sheet.refresh();
        EXPECT_EQ(sheet.runOnFrom(2, 2), c.inkInNeighbour ? 1 : 0);
        const QRect cell = sheet.cellRect(2, 2);
        // Samples the left third of B2, inset by 2 pixels, where only run-on text could leave dark
        // pixels.
        const QImage image = sheet.grab(QRect(cell.left() + 2, cell.top() + 2,
                                              cell.width() / 3, cell.height() - 4))
                                 .toImage();
        bool ink = false;
        for (int y = 0; y < image.height() && !ink; ++y) {
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 128;
        }
        EXPECT_EQ(ink, c.inkInNeighbour);
        if (!c.inkInNeighbour) {
            // The value is not lost: its column shows it whole.
            const int needs = QFontMetrics(sheet.font()).horizontalAdvance(text);
            // When the text cannot run on, its own column must widen to at least 80 % of the
            // text's width.
            EXPECT_GE(sheet.cellRect(2, 1).width(), needs * 8 / 10);
        }
    }
}

TEST_F(SheetWidget, AColumnWidensToItsWidestTextOnlyWhenATextDoesNotFit)
{
    struct Case
    {
        const char *name;
        int shortRows; // texts well inside the column
        bool hasLong;      // one text wider than the column
    };
    const Case cases[] = {
        {"short texts only", 500, false},
        {"a long text alone", 0, true},
        {"a long text among many short ones", 500, true},
    };
    const QString longText = QStringLiteral("KUNNUMPURATH VEETTIL ANANTHAPADMANABHAN NAIR");
    int designedWidth = 0; // as shown, the grid line included
    int widthWithLongText = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Worksheet &ws = sheet.worksheet();
        // Each pass rebuilds column 2's rows from row 1, so the cases do not depend on one
        // another.
        ws.setMaxRows(0);
        ws.setColWidthChars(2, 10);
        int row = 0;
        for (int i = 0; i < c.shortRows; ++i) {
            ++row;
            ws.setNumber(row, 1, row);
            ws.setText(row, 2, QStringLiteral("NAME %1").arg(i));
        }
        if (c.hasLong) {
            ++row;
            ws.setNumber(row, 1, row);
            ws.setText(row, 2, longText);
        }
        sheet.refresh();
        // With short texts only, the column keeps its designed width. One long text widens it, and
        // the same long text among 500 short ones must give exactly the same width, so only the
        // widest text sets it.
        const int shown = sheet.cellRect(1, 2).width();
        if (!c.hasLong) {
            designedWidth = shown;
            continue;
        }
        EXPECT_GT(shown, designedWidth);
        if (widthWithLongText == 0)
            widthWithLongText = shown;
        EXPECT_EQ(shown, widthWithLongText);
    }
}

// A text that runs on is drawn as one: the same pixels wherever it crosses into the next
// column, with no step at the crossing.
TEST_F(SheetWidget, ATextThatRunsOnIsDrawnInOnePiece)
{
    const QString text = QStringLiteral("Unit TVM Head Office, Thiruvananthapuram");
    const double sizes[] = {8, 10, 14};
    for (const double size : sizes) {
        SCOPED_TRACE(size);
        // Draws the same run-on text with a first column 6 or 12 characters wide, so the crossing
        // into column 2 falls at a different x while the text starts at the same place.
        const auto row = [&](double firstWidth) {
            Worksheet &ws = sheet.worksheet();
            ws.clearRange(CellRange{1, 1, 5, 5});
            ws.setMaxCols(3);
            // The grid is hidden so that no column line differs between the two images.
            ws.setGridVisible(false);
            ws.setColWidthChars(1, firstWidth);
            ws.setColWidthChars(2, 90);
            ws.setText(2, 1, text);
            ws.setFont(CellRange::cell(2, 1), QStringLiteral("Arial"), size, true);
            // A fixed row height keeps both grabs the same size for the pixel comparison.
            ws.setRowHeightTwips(2, 400);
            sheet.refresh();
            EXPECT_EQ(sheet.runOnFrom(2, 2), 1);
            const QRect cell = sheet.cellRect(2, 1);
            return sheet.grab(QRect(cell.left(), cell.top(), 600, cell.height())).toImage();
        };
        const QImage narrow = row(6);
        const QImage wider = row(12);
        ASSERT_EQ(narrow.size(), wider.size());
        int differ = 0;
        int ink = 0;
        for (int y = 0; y < narrow.height(); ++y) {
            for (int x = 0; x < narrow.width(); ++x) {
                differ += narrow.pixel(x, y) != wider.pixel(x, y);
                ink += qGray(narrow.pixel(x, y)) < 128;
            }
        }
        EXPECT_GT(ink, 0);
        // Any differing pixel would mean the text drew differently around the moved crossing, for
        // example a step there.
        EXPECT_EQ(differ, 0);
    }
}

namespace {

// The rows of an image that hold ink (a dark pixel).
int inkRows(const QImage &image)
{
    // Counts pixel rows with at least one pixel of gray below 128, which measures how tall the
    // drawn text is.
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 128;
        rows += ink ? 1 : 0;
    }
    return rows;
}

} // namespace

// The grid keeps out of a text that runs on: no line crosses it where it passes from its
// cell into the next, while a text beside a filled cell keeps the line between them.
TEST_F(SheetWidget, NoGridLineCrossesATextThatRunsOn)
{
    Worksheet &ws = sheet.worksheet();
    ws.setColWidthChars(1, 5);
    ws.setText(2, 1, QString(40, QLatin1Char('W'))); // runs on
    ws.setText(3, 1, QStringLiteral("WW"));
    ws.setNumber(3, 2, 1); // right-aligned: the left of its cell stays blank
    sheet.refresh();
    ASSERT_TRUE(ws.gridVisible());
    ASSERT_EQ(sheet.runOnFrom(2, 2), 1);

    // The line between columns 1 and 2, from the top of a row to above its bottom line.
    const auto lineAt = [&](int row) {
        const QRect next = sheet.cellRect(row, 2);
        // A strip one pixel wide, just left of column 2 where the grid line lies, stopping above
        // the row's bottom line.
        return sheet.grab(QRect(next.left() - 1, next.top(), 1, next.height() - 1)).toImage();
    };
    const QImage drawn = lineAt(3);
    // The top pixel of row 3's strip is taken as the grid colour, and that row's whole strip must
    // match it.
    const QRgb grid = drawn.pixel(0, 0);
    for (int y = 0; y < drawn.height(); ++y)
        ASSERT_EQ(drawn.pixel(0, y), grid) << "a line between a text and a filled cell, y " << y;
    const QImage crossing = lineAt(2);
    int gridPixels = 0;
    for (int y = 0; y < crossing.height(); ++y)
        gridPixels += crossing.pixel(0, y) == grid ? 1 : 0;
    // In row 2 the run-on text covers part of the strip, so fewer of its pixels are grid-coloured.
    EXPECT_LT(gridPixels, crossing.height());
}

// A row is as tall as its largest font needs: a 12-point title shows whole in a row of the
// default height, as in a row made tall enough by hand, in the frozen heading rows too, and
// when its font comes after the sheet is on show.
TEST_F(SheetWidget, ARowIsAsTallAsItsLargestFont)
{
    struct Case
    {
        const char *name;
        int frozenRows;
        bool fontLater;
    };
    const Case cases[] = {
        {"a title row", 0, false},
        {"a frozen title row", 3, false},
        {"a font given once the sheet is on show", 0, true},
    };
    const QString title = QStringLiteral("Tarvelo");
    // Builds a fresh book each time, with row 1 given heightTwips or left at the default when
    // heightTwips is 0. It returns how many pixel rows of the title area, across two cell widths,
    // hold ink.
    const auto titleInk = [&](const Case &c, int heightTwips) {
        Workbook book;
        Worksheet &ws = book.active();
        ws.setMaxCols(6);
        ws.setText(1, 1, title);
        ws.setText(3, 1, QStringLiteral("Sl No"));
        ws.setText(3, 2, QStringLiteral("Name"));
        ws.setNumber(4, 1, 1);
        ws.setNumber(5, 1, 2);
        ws.setFrozen(c.frozenRows, 0);
        if (heightTwips > 0)
            ws.setRowHeightTwips(1, heightTwips);
        const auto titleFont = [](Worksheet &w) {
            // A 12-point bold font over rows 1 and 2, columns 1 to 6, taller than the default row
            // allows for.
            w.setFont(CellRange{1, 1, 2, 6}, QStringLiteral("Times New Roman"), 12, true);
        };
        if (!c.fontLater)
            titleFont(ws);
        sheet.setBook(std::move(book));
        if (c.fontLater) {
            // In this case the font comes after setBook, and a turn of the event loop lets the
            // sheet take it up.
            titleFont(sheet.worksheet());
            QCoreApplication::processEvents();
        }
        const QRect cell = sheet.cellRect(1, 1);
        return inkRows(sheet.grab(QRect(cell.left(), cell.top(), cell.width() * 2,
                                        cell.height() - 1))
                           .toImage());
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The ink count from a row set to 800 twips is the measure of the whole title; a row of
        // default height must show the same count.
        const int whole = titleInk(c, 800);
        ASSERT_GT(whole, 0);
        EXPECT_EQ(titleInk(c, 0), whole);
        // The rows below keep their height.
        EXPECT_EQ(sheet.cellRect(5, 1).top() - sheet.cellRect(4, 1).top(),
                  platform::twipsToPixels(Worksheet::kDefaultRowTwips));
    }
}
