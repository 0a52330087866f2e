/*
 * Tests the bank statement from its query to its window. Each fixture seeds four employees through
 * addPeople, each with a snapshot and pay lines for April 2026. loadBankStatement and
 * leftOutEmployees are checked against each BankRequest choice, and layOutBankSheet and
 * writeBankStatement are checked cell by cell. The frmrptBankStatement window is then driven with
 * keys and button clicks, while prompt and desktop doubles stand in for dialogs and for opening
 * the print file. Each window test must fill TxPeriod before pressing F5, because an empty period
 * is refused.
 */
#include "slips/bankprint.h"
#include "slips/bankstatement.h"
#include "slips/ui/frmrptBankStatement.h"

#include "pfbuilders.h"
#include "platform/format.h"
#include "platform/printfile.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "shell/session.h"
#include "support/boxcases.h"
#include "support/doubles.h"
#include "support/slip_builders.h"
#include "support/testdb.h"
#include "support/xlsreadback.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace slips;

namespace {

// Every seeded line spans exactly this period, so a line with any other start date falls outside
// it.
const QDate kFrom(2026, 4, 1);
const QDate kTo(2026, 4, 30);
const QString kBasic = QStringLiteral("OTH0000000001");
const QString kHra = QStringLiteral("OTH0000000019");
const QString kPf = QStringLiteral("OTH0000000014");
// A line under this code is not counted toward the payable amount, as the test of amounts expects.
const QString kEsiEmployer = QStringLiteral("OTH0000000031");
// This allowance is not a master until the amounts test inserts it into hr_otherallowance.
const QString kHidden = QStringLiteral("OTH0000000099");

// One row of seed data: the employee record, the snapshot of the run and two pay amounts.
struct Person
{
    const char *serial;
    const char *code;
    const char *name;
    const char *unit;     // the snapshot's
    const char *dept;     // the snapshot's
    const char *type;     // the snapshot's
    const char *bank;     // the snapshot's
    double basic;
    // A PF deduction line is written only when this is above zero, so BEENA and CHANDRAN get none.
    double deduction;
};

// ANIL and CHANDRAN in NEWS, BEENA (paid by voucher, no account) in DESK; CHANDRAN ran
// in CRP and has since moved to TVM; DEVI's amount rounds to nothing.
const Person kPeople[] = {
    {"S1", "E001", "ANIL", "TVM", "DPT1", "EMPT000000001", "111", 16234, 1000},
    {"S2", "E002", "BEENA", "TVM", "DPT2", "EMPT000000002", "", 8000, 0},
    {"S3", "E003", "CHANDRAN", "CRP", "DPT1", "EMPT000000001", "333", 1234.40, 0},
    {"S4", "E004", "DEVI", "TVM", "DPT1", "EMPT000000001", "444", 1000, 999.60},
};

// Masters go in first, then for each person the employee row, the snapshot and the basic line. The
// employee row always carries unit TVM, so CHANDRAN's CRP lives only in the snapshot.
void addPeople()
{
    slipdata::addMasters();
    for (const Person &p : kPeople) {
        const QString serial = QString::fromLatin1(p.serial);
        const QString code = QString::fromLatin1(p.code);
        slipdata::addEmployee({serial, code, QString::fromLatin1(p.name), QStringLiteral("QM"),
                               QStringLiteral("TVM")});
        slipdata::Snapshot s;
        s.serial = serial;
        s.code = code;
        s.unit = QString::fromLatin1(p.unit);
        s.dept = QString::fromLatin1(p.dept);
        s.type = QString::fromLatin1(p.type);
        s.bank = QString::fromLatin1(p.bank);
        slipdata::addSnapshot(s, kFrom, kTo);
        slipdata::addLine(serial, code, kFrom, kTo, kBasic, 1, 1, p.basic, 0);
        if (p.deduction > 0)
            slipdata::addLine(serial, code, kFrom, kTo, kPf, 2, 2, 0, p.deduction);
    }
}

// Keeps only the names, in the order returned, so a test checks both who is listed and their
// order.
QStringList names(const std::vector<BankEmployee> &employees)
{
    QStringList got;
    for (const BankEmployee &e : employees)
        got << e.name;
    return got;
}

} // namespace

class BankStatementTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addPeople();
    }

    // Only company and period are set; every other choice keeps the BankRequest default, which the
    // "nothing chosen" case relies on.
    BankRequest request() const
    {
        BankRequest r;
        r.compCode = QStringLiteral("QM");
        r.from = kFrom;
        r.to = kTo;
        return r;
    }
};

// DEVI is never expected: 1000 less 999.60 is 0.40, which rounds to nothing.
TEST_F(BankStatementTest, EachChoiceListsItsEmployeesFromTheSnapshot)
{
    struct Case
    {
        const char *what;
        std::function<void(BankRequest &)> choose;
        QStringList expected;
    };
    // The expected order puts the DPT1 pair, ANIL then CHANDRAN, before BEENA of DPT2. An empty
    // unit code is expected to list no one, whereas the untouched request lists all three.
    const Case cases[] = {
        {"nothing chosen", [](BankRequest &) {}, {"ANIL", "CHANDRAN", "BEENA"}},
        {"vouchers avoided", [](BankRequest &r) { r.vouchers = VoucherChoice::Avoid; },
         {"ANIL", "CHANDRAN"}},
        {"vouchers included", [](BankRequest &r) { r.vouchers = VoucherChoice::Include; },
         {"ANIL", "CHANDRAN", "BEENA"}},
        {"vouchers only", [](BankRequest &r) { r.vouchers = VoucherChoice::Only; }, {"BEENA"}},
        {"with account", [](BankRequest &r) { r.accounts = AccountChoice::With; },
         {"ANIL", "CHANDRAN"}},
        {"without account", [](BankRequest &r) { r.accounts = AccountChoice::Without; },
         {"BEENA"}},
        {"unit of the run", [](BankRequest &r) { r.unitCode = QStringLiteral("CRP"); },
         {"CHANDRAN"}},
        {"unit without a code", [](BankRequest &r) { r.unitCode = QString(); }, {}},
        {"department", [](BankRequest &r) { r.deptCode = QStringLiteral("DPT1"); },
         {"ANIL", "CHANDRAN"}},
        {"department avoided",
         [](BankRequest &r) {
             // With avoidDept the chosen department is excluded rather than selected, so only
             // DPT2's BEENA remains.
             r.deptCode = QStringLiteral("DPT1");
             r.avoidDept = true;
         },
         {"BEENA"}},
        {"employee", [](BankRequest &r) { r.employeeSerial = QStringLiteral("S2"); }, {"BEENA"}},
        {"another company", [](BankRequest &r) { r.compCode = QStringLiteral("QN"); }, {}},
    };
    // Each case starts from a fresh request, so no choice carries over into the next case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        BankRequest r = request();
        c.choose(r);
        EXPECT_EQ(names(loadBankStatement(db(), r)), c.expected);
    }
}

