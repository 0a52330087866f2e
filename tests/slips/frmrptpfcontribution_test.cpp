/*
 * Tests the PF contribution statement window against a small database. The fixture sets the
 * session company and unit name, inserts two units and a finalized April 2026 salary entry for
 * TVM, gives two members two allowance lines each, and then opens the window. Tests drive F1
 * lookups, keys and button clicks, then read the `FBPF` sheet, the prompt recorder and exported
 * files. The recorder logs messages and save requests, and serves queued save paths and answers in
 * order, so tests queue them before the click that consumes them.
 */
#include "slips/ui/frmrptPFContribution.h"

#include "pfbuilders.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "platform/ui/windows.h"
#include "reportwindowtest.h"
#include "shell/session.h"
#include "support/boxcases.h"
#include "support/doubles.h"
#include "support/listlookup.h"
#include "support/testdb.h"
#include "support/xlsreadback.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using pftest::insertLine;
using pftest::Member;

namespace {

// These bounds match the finalize row's period text and the dates of every inserted line; the
// period lookup is expected to put them into the pickers.
const QDate kFrom(2026, 4, 1);
const QDate kTo(2026, 4, 30);

} // namespace

class PfWindowTest : public ReportWindowTest<frmrptPFContribution>
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Session values are set before `openWindow`, since the freshly opened sheet shows
        // `CompName` in row 1 and `UnitName` in row 2.
        mdlTarvelo::SessionState &s = mdlTarvelo::session();
        s.CompCode = QStringLiteral("QN");
        s.CompName = QStringLiteral("QN PUBLICATIONS");
        s.UnitName = QStringLiteral("HEAD OFFICE");
        db().exec(QStringLiteral("insert into tarvelo.unitmaster (unit_code,unit_name,"
                                 "unit_priority) values ('TVM','HEAD OFFICE',1),('CRP','CORPORATE',2)"));
        // The only finalized entry: `choosePeriod`'s empty-text F1 lookup picks it, and its
        // `entry_date` is `kTo`.
        db().exec(QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                                 "entry_date,entry_period) values ('TVM','QN','SAL',?,?)"),
                  {kTo, QStringLiteral("01-Apr-2026 To 30-Apr-2026")});
        // Only `b` names a company and the `CRP` unit, which makes BEENA the one member the
        // CORPORATE unit cases select.
        const Member a{QStringLiteral("S1"), QStringLiteral("0001"), QStringLiteral("ANIL")};
        const Member b{QStringLiteral("S2"), QStringLiteral("0002"), QStringLiteral("BEENA"),
                       QStringLiteral("QN"), QStringLiteral("CRP")};
        for (const Member &m : {a, b}) {
            pftest::insertMember(m);
            // The 10000 and 1200 given here reappear in columns 5 and 6 of each member's row in
            // the export test.
            insertLine(m, kFrom, kTo, QStringLiteral("OTH0000000001"), 10000);
            insertLine(m, kFrom, kTo, QStringLiteral("OTH0000000014"), 0, 1200);
        }
        // Opened last, so the window starts with the session values and rows already present.
        openWindow();
    }

    platform::Sheet *sheet() { return control<platform::Sheet>("FBPF"); }

    // `ASSERT_TRUE` inside a helper returns only from the helper, so a failed lookup records a
    // failure but the calling test keeps running.
    void choosePeriod()
    {
        ASSERT_TRUE(testsupport::lookUpWithF1(window, control<QLineEdit>("TxPeriod"), QString()));
    }

    void press(int key, QWidget *in = nullptr)
    {
        // With no widget given, the key goes to the employee box.
        QWidget *target = in ? in : control<QLineEdit>("TxEmpCode");
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
    }

};

