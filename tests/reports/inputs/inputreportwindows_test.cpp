/*
 * Drives the three input report windows through InputReportWindowTest. It covers opening by name,
 * showing the month with the Show button or F5, and refusing bad dates and box texts. It also
 * covers opening entries by double click, exporting to a file, surviving a failed query, and the
 * F2, F9 and Enter keys. kReports lists the voucher list twice, once for its voucher-payment rows
 * and once for its addition rows, so loops over it open that window twice. Each loop pass ends
 * with closeAll before the next report is opened.
 */
#include "inputreportwindowtest.h"
#include "support/boxcases.h"
#include "support/listlookup.h"
#include "support/xlsreadback.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace inputreporttest;

namespace {

// The three reports, opened by the names the menu uses.
struct Report
{
    // Window name passed to open; the two voucher-list rows share it.
    const char *name;
    // Expected window caption, which is also the start of the export's suggested file name.
    const char *caption;
    const char *title;
    int detailRow;         // a detail row of May's report
    const char *window;    // the entry window it opens
    const char *serial;    // and the entry
    int otherDetailRow;    // a second detail row
    const char *otherSerial;
    std::vector<int> rowsOpeningNothing; // title, heading, sub-total, blank, total rows
};

// Rows refer to May's report; e.g. the deductions report has detail rows 6, 7, 11 and 12, so rows
// 5, 8 to 10 and 15 are group, sub-total, blank and total rows.
const Report kReports[] = {
    {"frmrptSalaryDeductions", "Salary Deductions Report", "Salary Deduction List", 6,
     "frmDeductions", "DQMCRP0000001", 12, "DQMTVM0000002", {1, 3, 4, 5, 8, 9, 10, 15}},
    {"frmrptEmpVoucherPaymentList", "Employee Voucher Payment List", "Salary Additions List", 11,
     "frmVoucherPayment", "AQMTVM0000001", 12, "AQMTVM0000003", {2, 4, 5, 8, 9, 10, 15, 16}},
    {"frmrptEmpVoucherPaymentList", "Employee Voucher Payment List", "Salary Additions List", 6,
     "frmAdditions", "AQMTVM0000002", 7, "AQMTVM0000004", {5, 8}},
    {"frmrptNightAllowance", "Night Allowance Report", "Night Allowance List", 5,
     "frmNightAllowance", "NQMTVM0000001", 7, "NQMTVM0000002", {1, 2, 3, 4, 8}},
};

} // namespace

TEST_F(InputReportWindowTest, OpensOnTodayWithTheHeadingRowsOnly)
{
    for (const Report &r : kReports) {
        SCOPED_TRACE(r.name);
        open(r.name);
        EXPECT_EQ(window->windowTitle(), QString::fromLatin1(r.caption));
        EXPECT_EQ(control<platform::DateBox>("DtFrom")->date(), QDate::currentDate());
        EXPECT_EQ(control<platform::DateBox>("DtTo")->date(), QDate::currentDate());
        // Before any show, only heading rows 1 to 4 exist: company, unit, the undated title and
        // the column headings.
        EXPECT_EQ(sheet().text(1, 1), QStringLiteral("QM PRESS"));
        EXPECT_EQ(sheet().text(2, 1), QStringLiteral("HEAD OFFICE"));
        EXPECT_EQ(sheet().text(3, 1), QString::fromLatin1(r.title));
        EXPECT_EQ(sheet().text(4, 1), QStringLiteral("Sl No"));
        EXPECT_EQ(sheet().lastRow(), 4);
        for (const char *box : {"TxEmpType", "TxEmpCode", "TxName"})
            EXPECT_TRUE(control<QLineEdit>(box)->text().isEmpty()) << box;
        closeAll();
    }
    // Only the voucher list has a unit box, and its pay-head name box is read-only; the night
    // report has neither a pay-head code box nor a unit box.
    open("frmrptEmpVoucherPaymentList");
    EXPECT_NE(window->findChild<QLineEdit *>(QStringLiteral("TxUnitCode")), nullptr);
    EXPECT_TRUE(control<QLineEdit>("TxDeduction")->isReadOnly());
    closeAll();
    open("frmrptNightAllowance");
    EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("TxDeductionCode")), nullptr);
    EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("TxUnitCode")), nullptr);
}

