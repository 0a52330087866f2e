/*
 * Tests the in-memory spreadsheet model. A Workbook owns its sheets and a style table shared by
 * them. A Worksheet holds typed cells (text, number, date, formula) with per-cell formats, merges,
 * sizes and sheet bounds. Free functions format numbers and convert column letters and cell
 * ranges. Formulas are recomputed from the cells they read, so tests change a source cell and read
 * the dependent value again. Rows and columns are 1-based; row or column 0 lies outside every
 * sheet.
 */
#include "platform/workbook.h"
#include "support/pinnedlocale.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Borders;
using platform::CellFormat;
using platform::CellRange;
using platform::CellType;
using platform::Clear;
using platform::HAlign;
using platform::Rgb;
using platform::VAlign;
using platform::Workbook;
using platform::Worksheet;

TEST(NumberFormat, ShowsNumbersAsTheirFormatsSay)
{
    struct Case
    {
        const char *name;
        double value;
        QString format;
        QString shown;
    };
    // General keeps 15 significant digits: 96.66666666666667 has 16, so the last two round up to
    // …6667. Rounding is half away from zero, judged on the decimal text. So 2.5 and -2.5 give 3
    // and -3, and 199.975, just below the half in binary, still gives 199.98. 999.995 carries into
    // a new thousands group as 1,000.00.
    const Case cases[] = {
        {"general keeps 15 digits", 96.66666666666667, QString(), "96.6666666666667"},
        {"general whole number", 1030, QStringLiteral("General"), "1030"},
        {"two decimals pad", 5, QStringLiteral("0.00"), "5.00"},
        {"a binary near-half rounds up", 199.975, QStringLiteral("0.00"), "199.98"},
        {"half away from zero", 2.5, QStringLiteral("0"), "3"},
        {"negative half away from zero", -2.5, QStringLiteral("0"), "-3"},
        {"no sign on a rounded zero", -0.004, QStringLiteral("0.00"), "0.00"},
        {"thousands", 1234567, QStringLiteral("#,##0"), "1,234,567"},
        {"thousands with decimals", -1234.5, QStringLiteral("#,##0.00"), "-1,234.50"},
        {"carry into a new digit", 999.995, QStringLiteral("#,##0.00"), "1,000.00"},
        {"small fraction", 0.125, QStringLiteral("0.00"), "0.13"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::formatNumber(c.value, c.format), c.shown);
    }
}