// Before any build both pickers hold today's date, every box is empty, and the sheet shows only
// its headings.
TEST_F(PfWindowTest, OpensWithTheEmptyStatementAndTodayInThePickers)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("PF Contribution Statement"));
    EXPECT_EQ(control<platform::DateBox>("DtFrom")->date(), QDate::currentDate());
    EXPECT_EQ(control<platform::DateBox>("DtTo")->date(), QDate::currentDate());
    for (const char *name : {"TxPeriod", "TxUnit", "TxEmpCode", "TxName"})
        EXPECT_TRUE(control<QLineEdit>(name)->text().isEmpty()) << name;
    EXPECT_TRUE(control<QLineEdit>("TxName")->isReadOnly());
    EXPECT_EQ(control<QPushButton>("CmShow")->text(), QStringLiteral("Show - F5"));
    EXPECT_EQ(control<QPushButton>("CmExport")->text(), QStringLiteral("Export - F11"));
    EXPECT_EQ(control<QPushButton>("CmClose")->text(), QStringLiteral("Close - F9"));
    QStringList labels;
    for (QLabel *label : window->findChildren<QLabel *>())
        labels << label->text();
    for (const char *caption : {"Salary Period", "From", "To", "Unit", "Emp Code"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(caption))) << caption;
    EXPECT_EQ(sheet()->text(1, 1), QStringLiteral("QN PUBLICATIONS"));
    EXPECT_EQ(sheet()->text(2, 1), QStringLiteral("HEAD OFFICE"));
    EXPECT_EQ(sheet()->text(3, 1), QStringLiteral("Statement of P.F Contribution"));
    EXPECT_EQ(sheet()->text(4, 4), QStringLiteral("Name of Member"));
}

// A full build puts members from row 5 down with Total two rows below the last one: ANIL at 5,
// BEENA at 6, Total at 8. With one member, Total moves to row 7.
TEST_F(PfWindowTest, F5BuildsTheChosenPeriodAndUnitAndShowsNoMessage)
{
    choosePeriod();
    EXPECT_EQ(control<platform::DateBox>("DtFrom")->date(), kFrom);
    EXPECT_EQ(control<platform::DateBox>("DtTo")->date(), kTo);
    press(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(sheet()->text(3, 1),
              QStringLiteral("Statement of P.F Contribution For the Month Of April 2026"));
    EXPECT_EQ(sheet()->text(5, 4), QStringLiteral("ANIL"));
    EXPECT_EQ(sheet()->text(6, 4), QStringLiteral("BEENA"));
    EXPECT_EQ(sheet()->text(8, 2), QStringLiteral("Total"));

    // A unit chosen, then its name overtyped: the code chosen last is not used, and a text
    // that names no unit is refused, the statement left as it was.
    ASSERT_TRUE(testsupport::lookUpWithF1(window, control<QLineEdit>("TxUnit"),
                                          QStringLiteral("COR")));
    control<QLineEdit>("TxUnit")->setText(QStringLiteral("SOMEWHERE"));
    QTest::mouseClick(control<QPushButton>("CmShow"), Qt::LeftButton);
    EXPECT_EQ(prompts.texts(),
              QStringList{QStringLiteral("There is no unit \"SOMEWHERE\". Choose one with F1, "
                                         "or empty the box for every unit.")});
    // The refusal puts focus on the unit box and leaves the two-member statement untouched.
    EXPECT_TRUE(control<QLineEdit>("TxUnit")->hasFocus());
    EXPECT_EQ(sheet()->text(6, 4), QStringLiteral("BEENA"));
    EXPECT_EQ(sheet()->text(8, 2), QStringLiteral("Total"));
    prompts.shown.clear();

    // One employee.
    control<QLineEdit>("TxUnit")->clear();
    ASSERT_TRUE(testsupport::lookUpWithF1(window, control<QLineEdit>("TxEmpCode"),
                                          QStringLiteral("ANIL")));
    EXPECT_EQ(control<QLineEdit>("TxName")->text(), QStringLiteral("ANIL"));
    // F5 is pressed from the period box to show the key works from a box other than the employee
    // box.
    press(Qt::Key_F5, control<QLineEdit>("TxPeriod"));
    EXPECT_EQ(sheet()->text(5, 4), QStringLiteral("ANIL"));
    EXPECT_EQ(sheet()->text(7, 2), QStringLiteral("Total"));
}

TEST_F(PfWindowTest, TheUnitAndEmployeeBoxesAreTakenAsTheyReadOrRefused)
{
    choosePeriod();
    const QStringList both{"ANIL", "BEENA"};
    // The unit cases are generated with `CORPORATES` as a text that names no unit, then the
    // employee cases are appended so one runner handles both boxes.
    std::vector<testsupport::BoxCase> cases =
        testsupport::unitCases("TxUnit", QStringLiteral("CORPORATES"), both, {"BEENA"}, {"ANIL"});
    // An empty message means none is expected, as a successful F5 build shows nothing. A matched
    // name rewrites the box to the member's code, as `anil` becoming `E0001` shows.
    const std::vector<testsupport::BoxCase> employeeCases = {
        {"an exact employee code", "TxEmpCode", {}, QStringLiteral("E0002"), {"BEENA"},
         QStringLiteral("E0002"), {}, false},
        {"an exact employee name", "TxEmpCode", {}, QStringLiteral("anil"), {"ANIL"},
         QStringLiteral("E0001"), {}, false},
        {"an employee code typed over a chosen one", "TxEmpCode", QStringLiteral("ANIL"),
         QStringLiteral("E0002"), {"BEENA"}, QStringLiteral("E0002"), {}, false},
        {"another employee text", "TxEmpCode", {}, QStringLiteral("E000"), {"BEENA"},
         QStringLiteral("E000"),
         QStringLiteral("There is no employee \"E000\". Choose one with F1, or empty the box "
                        "for every employee."),
         true},
        {"an empty employee box: every employee", "TxEmpCode", {}, {}, both, {}, {}, false},
    };
    cases.insert(cases.end(), employeeCases.begin(), employeeCases.end());
    testsupport::runBoxCases(
        window, {QStringLiteral("TxUnit"), QStringLiteral("TxEmpCode")}, cases, prompts,
        [this] { press(Qt::Key_F5); },
        [this] { return testsupport::cellsDown(sheet()->worksheet(), 4, 5); });
}

TEST_F(PfWindowTest, AnEmptyPeriodBoxIsRefusedAndLeavesTheStatementBelowRowTwo)
{
    choosePeriod();
    press(Qt::Key_F5);
    const QString title = sheet()->text(3, 1);
    // Row 1 is overwritten so the checks below can show that the refusal rewrites the heading
    // rows, while row 3 onward keeps the earlier build.
    sheet()->setText(1, 1, QStringLiteral("OLD"));
    control<QLineEdit>("TxPeriod")->clear();
    press(Qt::Key_F5);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Please Select the Salary Period Correctly.   "));
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(control<QLineEdit>("TxPeriod")->hasFocus());
    EXPECT_EQ(sheet()->text(1, 1), QStringLiteral("QN PUBLICATIONS"));
    EXPECT_EQ(sheet()->text(3, 1), title);
    EXPECT_EQ(sheet()->text(5, 4), QStringLiteral("ANIL"));
    EXPECT_EQ(sheet()->text(8, 2), QStringLiteral("Total"));
}

TEST_F(PfWindowTest, NoPfWageHeadTellsTheUserAndBuildsNothing)
{
    // Clearing the PF flag on every allowance head leaves the company with no PF wage head, which
    // must stop the build before any member row is written.
    db().exec(QStringLiteral("update hr0910.hr_otherallowance set allowance_pf_flag=0"));
    choosePeriod();
    press(Qt::Key_F5);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("No PF Wage Heads Are Defined for This Company.   "));
    EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Information);
    EXPECT_EQ(sheet()->text(3, 1), QStringLiteral("Statement of P.F Contribution"));
    EXPECT_TRUE(sheet()->text(5, 1).isEmpty());
    EXPECT_TRUE(sheet()->text(6, 2).isEmpty());
}

