/*
 * Tests the .xls export. Each test builds a Workbook in memory, writes it with exportXls or
 * exportXlsSheet into a QTemporaryDir, and reads the file back with the separate xlsreadback
 * reader. It then compares cell types, values, formats, merges, sizes and sheet names with what
 * was set. Export refuses a sheet whose values go past 65,536 rows or 256 columns, gives the
 * reason in the error string and writes no file. Rows, columns and merge corners read back are
 * 1-based.
 */
#include "platform/workbook.h"
#include "platform/xlswriter.h"
#include "support/xlsreadback.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using platform::Borders;
using platform::CellRange;
using platform::HAlign;
using platform::Rgb;
using platform::VAlign;
using platform::Workbook;
using platform::Worksheet;

namespace {

// A failed export or an empty read is a non-fatal failure here, and the read object is still
// returned. The caller's checks then run on an empty object instead of ending the test.
QJsonObject exportAndRead(const Workbook &book, const QString &path)
{
    QString error;
    EXPECT_TRUE(platform::exportXls(book, path, &error)) << error.toStdString();
    const QJsonObject read = xlsreadback::read(path, &error);
    EXPECT_FALSE(read.isEmpty()) << error.toStdString();
    return read;
}

QJsonObject sheetOf(const QJsonObject &read, int index)
{
    // An index past the last sheet gives an empty object, so checks made on it fail instead of
    // crashing.
    return read.value(QStringLiteral("sheets")).toArray().at(index).toObject();
}

// A report book of two sheets: a bold filled heading over merged cells, texts, numbers
// and a total.
Workbook reportBook()
{
    Workbook book;
    Worksheet &qm = book.sheet(0);
    qm.setName(QStringLiteral("QM"));
    // QM is limited to five columns. The text at row 3, column 6 below stays in the model but is
    // not exported, which the first test checks through ncols = 5.
    qm.setMaxCols(5);
    qm.setText(1, 1, QStringLiteral("Head Count - QM"));
    qm.merge(CellRange{1, 1, 1, 5});
    qm.setFont(CellRange{1, 1, 1, 5}, QStringLiteral("Times New Roman"), 12, true);
    qm.setText(2, 1, QStringLiteral("Unit"));
    qm.setText(2, 2, QStringLiteral("Staff"));
    qm.setText(2, 3, QStringLiteral("Casual"));
    qm.setText(2, 4, QStringLiteral("Total"));
    qm.setBold(CellRange{2, 1, 2, 4}, true);
    qm.setFill(CellRange{2, 1, 2, 4}, Rgb{0, 64, 64});
    qm.setTextColor(CellRange{2, 1, 2, 4}, Rgb{255, 255, 255});
    qm.setBorders(CellRange{2, 1, 2, 4}, Borders::all());
    qm.setText(3, 1, QStringLiteral("TVM"));
    qm.setNumber(3, 2, 1234.5);
    qm.setNumber(3, 3, 7);
    // The export writes the formula's computed value, which reads back as the number 1234.5 + 7 =
    // 1241.5.
    qm.setFormula(3, 4, QStringLiteral("SUM(B3:C3)"));
    qm.setText(4, 1, QStringLiteral("CRP"));
    qm.setText(4, 2, QStringLiteral("0042")); // an amount written as text stays text
    qm.setNumber(4, 3, -2.25);
    qm.setNumberFormat(CellRange{3, 2, 4, 4}, QStringLiteral("#,##0.00"));
    qm.setAlignment(CellRange{3, 2, 4, 4}, HAlign::Right, VAlign::Center);
    qm.setText(5, 1, QStringLiteral("₹ शाखा")); // needs two bytes a character
    qm.setColWidthChars(1, 20);
    // A width of 0 hides column 5, which then reads back in the hidden list.
    qm.setColWidthTwips(5, 0);
    qm.setRowHeightTwips(1, 500);
    // Two rows frozen and no columns, read back as [2, 0].
    qm.setFrozen(2, 0);
    qm.setText(3, 6, QStringLiteral("beyond the shown columns"));

    Worksheet &qn = book.addSheet(QStringLiteral("QN"));
    qn.setText(1, 1, QStringLiteral("Head Count - QN"));
    // A merge over two rows, read back in the reader's order of row1, row2, col1, col2 as [1, 2,
    // 1, 3].
    qn.merge(CellRange{1, 1, 2, 3});
    qn.setNumber(3, 2, 99);
    qn.setFill(CellRange::cell(3, 2), Rgb{192, 192, 255});
    return book;
}

} // namespace

