/*
 * Checks byte for byte what the slip and bank printers write for a line printer. Helpers fill a
 * Workbook sheet with rows of text cells and a marker column, then run PrintSlips or
 * PrintBankStatement into a PrintFile in a temporary directory and read the file back. linesOf
 * splits the result into CR LF lines, expectWidths bounds each line once its backslash printer
 * codes are removed, and isHeadingAt finds where a slip heading starts. Table cases fix line
 * counts and break points, and golden files fix the exact bytes.
 */
#include "slipgolden.h"

#include "platform/printfile.h"
#include "platform/workbook.h"
#include "slips/bankprint.h"
#include "slips/slipprint.h"
#include "slips/slipsheet.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace slips;

namespace {

// One sheet row: four slip cells and the marker that tells the printer how to treat the row
// ("det", "bld", "n" or "np" in these tests).
struct Row
{
    QString c1, c2, c3, c4, marker;
};

const QString kCompany = QStringLiteral("QM PUBLICATIONS LTD");
const QString kHeading = QStringLiteral("Pay Slip For The Month of    April-2026");

// Gives n rows "ITEM i" with amount i*100 and one shared marker; details(2), for example, gives
// ITEM 1 / 100 and ITEM 2 / 200.
std::vector<Row> details(int n, const QString &marker = QStringLiteral("det"))
{
    std::vector<Row> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back(
            {QStringLiteral("ITEM %1").arg(i), QStringLiteral("%1").arg(i * 100), {}, {}, marker});
    return rows;
}

// Joins two row lists for the case tables. The left list is taken by value, so it is appended to
// and returned without changing the caller's list.
std::vector<Row> operator+(std::vector<Row> a, const std::vector<Row> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An "np" row with empty cells. The cases below place it between employees, and the slip after it
// starts with a new heading.
const Row kNp{{}, {}, {}, {}, QStringLiteral("np")};

// Lays out the heading with the given title and the fixed month line, then writes one row per
// entry from SlipTable::kFirstRow down. The five values fill columns 1 to kSlipCols, so the marker
// lands in the last slip column.
void fillSlipSheet(platform::Worksheet &ws, const QString &title, const std::vector<Row> &rows)
{
    layOutSlipSheet(ws, title, kHeading);
    int r = SlipTable::kFirstRow;
    for (const Row &row : rows) {
        const QString cells[] = {row.c1, row.c2, row.c3, row.c4, row.marker};
        for (int col = 1; col <= kSlipCols; ++col)
            ws.setText(r, col, cells[col - 1]);
        ++r;
    }
}

// The printout of a sheet as the file holds it.
QByteArray printed(const std::function<void(platform::PrintFile &)> &write)
{
    // The directory removes the file when it goes out of scope, so the bytes are read back before
    // return. close() must succeed first so that everything written is in the file.
    QTemporaryDir dir;
    platform::PrintFile file(dir.filePath(QStringLiteral("out.prn")));
    EXPECT_TRUE(file.open());
    write(file);
    EXPECT_TRUE(file.close());
    QFile back(file.path());
    EXPECT_TRUE(back.open(QIODevice::ReadOnly));
    return back.readAll();
}

QByteArray printedSlips(const QString &title, const std::vector<Row> &rows)
{
    platform::Workbook book;
    fillSlipSheet(book.active(), title, rows);
    // The slip printer reads the same active sheet that fillSlipSheet wrote.
    return printed([&](platform::PrintFile &f) { PrintSlips(f, book.active()); });
}

// The lines of a printout without their CR LF; every line must have one.
QList<QByteArray> linesOf(const QByteArray &bytes)
{
    // The last line must also end in CR LF. Splitting on LF then leaves one empty trailing
    // element, which is dropped before the CR of each line is checked and chopped.
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray &line : lines) {
        EXPECT_TRUE(line.endsWith('\r')) << line.toStdString();
        line.chop(1);
        EXPECT_FALSE(line.contains('\r'));
    }
    return lines;
}

// Every line within its width once its codes are taken out: 120 in condensed
// print, 80 otherwise; expanded titles carry 40 (or 80 condensed) characters.
void expectWidths(const QList<QByteArray> &lines)
{
    // Printer codes are a backslash followed by one of D d C c E e. The regex is static, so it is
    // built only once across calls.
    static const QRegularExpression codes(QStringLiteral(R"(\\[DdCcEe])"));
    for (const QByteArray &line : lines) {
        const QString text = QString::fromLatin1(line);
        QString bare = text;
        bare.remove(codes);
        // Only a line that begins with the condensed code \C may reach 120 bare characters; every
        // other line is held to 80.
        const int width = text.startsWith(QStringLiteral("\\C")) ? 120 : 80;
        EXPECT_LE(bare.size(), width) << line.toStdString();
    }
}

bool isHeadingAt(const QList<QByteArray> &lines, qsizetype i)
{
    // A heading starts where the company name, padded to 40 bytes, is followed two lines later by
    // a rule of 80 dashes. value() returns an empty array past the end, so checking the last lines
    // is harmless.
    return lines.value(i) == kCompany.toLatin1().leftJustified(40)
           && lines.value(i + 2) == QByteArray(80, '-');
}

} // namespace