TEST_F(BankStatementTest, AmountsAreEarningsLessDeductionsOfTheCountedHeadsRounded)
{
    // The registered name is HIDDEN and its allowance_visible is 1; the expected total still
    // leaves its 700 out.
    db().exec(QStringLiteral("insert into hr0910.hr_otherallowance (unit_code,comp_code,"
                             "allowance_code,allowance_name,allowance_visible) values "
                             "('TVM','QM',?,'HIDDEN',1)"),
              {kHidden});
    const QString serial = QStringLiteral("S3"), code = QStringLiteral("E003");
    // CHANDRAN gains 0.20 basic, 100 HRA, 500 ESI employer, 700 hidden and 900 dated 31 March.
    // Only the first two count: 1234.40 plus 0.20 plus 100 is 1334.60, which rounds to 1335.
    slipdata::addLine(serial, code, kFrom, kTo, kBasic, 1, 3, 0.20, 0);
    slipdata::addLine(serial, code, kFrom, kTo, kHra, 1, 4, 100, 0);
    slipdata::addLine(serial, code, kFrom, kTo, kEsiEmployer, 1, 5, 500, 0);
    slipdata::addLine(serial, code, kFrom, kTo, kHidden, 1, 6, 700, 0);
    slipdata::addLine(serial, code, QDate(2026, 3, 31), kTo, kBasic, 1, 7, 900, 0);

    const std::vector<BankEmployee> got = loadBankStatement(db(), request());
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].name, QStringLiteral("ANIL"));
    // ANIL's 16234 basic less his 1000 PF gives 15234.
    EXPECT_DOUBLE_EQ(got[0].amount, 15234);
    // The account comes from the employee row, not the snapshot's 111.
    EXPECT_EQ(got[0].account, QString()); // the employee row's, not the snapshot's
    EXPECT_EQ(got[0].department, QStringLiteral("NEWS"));
    EXPECT_EQ(got[0].empCode, QStringLiteral("E001"));
    EXPECT_DOUBLE_EQ(got[1].amount, 1335); // 1234.40 + 0.20 + 100
}

// Left out: those whose amount is not above zero, and those with nothing to pay, whose salary
// wrote no line and left the snapshot alone (ELDHO, whose pay is nothing). The choices of the
// statement apply to both.
TEST_F(BankStatementTest, TheEmployeesLeftOutAreThoseWhoseAmountIsNotAboveZeroOrWhoHaveNoLine)
{
    // ANIL's deductions pass his pay; DEVI's amount rounds to exactly nothing.
    slipdata::addLine(QStringLiteral("S1"), QStringLiteral("E001"), kFrom, kTo, kPf, 2, 3, 0,
                      20000);
    // ELDHO has a snapshot in CRP but no pay line, which puts him in nothingToPay rather than
    // notAboveZero.
    const QString eldho = QStringLiteral("S5");
    slipdata::addEmployee({eldho, QStringLiteral("E005"), QStringLiteral("ELDHO"),
                           QStringLiteral("QM"), QStringLiteral("TVM")});
    slipdata::Snapshot s;
    s.serial = eldho;
    s.code = QStringLiteral("E005");
    s.unit = QStringLiteral("CRP");
    s.dept = QStringLiteral("DPT1");
    slipdata::addSnapshot(s, kFrom, kTo);

    LeftOut leftOut = leftOutEmployees(db(), request());
    // ANIL's extra 20000 deduction leaves 16234 less 21000, below zero. DEVI's 0.40 rounds to
    // zero, which is not above it either.
    EXPECT_EQ(leftOut.notAboveZero, (QStringList{QStringLiteral("E001"), QStringLiteral("E004")}));
    EXPECT_EQ(leftOut.nothingToPay, QStringList{QStringLiteral("E005")});
    EXPECT_EQ(names(loadBankStatement(db(), request())),
              (QStringList{QStringLiteral("CHANDRAN"), QStringLiteral("BEENA")}));

    // The employee choice narrows the left-out lists too: only DEVI is reported, and ELDHO is not.
    BankRequest one = request();
    one.employeeSerial = QStringLiteral("S4");
    leftOut = leftOutEmployees(db(), one);
    EXPECT_EQ(leftOut.notAboveZero, QStringList{QStringLiteral("E004")});
    EXPECT_EQ(leftOut.nothingToPay, QStringList());
    // ELDHO's snapshot is in CRP, so a TVM request drops him, while ANIL and DEVI keep the result
    // from being empty.
    BankRequest headOffice = request();
    headOffice.unitCode = QStringLiteral("TVM");
    leftOut = leftOutEmployees(db(), headOffice);
    EXPECT_EQ(leftOut.nothingToPay, QStringList());
    EXPECT_FALSE(leftOut.empty());
}