TEST_F(PfWindowTest, AFailedQueryIsReportedAndTheWindowStaysUsable)
{
    choosePeriod();
    // Renaming the table away makes the build's query fail.
    db().exec(QStringLiteral("rename table hr0910.hr_emp_salary to hr0910.hr_emp_salary_away"));
    press(Qt::Key_F5);
    // The table is renamed back before any `ASSERT`, since a failing `ASSERT` returns at once and
    // would leave it renamed for later steps.
    db().exec(QStringLiteral("rename table hr0910.hr_emp_salary_away to hr0910.hr_emp_salary"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().contains(QStringLiteral("hr_emp_salary")))
        << prompts.lastText().toStdString();
    // The second F5 adds no message and fills the sheet, so the window recovered from the failure.
    press(Qt::Key_F5);
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(sheet()->text(5, 4), QStringLiteral("ANIL"));
}

TEST_F(PfWindowTest, ExportWritesTheBookSilentlyAndNoOrCancelWriteNothing)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("pf.xls"));
    // The unit code ends up in the file name suggested to the save dialog.
    mdlTarvelo::session().UnitCode = QStringLiteral("TVM");
    choosePeriod();
    press(Qt::Key_F5);

    prompts.savePaths.push_back(path);
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    ASSERT_EQ(prompts.saveRequests.size(), 1u);
    EXPECT_EQ(prompts.saveRequests[0].fileName, QStringLiteral("PF Contribution Statement TVM"));
    EXPECT_EQ(prompts.saveRequests[0].filter, QStringLiteral("Excel Files (*.xls) | *.xls"));
    EXPECT_TRUE(prompts.shown.empty());
    ASSERT_TRUE(QFileInfo::exists(path));
    const QDateTime written = QFileInfo(path).lastModified();
    const qint64 size = QFileInfo(path).size();
    EXPECT_GT(size, 0);
    // No override cursor may be left set after the export finishes.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Over the file: No keeps it; Cancel in the dialog shows nothing.
    QFile::resize(path, 10);
    prompts.savePaths.push_back(path);
    prompts.answers.push_back(platform::Answer::No);
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Are you sure you want to overwrite"));
    EXPECT_EQ(QFileInfo(path).size(), 10);

    // A null save path acts as a cancelled dialog. No overwrite question is asked, so the message
    // count stays at 1.
    prompts.savePaths.push_back(std::nullopt);
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    EXPECT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(QFileInfo(path).size(), 10);

    // Yes writes it again.
    prompts.savePaths.push_back(path);
    prompts.answers.push_back(platform::Answer::Yes);
    QTest::mouseClick(control<QPushButton>("CmExport"), Qt::LeftButton);
    // Yes brings the file back to its first exported size, and the overwrite question raises the
    // message count to 2.
    EXPECT_EQ(QFileInfo(path).size(), size);
    EXPECT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Q_UNUSED(written);
}