// Each case gives the rows, the total printed lines and the 0-based lines where headings start.
// Twenty detail rows make one 36-line slip, and two such employees with an np between them make 72
// lines, with headings at 0 and 36. With 60 details the body reaches 65 lines and breaks, adds 4
// empty lines, then a new heading at 69 padded to 36: 65+4+36 = 105. Markers are case-sensitive,
// so "DET" and "Np" count nothing.
TEST(SlipPrintTest, SlipsAreHeadingBodyAndPaddingCountedAsThePrinterCountsThem)
{
    struct Case
    {
        const char *name;
        std::vector<Row> rows;
        qsizetype lines;
        std::vector<qsizetype> headings; // 0-based lines where a slip heading starts
    };
    const Case cases[] = {
        {"one employee, body of 20 lines", details(20), 36, {0}},
        {"two employees of 20 lines each",
         details(20) + std::vector{kNp} + details(20),
         72,
         {0, 36}},
        {"np straight after the heading and twice in a row",
         std::vector{kNp, kNp} + details(20),
         36,
         {0}},
        {"a last np leaves a slip of the heading alone",
         details(20) + std::vector{kNp},
         72,
         {0, 36}},
        {"body reaching 65 counted lines breaks before the next row",
         details(60),
         65 + 4 + 36,
         {0, 69}},
        {"65 counted lines and nothing after: no break", details(59), 69, {0}},
        {"exactly 32 counted lines: 4 empty lines only", details(26), 36, {0}},
        {"a body of 32 lines: 4 empty lines, no padding", details(32), 42, {0}},
        {"bold rows count three lines", details(8, QStringLiteral("bld")), 36, {0}},
        {"notes count one line", details(20, QStringLiteral("n")), 36, {0}},
        {"unknown or empty markers print and count nothing",
         details(3, QStringLiteral("DET")) + details(3, QStringLiteral("Np"))
             + details(3, QString()) + details(3, QStringLiteral("x")) + details(30),
         40,
         {0}},
        {"a sheet without marked rows gives one padded heading", {}, 36, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case prints under the same company title, so isHeadingAt can find each slip start
        // by that name.
        const QList<QByteArray> lines = linesOf(printedSlips(kCompany, c.rows));
        EXPECT_EQ(lines.size(), c.lines);
        expectWidths(lines);
        std::vector<qsizetype> headings;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (isHeadingAt(lines, i))
                headings.push_back(i);
        }
        EXPECT_EQ(headings, c.headings);
    }
}

