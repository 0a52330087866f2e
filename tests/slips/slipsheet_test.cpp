/*
 * Tests the slip worksheet. layOutSlipSheet writes the fixed title, heading and column-heading
 * rows, writeSlipTable fills the body from a SlipTable, and clearSlipBody empties the body again.
 * Tables come from blocks(), so every block has the same small shape and predictable row numbers.
 */
#include "slips/slipsheet.h"

#include "platform/workbook.h"

#include <gtest/gtest.h>

using namespace slips;
using platform::CellType;
using platform::Rgb;

namespace {

// `count` blocks of one earning and one deduction.
SlipTable blocks(int count)
{
    // Each block is one employee with serial S<i> and code E<i>: BASIC PAY 1000.50 and E.S.I
    // 120.25, so net pay is 880.25.
    std::vector<SlipLine> lines;
    for (int i = 1; i <= count; ++i) {
        SlipLine l;
        l.serial = QStringLiteral("S%1").arg(i);
        l.code = QStringLiteral("E%1").arg(i);
        l.group = 1;
        l.order = 1;
        l.dr = 1000.5;
        l.headName = QStringLiteral("BASIC PAY");
        lines.push_back(l);
        // The same SlipLine is reused, so dr is reset to 0; otherwise the deduction would also
        // carry the earning's amount.
        l.group = 2;
        l.dr = 0;
        l.cr = 120.25;
        l.headName = QStringLiteral("E.S.I");
        lines.push_back(l);
    }
    return buildSlipBlocks(lines, {}, QDate(2026, 4, 30), paySlipOptions("QM"));
}

} // namespace

// The new sheet has 20 rows, and column 5, the marker column, has width 0.
TEST(SlipSheet, TheLayoutHoldsTitleHeadingAndColumnHeadings)
{
    platform::Workbook book;
    platform::Worksheet &ws = book.active();
    layOutSlipSheet(ws, QStringLiteral("QM PUBLICATIONS LTD"), QString());
    EXPECT_EQ(ws.text(1, 1), "QM PUBLICATIONS LTD");
    EXPECT_EQ(ws.format(1, 1).fontName, "Times New Roman");
    EXPECT_EQ(ws.format(1, 1).fontSize, 12);
    EXPECT_EQ(ws.format(2, 1).fontSize, 10);
    EXPECT_TRUE(ws.format(2, 1).bold);
    const char *headings[] = {"Description", "Earnings", "Description", "Deductions", "Settings"};
    for (int col = 1; col <= 5; ++col) {
        SCOPED_TRACE(col);
        EXPECT_EQ(ws.text(3, col).toStdString(), headings[col - 1]);
        EXPECT_EQ(ws.format(3, col).fill, (Rgb{0, 64, 64}));
        EXPECT_EQ(ws.format(3, col).textColor, (Rgb{255, 255, 255}));
        EXPECT_TRUE(ws.format(3, col).bold);
    }
    EXPECT_EQ(ws.maxCols(), 5);
    EXPECT_EQ(ws.maxRows(), 20);
    EXPECT_EQ(ws.colWidthTwips(5), 0);
    EXPECT_GT(ws.colWidthTwips(1), ws.colWidthTwips(2));
    EXPECT_EQ(ws.colWidthTwips(1), ws.colWidthTwips(3));
}

// With one earning and one deduction, totals are in row 12 and net pay, 1000.50 - 120.25 = 880.25,
// in row 14. Teal fills the whole totals row, and blue marks column 4 of the net pay row but not
// column 2.
TEST(SlipSheet, AmountsAreNumberCellsWithTwoDecimalsAndRowsAreColoured)
{
    platform::Workbook book;
    platform::Worksheet &ws = book.active();
    layOutSlipSheet(ws, QStringLiteral("QM"), QString());
    writeSlipTable(ws, blocks(1));
    EXPECT_EQ(ws.type(11, 2), CellType::Number);
    EXPECT_EQ(ws.text(11, 2), "1000.50");
    EXPECT_EQ(ws.type(11, 4), CellType::Number);
    EXPECT_EQ(ws.text(12, 2), "1000.50"); // the totals row
    EXPECT_EQ(ws.text(12, 5), "bld");
    EXPECT_EQ(ws.format(12, 1).fill, (Rgb{0, 64, 64}));
    EXPECT_EQ(ws.format(12, 5).fill, (Rgb{0, 64, 64}));
    EXPECT_EQ(ws.text(14, 4), "880.25");
    EXPECT_EQ(ws.format(14, 4).fill, (Rgb{192, 192, 255}));
    EXPECT_EQ(ws.format(14, 3).textColor, (Rgb{0, 0, 0}));
    EXPECT_FALSE(ws.format(14, 2).fill.has_value());
    EXPECT_EQ(ws.format(20, 4).numberFormat, "0.00");
}

TEST(SlipSheet, TheSheetGrowsByAThousandRowsAndKeepsEveryRow)
{
    struct Case
    {
        int blocks;
        int maxRows;
    };
    // The first block ends in row 19; every further one takes 3 rows between and 15 rows.
    const Case cases[] = {{1, 20}, {2, 1020}, {56, 1020}, {57, 2020}, {1500, 27020}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.blocks);
        platform::Workbook book;
        platform::Worksheet &ws = book.active();
        layOutSlipSheet(ws, QStringLiteral("QM"), QString());
        const SlipTable table = blocks(c.blocks);
        writeSlipTable(ws, table);
        EXPECT_EQ(ws.maxRows(), c.maxRows);
        EXPECT_EQ(ws.text(table.lastRow(), 1), QStringLiteral("20260430*-*E%1").arg(c.blocks));
        EXPECT_EQ(ws.text(table.lastRow(), 5), "det");
    }
}

// Three blocks end at row 55 and grow the sheet to 1020 rows. After clearSlipBody and one block
// the size stays 1020, rows 20 to 60 are blank and unfilled, and rows 2 and 3 keep their headings.
TEST(SlipSheet, ClearingTheBodyLeavesTheFixedRowsAndTheGrownSheet)
{
    platform::Workbook book;
    platform::Worksheet &ws = book.active();
    layOutSlipSheet(ws, QStringLiteral("QM"), QStringLiteral("Pay Slip"));
    writeSlipTable(ws, blocks(3));
    clearSlipBody(ws);
    writeSlipTable(ws, blocks(1));
    EXPECT_EQ(ws.maxRows(), 1020);
    EXPECT_EQ(ws.text(19, 1), "20260430*-*E1");
    EXPECT_EQ(ws.lastRow(),
              1020); // the number cells' format reaches the last row
    for (int row = 20; row <= 60; ++row) {
        for (int col = 1; col <= 5; ++col)
            ASSERT_EQ(ws.text(row, col), "") << row << " " << col;
        ASSERT_FALSE(ws.format(row, 1).fill.has_value()) << row;
    }
    EXPECT_EQ(ws.text(2, 1), "Pay Slip");
    EXPECT_EQ(ws.text(3, 2), "Earnings");
}
