/*
 * Checks the additions report end to end. Its lines come from loadAdditionLines for a filter and
 * are laid out on a worksheet by writePayEntryLines; the report window runs in two configurations,
 * frmrptSalaryAdditions and frmrptVoucherPayment. Both fixtures seed the month's entries and then
 * add three pay-slip entries through addPaySlipRuns. AdditionsReportTest calls the loaders
 * directly, and its layout test compares every cell against a golden file. AdditionsWindowTest
 * drives the window with dates, F5, F11, F2, F1 lookups and sheet double-click signals, and reads
 * the results from the sheet and from the prompts double, which records save requests and shown
 * messages.
 */
#include "reports/inputs/payentryreport.h"

#include "inputreportwindowtest.h"
#include "support/golden.h"
#include "support/listlookup.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

using namespace inputreporttest;
using namespace reports::inputs;

namespace {

// Head of entry 0007, the only entry not of kWashing here, so it splits the washing entries into
// separate runs.
const QString kOvertime = QStringLiteral("OTH0000000034");

// Heads A, A, B, A of the pay slip in serial order, after the month's entries (0001 to
// 0004 are of heads shown on voucher lists, 0005 the first washing allowance).
void addPaySlipRuns()
{
    // 10.005 and 10.004 sit either side of a rounding edge: the sheet shows them as 10.01 and
    // 10.00, and the totals must add those shown figures.
    addAddition(QStringLiteral("AQMTVM0000006"), QDate(2026, 5, 10), inputstest::kBindu,
                QStringLiteral("E0002"), kWashing, 10.005);
    addAddition(QStringLiteral("AQMTVM0000007"), QDate(2026, 5, 11), inputstest::kAnil,
                QStringLiteral("E0001"), kOvertime, 10.004);
    addAddition(QStringLiteral("AQMTVM0000008"), QDate(2026, 5, 12), inputstest::kBindu,
                QStringLiteral("E0002"), kWashing, 20);
}

// Reads column 1 from the first body row to the last row, so the list gives, in order, each head
// caption, serial, "Sub Total", blank separator and "Grand Total".
QStringList firstCells(const platform::Worksheet &sheet)
{
    QStringList cells;
    for (int r = kInputFirstRow; r <= sheet.lastRow(); ++r)
        cells << sheet.text(r, 1);
    return cells;
}

// Keeps the load order, so comparing the result checks both which entries were loaded and the
// order in which they came.
QStringList serialsOf(const std::vector<PayEntryLine> &lines)
{
    QStringList out;
    for (const PayEntryLine &l : lines)
        out << l.serial;
    return out;
}

} // namespace

class AdditionsReportTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addMonth();
        addPaySlipRuns();
    }

    testsupport::PinnedLocale m_locale{testsupport::dayFirst().locale};
};

TEST_F(AdditionsReportTest, GroupsEachRunOfAHeadInSerialOrderAndAddsTheShownAmounts)
{
    platform::Workbook book;
    platform::Worksheet &sheet = book.active();
    // Builds the sheet without a window, from the same layout, title and writer calls, so the
    // loader and writer are tested on their own.
    const InputSheetLayout layout{QStringLiteral("Salary Additions List"), payEntryColumns(3300)};
    layOutInputSheet(sheet, layout, QStringLiteral("QM PRESS"), QStringLiteral("HEAD OFFICE"));
    const InputFilter f = month();
    startInputReport(sheet, datedTitle(layout.title, f.from, f.to));
    writePayEntryLines(sheet, loadAdditionLines(db(), f, AdditionHeads::PaySlip));
    QStringList lines;
    // Flattens every row from row 1, headings included, into cells joined by '|', one string per
    // row, for the golden file to compare.
    for (int r = 1; r <= sheet.lastRow(); ++r) {
        QStringList cells;
        for (int c = 1; c <= kInputColumns; ++c)
            cells << sheet.text(r, c);
        lines << cells.join(QLatin1Char('|'));
    }
    golden::expectLines(lines, QStringLiteral(INPUT_REPORTS_TEST_DATA "/additions.txt"));
    // Row 7 holds entry 0006 (10.005) and row 11 entry 0007 (10.004). Each run takes a caption,
    // its entries, "Sub Total" and a blank row, so the 0007 run starts at row 10.
    EXPECT_EQ(sheet.text(7, 6), QStringLiteral("10.01"));
    EXPECT_EQ(sheet.text(11, 6), QStringLiteral("10.00"));
    // The grand total on row 18 must be a real number cell, and it must equal the sum of the
    // rounded figures as shown, not of the raw amounts.
    EXPECT_DOUBLE_EQ(sheet.number(18, 6), 73.01);
    EXPECT_EQ(sheet.type(18, 6), platform::CellType::Number);
}