TEST(Worksheet, AnAmountIsANumberHeldAndShownWithTwoDecimals)
{
    struct Case
    {
        double amount;
        const char *shown;
        double held;
    };
    // setAmount rounds the held value as well as the shown text. -12.345 is held as -12.35, and
    // -0.004 becomes 0 and shows no sign.
    const Case cases[] = {
        {50121, "50121.00", 50121},
        {1234.5, "1234.50", 1234.5},
        {199.975, "199.98", 199.98}, // a half, judged on the decimal text, goes up
        {-12.345, "-12.35", -12.35},
        {-0.004, "0.00", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shown);
        Workbook book;
        Worksheet &ws = book.active();
        // Bold is set first, so the test sees that setAmount changes only the number format of the
        // cell's look.
        ws.setBold(CellRange::cell(2, 3), true);
        ws.setAmount(2, 3, c.amount);
        EXPECT_EQ(ws.type(2, 3), CellType::Number);
        EXPECT_EQ(ws.text(2, 3), QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(ws.number(2, 3), c.held);
        EXPECT_EQ(ws.format(2, 3).numberFormat, QStringLiteral("0.00"));
        EXPECT_TRUE(ws.format(2, 3).bold) << "the cell keeps the rest of its look";
    }
}

TEST(Worksheet, ADateShowsAsTheWorkstationShowsDatesAndCountsAsItsDayNumber)
{
    for (const testsupport::Workstation &w : testsupport::dayFirstAndMonthFirst()) {
        SCOPED_TRACE(w.name);
        // The pinned locale sets the workstation's date order for this round. The shown text must
        // follow that order, while the stored date and day number stay the same.
        const testsupport::PinnedLocale pinned(w.locale);
        Workbook book;
        Worksheet &ws = book.active();
        ws.setDate(1, 1, testsupport::kSampleDate);
        // A number format on a date cell leaves it a Date, and its text still comes from the
        // locale, not from 0.00.
        ws.setNumberFormat(CellRange::cell(1, 1), QStringLiteral("0.00"));
        ws.setFormula(1, 2, QStringLiteral("A1+1"));
        EXPECT_EQ(ws.type(1, 1), CellType::Date);
        EXPECT_EQ(ws.text(1, 1), w.sampleShown);
        EXPECT_EQ(ws.date(1, 1), testsupport::kSampleDate);
        EXPECT_EQ(ws.value(1, 1), testsupport::kSampleDayNumber);
        // Arithmetic on a date cell uses its day number, so A1+1 is the next day's number.
        EXPECT_EQ(ws.value(1, 2), testsupport::kSampleDayNumber + 1);
        EXPECT_EQ(ws.date(1, 2), QDate()) << "a formula's value is no date";

        // An invalid QDate empties the cell instead of storing a date.
        ws.setDate(1, 1, QDate());
        EXPECT_EQ(ws.type(1, 1), CellType::Empty);
    }
}

TEST(CellAddress, ColumnLettersAndRangesReadBothWays)
{
    // Column letters are base 26 with no zero digit: 26 is Z and 27 wraps to AA. 703 = 1·676 +
    // 1·26 + 1 gives AAA.
    const std::pair<int, const char *> letters[] = {
        {1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {256, "IV"}, {703, "AAA"}};
    for (const auto &[col, text] : letters) {
        SCOPED_TRACE(text);
        EXPECT_EQ(platform::columnLetters(col), QString::fromLatin1(text));
        EXPECT_EQ(platform::columnNumber(QString::fromLatin1(text)), col);
    }
    // A CellRange lists top row, left column, bottom row, right column. Parsing accepts $ marks
    // and lower case, and swaps reversed corners, so E9:C7 becomes rows 7–9 and columns 3–5. A
    // single cell parses as a one-cell range, while row 0 or digits before letters are rejected.
    const std::pair<const char *, std::optional<CellRange>> ranges[] = {
        {"C7:E7", CellRange{7, 3, 7, 5}},
        {"$I$5:i42", CellRange{5, 9, 42, 9}},
        {"E9:C7", CellRange{7, 3, 9, 5}},
        {"B2", CellRange{2, 2, 2, 2}},
        {"A0", std::nullopt},
        {"7C", std::nullopt},
    };
    for (const auto &[text, range] : ranges) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CellRange::parse(QString::fromLatin1(text)), range);
    }
}

TEST(Worksheet, SumFormulasFollowTheCellsTheyRead)
{
    Workbook book;
    Worksheet &ws = book.active();
    // Sets C7 = 1, D7 = 2 and the text 3.5 in E7. F7 sums C7:E7, and F8 doubles F7 and adds C7 and
    // 10.
    ws.setNumber(7, 3, 1);
    ws.setNumber(7, 4, 2);
    ws.setText(7, 5, QStringLiteral("3.5"));
    ws.setFormula(7, 6, QStringLiteral("SUM(C7:E7)"));
    // The formula text may start with = and contain spaces.
    ws.setFormula(8, 6, QStringLiteral("=F7*2 + SUM($C$7, 10)"));
    EXPECT_EQ(ws.type(7, 6), CellType::Formula);
    EXPECT_EQ(ws.formula(7, 6), QStringLiteral("SUM(C7:E7)"));

    struct Step
    {
        const char *name;
        std::function<void()> change;
        double sum;
        double derived;
    };
    // The steps run in order on one sheet, each on top of the last. At first F7 = 1 + 2 = 3, since
    // the text is skipped, and F8 = 3·2 + (1 + 10) = 17. With D7 = 20: F7 = 21, F8 = 53. With E7 =
    // 4: F7 = 25, F8 = 61. With C7 cleared: F7 = 24, F8 = 48 + 10 = 58.
    const Step steps[] = {
        {"texts are left out of a sum", [] {}, 3, 17},
        {"a changed number", [&] { ws.setNumber(7, 4, 20); }, 21, 53},
        {"a number written over a text", [&] { ws.setNumber(7, 5, 4); }, 25, 61},
        {"a cleared cell", [&] { ws.clearRange(CellRange::cell(7, 3)); }, 24, 58},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        s.change();
        EXPECT_DOUBLE_EQ(ws.number(7, 6), s.sum);
        EXPECT_DOUBLE_EQ(ws.number(8, 6), s.derived);
    }
    // A number format set after the formula applies to its computed value, so 24 shows as 24.00.
    ws.setNumberFormat(CellRange::cell(7, 6), QStringLiteral("0.00"));
    EXPECT_EQ(ws.text(7, 6), QStringLiteral("24.00"));
}

