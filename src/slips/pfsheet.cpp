/*
 * Lays out and fills the PF contribution statement on a worksheet. layOutPfSheet builds the empty
 * sheet with widths, the heading row and rows 1 to 3, and writePfHeading rewrites the company and
 * unit rows. writePfStatement then puts the month into the title and replaces everything from the
 * first member row down with one row per member and a bold totals row. Amounts go through
 * writeAmount, which reads each cell back, so M.C and the total are worked from what the sheet
 * shows.
 */
#include "slips/pfsheet.h"

#include "platform/format.h"
#include "reports/statementsheet.h"

#include <QLocale>

namespace slips {

namespace {

const QString kBodyFont = QStringLiteral("ARIAL");
const QString kTitleFor = QStringLiteral("Statement of P.F Contribution For the Month Of ");
const QString kTotal = QStringLiteral("Total");
const platform::Rgb kBlack{0, 0, 0};
const platform::Rgb kDarkRed{192, 0, 0};
const platform::Rgb kLightGrey{192, 192, 192};
constexpr int kHeadingRow = 4;
// Columns 5 to 10 hold the amounts (wages to total contribution) and are right-aligned. The totals
// loop relies on them being consecutive and in this order.
constexpr int kFirstAmountCol = 5;

struct Column
{
    const char *heading;
    int width; // relative; see kWidthScale
};
// The widths are kept in proportion; in 1/256 of a character they would cut the bold
// headings, so they are widened by a fifth.
constexpr double kWidthScale = 1.2;
// There is one entry per sheet column, in column order, and column c reads entry c-1. With the
// scale, Sl No gets 1500 × 1.2 = 1800.
const Column kColumns[kPfColumns] = {
    {"Sl No", 1500},       {"A/C No", 4000},   {"Emp Code", 3000},     {"Name of Member", 6500},
    {"Wages", 2500},       {"PF (E.C)", 2500}, {"PF (M.C)", 2500},     {"Pension Fund", 3000},
    {"Addl. Contr", 2500}, {"Total Contr", 2500},
};

// Returns a one-row range that spans all ten columns by default. row(r, kFirstAmountCol) covers
// only the amount columns.
platform::CellRange row(int r, int col1 = 1, int col2 = kPfColumns)
{
    return {r, col1, r, col2};
}

void writeTitle(platform::Worksheet &sheet, const QString &text)
{
    // Writes the title on row 3 at size 8. writePfStatement calls it again so the title carries
    // the month.
    reports::writeStatementTitle(sheet, 3, text, 8);
}

// The look of the member rows (and the amounts' alignment) over a block of rows.
void memberLook(platform::Worksheet &sheet, int first, int last)
{
    sheet.formatRange({first, 1, last, kPfColumns}, [](platform::CellFormat &f) {
        f.fontName = kBodyFont;
        f.fontSize = 8;
        f.bold = false;
        f.textColor = kBlack;
    });
    sheet.formatRange({first, kFirstAmountCol, last, kPfColumns}, [](platform::CellFormat &f) {
        f.hAlign = platform::HAlign::Right;
        f.vAlign = platform::VAlign::Center;
        f.wrap = false;
    });
}

// An amount in its "0.00" cell, none leaving the cell empty; gives what the cell shows
// (0 for an empty cell), which M.C and the total are worked from.
double writeAmount(platform::Worksheet &sheet, int r, int col, std::optional<double> amount)
{
    // With no amount the cell is not written, so it stays empty after the clearing. Returning 0
    // leaves the sums unchanged.
    if (!amount)
        return 0;
    sheet.setAmount(r, col, *amount);
    // Reads the value back so callers work from the stored, shown amount rather than the raw one.
    return sheet.number(r, col);
}

struct Totals
{
    double wages = 0;
    double employee = 0;
    double employer = 0;
    double pension = 0;
    double additional = 0;
    double total = 0;
};

} // namespace

void writePfHeading(platform::Worksheet &sheet, const QString &compName, const QString &unitName)
{
    sheet.setMaxCols(kPfColumns);
    // Row 1 is made taller to fit the 14-point company name.
    sheet.setRowHeightTwips(1, 500);
    reports::writeStatementTitle(sheet, 1, compName, 14);
    reports::writeStatementTitle(sheet, 2, unitName, 10);
}

void layOutPfSheet(platform::Worksheet &sheet, const QString &compName, const QString &unitName)
{
    writePfHeading(sheet, compName, unitName);
    writeTitle(sheet, kPfTitle);
    for (int c = 1; c <= kPfColumns; ++c) {
        sheet.setColWidth256(c, int(kColumns[c - 1].width * kWidthScale));
        sheet.setText(kHeadingRow, c, QString::fromLatin1(kColumns[c - 1].heading));
    }
    // Rows 1 to 4 stay in view while the member rows scroll.
    sheet.setFrozen(kHeadingRow, 0);
    // Without grid lines the titles run on over the empty cells beside them unbroken.
    sheet.setGridVisible(false);
    sheet.formatRange(row(kHeadingRow), [](platform::CellFormat &f) {
        f.fontName = kBodyFont;
        f.fontSize = 8;
        f.bold = true;
        f.textColor = kBlack;
        f.borders = platform::Borders::all();
        f.fill = kLightGrey;
    });
    // The headings over the amount columns align right, like their amounts.
    sheet.formatRange(row(kHeadingRow, kFirstAmountCol), [](platform::CellFormat &f) {
        f.hAlign = platform::HAlign::Right;
        f.vAlign = platform::VAlign::Center;
        f.wrap = false;
    });
}

int writePfStatement(platform::Worksheet &sheet, const PfStatement &statement,
                     const QDate &lastDay)
{
    writeTitle(sheet, kTitleFor + QLocale::c().toString(lastDay, QStringLiteral("MMMM yyyy")));
    // Uses the larger of the used rows and maxRows, so member and totals rows left by a longer
    // earlier build are cleared too. When both are below row 5, nothing is cleared.
    const int last = std::max(sheet.lastRow(), sheet.maxRows());
    if (last >= kPfFirstMemberRow)
        sheet.clearRange({kPfFirstMemberRow, 1, last, std::max(kPfColumns, sheet.lastCol())});

    Totals totals;
    // r is the last row written. With no members it stays at 4, so the totals land on row 6.
    int r = kPfFirstMemberRow - 1;
    int serial = 0;
    for (const PfMember &m : statement.members) {
        ++r;
        sheet.setText(r, 1, QString::number(++serial));
        sheet.setText(r, 2, m.pfAccount);
        sheet.setText(r, 3, m.empCode);
        sheet.setText(r, 4, m.name);
        sheet.setNumber(r, 5, m.wages);
        totals.wages += m.wages;

        const double employee = writeAmount(sheet, r, 6, m.employeeContribution);
        const double pension = writeAmount(sheet, r, 8, m.pension);
        const double additional = writeAmount(sheet, r, 9, m.additionalContribution);
        // The E.C and additional totals add the unrounded sums, while pension, M.C and total add
        // the values read back from the cells.
        totals.employee += m.employeeContribution.value_or(0);
        totals.additional += m.additionalContribution.value_or(0);
        totals.pension += pension;

        // M.C is E.C less the pension share: an E.C of 1800 with a pension of 1250 gives 550. A
        // member without a pension amount gets an M.C equal to the E.C.
        const double employer = employee - pension;
        sheet.setAmount(r, 7, employer);
        totals.employer += employer;
        const double total = employee + additional;
        sheet.setAmount(r, 10, total);
        totals.total += total;
    }
    // Member formatting is skipped when no member row was written.
    if (r >= kPfFirstMemberRow)
        memberLook(sheet, kPfFirstMemberRow, r);

    r += 2;
    sheet.setText(r, 2, kTotal);
    // The sums are in the order of columns 5 to 10: wages, E.C, M.C, pension, additional, total.
    const double sums[] = {totals.wages,   totals.employee,   totals.employer,
                           totals.pension, totals.additional, totals.total};
    // Each sum is rounded to two places before it is written.
    for (int i = 0; i < 6; ++i)
        sheet.setNumber(r, kFirstAmountCol + i, platform::roundAway(sums[i], 2));
    sheet.formatRange(row(r), [](platform::CellFormat &f) {
        f.numberFormat = platform::kAmountFormat;
        f.hAlign = platform::HAlign::Right;
        f.vAlign = platform::VAlign::Center;
        f.fontName = kBodyFont;
        f.fontSize = 8;
        f.bold = true;
        f.textColor = kDarkRed;
    });
    // Callers get the totals row number.
    return r;
}

} // namespace slips