TEST_F(AdditionsReportTest, EachFilterAloneAndTheTwinsEveryHead)
{
    struct Case
    {
        const char *name;
        AdditionHeads heads;
        std::function<void(InputFilter &)> set;
        QStringList serials;
    };
    // Each case changes one field of a fresh month filter. The heads argument picks pay-slip heads
    // only or every head, and the expected serials are listed in load order.
    const Case cases[] = {
        {"pay-slip heads of every unit", AdditionHeads::PaySlip, [](InputFilter &) {},
         {"AQMTVM0000005", "AQMTVM0000006", "AQMTVM0000007", "AQMTVM0000008"}},
        {"head", AdditionHeads::PaySlip, [](InputFilter &f) { f.payHead = kWashing; },
         {"AQMTVM0000005", "AQMTVM0000006", "AQMTVM0000008"}},
        {"employee", AdditionHeads::PaySlip,
         [](InputFilter &f) { f.employeeSerial = inputstest::kBindu; },
         {"AQMTVM0000006", "AQMTVM0000008"}},
        {"type", AdditionHeads::PaySlip, [](InputFilter &f) { f.type = kPermanent; },
         {"AQMTVM0000005", "AQMTVM0000007"}},
        {"type name typed by hand", AdditionHeads::PaySlip,
         [](InputFilter &f) { f.type = QString(); }, {}},
        {"no entry in the range", AdditionHeads::PaySlip,
         [](InputFilter &f) { f.from = f.to = QDate(2026, 4, 30); }, {}},
        {"twin: every head", AdditionHeads::Every, [](InputFilter &) {},
         {"AQMTVM0000001", "AQMTVM0000002", "AQMTVM0000003", "AQMTVM0000004", "AQMTVM0000005",
          "AQMTVM0000006", "AQMTVM0000007", "AQMTVM0000008"}},
        {"twin: a voucher head", AdditionHeads::Every,
         [](InputFilter &f) { f.payHead = kHonorarium; }, {"AQMTVM0000001", "AQMTVM0000003"}},
        {"another company", AdditionHeads::Every,
         [](InputFilter &f) { f.compCode = QStringLiteral("QN"); }, {"AQNTVM0000001"}},
    };
    // SCOPED_TRACE tags any failure with the case name, and month() is rebuilt on each pass so
    // that no case's filter leaks into the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        InputFilter f = month();
        c.set(f);
        EXPECT_EQ(serialsOf(loadAdditionLines(db(), f, c.heads)), c.serials);
    }
}

class AdditionsWindowTest : public InputReportWindowTest
{
protected:
    void SetUp() override
    {
        InputReportWindowTest::SetUp();
        addPaySlipRuns();
    }

    // F5, as the window's key.
    void showMonthByKey()
    {
        // kFirst and kLast bound the month seeded by the fixture; F5 then runs the report through
        // the window's own key handling.
        control<platform::DateBox>("DtFrom")->setDate(kFirst);
        control<platform::DateBox>("DtTo")->setDate(kLast);
        press(Qt::Key_F5);
    }

    // Matches the label text exactly, which tells the two configurations apart by the caption of
    // their type box.
    bool hasLabel(const QString &text) const
    {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text() == text)
                return true;
        }
        return false;
    }
};