TEST_F(PfWindowTest, TheExportHoldsTheContributionsAsNumbersShownWithTwoDecimals)
{
    choosePeriod();
    press(Qt::Key_F5);
    const QJsonObject file = xlsreadback::exportedSheet(window, prompts);
    struct Expect
    {
        int row;
        int col;
        const char *shown; // on the sheet
        double value;      // in the file
        const char *format;
    };
    // Row 5 is ANIL. Its columns 7 and 8 hold 367 and 833, which add up to the 1200 in column 6.
    // The Total row 8 holds twice row 5's values: 2 × 1200 = 2400 and 2 × 833 = 1666.
    const Expect cells[] = {
        {5, 5, "10000", 10000, "General"}, {5, 6, "1200.00", 1200, "0.00"},
        {5, 7, "367.00", 367, "0.00"},     {5, 8, "833.00", 833, "0.00"},
        {5, 10, "1200.00", 1200, "0.00"},  {8, 6, "2400.00", 2400, "0.00"},
        {8, 8, "1666.00", 1666, "0.00"},
    };
    for (const Expect &e : cells) {
        // The trace names each cell as `R<row>C<col>`, so a failure says which cell it came from.
        SCOPED_TRACE(QStringLiteral("R%1C%2").arg(e.row).arg(e.col).toStdString());
        EXPECT_EQ(sheet()->text(e.row, e.col), QString::fromLatin1(e.shown));
        EXPECT_TRUE(xlsreadback::isNumber(xlsreadback::cell(file, e.row, e.col), e.value,
                                          QString::fromLatin1(e.format)));
    }
    // No additional contribution: the cell stays without a value.
    EXPECT_NE(xlsreadback::cell(file, 5, 9).value(QStringLiteral("t")).toString(),
              QStringLiteral("number"));
}

// F2 must open no deductions window, F11 must request a save while the window stays visible, and
// Esc must unload it.
TEST_F(PfWindowTest, F2DoesNothingF11ExportsAndEscUnloads)
{
    press(Qt::Key_F2);
    EXPECT_EQ(platform::Windows::find(QStringLiteral("frmDeductions")), nullptr);
    press(Qt::Key_F11);
    EXPECT_FALSE(prompts.saveRequests.empty());
    EXPECT_TRUE(window->isVisible());
    press(Qt::Key_Escape);
    // Processing deferred deletes lets a window closed with deleteLater actually go away, so the
    // check accepts either a deleted window or a hidden one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(PfWindowTest, EnterFollowsThePeriodAndPickerChains)
{
    struct Case
    {
        const char *from;
        const char *to;
    };
    // Each pair gives the widget where Enter is pressed and the widget that must hold focus
    // afterwards; `DtTo` and `TxPeriod` both lead to `TxUnit`.
    const Case cases[] = {{"DtFrom", "DtTo"},     {"DtTo", "TxUnit"},     {"TxPeriod", "TxUnit"},
                          {"TxUnit", "TxEmpCode"}, {"TxEmpCode", "CmShow"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        auto *from = window->findChild<QWidget *>(QString::fromLatin1(c.from));
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_TRUE(window->findChild<QWidget *>(QString::fromLatin1(c.to))->hasFocus());
    }
    // Moving through the chain must never raise a message, even with every box still empty.
    EXPECT_TRUE(prompts.shown.empty());
}