// 4,000 slips of 20 rows each, a bold title row, 18 details and an np, give 80,000 sheet rows. The
// first and last slips must both appear. "SLIP 1 " has a trailing space so it cannot match SLIP 10
// and the like.
TEST(SlipPrintTest, SlipsPastTheRowsOfAnXlsSheetAreAllPrinted)
{
    // 4,000 slips of 20 rows: 80,000 sheet rows, more than an .xls sheet's 65,536.
    const std::vector<Row> body = details(18);
    std::vector<Row> rows;
    for (int e = 1; e <= 4000; ++e) {
        rows.push_back({QStringLiteral("SLIP %1").arg(e), {}, {}, {}, QStringLiteral("bld")});
        rows.insert(rows.end(), body.begin(), body.end());
        rows.push_back(kNp);
    }
    const QByteArray bytes = printedSlips(kCompany, rows);
    EXPECT_TRUE(bytes.contains("SLIP 1 "));
    EXPECT_TRUE(bytes.contains("SLIP 4000"));
}

TEST(SlipPrintTest, ALongSlipEndsWithFourEmptyLinesBeforeItsNextHeading)
{
    const QList<QByteArray> lines = linesOf(printedSlips(kCompany, details(60)));
    ASSERT_GE(lines.size(), 76);
    EXPECT_EQ(lines[64],
              QByteArray("ITEM 59").leftJustified(31) + " 5900.00" + QByteArray(41, ' '));
    for (int i = 65; i < 69; ++i)
        EXPECT_TRUE(lines[i].isEmpty()) << i;
    EXPECT_TRUE(isHeadingAt(lines, 69));
    EXPECT_TRUE(lines[75].startsWith("ITEM 60 "));
}

TEST(SlipPrintTest, WithoutATitleCellTheSlipIsOneLineShorter)
{
    platform::Workbook book;
    fillSlipSheet(book.active(), QString(), details(20));
    const QList<QByteArray> lines =
        linesOf(printed([&](platform::PrintFile &f) { PrintSlips(f, book.active()); }));
    EXPECT_EQ(lines.size(), 35);
    EXPECT_EQ(lines[0], kHeading.toLatin1().leftJustified(80, ' '));
}

// Amounts, cut fields, notes of both widths, a bold row and an eight-bit name,
// byte for byte.
TEST(SlipPrintTest, FieldsNotesAndCodesAsTheGoldenFile)
{
    const std::vector<Row> rows = {
        {QStringLiteral("Code     : E0001"), {}, {}, {}, QStringLiteral("det")},
        {QStringLiteral("A DESCRIPTION OF THIRTY-ONE CHR"), QStringLiteral("1234.5"),
         QStringLiteral("PROVIDENT FUND"), QStringLiteral("-12"), QStringLiteral("det")},
        {QStringLiteral("WIDE AMOUNTS"), QStringLiteral("123456.75"), QStringLiteral("LOAN"),
         QStringLiteral("12345678.5"), QStringLiteral("det")},
        {QStringLiteral("LABELS IN AMOUNT COLUMNS"),
         QStringLiteral("Earnings"),
         {},
         QStringLiteral("Deductions"),
         QStringLiteral("det")},
        {QString::fromUtf8("Name     : JOS\xC3\x89 \xE2\x80\x9CJO\xE2\x80\x9D"),
         {},
         QStringLiteral("P.F A/C  : KR/TVM/E0001"),
         {},
         QStringLiteral("n")},
        {QString(39, QLatin1Char('a')), {}, QString(40, QLatin1Char('b')), {}, QStringLiteral("n")},
        {QString(40, QLatin1Char('c')), {}, QStringLiteral("short"), {}, QStringLiteral("n")},
        {QStringLiteral("short"), {}, QString(41, QLatin1Char('d')), {}, QStringLiteral("n")},
        {QStringLiteral("A NOTE WITH A NUMBER"),
         {},
         QStringLiteral("2500"),
         {},
         QStringLiteral("n")},
        {QStringLiteral("Total Earnings"), QStringLiteral("24300.75"),
         QStringLiteral("Total Deductions"), QStringLiteral("1970.75"), QStringLiteral("bld")},
    };
    const QString longName = QStringLiteral("QM PUBLICATIONS AND PRINTING COMPANY LIMITED."); // 45
    ASSERT_EQ(longName.size(), 45);
    const QByteArray bytes = printedSlips(longName, rows);
    const QList<QByteArray> lines = linesOf(bytes);
    expectWidths(lines);
    EXPECT_EQ(lines[0], longName.left(40).toLatin1());
    EXPECT_EQ(lines[3], "\\D" + QByteArray("Description").leftJustified(31) + "Earnings "
                            + QByteArray("Description").leftJustified(30) + "Deductions\\d");
    slipgolden::expectGoldenBytes(bytes, QStringLiteral("slip_fields.prn"));
}