TEST(Worksheet, FormulasThatCannotBeComputedShowTheirError)
{
    // Each formula goes into C1, with A1 = 4 and B1 holding a text. An unknown function gives
    // #NAME?, division by zero #DIV/0!, arithmetic on text #VALUE! and an unfinished reference
    // #REF!. C1+1 reads its own cell and shows 0.
    const std::pair<const char *, const char *> cases[] = {
        {"AVERAGE(A1:A2)", "#NAME?"}, {"A1/0", "#DIV/0!"}, {"B1+1", "#VALUE!"},
        {"SUM(A1:", "#REF!"},         {"C1+1", "0"},
    };
    for (const auto &[formula, shown] : cases) {
        SCOPED_TRACE(formula);
        Workbook book;
        Worksheet &ws = book.active();
        ws.setNumber(1, 1, 4);
        ws.setText(1, 2, QStringLiteral("text"));
        ws.setFormula(1, 3, QString::fromLatin1(formula));
        EXPECT_EQ(ws.text(1, 3), QString::fromLatin1(shown));
    }
}

TEST(Worksheet, RangeFormatsChangeOnlyWhatTheySet)
{
    Workbook book;
    Worksheet &ws = book.active();
    // Formats are layered over the four cells of row 1, and then single cells are changed, to
    // check that each setter touches only its own fields.
    const CellRange head{1, 1, 1, 4};
    ws.setFont(head, QStringLiteral("Times New Roman"), 12, true);
    ws.setFill(head, Rgb{0, 64, 64});
    ws.setTextColor(head, Rgb{255, 255, 255});
    ws.setBorders(CellRange{1, 1, 2, 4}, Borders::all());
    ws.setAlignment(CellRange::cell(1, 2), HAlign::Right, VAlign::Center);
    // Turning bold off in C1 must leave the fill and font name it got above.
    ws.setBold(CellRange::cell(1, 3), false);

    const CellFormat &a1 = ws.format(1, 1);
    EXPECT_EQ(a1.fontName, QStringLiteral("Times New Roman"));
    EXPECT_EQ(a1.fontSize, 12);
    EXPECT_TRUE(a1.bold);
    EXPECT_EQ(a1.fill, Rgb(0, 64, 64));
    EXPECT_EQ(a1.borders, Borders::all());
    EXPECT_EQ(ws.format(1, 2).hAlign, HAlign::Right);
    EXPECT_TRUE(ws.format(1, 2).bold);
    EXPECT_FALSE(ws.format(1, 3).bold);
    EXPECT_EQ(ws.format(1, 3).fill, Rgb(0, 64, 64));
    // Row 2 got only borders, so its font stays the default and is not bold.
    EXPECT_FALSE(ws.format(2, 1).bold);
    EXPECT_EQ(ws.format(2, 1).borders, Borders::all());
    // Cells of one look share one style.
    EXPECT_EQ(ws.styleAt(1, 1), ws.styleAt(1, 4));
}