TEST(XlsWriter, ABookOfTwoSheetsReadsBackCellByCell)
{
    QTemporaryDir dir;
    const QJsonObject read = exportAndRead(reportBook(), dir.filePath(QStringLiteral("book.xls")));
    const QJsonArray sheets = read.value(QStringLiteral("sheets")).toArray();
    ASSERT_EQ(sheets.size(), 2);
    const QJsonObject qm = sheetOf(read, 0);
    const QJsonObject qn = sheetOf(read, 1);
    EXPECT_EQ(qm.value("name").toString(), QStringLiteral("QM"));
    EXPECT_EQ(qn.value("name").toString(), QStringLiteral("QN"));
    EXPECT_EQ(qm.value("ncols").toInt(), 5) << "a column beyond the sheet's last is not written";

    struct Expect
    {
        int row;
        int col;
        const char *type;
        QVariant value;
    };
    const Expect cells[] = {
        {1, 1, "text", QStringLiteral("Head Count - QM")},
        {2, 4, "text", QStringLiteral("Total")},
        {3, 1, "text", QStringLiteral("TVM")},
        {3, 2, "number", 1234.5},
        {3, 4, "number", 1241.5},
        {4, 2, "text", QStringLiteral("0042")},
        {4, 3, "number", -2.25},
        {5, 1, "text", QStringLiteral("₹ शाखा")},
    };
    for (const Expect &e : cells) {
        SCOPED_TRACE(QStringLiteral("R%1C%2").arg(e.row).arg(e.col).toStdString());
        const QJsonObject c = xlsreadback::cell(qm, e.row, e.col);
        EXPECT_EQ(c.value("t").toString(), QString::fromLatin1(e.type));
        EXPECT_EQ(c.value("v").toVariant(), e.value);
    }

    const QJsonObject head = xlsreadback::cell(qm, 1, 1);
    EXPECT_TRUE(head.value("bold").toBool());
    EXPECT_EQ(head.value("font").toString(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(head.value("size").toDouble(), 12);
    const QJsonObject heading = xlsreadback::cell(qm, 2, 3);
    EXPECT_TRUE(heading.value("bold").toBool());
    // Rgb{0, 64, 64} reads back as the hex #004040, and white text as #ffffff. Borders on all four
    // sides read as four ones.
    EXPECT_EQ(heading.value("fill").toString(), QStringLiteral("#004040"));
    EXPECT_EQ(heading.value("color").toString(), QStringLiteral("#ffffff"));
    EXPECT_EQ(heading.value("borders").toArray(), (QJsonArray{1, 1, 1, 1}));
    const QJsonObject amount = xlsreadback::cell(qm, 3, 2);
    // The amount cells got no bold, fill or font from the heading rows, since formats are per
    // cell. A missing fill reads back as null.
    EXPECT_FALSE(amount.value("bold").toBool());
    EXPECT_EQ(amount.value("fmt").toString(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(amount.value("halign").toInt(), 3);
    EXPECT_EQ(amount.value("fill"), QJsonValue());
    EXPECT_EQ(xlsreadback::cell(qn, 3, 2).value("fill").toString(), QStringLiteral("#c0c0ff"));

    EXPECT_EQ(qm.value("merged").toArray(), (QJsonArray{QJsonArray{1, 1, 1, 5}}));
    EXPECT_EQ(qn.value("merged").toArray(), (QJsonArray{QJsonArray{1, 2, 1, 3}}));
    EXPECT_EQ(qm.value("frozen").toArray(), (QJsonArray{2, 0}));
    EXPECT_EQ(qm.value("hidden").toArray(), QJsonArray{5});
    // 20 characters should read back near 20·256 = 5120 in 1/256-character units. The tolerance of
    // 256 allows one character of rounding in the conversion through twips.
    EXPECT_NEAR(qm.value("widths").toObject().value("1").toDouble(), 20 * 256, 256);
    EXPECT_EQ(qm.value("heights").toObject().value("1").toInt(), 500);
}

TEST(XlsWriter, DatesAndAmountsReadBackAsDatesAndNumbersInTheirLook)
{
    Workbook book;
    Worksheet &ws = book.active();
    ws.setFont(CellRange{1, 1, 1, 3}, QStringLiteral("Arial"), 8, true);
    ws.setDate(1, 1, QDate(2020, 1, 10));
    ws.setText(1, 2, QStringLiteral("10-01-2020")); // the same look, a text
    ws.setAmount(1, 3, 50121);
    ws.setDate(2, 1, QDate(2024, 3, 1));
    QTemporaryDir dir;
    const QJsonObject sheet = sheetOf(exportAndRead(book, dir.filePath(QStringLiteral("d.xls"))), 0);

    struct Expect
    {
        int row;
        int col;
        const char *type;
        double value;
        bool bold;
    };
    // Dates read back as date cells holding their day number, and the amount as a plain number.
    // Bold comes from the font set over row 1, so row 2's date has none.
    const Expect cells[] = {
        {1, 1, "date", 43840, true},
        {1, 3, "number", 50121, true},
        {2, 1, "date", 45352, false},
    };
    for (const Expect &e : cells) {
        SCOPED_TRACE(QStringLiteral("R%1C%2").arg(e.row).arg(e.col).toStdString());
        const QJsonObject c = xlsreadback::cell(sheet, e.row, e.col);
        EXPECT_EQ(c.value("t").toString(), QString::fromLatin1(e.type));
        EXPECT_EQ(c.value("v").toDouble(), e.value);
        EXPECT_EQ(c.value("bold").toBool(), e.bold);
    }
    EXPECT_EQ(xlsreadback::cell(sheet, 1, 3).value("fmt").toString(), QStringLiteral("0.00"));
    const QJsonObject text = xlsreadback::cell(sheet, 1, 2);
    EXPECT_EQ(text.value("t").toString(), QStringLiteral("text"));
    // The text that looks like a date stays text, with the General format.
    EXPECT_EQ(text.value("fmt").toString(), QStringLiteral("General"));
}

TEST(XlsWriter, OneSheetIsWrittenUnderTheNameGiven)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("split.xls"));
    const Workbook book = reportBook();
    QString error;
    // Writes only sheet index 1, QN, under the name passed in place of its own; its cell (3, 2)
    // holds 99.
    ASSERT_TRUE(platform::exportXlsSheet(book, 1, QStringLiteral("Salary Split"), path, &error))
        << error.toStdString();
    const QJsonObject read = xlsreadback::read(path, &error);
    const QJsonArray sheets = read.value(QStringLiteral("sheets")).toArray();
    ASSERT_EQ(sheets.size(), 1) << error.toStdString();
    EXPECT_EQ(sheetOf(read, 0).value("name").toString(), QStringLiteral("Salary Split"));
    EXPECT_EQ(xlsreadback::cell(sheetOf(read, 0), 3, 2).value("v").toDouble(), 99);
}

TEST(XlsWriter, SheetNamesExcelRefusesAreMadeSafeAndUnique)
{
    // Characters such as / : ? * become underscores, names are cut to 31 characters, and enclosing
    // quotes are dropped. A name equal to an earlier one, ignoring case, gets the suffix (2): the
    // second Pay name matches the first once * is replaced, and qm matches QM.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"Pay/Split: 04?", "Pay/Split: 04*"}, {"Pay_Split_ 04_", "Pay_Split_ 04_ (2)"}},
        {{"A name far longer than thirty-one characters", "x"},
         {"A name far longer than thirty-o", "x"}},
        {{"'quoted'", "QM", "qm"}, {"quoted", "QM", "qm (2)"}},
    };
    for (const auto &[names, expected] : cases) {
        SCOPED_TRACE(names.join(QLatin1Char('|')).toStdString());
        Workbook book;
        // setSheetCount makes one sheet for each name before each sheet is renamed.
        book.setSheetCount(int(names.size()));
        for (int i = 0; i < names.size(); ++i)
            book.sheet(i).setName(names.at(i));
        QTemporaryDir dir;
        const QJsonObject read = exportAndRead(book, dir.filePath(QStringLiteral("n.xls")));
        QStringList got;
        for (const QJsonValue &s : read.value(QStringLiteral("sheets")).toArray())
            got << s.toObject().value("name").toString();
        EXPECT_EQ(got, expected);
    }
}

TEST(XlsWriter, LargeSheetsAndLongTextsReadBackWhole)
{
    // 5000 rows of distinct texts spread the shared strings over many continuation
    // records; the long texts are split inside a string; the 130 wide texts of 30000
    // characters push the file past the first 109 allocation sectors of the container.
    Workbook book;
    Worksheet &ws = book.active();
    for (int r = 1; r <= 5000; ++r) {
        ws.setText(r, 1, QStringLiteral("Employee %1").arg(r));
        ws.setNumber(r, 2, r * 1.5);
        ws.setFormula(r, 3, QStringLiteral("B%1*2").arg(r));
    }
    const QString longLatin = QString(9000, QLatin1Char('x')) + QStringLiteral("end");
    ws.setText(10, 4, longLatin);
    Worksheet &wide = book.addSheet(QStringLiteral("Wide"));
    for (int r = 1; r <= 130; ++r)
        wide.setText(r, 1, QString(30000, QChar(0x0D05 + r % 20)) + QString::number(r));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("large.xls"));
    const QJsonObject read = exportAndRead(book, path);
    // Checks that the file really passed the bound of 109·128·512 = 7,143,424 bytes.
    EXPECT_GT(QFile(path).size(), 109 * 128 * 512);
    const QJsonObject first = sheetOf(read, 0);
    ASSERT_EQ(first.value("nrows").toInt(), 5000);
    // Samples the first, second, middle and last rows. Column 3 reads back the formula's value,
    // r·1.5·2 = r·3.
    for (int r : {1, 2, 1999, 4096, 5000}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(xlsreadback::cell(first, r, 1).value("v").toString(),
                  QStringLiteral("Employee %1").arg(r));
        EXPECT_EQ(xlsreadback::cell(first, r, 2).value("v").toDouble(), r * 1.5);
        EXPECT_EQ(xlsreadback::cell(first, r, 3).value("v").toDouble(), r * 3.0);
    }
    EXPECT_EQ(xlsreadback::cell(first, 10, 4).value("v").toString(), longLatin);
    const QJsonObject second = sheetOf(read, 1);
    ASSERT_EQ(second.value("nrows").toInt(), 130);
    for (int r : {1, 20, 130}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(xlsreadback::cell(second, r, 1).value("v").toString(),
                  QString(30000, QChar(0x0D05 + r % 20)) + QString::number(r));
    }
}