TEST_F(AdditionsWindowTest, BothConfigurationsShareCaptionTitleAndExportName)
{
    struct Case
    {
        const char *name;
        const char *label;
        int rows; // the month's report
    };
    // The voucher configuration loads every head, so its month has 34 rows against 18 for the
    // pay-slip heads alone.
    const Case cases[] = {{"frmrptSalaryAdditions", "Addition Type", 18},
                          {"frmrptVoucherPayment", "Pay Type", 34}};
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.name);
        EXPECT_EQ(window->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Salary Additions Report"));
        EXPECT_TRUE(hasLabel(QString::fromLatin1(c.label)));
        EXPECT_EQ(sheet().text(3, 1), QStringLiteral("Salary Additions List"));
        // Before any Show the sheet holds only the heading rows, four in all, with a title that
        // carries no dates.
        EXPECT_EQ(sheet().lastRow(), 4);
        showMonthByKey();
        EXPECT_EQ(sheet().text(3, 1),
                  QStringLiteral("Salary Additions List From 01/05/2026 To 31/05/2026"));
        EXPECT_EQ(sheet().lastRow(), c.rows);

        // Requests from an earlier pass are cleared, and the path is queued so that the save
        // prompt double answers with it.
        prompts.saveRequests.clear();
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(c.name) + ".xls");
        prompts.savePaths.push_back(path);
        QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
        ASSERT_EQ(prompts.saveRequests.size(), 1u);
        EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Salary Additions Report TVM"));
        EXPECT_TRUE(QFileInfo::exists(path));
        // No prompt may appear on a successful export; if one does, its text is streamed into the
        // failure message.
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();

        // F11 exports as the button does.
        prompts.saveRequests.clear();
        press(Qt::Key_F11);
        ASSERT_FALSE(prompts.saveRequests.empty());
        EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Salary Additions Report TVM"));
        // Closes the window so the next configuration opens fresh.
        closeAll();
    }
}

TEST_F(AdditionsWindowTest, ADoubleClickHandsTheFirstCellOfAnyRowToTheAdditionEntry)
{
    open("frmrptSalaryAdditions");
    showMonthByKey();
    // Row 9 is the blank row after the first run's sub-total; it has no serial, so no entry window
    // must open.
    Q_EMIT window->sheet()->dblClicked(9, 1); // the empty row after a sub-total
    EXPECT_FALSE(shownEntry("frmAdditions"));
    // The click is on column 4, yet the serial comes from column 1 of row 7, so the clicked column
    // does not matter.
    Q_EMIT window->sheet()->dblClicked(7, 4);
    EXPECT_EQ(shownEntry("frmAdditions"), QStringLiteral("AQMTVM0000006"));
    QWidget *entry = platform::Windows::find(QStringLiteral("frmAdditions"));
    // The caption "New - F2" marks the entry window as opened for viewing; the F2 test below sees
    // "Save - F5" in a new entry.
    EXPECT_EQ(entry->findChild<QPushButton *>(QStringLiteral("CmNew"))->text(),
              QStringLiteral("New - F2")); // view mode
    platform::unloadWindow(entry);
    // Flushing deferred deletes really destroys the entry window, so the next shownEntry check
    // cannot find the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    activate();
    // "Sub Total" in column 1 is not a serial, so nothing may be opened and no message may be
    // shown.
    Q_EMIT window->sheet()->dblClicked(8, 1); // "Sub Total"
    EXPECT_EQ(shownEntry("frmAdditions"), QString());
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
}

