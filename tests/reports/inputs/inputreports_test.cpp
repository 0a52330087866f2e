/*
 * Tests the functions that load input report lines from the database and write them to a
 * worksheet, with no window involved. Each test fills the month with addMonth, and SetUp lays out
 * the deductions sheet. A test starts the report with startInputReport and datedTitle, loads lines
 * under a filter and writes them. It then checks the sheet against golden text files, the returned
 * entry links or single cells. The filter test runs each case through all three loaders. The
 * locale tests repeat their checks under each locale of eachLocale to tie dates to the
 * workstation's short date format.
 */
#include "reports/inputs/nightreport.h"
#include "reports/inputs/payentryreport.h"

#include "inputreportbuilders.h"
#include "support/golden.h"
#include "support/pinnedlocale.h"
#include "support/testdb.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace inputreporttest;
using namespace reports::inputs;

namespace {

// The sheet row by row: columns 1 to 8 joined by "|", and for the report rows the look
// of column 1 (size, "b" bold, "r" dark red) and of column 6 ("n" a number).
QStringList reportLines(const platform::Worksheet &sheet)
{
    QStringList lines;
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        QStringList cells;
        for (int c = 1; c <= 8; ++c)
            cells << sheet.text(r, c);
        QString line = cells.join(QLatin1Char('|'));
        // Only report rows with data in column 1 get the look suffix, so blank rows and heading
        // rows compare by text alone; e.g. size 10, bold, not dark red, with a number in column 6,
        // gives |10bn.
        if (r >= kInputFirstRow && sheet.hasData(r, 1)) {
            const platform::CellFormat &f = sheet.format(r, 1);
            line += QStringLiteral("|%1%2%3%4")
                        .arg(f.fontSize)
                        .arg(f.bold ? QStringLiteral("b") : QString())
                        .arg(f.textColor == platform::Rgb{192, 0, 0} ? QStringLiteral("r")
                                                                     : QString())
                        .arg(sheet.type(r, 6) == platform::CellType::Number ? QStringLiteral("n")
                                                                            : QString());
        }
        lines << line;
    }
    return lines;
}

QString data(const char *file)
{
    // The path is built by joining the INPUT_REPORTS_TEST_DATA prefix with the file name.
    return QStringLiteral(INPUT_REPORTS_TEST_DATA "/") + QString::fromLatin1(file);
}

// The serials of the detail rows, in sheet order.
QStringList serials(const EntryLinks &links)
{
    QStringList out;
    // Each link becomes row:window:serial, e.g. 6:frmDeductions:DQMCRP0000001.
    for (const auto &[row, link] : links)
        out << QStringLiteral("%1:%2:%3").arg(row).arg(link.window, link.serial);
    return out;
}

// SetUp lays kDeductions on the active sheet; the voucher and night tests lay their own layout
// over it.
const InputSheetLayout kDeductions{QStringLiteral("Salary Deduction List"), payEntryColumns(3200)};
const InputSheetLayout kVouchers{QStringLiteral("Salary Additions List"), payEntryColumns(3300)};
const InputSheetLayout kNights{QStringLiteral("Night Allowance List"), nightColumns()};

} // namespace

class InputReportsTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addMonth();
        // Every test starts from the deductions layout, with QM PRESS and HEAD OFFICE as heading
        // rows 1 and 2.
        layOutInputSheet(book.active(), kDeductions, QStringLiteral("QM PRESS"),
                         QStringLiteral("HEAD OFFICE"));
    }

    platform::Worksheet &sheet() { return book.active(); }

    // Pins a day-first locale for the fixture's lifetime, so dates come out as dd/MM/yyyy, e.g.
    // 01/04/2026.
    testsupport::PinnedLocale m_locale{testsupport::dayFirst().locale};
    platform::Workbook book;
};