// Needs no database; it uses only a workbook in memory.
TEST(BankSheetTest, RowsMarkerRowAndTotal)
{
    platform::Workbook book;
    platform::Worksheet &s = book.active();
    layOutBankSheet(s, QStringLiteral("QM PUBLICATIONS LTD"), QStringLiteral("HEAD OFFICE"));
    EXPECT_EQ(s.text(3, 1), QStringLiteral("Bank Statement"));
    EXPECT_EQ(s.text(4, 6), QStringLiteral("Payable"));
    // Column 7 is the marker column, laid out with zero width so it stays out of sight.
    EXPECT_EQ(s.colWidthTwips(7), 0);

    const std::vector<BankEmployee> two{
        {QStringLiteral("E001"), QStringLiteral("ANIL"), QStringLiteral("111"),
         QStringLiteral("NEWS"), 15234},
        {QString(), QStringLiteral("BEENA"), QString(), QStringLiteral("DESK"), 8000}};
    // The return is the last row written. Two employees fill rows 5 and 6, a blank marker row
    // follows at 7 and the total is at 8. Only the month and year of 25 March reach the heading.
    EXPECT_EQ(writeBankStatement(s, two, QDate(2026, 3, 25)), 8);
    // mid(2) skips the two rows above the heading. The last field of each row is the marker: n for
    // an employee or blank row, tot for the total.
    EXPECT_EQ(pftest::sheetRows(s).mid(2),
              (QStringList{"Bank Statement For the Month Of March 2026",
                           "Sl No\tEmp Code\tName\tDepartment\tA/C No\tPayable",
                           "1\tE001\tANIL\tNEWS\t111\t15234.00\tn",
                           "2\t\tBEENA\tDESK\t\t8000.00\tn", "\t\t\t\t\t\tn",
                           "\t\tTotal\t\t\t23234.00\ttot"}));

    // A shorter statement leaves nothing of the longer one.
    EXPECT_EQ(writeBankStatement(s, {}, QDate(2026, 3, 31)), 6);
    // With no employees the blank row moves up to 5 and the total to 6, with a total of 0.00.
    EXPECT_EQ(pftest::sheetRows(s).mid(4),
              (QStringList{"\t\t\t\t\t\tn", "\t\tTotal\t\t\t0.00\ttot"}));
}

class BankWindowTest : public DbTest
{
protected:
    // The session supplies the company, the unit and their names before the window is built, so
    // the window can read them.
    void SetUp() override
    {
        DbTest::SetUp();
        addPeople();
        // Unit code TVM is what later names the export file "Bank Statement TVM".
        mdlTarvelo::SessionState &s = mdlTarvelo::session();
        s.CompCode = QStringLiteral("QM");
        s.CompName = QStringLiteral("QM PUBLICATIONS LTD");
        s.UnitName = QStringLiteral("HEAD OFFICE");
        s.UnitCode = QStringLiteral("TVM");
        window = new frmrptBankStatement;
        window->show();
        control<platform::DateBox>("DtFrom")->setDate(kFrom);
        control<platform::DateBox>("DtTo")->setDate(kTo);
    }

    // window is a QPointer, so this delete is harmless if the window is already gone.
    void TearDown() override
    {
        delete window.data();
        DbTest::TearDown();
    }

    template<class T>
    T *control(const char *name)
    {
        T *c = window->findChild<T *>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, so a missing control is reported by name while the test goes
        // on.
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    platform::Worksheet &sheet() { return control<platform::Sheet>("FbookClient")->worksheet(); }
    // Keys are sent to TxEmpCode after focusing it; F5 in that box builds the statement.
    void press(int key)
    {
        QWidget *box = control<QLineEdit>("TxEmpCode");
        box->setFocus();
        QTest::keyClick(box, Qt::Key(key));
    }

    testsupport::PromptsDouble prompts;
    QPointer<frmrptBankStatement> window;
};

// The checks cover both a refused period and a built statement.
TEST_F(BankWindowTest, AnEmptyPeriodIsRefusedAndAPeriodBuildsTheStatement)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Bank Statement"));
    // No voucher or account option starts checked.
    for (const char *name : {"OpAvoid", "OpInclude", "OpVoucherOnly", "OpAcNo", "OpWithoutAcno"})
        EXPECT_FALSE(control<QRadioButton>(name)->isChecked()) << name;
    // An empty TxPeriod gives one prompt, yet the sheet is still laid out for all units, with no
    // marker on row 5.
    press(Qt::Key_F5);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Please Select the Salary Period Correctly.   "));
    EXPECT_EQ(sheet().text(2, 1), QStringLiteral("ALL UNITS"));
    EXPECT_EQ(sheet().text(3, 1), QStringLiteral("Bank Statement"));
    EXPECT_EQ(sheet().text(5, 7), QString());