TEST(Worksheet, ScatteredRowsTakeOneChangeAtOnce)
{
    Workbook book;
    Worksheet &ws = book.active();
    ws.setBold(CellRange::cell(3, 2), true);
    // formatRows applies one edit to columns 2–3 of rows 5, 3 and 9 in a single call, and the rows
    // need not be sorted. The cell made bold beforehand keeps its bold and gains the new size.
    ws.formatRows({5, 3, 9}, 2, 3, [](CellFormat &f) { f.fontSize = 8; });

    struct Case
    {
        int row;
        int col;
        double size;
        bool bold;
    };
    // Cells outside the given rows or columns keep the default size of 10.
    const Case cases[] = {{3, 2, 8, true}, {3, 3, 8, false}, {5, 2, 8, false},
                          {9, 3, 8, false}, {4, 2, 10, false}, {5, 1, 10, false},
                          {5, 4, 10, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("row %1 col %2").arg(c.row).arg(c.col).toStdString());
        EXPECT_EQ(ws.format(c.row, c.col).fontSize, c.size);
        EXPECT_EQ(ws.format(c.row, c.col).bold, c.bold);
    }
    // Cells given the same edit share one style, and the sheet grows to its highest row, 9.
    EXPECT_EQ(ws.styleAt(5, 2), ws.styleAt(9, 3));
    EXPECT_EQ(ws.maxRows(), 9);
}