TEST_F(InputReportsTest, DeductionsGroupByHeadWithSubTotalsAndAGrandTotalOfTheShownAmounts)
{
    const InputFilter f = month();
    startInputReport(sheet(), datedTitle(kDeductions.title, f.from, f.to));
    // Links are returned only for detail rows: rows 6 and 7 of the LIC group and rows 11 and 12 of
    // the CANTEEN group, with CRP before TVM in each.
    const EntryLinks links = writePayEntryLines(sheet(), loadDeductionLines(db(), f));
    golden::expectLines(reportLines(sheet()), data("deductions.txt"));
    EXPECT_EQ(serials(links),
              (QStringList{QStringLiteral("6:frmDeductions:DQMCRP0000001"),
                           QStringLiteral("7:frmDeductions:DQMTVM0000001"),
                           QStringLiteral("11:frmDeductions:DQMCRP0000002"),
                           QStringLiteral("12:frmDeductions:DQMTVM0000002")}));
    // The look of the rows.
    EXPECT_EQ(sheet().frozenRows(), 4);
    // Row 1 is 500 twips high, and column 7 exists but is hidden.
    EXPECT_EQ(sheet().rowHeightTwips(1), 500);
    EXPECT_EQ(sheet().maxCols(), 7);
    EXPECT_TRUE(sheet().colHidden(7));
    EXPECT_EQ(sheet().format(1, 1).fontName, QStringLiteral("Book Antiqua"));
    EXPECT_EQ(sheet().format(1, 1).textColor, (platform::Rgb{0, 0, 128}));
    EXPECT_EQ(sheet().format(4, 6).hAlign, platform::HAlign::Right);
    EXPECT_EQ(sheet().format(4, 3).fill, (platform::Rgb{192, 192, 192}));
    EXPECT_TRUE(sheet().format(4, 3).borders.any());
    EXPECT_EQ(sheet().format(6, 6).hAlign, platform::HAlign::Right);
    EXPECT_EQ(sheet().type(6, 6), platform::CellType::Number);
    EXPECT_EQ(sheet().format(6, 6).numberFormat, QStringLiteral("0.00"));
    EXPECT_EQ(sheet().format(8, 6).numberFormat, QStringLiteral("0.00"));
    // The grand total at row 15 is 100.005 + 40.5 + 250 + 60.004 = 450.509, shown as 450.51; QN's
    // 999 and the June 77 are left out.
    EXPECT_DOUBLE_EQ(sheet().number(15, 6), 450.51);
}