    control<QLineEdit>("TxPeriod")->setText(QStringLiteral("01-Apr-2026 To 30-Apr-2026"));
    QTest::mouseClick(control<QRadioButton>("OpAvoid"), Qt::LeftButton);
    press(Qt::Key_F5);
    // Still one prompt, so the filled period raised no new message.
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(sheet().text(3, 1), QStringLiteral("Bank Statement For the Month Of April 2026"));
    EXPECT_EQ(sheet().text(6, 3), QStringLiteral("CHANDRAN"));
    // The total at row 8 is ANIL's 15234 plus CHANDRAN's 1234.40 rounded to 1234.
    EXPECT_EQ(sheet().text(8, 6), QStringLiteral("16468.00"));

    // The voucher staff alone: a shorter statement, no old rows below.
    QTest::mouseClick(control<QRadioButton>("OpVoucherOnly"), Qt::LeftButton);
    // CmShow builds the same way F5 does.
    QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton);
    EXPECT_EQ(sheet().text(5, 3), QStringLiteral("BEENA"));
    EXPECT_EQ(sheet().text(7, 6), QStringLiteral("8000.00"));
    // With BEENA alone the total sits at row 7 and nothing is left below it.
    EXPECT_EQ(sheet().lastRow(), 7);
}

TEST_F(BankWindowTest, PrintWritesTheBankFileOfTheBuiltSheet)
{
    // The desktop double records each file the window asks to open, instead of opening it.
    testsupport::DesktopDouble desktop;
    control<QLineEdit>("TxPeriod")->setText(QStringLiteral("01-Apr-2026 To 30-Apr-2026"));
    press(Qt::Key_F5);
    QTest::mouseClick(control<QPushButton>("CmPrint"), Qt::LeftButton);
    ASSERT_EQ(desktop.started.size(), 1u);
    const QString path = platform::printFilePath(kBankPrintFile);
    EXPECT_EQ(desktop.started[0].second, QStringList{path});

    // The expected output is made by running PrintBankStatement on the same sheet into a temporary
    // file, then compared byte for byte.
    QTemporaryDir dir;
    platform::PrintFile expected(QDir(dir.path()).filePath(QStringLiteral("bs.prn")));
    ASSERT_TRUE(expected.open());
    PrintBankStatement(expected, sheet());
    ASSERT_TRUE(expected.close());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    QFile same(expected.path());
    ASSERT_TRUE(same.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), same.readAll());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(BankWindowTest, AFailedQueryIsReportedAndClearsTheStatement)
{
    control<QLineEdit>("TxPeriod")->setText(QStringLiteral("01-Apr-2026 To 30-Apr-2026"));
    press(Qt::Key_F5);
    {
        // The table is missing only within this block, so only the second F5 fails.
        slipdata::MissingTable away(QStringLiteral("hr0910.hr_emp_sal_det"));
        press(Qt::Key_F5);
    }
    // The single prompt comes from the failed query, since the first build raised none.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("hr_emp_sal_det")));
    // The failure leaves an empty statement: no employee row, and the total at row 6.
    EXPECT_EQ(sheet().text(5, 3), QString());
    EXPECT_EQ(sheet().text(6, 3), QStringLiteral("Total"));
}