TEST_F(InputReportWindowTest, ShowAndF5MakeTheReportAndASecondShowReplacesTheFirst)
{
    open("frmrptSalaryDeductions");
    showMonth();
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(sheet().text(3, 1), QStringLiteral("Salary Deduction List From 01/05/2026 To "
                                                 "31/05/2026"));
    EXPECT_EQ(sheet().text(15, 1), QStringLiteral("Grand Total"));
    EXPECT_EQ(sheet().text(15, 6), QStringLiteral("450.51"));

    // An F1 lookup of CANTEEN fills the code box with kCanteen and the name box with CANTEEN.
    ASSERT_TRUE(testsupport::lookUpWithF1(window, control<QLineEdit>("TxDeductionCode"),
                                          QStringLiteral("CANTEEN")));
    EXPECT_EQ(control<QLineEdit>("TxDeductionCode")->text(), kCanteen);
    EXPECT_EQ(control<QLineEdit>("TxDeduction")->text(), QStringLiteral("CANTEEN"));
    ASSERT_TRUE(testsupport::lookUpWithF1(window, control<QLineEdit>("TxEmpType"),
                                          QStringLiteral("CONTRACT")));
    // With CANTEEN and CONTRACT, only Bindu's canteen deduction of 60.004 remains, shown as 60.00,
    // and the report ends at row 9.
    press(Qt::Key_F5);
    EXPECT_EQ(sheet().text(5, 1), QStringLiteral("CANTEEN"));
    EXPECT_EQ(sheet().text(6, 1), QStringLiteral("DQMCRP0000002"));
    EXPECT_EQ(sheet().text(7, 1), QStringLiteral("Sub Total"));
    EXPECT_EQ(sheet().text(9, 1), QStringLiteral("Grand Total"));
    EXPECT_EQ(sheet().text(9, 6), QStringLiteral("60.00"));
    EXPECT_EQ(sheet().lastRow(), 9);

    // A type name typed by hand that names no type is refused, the report kept.
    control<QLineEdit>("TxEmpType")->setText(QStringLiteral("CONTRACT WORKER"));
    // The refusal keeps the previous report: the same detail row and the same last row.
    press(Qt::Key_F5);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("There is no employee type \"CONTRACT WORKER\". Choose "
                                         "one with F1, or empty the box for every employee "
                                         "type.")});
    EXPECT_EQ(sheet().text(6, 1), QStringLiteral("DQMCRP0000002"));
    EXPECT_EQ(sheet().lastRow(), 9);
}

TEST_F(InputReportWindowTest, ThePayHeadAndTypeBoxesAreTakenAsTheyReadOrRefused)
{
    open("frmrptSalaryDeductions");
    control<platform::DateBox>("DtFrom")->setDate(kFirst);
    control<platform::DateBox>("DtTo")->setDate(kLast);
    const QStringList lic{"DQMCRP0000001", "DQMTVM0000001"};
    const QStringList canteen{"DQMCRP0000002", "DQMTVM0000002"};
    // The cases show that a head matches by exact code or by exact name in any case, e.g. lic
    // premium; a partial text such as LIC or PERM is refused, and the case expects the previous
    // case's entries to stay.
    const std::vector<testsupport::BoxCase> cases = {
        {"an empty pay-head box: every head", "TxDeductionCode", {}, {}, lic + canteen, {}, {},
         false},
        {"an exact head name", "TxDeductionCode", {}, QStringLiteral("LIC PREMIUM"), lic, kLic,
         {}, false},
        {"an exact head code", "TxDeductionCode", {}, kCanteen, canteen, kCanteen, {}, false},
        {"a head name typed over a chosen one", "TxDeductionCode", QStringLiteral("CANT"),
         QStringLiteral("lic premium"), lic, kLic, {}, false},
        {"another head text", "TxDeductionCode", {}, QStringLiteral("LIC"), lic,
         QStringLiteral("LIC"),
         QStringLiteral("There is no pay head \"LIC\". Choose one with F1, or empty the box for "
                        "every pay head."),
         true},
        {"an exact type name", "TxEmpType", {}, QStringLiteral("CONTRACT"),
         {"DQMCRP0000001", "DQMCRP0000002"}, QStringLiteral("CONTRACT"), {}, false},
        {"a type name typed over a chosen one", "TxEmpType", QStringLiteral("CONT"),
         QStringLiteral("PERMANENT"), {"DQMTVM0000001", "DQMTVM0000002"},
         QStringLiteral("PERMANENT"), {}, false},
        {"another type text", "TxEmpType", {}, QStringLiteral("PERM"),
         {"DQMTVM0000001", "DQMTVM0000002"}, QStringLiteral("PERM"),
         QStringLiteral("There is no employee type \"PERM\". Choose one with F1, or empty the "
                        "box for every employee type."),
         true},
        {"an empty type box: every type", "TxEmpType", {}, {}, lic + canteen, {}, {}, false},
    };
    // The reader collects the column-1 texts starting with DQ from kInputFirstRow down, i.e. the
    // deduction serials.
    testsupport::runBoxCases(
        window,
        {QStringLiteral("TxEmpType"), QStringLiteral("TxEmpCode"),
         QStringLiteral("TxDeductionCode")},
        cases, prompts, [this] { press(Qt::Key_F5); },
        [this] {
            QStringList entries;
            for (int row = reports::inputs::kInputFirstRow; row <= sheet().lastRow(); ++row) {
                if (sheet().text(row, 1).startsWith(QLatin1String("DQ")))
                    entries << sheet().text(row, 1);
            }
            return entries;
        });
}