// The pay slip of a unit's three employees as the build lays it out
// (tests/slips/data/ unit_build.txt), printed as the Print button prints it.
TEST(SlipPrintTest, TheBuiltPaySlipSheetPrintsAsTheGoldenFile)
{
    // SLIPS_TEST_DATA gives the data directory. Each line of the file is "row|c1|c2|c3|c4|c5", and
    // lines with fewer than six fields, such as blanks, are skipped.
    QFile golden(QStringLiteral(SLIPS_TEST_DATA "/unit_build.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    platform::Workbook book;
    platform::Worksheet &ws = book.active();
    layOutSlipSheet(ws, QString(), QString());
    for (const QString &line : QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() < 6)
            continue;
        for (int col = 1; col <= kSlipCols; ++col)
            ws.setText(cells[0].toInt(), col, cells[col]);
    }
    const QByteArray bytes = printed([&](platform::PrintFile &f) { PrintSlips(f, ws); });
    const QList<QByteArray> lines = linesOf(bytes);
    expectWidths(lines);
    // The printout must be a whole number of kSlipLength-line slips.
    EXPECT_EQ(lines.size() % kSlipLength, 0);
    slipgolden::expectGoldenBytes(bytes, QStringLiteral("slip_unit_build.prn"));
}

namespace {

// A bank sheet: three titles, the heads in row 4, then `rows` detail rows
// marked "n", the rows of `tail` and, when asked, rows of data below an
// unmarked one.
void fillBankSheet(platform::Worksheet &ws, int rows, const std::vector<Row> &tail = {},
                   bool dataBelowEnd = false)
{
    // Rows 1 to 3 hold the three titles, and the bank printer prints the first of them as the page
    // heading.
    ws.setText(1, 1, QStringLiteral("QM PUBLICATIONS LTD"));
    ws.setText(2, 1, QStringLiteral("HEAD OFFICE"));
    ws.setText(3, 1, QStringLiteral("Bank Statement For The Month of April-2026"));
    const QStringList heads = {QStringLiteral("Sl.No"),      QStringLiteral("Emp Code"),
                               QStringLiteral("Name"),       QStringLiteral("Account No"),
                               QStringLiteral("Net Salary"), QStringLiteral("Remarks")};
    for (int col = 1; col <= 6; ++col)
        ws.setText(kBankHeadRow, col, heads[col - 1]);
    int r = kBankFirstRow;
    for (int i = 1; i <= rows; ++i, ++r) {
        // The seven values run from Sl.No to Remarks and end with the "n" marker. Row i holds
        // E000i, an account of 1000+i and a net of 20000+i; row 3, for example, holds E0003,
        // SB-1003 and 20003.00.
        const QStringList cells = {QString::number(i),
                                   QStringLiteral("E%1").arg(i, 4, 10, QLatin1Char('0')),
                                   QStringLiteral("EMPLOYEE NUMBER %1 OF THE UNIT").arg(i),
                                   QStringLiteral("SB-%1").arg(1000 + i),
                                   QStringLiteral("%1.00").arg(20000 + i),
                                   QString(),
                                   QStringLiteral("n")};
        for (int col = 1; col <= kBankMarkerCol; ++col)
            ws.setText(r, col, cells[col - 1]);
    }
    for (const Row &row : tail) {
        // Tail rows place c1..c4 in columns 1, 3, 5 and 6, so the code and account columns stay
        // empty. The marker goes in kBankMarkerCol.
        const QString cells[] = {row.c1, {}, row.c2, {}, row.c3, row.c4};
        for (int col = 1; col <= 6; ++col)
            ws.setText(r, col, cells[col - 1]);
        ws.setText(r, kBankMarkerCol, row.marker);
        ++r;
    }
    if (dataBelowEnd) {
        // Skipping a row leaves it without a marker. The "LEFT OUT" row below it is marked "n",
        // but the statement must end before reaching it.
        ++r; // an unmarked row
        ws.setText(r, 1, QStringLiteral("LEFT OUT"));
        ws.setText(r, kBankMarkerCol, QStringLiteral("n"));
    }
}

QByteArray printedBank(const platform::Worksheet &ws)
{
    return printed([&](platform::PrintFile &f) { PrintBankStatement(f, ws); });
}

// kGap is a blank row marked "n", and kTotal is the total row marked "tot".
const Row kGap{{}, {}, {}, {}, QStringLiteral("n")};
const Row kTotal{
    {}, QStringLiteral("TOTAL"), QStringLiteral("560406.00"), {}, QStringLiteral("tot")};

} // namespace

// Each page is 71 lines and ends with one signature foot, so counting the signature lines counts
// the pages. Each page must also start with the company name in the \E\D and \e\d codes.
// Twenty-eight rows fit on one page (71 lines), while 29 need two (142).
TEST(BankPrintTest, PagesOfSeventyOneLinesBreakBeforeTheTwentyNinthRow)
{
    struct Case
    {
        const char *name;
        int rows;
        std::vector<Row> tail;
        bool dataBelowEnd;
        qsizetype lines;
        qsizetype signatures;
    };
    const Case cases[] = {
        {"28 detail rows fit on one page", 28, {}, false, 71, 1},
        {"the 29th row starts page 2 after the foot", 29, {}, false, 142, 2},
        {"a page filled to 62 lines, then the end: a page of heading and foot",
         28,
         {},
         true,
         142,
         2},
        {"an unmarked row ends the statement", 3, {}, true, 71, 1},
        {"no rows: heading and foot", 0, {}, false, 71, 1},
        {"54 rows, the gap and the total on page 2", 54, {kGap, kTotal}, false, 71 * 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::Workbook book;
        fillBankSheet(book.active(), c.rows, c.tail, c.dataBelowEnd);
        const QByteArray bytes = printedBank(book.active());
        const QList<QByteArray> lines = linesOf(bytes);
        expectWidths(lines);
        EXPECT_EQ(lines.size(), c.lines);
        // The signature sits after 53 spaces and ends the foot; its count must equal the number of
        // pages.
        EXPECT_EQ(bytes.count(QByteArray(53, ' ') + "Manager - HUMAN RESOURCES  \r\n"),
                  c.signatures);
        // In every case the printout must stop at the unmarked row, so the row below it is never
        // printed.
        EXPECT_FALSE(bytes.contains("LEFT OUT"));
        for (qsizetype page = 0; page < c.signatures; ++page)
            EXPECT_EQ(lines.value(page * 71),
                      "\\E\\D" + QByteArray("QM PUBLICATIONS LTD").leftJustified(40) + "\\e\\d");
    }
}

TEST(BankPrintTest, TheStatementPrintsAsTheGoldenFile)
{
    platform::Workbook book;
    // Twenty-nine rows force a second page, and the gap, the total and the data below an unmarked
    // row are all included.
    fillBankSheet(book.active(), 29, {kGap, kTotal}, true);
    const QByteArray bytes = printedBank(book.active());
    expectWidths(linesOf(bytes));
    slipgolden::expectGoldenBytes(bytes, QStringLiteral("bank_statement.prn"));
}