TEST_F(BankWindowTest, ExportWritesSilentlyAndNoOrCancelWriteNothing)
{
    // The first export goes to a path that does not exist yet, so nothing is asked and a file is
    // written.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("bank.xls"));
    prompts.savePaths.push_back(path);
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("Bank Statement TVM"));
    EXPECT_TRUE(prompts.shown.empty());
    ASSERT_GT(QFileInfo(path).size(), 0);

    // Shrinking the file to 10 bytes lets the later checks show whether it was rewritten.
    QFile::resize(path, 10);
    prompts.savePaths.push_back(path);
    // With the file now present the window asks before overwriting, and the No answer writes
    // nothing.
    prompts.answers.push_back(platform::Answer::No);
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Are you sure you want to overwrite"));
    // nullopt stands for a cancelled save dialog, which gives no further prompt and leaves the
    // file alone.
    prompts.savePaths.push_back(std::nullopt);
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(QFileInfo(path).size(), 10);
}

TEST_F(BankWindowTest, TheUnitBoxIsTakenAsItReadsOrRefused)
{
    // The window is made active first so that focus and key clicks reach its boxes.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    control<QLineEdit>("TxPeriod")->setText(QStringLiteral("01-Apr-2026 To 30-Apr-2026"));
    std::vector<testsupport::BoxCase> cases = testsupport::unitCases(
        "TxUnit", QStringLiteral("CORAPET"), {"ANIL", "CHANDRAN", "BEENA"}, {"CHANDRAN"},
        {"ANIL", "BEENA"});
    // A lower-case unit name with a trailing space is expected to list CHANDRAN and, going by the
    // case, to show CORPORATE.
    cases.push_back({"a unit name as the server compares it", "TxUnit", {},
                     QStringLiteral("corporate "), {"CHANDRAN"}, QStringLiteral("CORPORATE"), {},
                     false});
    // Both boxes are reset between cases, and each case is read back as the names in column 3 from
    // row 5 down.
    testsupport::runBoxCases(
        window, {QStringLiteral("TxUnit"), QStringLiteral("TxEmpCode")}, cases, prompts,
        [this] { press(Qt::Key_F5); },
        [this] { return testsupport::cellsDown(sheet(), 3, 5); });
    // The heading names the unit that the statement lists.
    EXPECT_EQ(sheet().text(2, 1), QStringLiteral("CORPORATE"));
}

TEST_F(BankWindowTest, TheExportHoldsThePayableAsNumbersAndTheMarkersOutOfSight)
{
    control<QLineEdit>("TxPeriod")->setText(QStringLiteral("01-Apr-2026 To 30-Apr-2026"));
    QTest::mouseClick(control<QRadioButton>("OpAvoid"), Qt::LeftButton);
    press(Qt::Key_F5);
    const QJsonObject file = xlsreadback::exportedSheet(window, prompts);
    // Rows 5 and 6 hold ANIL and CHANDRAN and row 8 the total, since vouchers are avoided.
    const std::pair<int, double> payable[] = {{5, 15234}, {6, 1234}, {8, 16468}};
    for (const auto &[row, amount] : payable) {
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet().text(row, 6), platform::formatAmount(amount)) << "as the print reads it";
        EXPECT_TRUE(xlsreadback::isNumber(xlsreadback::cell(file, row, 6), amount,
                                          QStringLiteral("0.00")));
    }
    // Column 1, the serial number, is exported as text and not as a number.
    EXPECT_EQ(xlsreadback::cell(file, 5, 1).value(QStringLiteral("t")).toString(),
              QStringLiteral("text"));
    EXPECT_EQ(xlsreadback::cell(file, 8, 7).value(QStringLiteral("v")).toString(),
              QStringLiteral("tot"));
    // The marker column is the only hidden column in the exported file.
    EXPECT_EQ(file.value(QStringLiteral("hidden")).toArray(), QJsonArray{kBankMarkerCol});
}