// The dates are refused before the boxes are asked and before anything is written.
TEST_F(InputReportWindowTest, ToBeforeFromIsRefusedAndTheOldReportStays)
{
    for (const Report &r : kReports) {
        SCOPED_TRACE(r.name);
        open(r.name);
        showMonth();
        const int rows = sheet().lastRow();
        // The session company is changed after the show, so heading row 1 still reading QM PRESS
        // proves the refused F5 rewrote nothing.
        mdlTarvelo::session().CompName = QStringLiteral("QM PUBLICATIONS");
        prompts.shown.clear();
        control<platform::DateBox>("DtFrom")->setDate(QDate(2026, 5, 2));
        control<platform::DateBox>("DtTo")->setDate(QDate(2026, 5, 1));
        // An employee text that matches nothing is set as well; since only the date prompt
        // appears, the dates are checked first.
        control<QLineEdit>("TxEmpCode")->setText(QStringLiteral("NO SUCH EMPLOYEE"));
        press(Qt::Key_F5);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Please Select the Dates Correctly.   "));
        EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
        auto *from = control<platform::DateBox>("DtFrom");
        EXPECT_EQ(from->date(), QDate::currentDate());
        EXPECT_TRUE(from->hasFocus());
        // Today stands selected: the date typed next replaces it.
        EXPECT_EQ(from->selectedText(), from->text());
        // The typed digits replace the whole selected text of today.
        QTest::keyClicks(from, QStringLiteral("01052026"));
        EXPECT_EQ(from->text(), QStringLiteral("01052026"));
        EXPECT_EQ(sheet().text(1, 1), QStringLiteral("QM PRESS"));
        EXPECT_TRUE(sheet().text(3, 1).endsWith(QStringLiteral("31/05/2026")));
        EXPECT_EQ(sheet().lastRow(), rows);
        // The company name is restored before the next report is opened.
        mdlTarvelo::session().CompName = QStringLiteral("QM PRESS");
        closeAll();
    }
}

TEST_F(InputReportWindowTest, ADoubleClickOpensTheEntryOfADetailRowOnlyAlsoInAnOpenWindow)
{
    for (const Report &r : kReports) {
        SCOPED_TRACE(std::string(r.name) + " " + r.window);
        open(r.name);
        showMonth();
        for (int row : r.rowsOpeningNothing) {
            SCOPED_TRACE(row);
            // The signal is emitted directly instead of sending a mouse event; none of these rows
            // may open an entry.
            Q_EMIT window->sheet()->dblClicked(row, 1);
            EXPECT_FALSE(shownEntry(r.window));
        }
        // A detail row opens its entry from any column, here column 3.
        Q_EMIT window->sheet()->dblClicked(r.detailRow, 3);
        EXPECT_EQ(shownEntry(r.window), QString::fromLatin1(r.serial));
        // Back on the report with the entry window still open, the next double click must load the
        // other serial into that window.
        activate();
        Q_EMIT window->sheet()->dblClicked(r.otherDetailRow, 1);
        EXPECT_EQ(shownEntry(r.window), QString::fromLatin1(r.otherSerial));
        // Rows that open nothing must leave the open entry showing the other serial.
        for (int row : r.rowsOpeningNothing) {
            Q_EMIT window->sheet()->dblClicked(row, 1);
            EXPECT_EQ(shownEntry(r.window), QString::fromLatin1(r.otherSerial));
        }
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        closeAll();
    }
}