TEST_F(AdditionsWindowTest, LookupsFillTheBoxesAndATypeNameTypedByHandIsThatType)
{
    // A name with an apostrophe checks that the quote passes through the F1 lookup search
    // unharmed.
    employeebuilders::setEmployeeColumn(inputstest::kBindu, QStringLiteral("emp_name"),
                                        QStringLiteral("BINDU D'SOUZA"));
    open("frmrptSalaryAdditions");
    auto *code = control<QLineEdit>("TxEmpCode");
    code->setText(QStringLiteral("d'sou"));
    ASSERT_TRUE(testsupport::lookUpWithF1(window, code, QString()));
    EXPECT_EQ(code->text(), QStringLiteral("E0002"));
    EXPECT_EQ(control<QLineEdit>("TxName")->text(), QStringLiteral("BINDU D'SOUZA"));
    ASSERT_TRUE(testsupport::lookUpWithF1(window, control<QLineEdit>("TxDeductionCode"),
                                          QStringLiteral("WASHING")));
    EXPECT_EQ(control<QLineEdit>("TxDeductionCode")->text(), kWashing);
    showMonthByKey();
    // With employee E0002 and the washing head, one run is left: 10.01 + 20.00 = 30.01 on row 10,
    // the grand total.
    EXPECT_EQ(firstCells(sheet()),
              (QStringList{"WASHING ALLOWANCE", "AQMTVM0000006", "AQMTVM0000008", "Sub Total", "",
                           "Grand Total"}));
    EXPECT_EQ(sheet().text(10, 6), QStringLiteral("30.01"));

    // Bindu is a contract worker, not a permanent one.
    control<QLineEdit>("TxEmpType")->setText(QStringLiteral("contract"));
    press(Qt::Key_F5);
    // Show upper-cases the typed type name and still matches Bindu, so the total stays 30.01.
    EXPECT_EQ(control<QLineEdit>("TxEmpType")->text(), QStringLiteral("CONTRACT"));
    EXPECT_EQ(sheet().text(10, 6), QStringLiteral("30.01"));
    control<QLineEdit>("TxEmpType")->setText(QStringLiteral("PERMANENT"));
    press(Qt::Key_F5);
    // PERMANENT excludes Bindu, leaving only the sub-total, blank and grand-total rows, both
    // totals 0.00 on rows 5 and 7.
    EXPECT_EQ(firstCells(sheet()), (QStringList{"Sub Total", "", "Grand Total"}));
    EXPECT_EQ(sheet().text(5, 6), QStringLiteral("0.00"));
    EXPECT_EQ(sheet().text(7, 6), QStringLiteral("0.00"));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
}

TEST_F(AdditionsWindowTest, TheEmployeeListGivesTheUnitTheWiderColumn)
{
    struct Case
    {
        const char *window;
        int designation;
        int unit;
    };
    // The additions and voucher windows give Unit (column 5) the wider 3000; the deductions window
    // swaps the widths with Designation (column 3).
    const Case cases[] = {{"frmrptSalaryAdditions", 2500, 3000},
                          {"frmrptVoucherPayment", 2500, 3000},
                          {"frmrptSalaryDeductions", 3000, 2500}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.window);
        open(c.window);
        std::vector<int> widths;
        // The callback reads the column widths while the F1 list is still open; the list must have
        // 11 columns.
        ASSERT_TRUE(testsupport::lookUpWithF1(
            window, control<QLineEdit>("TxEmpCode"), QString(),
            [&widths](frmListView *list) { widths = testsupport::columnWidths(list); }));
        ASSERT_EQ(widths.size(), 11u);
        EXPECT_EQ(widths[3], c.designation); // "Designation"
        EXPECT_EQ(widths[5], c.unit);        // "Unit"
        closeAll();
    }
}

TEST_F(AdditionsWindowTest, DatesInTheWrongOrderAreRefusedAndF2OpensANewDeduction)
{
    open("frmrptVoucherPayment");
    control<platform::DateBox>("DtFrom")->setDate(QDate(2026, 5, 2));
    control<platform::DateBox>("DtTo")->setDate(QDate(2026, 5, 1));
    press(Qt::Key_F5);
    // Dates in the wrong order are refused with a message, DtFrom is reset to today, and the sheet
    // keeps only its four heading rows.
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Please Select the Dates Correctly.   "));
    EXPECT_EQ(control<platform::DateBox>("DtFrom")->date(), QDate::currentDate());
    EXPECT_EQ(sheet().lastRow(), 4);
    // F2 from the voucher window opens frmDeductions in new mode, shown by its "Save - F5"
    // caption.
    press(Qt::Key_F2);
    QWidget *entry = platform::Windows::find(QStringLiteral("frmDeductions"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->findChild<QPushButton *>(QStringLiteral("CmNew"))->text(),
              QStringLiteral("Save - F5"));
}