TEST(Worksheet, ARowOfTextsIsWrittenAsCellByCellWritesWouldWriteIt)
{
    struct Case
    {
        const char *name;
        int row;
        int col;
        std::vector<QString> texts;
    };
    const QString empty;
    // Each case writes the same texts twice: with setText one cell at a time in one book, and with
    // setTexts in another. Both books start with old 1..old 5 in row 2 and bold over its columns
    // 1–7. Empty texts, writes past the bounds and row 0 must behave exactly as they do with
    // setText.
    const Case cases[] = {
        {"a new row", 4, 1, {QStringLiteral("A1"), QStringLiteral("x"), QStringLiteral("y")}},
        {"over written cells", 2, 2, {QStringLiteral("new"), empty, QStringLiteral("z")}},
        {"empty texts at the end", 2, 1, {QStringLiteral("only"), empty, empty, empty, empty}},
        {"empty texts only", 3, 1, {empty, empty}},
        {"past the last row and column", 30, 6, {QStringLiteral("far"), QStringLiteral("on")}},
        {"outside the sheet", 0, 1, {QStringLiteral("never")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Workbook oneByOne;
        Workbook atOnce;
        for (Worksheet *ws : {&oneByOne.active(), &atOnce.active()}) {
            for (int col = 1; col <= 5; ++col)
                ws->setText(2, col, QStringLiteral("old %1").arg(col));
            ws->setBold(CellRange{2, 1, 2, 7}, true);
        }
        Worksheet &expected = oneByOne.active();
        Worksheet &written = atOnce.active();
        for (size_t i = 0; i < c.texts.size(); ++i)
            expected.setText(c.row, c.col + int(i), c.texts[i]);
        // setTexts takes a braced list, so the list is spelled out by size; the default branch
        // serves the five-text case.
        switch (c.texts.size()) {
        case 1: written.setTexts(c.row, c.col, {c.texts[0]}); break;
        case 2: written.setTexts(c.row, c.col, {c.texts[0], c.texts[1]}); break;
        case 3: written.setTexts(c.row, c.col, {c.texts[0], c.texts[1], c.texts[2]}); break;
        default:
            written.setTexts(c.row, c.col,
                             {c.texts[0], c.texts[1], c.texts[2], c.texts[3], c.texts[4]});
        }
        EXPECT_EQ(written.maxRows(), expected.maxRows());
        EXPECT_EQ(written.maxCols(), expected.maxCols());
        EXPECT_EQ(written.lastRow(), expected.lastRow());
        EXPECT_EQ(written.lastCol(), expected.lastCol());
        // Rows 1–31 and columns 1–8 cover every cell the cases touch, up to row 30, column 7.
        for (int row = 1; row <= 31; ++row) {
            for (int col = 1; col <= 8; ++col) {
                EXPECT_EQ(written.type(row, col), expected.type(row, col)) << row << "," << col;
                EXPECT_EQ(written.text(row, col), expected.text(row, col)) << row << "," << col;
                EXPECT_EQ(written.format(row, col).bold, expected.format(row, col).bold)
                    << row << "," << col;
            }
        }
    }
}

TEST(Worksheet, ClearingARangeEmptiesContentsFormatsOrBoth)
{
    struct Case
    {
        const char *name;
        Clear what;
        bool valuesKept;
        bool formatsKept;
    };
    // Each case clears rows 2–4 of columns A–B. Contents empties the values, Formats drops the
    // bold and the merge on row 3, and All does both. Rows 1 and 5 stay as they were, and the
    // sheet keeps its 5 rows.
    const Case cases[] = {
        {"contents", Clear::Contents, false, true},
        {"formats", Clear::Formats, true, false},
        {"both", Clear::All, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Workbook book;
        Worksheet &ws = book.active();
        for (int r = 1; r <= 5; ++r) {
            ws.setText(r, 1, QStringLiteral("row %1").arg(r));
            ws.setNumber(r, 2, r);
        }
        ws.setBold(CellRange{1, 1, 5, 2}, true);
        ws.merge(CellRange{3, 1, 3, 2});
        ws.clearRange(CellRange{2, 1, 4, 2}, c.what);

        EXPECT_EQ(ws.text(1, 1), QStringLiteral("row 1"));
        EXPECT_TRUE(ws.format(5, 2).bold);
        EXPECT_EQ(ws.hasData(3, 1), c.valuesKept);
        EXPECT_EQ(ws.hasData(2, 2), c.valuesKept);
        EXPECT_EQ(ws.format(3, 2).bold, c.formatsKept);
        // The merge counts as a format, so it survives only a Contents clear.
        EXPECT_EQ(ws.mergeAt(3, 2).has_value(), c.formatsKept);
        EXPECT_EQ(ws.maxRows(), 5);
    }
}

TEST(Worksheet, MergesReplaceTheMergesTheyOverlap)
{
    Workbook book;
    Worksheet &ws = book.active();
    ws.merge(CellRange{6, 1, 6, 2});
    ws.merge(CellRange{6, 3, 6, 4});
    ws.merge(CellRange{8, 1, 9, 3});
    ws.merge(CellRange{6, 2, 6, 3}); // overlaps the first two
    ws.merge(CellRange::cell(10, 1)); // one cell is no merge

    // The new merge on row 6, columns 2–3, removed both merges it overlapped, and the one-cell
    // merge was not stored. That leaves the rows 8–9 merge and the new one.
    ASSERT_EQ(ws.merges().size(), 2u);
    EXPECT_EQ(ws.mergeAt(9, 2), (CellRange{8, 1, 9, 3}));
    EXPECT_EQ(ws.mergeAt(6, 3), (CellRange{6, 2, 6, 3}));
    EXPECT_FALSE(ws.mergeAt(6, 1).has_value());
    // unmerge removes a merge that meets the given range, here the rows 8–9 merge through its cell
    // (8, 3).
    ws.unmerge(CellRange::cell(8, 3));
    EXPECT_EQ(ws.merges().size(), 1u);
}

TEST(Worksheet, WritingBelowTheLastRowGrowsTheSheetButColumnsStaySet)
{
    Workbook book;
    Worksheet &ws = book.active();
    ws.setMaxRows(20);
    ws.setMaxCols(7);
    // Writing below maxRows raises it to the row written. A write in column 8, past maxCols, keeps
    // the text but leaves maxCols at 7.
    ws.setText(120, 2, QStringLiteral("kept"));
    ws.setText(3, 8, QStringLiteral("marker"));
    EXPECT_EQ(ws.maxRows(), 120);
    EXPECT_EQ(ws.maxCols(), 7);
    EXPECT_EQ(ws.text(3, 8), QStringLiteral("marker"));
    EXPECT_EQ(ws.lastRow(), 120);

    // Lowering maxRows drops the cells below it, so the text in row 120 is gone.
    ws.setMaxRows(50);
    EXPECT_FALSE(ws.hasData(120, 2));

    // A company's pay slips run far past the 65,536 rows of an .xls sheet: none is dropped.
    ws.setText(280001, 1, QStringLiteral("last slip"));
    ws.setNumber(280001, 3, 12.5);
    EXPECT_EQ(ws.text(280001, 1), QStringLiteral("last slip"));
    EXPECT_EQ(ws.number(280001, 3), 12.5);
    EXPECT_EQ(ws.maxRows(), 280001);

    Worksheet &fresh = book.addSheet();
    // A new sheet takes its column count from the cells written into it, here column 5.
    fresh.setNumber(2, 5, 1);
    EXPECT_EQ(fresh.maxCols(), 5);
}

// A head count over many departments runs past the 256 columns of an .xls sheet: the sheet
// holds and lays out every column. The last row and column of a value leave formats out.
TEST(Worksheet, ColumnsPastWhatAnXlsSheetHoldsAreKept)
{
    Workbook book;
    Worksheet &ws = book.active();
    ws.setText(1, 300, QStringLiteral("Total"));
    ws.setNumber(2, 299, 7);
    ws.setBold(CellRange{1, 299, 1, 300}, true);
    ws.merge(CellRange{1, 299, 1, 300});
    ws.setColWidthChars(300, 12);
    // The frozen counts are rows first, then columns: no rows and 290 columns.
    ws.setFrozen(0, 290);
    EXPECT_EQ(ws.maxCols(), 300);
    EXPECT_EQ(ws.text(1, 300), QStringLiteral("Total"));
    EXPECT_TRUE(ws.format(1, 300).bold);
    EXPECT_EQ(ws.mergeAt(1, 300), (CellRange{1, 299, 1, 300}));
    EXPECT_EQ(ws.colWidthTwips(300), Worksheet::charsToTwips(12));
    EXPECT_EQ(ws.frozenCols(), 290);

    // A fill along row 5 out to column 400 moves lastRow and lastCol. lastValueRow and
    // lastValueCol count only cells with values, which stay at row 2 and column 300.
    ws.setFill(CellRange{5, 1, 5, 400}, Rgb{0, 64, 64});
    EXPECT_EQ(ws.lastRow(), 5);
    EXPECT_EQ(ws.lastCol(), 400);
    EXPECT_EQ(ws.lastValueRow(), 2);
    EXPECT_EQ(ws.lastValueCol(), 300);
}

TEST(Worksheet, WidthsAreKeptInTwipsFromEveryUnit)
{
    Workbook book;
    Worksheet &ws = book.active();
    // Every width unit is converted to twips on the way in. 10 characters are 75 pixels at 15
    // twips a pixel, so column 2 is 1125 twips. 2560 in 1/256-character units is the same 10
    // characters.
    ws.setColWidthTwips(1, 2950);
    ws.setColWidthChars(2, 10);     // 75 pixels
    ws.setColWidth256(3, 2560);     // ten characters too
    // A width of 0 hides the column, while setColHidden hides column 5 and leaves it at the
    // default width.
    ws.setColWidthTwips(4, 0);
    ws.setColHidden(5, true);
    ws.setRowHeightTwips(1, 500);

    EXPECT_EQ(ws.colWidthTwips(1), 2950);
    EXPECT_EQ(ws.colWidthTwips(2), 75 * 15);
    EXPECT_EQ(ws.colWidthTwips(3), ws.colWidthTwips(2));
    EXPECT_TRUE(ws.colHidden(4));
    EXPECT_TRUE(ws.colHidden(5));
    EXPECT_EQ(ws.colWidthTwips(5), Worksheet::kDefaultColTwips);
    EXPECT_FALSE(ws.colHidden(1));
    EXPECT_EQ(ws.rowHeightTwips(1), 500);
    EXPECT_EQ(ws.rowHeightTwips(2), Worksheet::kDefaultRowTwips);
}

TEST(Workbook, SheetsAreNamedInsertedAndRemoved)
{
    Workbook book;
    // A new book has one sheet, named Sheet1.
    EXPECT_EQ(book.sheetCount(), 1);
    EXPECT_EQ(book.sheet(0).name(), QStringLiteral("Sheet1"));
    book.sheet(0).setName(QStringLiteral("QM"));
    book.addSheet(QStringLiteral("QN"));
    book.insertSheet(0, QStringLiteral("TVM"));
    // Raising the count from 3 to 4 appends one sheet, named Sheet1 here.
    book.setSheetCount(4);

    QStringList names;
    for (int i = 0; i < book.sheetCount(); ++i)
        names << book.sheet(i).name();
    EXPECT_EQ(names, (QStringList{"TVM", "QM", "QN", "Sheet1"}));
    // indexOf ignores case, so qn finds QN at index 2.
    EXPECT_EQ(book.indexOf(QStringLiteral("qn")), 2);

    book.setActiveSheet(2);
    // Removing a sheet before the active one keeps QN active, even though its index drops to 1.
    book.removeSheet(0);
    EXPECT_EQ(book.active().name(), QStringLiteral("QN"));
    // A count of 0 still leaves one sheet.
    book.setSheetCount(0);
    EXPECT_EQ(book.sheetCount(), 1);
}

TEST(Workbook, AMovedBookKeepsItsSheetsAndStyles)
{
    Workbook built;
    built.active().setText(1, 1, QStringLiteral("Head"));
    built.active().setBold(CellRange::cell(1, 1), true);
    // The styles move with the sheets: a new bold cell in the moved-to book shares A1's style. The
    // moved-from book reads as empty.
    Workbook shown = std::move(built);
    EXPECT_EQ(shown.active().text(1, 1), QStringLiteral("Head"));
    EXPECT_TRUE(shown.active().format(1, 1).bold);
    shown.active().setBold(CellRange::cell(2, 1), true);
    EXPECT_EQ(shown.active().styleAt(2, 1), shown.active().styleAt(1, 1));
    EXPECT_FALSE(built.active().hasData(1, 1));
}

TEST(Worksheet, ACellsTextIsReadInPlaceOnlyForATextCell)
{
    platform::Workbook book;
    platform::Worksheet &sheet = book.active();
    sheet.setText(2, 1, QStringLiteral("BASIC PAY"));
    sheet.setNumber(2, 2, 1234.5);
    sheet.setFormula(2, 3, QStringLiteral("B2*2"));
    sheet.setText(3, 1, QStringLiteral("below"));
    struct Case
    {
        int row;
        int col;
        platform::CellType type;
        const char *text; // nullptr: not a text cell
    };
    // storedText gives a pointer into the sheet only for a Text cell. Numbers, formulas, empty
    // cells and positions outside the sheet, row 0 and column 0 included, give null.
    const Case cases[] = {
        {2, 1, platform::CellType::Text, "BASIC PAY"},
        {2, 2, platform::CellType::Number, nullptr},
        {2, 3, platform::CellType::Formula, nullptr},
        {2, 4, platform::CellType::Empty, nullptr}, // right of the row's cells
        {2, 0, platform::CellType::Empty, nullptr},
        {1, 1, platform::CellType::Empty, nullptr}, // a row without cells
        {9, 1, platform::CellType::Empty, nullptr}, // below the sheet's rows
        {0, 1, platform::CellType::Empty, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
        EXPECT_EQ(sheet.type(c.row, c.col), c.type);
        const QString *text = sheet.storedText(c.row, c.col);
        if (c.text)
            EXPECT_TRUE(text && *text == QLatin1String(c.text));
        else
            EXPECT_EQ(text, nullptr);
    }
    // A formula cell has no stored text, yet text() still shows its value: B2*2 = 1234.5·2 = 2469.
    EXPECT_EQ(sheet.text(2, 3), QStringLiteral("2469"));
}