TEST_F(InputReportWindowTest, ExportWritesTheWholeSheetSilentlyAndNoOrCancelWriteNothing)
{
    QTemporaryDir dir;
    int number = 0;
    for (const Report &r : kReports) {
        SCOPED_TRACE(r.name);
        ++number;
        open(r.name);
        showMonth();
        prompts.shown.clear();
        prompts.saveRequests.clear();
        const QString path = QDir(dir.path()).filePath(QStringLiteral("%1.xls").arg(number));

        // A nullopt path answers the save request without a file: exactly one request is made, and
        // no file appears.
        prompts.savePaths.push_back(std::nullopt);
        QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
        ASSERT_EQ(prompts.saveRequests.size(), 1u);
        // The suggested name is the caption followed by the unit, TVM.
        EXPECT_EQ(prompts.saveRequests[0].fileName, QString::fromLatin1(r.caption) + " TVM");
        EXPECT_FALSE(QFileInfo::exists(path));

        // With a path given, the file is written with no prompt shown.
        prompts.savePaths.push_back(path);
        QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        QString error;
        const QJsonObject book = xlsreadback::read(path, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const QJsonObject first = xlsreadback::sheet(book);
        EXPECT_EQ(xlsreadback::rowTexts(first, 3).value(0), sheet().text(3, 1));
        EXPECT_EQ(xlsreadback::rowTexts(first, r.detailRow).value(0),
                  sheet().text(r.detailRow, 1));
        EXPECT_EQ(xlsreadback::rowTexts(first, r.detailRow).value(6),
                  sheet().text(r.detailRow, 7)); // the hidden column goes along

        // The file is cut to 10 bytes as a marker; answering No to the overwrite question must
        // leave its size at 10.
        QFile::resize(path, 10);
        prompts.savePaths.push_back(path);
        prompts.answers.push_back(platform::Answer::No);
        QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Are you sure you want to overwrite"));
        EXPECT_EQ(QFileInfo(path).size(), 10);
        closeAll();
    }
}

TEST_F(InputReportWindowTest, AFailedQueryIsReportedAndTheWindowStaysUsable)
{
    open("frmrptNightAllowance");
    // Renaming the table makes the night query fail; it is renamed back before the checks, so the
    // F5 retry can succeed.
    db().exec(QStringLiteral(
        "rename table hr0910.hr_night_allowance to hr0910.hr_night_allowance_away"));
    showMonth();
    db().exec(QStringLiteral(
        "rename table hr0910.hr_night_allowance_away to hr0910.hr_night_allowance"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("hr_night_allowance")))
        << prompts.lastText().toStdString();
    // After the failure only the heading rows remain; the retry then fills the report, with row 7
    // numbering its third entry as 3.
    EXPECT_EQ(sheet().lastRow(), 4);
    press(Qt::Key_F5);
    EXPECT_EQ(sheet().text(7, 1), QStringLiteral("3"));
}

TEST_F(InputReportWindowTest, F2OpensANewDeductionAndF9Closes)
{
    for (const Report &r : kReports) {
        SCOPED_TRACE(r.name);
        open(r.name);
        // F2 opens a new deduction from every report, the voucher and night ones included.
        press(Qt::Key_F2);
        QWidget *entry = platform::Windows::find(QStringLiteral("frmDeductions"));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->findChild<QPushButton *>(QStringLiteral("CmNew"))->text(),
                  QStringLiteral("Save - F5"));
        closeWindow("frmDeductions");
        activate();
        press(Qt::Key_F9);
        // Posted deferred deletes are run so the closed report is gone from Windows::find; window
        // is then cleared because the report was deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(platform::Windows::find(QString::fromLatin1(r.name)), nullptr);
        window = nullptr;
    }
}

TEST_F(InputReportWindowTest, EnterMovesAlongTheBoxesToShow)
{
    struct Case
    {
        const char *report;
        std::vector<const char *> chain;
    };
    const Case cases[] = {
        {"frmrptSalaryDeductions",
         {"DtFrom", "DtTo", "TxEmpType", "TxEmpCode", "TxDeductionCode", "CmShow"}},
        {"frmrptNightAllowance", {"DtFrom", "DtTo", "TxEmpType", "TxEmpCode", "CmShow"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.report);
        open(c.report);
        // Enter on each control must move the focus to the next one in the chain, ending at
        // CmShow.
        for (size_t i = 0; i + 1 < c.chain.size(); ++i) {
            auto *from = control<QWidget>(c.chain[i]);
            from->setFocus();
            QTest::keyClick(from, Qt::Key_Return);
            EXPECT_TRUE(control<QWidget>(c.chain[i + 1])->hasFocus()) << c.chain[i];
        }
        EXPECT_EQ(sheet().lastRow(), 4); // Enter never makes the report
        closeAll();
    }
    // In the voucher list, Enter on the unit box as it opened prompts for a unit and keeps the
    // focus there.
    open("frmrptEmpVoucherPaymentList");
    auto *unit = control<QLineEdit>("TxUnitCode");
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Return);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Please Select the Unit.   "));
    EXPECT_TRUE(unit->hasFocus());
}