TEST(XlsWriter, AFileThatCannotBeWrittenIsReportedWithTheReason)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/folder/book.xls"));
    QString error;
    // The missing folders in the path make the write fail. The error must give a reason, and no
    // file may be left.
    EXPECT_FALSE(platform::exportXls(reportBook(), path, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

// A sheet with a value past the 65,536 rows or 256 columns of an .xls sheet is refused, saying
// so, and nothing is written; formats past them count for nothing and are left out.
TEST(XlsWriter, ASheetLargerThanTheFormatHoldsIsRefusedNotCut)
{
    struct Case
    {
        const char *name;
        std::function<void(Worksheet &)> fill;
        QString refused; // empty: written
    };
    // text(row, col) returns a fill that writes one x at that cell.
    const auto text = [](int row, int col) {
        return [row, col](Worksheet &ws) { ws.setText(row, col, QStringLiteral("x")); };
    };
    // Values at row 65,536 or column 256 are still written, and formats past them or a value
    // beyond maxCols do not count. One row or column past a limit is refused with counts written
    // with thousands separators. A sheet past both limits gets both in one message.
    const Case cases[] = {
        {"the last row a sheet holds", text(65536, 1), {}},
        {"the last column a sheet holds", text(1, 256), {}},
        {"formats past them",
         [](Worksheet &ws) {
             ws.setText(1, 1, QStringLiteral("x"));
             ws.setBold(CellRange{65536, 1, 65540, 2}, true);
             ws.setFill(CellRange{1, 255, 2, 300}, Rgb{0, 64, 64});
         },
         {}},
        {"a value right of the columns shown",
         [](Worksheet &ws) {
             ws.setMaxCols(5);
             ws.setText(1, 300, QStringLiteral("kept, not shown"));
         },
         {}},
        {"a row too many", text(65537, 1),
         QStringLiteral("The sheet has 65,537 rows; an .xls file holds at most 65,536 rows a "
                        "sheet.")},
        {"a column too many", text(1, 257),
         QStringLiteral("The sheet has 257 columns; an .xls file holds at most 256 columns a "
                        "sheet.")},
        {"both", text(70000, 300),
         QStringLiteral("The sheet has 70,000 rows and 300 columns; an .xls file holds at most "
                        "65,536 rows and 256 columns a sheet.")},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Workbook book;
        c.fill(book.active());
        // tooLargeForXls gives the same message the export returns, empty when the book fits.
        EXPECT_EQ(platform::tooLargeForXls(book), c.refused);
        // The whole-book and single-sheet exports must agree on the refusal and leave no file
        // behind; each writes to its own path built from the case and the flag.
        for (bool wholeBook : {true, false}) {
            SCOPED_TRACE(wholeBook);
            const QString path =
                dir.filePath(QStringLiteral("%1%2.xls").arg(c.name).arg(wholeBook));
            QString error;
            const bool written = wholeBook
                                     ? platform::exportXls(book, path, &error)
                                     : platform::exportXlsSheet(book, 0, QString(), path, &error);
            EXPECT_EQ(written, c.refused.isEmpty());
            EXPECT_EQ(error, c.refused);
            EXPECT_EQ(QFile::exists(path), written);
        }
    }
}

// In a book of several sheets the refusal names the sheet; another sheet of the book is
// written alone.
TEST(XlsWriter, TheRefusalOfABookNamesTheSheetTooLarge)
{
    Workbook book = reportBook();
    book.sheet(1).setText(1, 257, QStringLiteral("x"));
    // For a whole book the message names the sheet that is too large, in quotes. Asked about one
    // sheet by index, it leaves the name out.
    EXPECT_EQ(platform::tooLargeForXls(book),
              QStringLiteral("The sheet \"QN\" has 257 columns; an .xls file holds at most 256 "
                             "columns a sheet."));
    EXPECT_TRUE(platform::tooLargeForXls(book, 0).isEmpty());
    EXPECT_EQ(platform::tooLargeForXls(book, 1),
              QStringLiteral("The sheet has 257 columns; an .xls file holds at most 256 columns "
                             "a sheet."));
    QTemporaryDir dir;
    // Without an error pointer the whole book is still refused, while QM alone fits and is
    // written.
    EXPECT_FALSE(platform::exportXls(book, dir.filePath(QStringLiteral("book.xls"))));
    EXPECT_TRUE(
        platform::exportXlsSheet(book, 0, QString(), dir.filePath(QStringLiteral("qm.xls"))));
}

// A window gives the widths its values need: a wider one is written in place of the sheet's,
// a narrower one leaves the sheet's, and a hidden column stays hidden.
TEST(XlsWriter, WidthsGivenWiderThanTheSheetsAreWritten)
{
    Workbook book = reportBook();
    const Worksheet &qm = book.sheet(0);
    // Widths are given per sheet pointer, as column to width in 1/256 characters, the unit read
    // back. 6000 and 3000 replace QM's widths. 100 is narrower than the default, so column 3 keeps
    // the default and has no entry. Column 5 stays hidden although it is given 4000.
    const platform::XlsWidths widths{{&qm, {{1, 6000}, {2, 3000}, {3, 100}, {5, 4000}}}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("widths.xls"));
    QString error;
    ASSERT_TRUE(platform::exportXls(book, path, &error, widths)) << error.toStdString();
    const QJsonObject sheet = sheetOf(xlsreadback::read(path, &error), 0);
    const QJsonObject read = sheet.value(QStringLiteral("widths")).toObject();
    EXPECT_EQ(read.value(QStringLiteral("1")).toInt(), 6000);
    EXPECT_EQ(read.value(QStringLiteral("2")).toInt(), 3000);
    EXPECT_FALSE(read.contains(QStringLiteral("3"))); // the default width
    EXPECT_EQ(sheet.value(QStringLiteral("hidden")).toArray(), QJsonArray{5});
}

// A row takes the height its largest font shown needs, 1.3 times the size up to whole pixels
// (15 twips), marked as its own so that both spreadsheet programs keep it; a row of the
// default font or a smaller one keeps the file's default height, which the file does not
// repeat. A height the sheet sets stays where it is enough, and a hidden row stays hidden.
TEST(XlsWriter, ARowIsAsTallAsItsLargestFontNeedsAndDefaultRowsStayDefault)
{
    struct Case
    {
        const char *name;
        std::function<void(Worksheet &, int row)> fill;
        int twips; // 0 for a hidden row, -1 for the default height
    };
    // font() writes a text with descenders into a column of the row and sets its font. both()
    // chains two fills, and height() sets an explicit row height.
    const auto font = [](const char *name, double size, bool bold, int col = 1) {
        return [=](Worksheet &ws, int row) {
            ws.setText(row, col, QStringLiteral("( QM PUBLICATIONS ) gjpqy"));
            ws.setFont(CellRange::cell(row, col), QLatin1String(name), size, bold);
        };
    };
    const auto both = [](auto first, auto second) {
        return [=](Worksheet &ws, int row) {
            first(ws, row);
            second(ws, row);
        };
    };
    const auto height = [](int twips) {
        return [=](Worksheet &ws, int row) { ws.setRowHeightTwips(row, twips); };
    };
    // Each height is the size × 1.3 points at 20 twips a point, rounded up to a multiple of 15. So
    // 11 pt gives 286 → 300, 12 pt 312 → 315, 14 pt 364 → 375 and 24 pt 624 → 630. The default 10
    // pt and smaller sizes write no height.
    const Case cases[] = {
        {"the default font", font("Arial", 10, false), -1},
        {"a bold default size", font("Times New Roman", 10, true), -1},
        {"a smaller font", font("Arial", 8, false), -1},
        {"11 points", font("Arial", 11, false), 300},
        {"12 points", font("Times New Roman", 12, true), 315},
        {"14 points bold", font("Arial", 14, true), 375},
        {"24 points", font("Arial", 24, false), 630},
        {"a row mixing sizes",
         both(both(font("Arial", 10, false), font("Times New Roman", 12, false, 2)),
              font("Arial", 14, true, 3)),
         375},
        {"a larger font without a value",
         [](Worksheet &ws, int row) {
             // The 12-point font sits on an empty cell, yet the row still takes 315 twips.
             ws.setText(row, 1, QStringLiteral("x"));
             ws.setFont(CellRange::cell(row, 2), QStringLiteral("Arial"), 12, true);
         },
         315},
        {"a larger font in a hidden column alone",
         both(font("Arial", 10, false), font("Arial", 14, true, 4)), -1},
        {"a height set that is enough", both(font("Times New Roman", 12, true), height(500)),
         500},
        {"a height set too low for its font",
         both(font("Times New Roman", 12, true), height(200)), 315},
        {"a height set for the default font", both(font("Arial", 10, false), height(200)), 200},
        {"a hidden row", both(font("Arial", 14, true), height(0)), 0},
    };
    Workbook book;
    Worksheet &ws = book.active();
    // Column 4 is hidden, so a 14-point font placed there alone does not raise its row.
    ws.setColHidden(4, true);
    int row = 0;
    // Each case fills its own row, counting up from 1 in the order of the cases; the read loop
    // walks the same order to match the rows.
    for (const Case &c : cases)
        c.fill(ws, ++row);
    QTemporaryDir dir;
    const QJsonObject heights =
        sheetOf(exportAndRead(book, dir.filePath(QStringLiteral("heights.xls"))), 0)
            .value(QStringLiteral("heights"))
            .toObject();
    row = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonValue read = heights.value(QString::number(++row));
        // A row at the default height has no entry among the heights read back. Every other case
        // must read its exact twips, with -1 as the fallback if the entry is missing.
        if (c.twips < 0)
            EXPECT_TRUE(read.isUndefined()) << "a height of " << read.toInt() << " twips";
        else
            EXPECT_EQ(read.toInt(-1), c.twips);
    }
}