TEST_F(InputReportsTest, EachFilterAloneKeepsOnlyItsEntries)
{
    struct Case
    {
        const char *name;
        // set changes one field of month(); each case lists, in load order, the serials expected
        // from the deduction, voucher-list and night loaders.
        std::function<void(InputFilter &)> set;
        QStringList deductions;
        QStringList vouchers;
        QStringList nights;
    };
    const QStringList none;
    // The cases show that a pay head leaves the night list unchanged, and that unit CRP narrows
    // only the voucher list, keeping Bindu's additions although they are stored under TVM.
    const Case cases[] = {
        {"no filter: the company's entries of every unit", [](InputFilter &) {},
         {"DQMCRP0000001", "DQMTVM0000001", "DQMCRP0000002", "DQMTVM0000002"},
         {"AQMTVM0000002", "AQMTVM0000004", "AQMTVM0000001", "AQMTVM0000003"},
         {"NQMTVM0000001", "NQMCRP0000001", "NQMTVM0000002"}},
        {"one day", [](InputFilter &f) { f.from = f.to = QDate(2026, 5, 12); }, none, none,
         {"NQMCRP0000001", "NQMTVM0000002"}},
        {"pay head", [](InputFilter &f) { f.payHead = kCanteen; },
         {"DQMCRP0000002", "DQMTVM0000002"}, none,
         {"NQMTVM0000001", "NQMCRP0000001", "NQMTVM0000002"}},
        {"voucher pay head", [](InputFilter &f) { f.payHead = kHonorarium; }, none,
         {"AQMTVM0000001", "AQMTVM0000003"},
         {"NQMTVM0000001", "NQMCRP0000001", "NQMTVM0000002"}},
        {"employee", [](InputFilter &f) { f.employeeSerial = inputstest::kBindu; },
         {"DQMCRP0000001", "DQMCRP0000002"}, {"AQMTVM0000004", "AQMTVM0000003"},
         {"NQMCRP0000001"}},
        {"type", [](InputFilter &f) { f.type = kPermanent; }, {"DQMTVM0000001", "DQMTVM0000002"},
         {"AQMTVM0000002", "AQMTVM0000001"}, {"NQMTVM0000001", "NQMTVM0000002"}},
        {"type name typed by hand", [](InputFilter &f) { f.type = QString(); }, none, none,
         none},
        {"unit of posting (vouchers only)", [](InputFilter &f) { f.unit = QStringLiteral("CRP"); },
         {"DQMCRP0000001", "DQMTVM0000001", "DQMCRP0000002", "DQMTVM0000002"},
         {"AQMTVM0000004", "AQMTVM0000003"},
         {"NQMTVM0000001", "NQMCRP0000001", "NQMTVM0000002"}},
        {"another company", [](InputFilter &f) { f.compCode = QStringLiteral("QN"); },
         {"DQNTVM0000001"}, {"AQNTVM0000001"}, {"NQNTVM0000001"}},
        {"no entry in the range", [](InputFilter &f) { f.from = f.to = QDate(2026, 4, 1); },
         none, none, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        InputFilter f = month();
        // Each case starts from a fresh month(), so the filters never stack.
        c.set(f);
        QStringList got;
        for (const PayEntryLine &l : loadDeductionLines(db(), f))
            got << l.serial;
        EXPECT_EQ(got, c.deductions);
        got.clear();
        for (const PayEntryLine &l : loadVoucherListLines(db(), f))
            got << l.serial;
        EXPECT_EQ(got, c.vouchers);
        got.clear();
        for (const NightLine &l : loadNightLines(db(), f))
            got << l.serial;
        EXPECT_EQ(got, c.nights);
    }
}

TEST_F(InputReportsTest, NoEntryLeavesOnlyTheClosingRows)
{
    InputFilter f = month();
    f.from = f.to = QDate(2026, 4, 1);
    startInputReport(sheet(), datedTitle(kDeductions.title, f.from, f.to));
    EXPECT_TRUE(writePayEntryLines(sheet(), loadDeductionLines(db(), f)).empty());
    // A one-day range is titled Of that date; with no lines, row 5 holds a Sub Total of 0.00, row
    // 6 stays blank, and row 7 holds the Grand Total.
    EXPECT_EQ(sheet().text(3, 1), QStringLiteral("Salary Deduction List Of 01/04/2026"));
    EXPECT_EQ(sheet().text(5, 1), QStringLiteral("Sub Total"));
    EXPECT_EQ(sheet().text(5, 6), QStringLiteral("0.00"));
    EXPECT_FALSE(sheet().hasData(6, 1));
    EXPECT_EQ(sheet().text(7, 1), QStringLiteral("Grand Total"));
    EXPECT_EQ(sheet().text(7, 6), QStringLiteral("0.00"));
    EXPECT_EQ(sheet().lastRow(), 7);
}

TEST_F(InputReportsTest, AShorterReportLeavesNothingOfTheLongerOneBelowIt)
{
    InputFilter f = month();
    startInputReport(sheet(), datedTitle(kDeductions.title, f.from, f.to));
    writePayEntryLines(sheet(), loadDeductionLines(db(), f));
    f.employeeSerial = inputstest::kAnil;
    f.payHead = kLic;
    // The second report, filtered to Anil's LIC, ends at row 9, so rows 10 to 15 of the first
    // report must lose both their text and their look.
    startInputReport(sheet(), datedTitle(kDeductions.title, f.from, f.to));
    writePayEntryLines(sheet(), loadDeductionLines(db(), f));
    EXPECT_EQ(sheet().lastRow(), 9);
    EXPECT_EQ(sheet().text(6, 1), QStringLiteral("DQMTVM0000001"));
    EXPECT_EQ(sheet().text(7, 1), QStringLiteral("Sub Total"));
    EXPECT_EQ(sheet().text(9, 1), QStringLiteral("Grand Total"));
    EXPECT_EQ(sheet().format(10, 1).fontSize, 10); // default look again
    EXPECT_FALSE(sheet().format(10, 1).bold);
}

TEST_F(InputReportsTest, VoucherListGroupsByPriorityAndOpensEachEntryInItsOwnWindow)
{
    layOutInputSheet(sheet(), kVouchers, QStringLiteral("QM PRESS"),
                     QStringLiteral("HEAD OFFICE"));
    const InputFilter f = month();
    startInputReport(sheet(), datedTitle(kVouchers.title, f.from, f.to));
    const EntryLinks links = writePayEntryLines(sheet(), loadVoucherListLines(db(), f));
    golden::expectLines(reportLines(sheet()), data("voucherlist.txt"));
    // Each link carries the window its entry opens in: Uniform additions open in frmAdditions and
    // Honorarium entries in frmVoucherPayment.
    EXPECT_EQ(serials(links),
              (QStringList{QStringLiteral("6:frmAdditions:AQMTVM0000002"),
                           QStringLiteral("7:frmAdditions:AQMTVM0000004"),
                           QStringLiteral("11:frmVoucherPayment:AQMTVM0000001"),
                           QStringLiteral("12:frmVoucherPayment:AQMTVM0000003")}));
}

TEST_F(InputReportsTest, HeadsOfEqualPriorityComeMixedAsSeveralGroups)
{
    // With Honorarium at Uniform's priority 1, entries of one head are not merged: each entry
    // makes its own group, and the heads alternate in serial order.
    setPriority(kHonorarium, 1);
    const InputFilter f = month();
    startInputReport(sheet(), datedTitle(kVouchers.title, f.from, f.to));
    writePayEntryLines(sheet(), loadVoucherListLines(db(), f));
    const QStringList firstCells = [&] {
        QStringList cells;
        for (int r = 5; r <= sheet().lastRow(); ++r)
            cells << sheet().text(r, 1);
        return cells;
    }();
    EXPECT_EQ(firstCells,
              (QStringList{"HONORARIUM", "AQMTVM0000001", "Sub Total", "", "UNIFORM ALLOWANCE",
                           "AQMTVM0000002", "Sub Total", "", "HONORARIUM", "AQMTVM0000003",
                           "Sub Total", "", "UNIFORM ALLOWANCE", "AQMTVM0000004", "Sub Total",
                           "", "Grand Total"}));
    // The 17 cells from row 5 end at row 21, the Grand Total: 500 + 120.125 + 750 + 80 = 1450.125,
    // shown as 1450.13.
    EXPECT_EQ(sheet().text(21, 6), QStringLiteral("1450.13"));
}

TEST_F(InputReportsTest, NightReportNumbersEveryEntryCancelledOnesTooWithoutTotals)
{
    layOutInputSheet(sheet(), kNights, QStringLiteral("QM PRESS"), QStringLiteral("HEAD OFFICE"));
    const InputFilter f = month();
    startInputReport(sheet(), datedTitle(kNights.title, f.from, f.to));
    const EntryLinks links = writeNightLines(sheet(), loadNightLines(db(), f));
    golden::expectLines(reportLines(sheet()), data("night.txt"));
    // Night detail rows start at row 5, with no group header, and every entry gets a link.
    EXPECT_EQ(serials(links), (QStringList{QStringLiteral("5:frmNightAllowance:NQMTVM0000001"),
                                           QStringLiteral("6:frmNightAllowance:NQMCRP0000001"),
                                           QStringLiteral("7:frmNightAllowance:NQMTVM0000002")}));
    EXPECT_EQ(sheet().format(4, 6).hAlign, platform::HAlign::Right);
    EXPECT_EQ(sheet().format(5, 6).hAlign, platform::HAlign::Right);
    EXPECT_EQ(sheet().maxCols(), 7);
    EXPECT_EQ(sheet().text(4, 3), QStringLiteral("Unit "));
}

TEST_F(InputReportsTest, TheDateColumnIsTheWorkstationsShortDate)
{
    // Index 0 is the day-first locale and index 1 a month-first locale with two-digit years, as
    // eachLocale passes them.
    const char *const deduction[] = {"10/05/2026", "5/10/26"}; // of DQMCRP0000001, 10 May
    const char *const night[] = {"03/05/2026", "5/3/26"};      // of NQMTVM0000001, 3 May
    const InputFilter f = month();
    testsupport::eachLocale([&](size_t i) {
        // No startInputReport is called here; the first deduction's date is at row 6, column 2,
        // and the first night's at row 5, whose serial sits in column 7.
        writePayEntryLines(sheet(), loadDeductionLines(db(), f));
        ASSERT_EQ(sheet().text(6, 1), QStringLiteral("DQMCRP0000001"));
        EXPECT_EQ(sheet().text(6, 2), QString::fromLatin1(deduction[i]));
        writeNightLines(sheet(), loadNightLines(db(), f));
        ASSERT_EQ(sheet().text(5, 7), QStringLiteral("NQMTVM0000001"));
        EXPECT_EQ(sheet().text(5, 2), QString::fromLatin1(night[i]));
    });
}

TEST(InputSheetTitle, NamesOneDayOrTheRangeInTheWorkstationsShortDate)
{
    const char *const oneDay[] = {"Night Allowance List Of 03/05/2026",
                                  "Night Allowance List Of 5/3/26"};
    const char *const range[] = {"Salary Additions List From 01/05/2026 To 31/05/2026",
                                 "Salary Additions List From 5/1/26 To 5/31/26"};
    testsupport::eachLocale([&](size_t i) {
        // Equal from and to dates give the Of form, and different dates give From and To.
        EXPECT_EQ(datedTitle(QStringLiteral("Night Allowance List"), QDate(2026, 5, 3),
                             QDate(2026, 5, 3)),
                  QString::fromLatin1(oneDay[i]));
        EXPECT_EQ(datedTitle(QStringLiteral("Salary Additions List"), QDate(2026, 5, 1),
                             QDate(2026, 5, 31)),
                  QString::fromLatin1(range[i]));
    });
}
