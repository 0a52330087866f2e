/*
 * Drives the salary slip window through its SlipWindowTest fixture against a seeded database. Each
 * test sets the period, unit or employee in the window's controls and then presses Show or Print.
 * It then checks the prompts recorded in `prompts`, the sheet cells, the window title, the focus
 * and the printed file. The expected prompt texts keep their trailing spaces, because the
 * comparisons are exact.
 */
#include "slips/ui/frmSalarySlip.h"

#include "platform/settings.h"
#include "platform/ui/datebox.h"
#include "sampleperiod.h"
#include "shell/session.h"
#include "slipgolden.h"
#include "slipwindowtest.h"
#include "support/doubles.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using platform::Icon;

namespace {

// The three trailing spaces belong to the prompt text. QStringList comparison is exact, so
// dropping them would fail every prompt check.
const QString kSelectPeriod = QStringLiteral("Please Select a Salary Period.   ");
const QString kGenerated = QStringLiteral("Pay Slip Generated.   ");
const QString kNothingFound = QStringLiteral("No Salary Details Found for This Selection.   ");
// A period as the window writes it, "from To to". It is stored as entry_period in the finalize row
// that the QN test inserts for April.
const QString kApril = QStringLiteral("01-Apr-2026 To 30-Apr-2026");

} // namespace

class SalarySlipWindowTest : public SlipWindowTest<frmSalarySlip>
{
protected:
    // Runs the base DbTest::SetUp first so the database is ready, then hands sampleperiod::seed to
    // openOver with the window type frmSalarySlip.
    void SetUp() override
    {
        DbTest::SetUp();
        openOver(sampleperiod::seed);
    }
};

// Before any Show the sheet holds only its laid-out heading: 20 rows by 5 columns, the company
// name in cell (1,1) and "Earnings" in (3,2). The employee labels start empty and the unit code
// box is read-only.
TEST_F(SalarySlipWindowTest, OpensWithTheLaidOutSheetAndItsControls)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Salary Slip"));
    EXPECT_EQ(sheet().text(1, 1), QStringLiteral("QM PUBLICATIONS LTD"));
    EXPECT_EQ(sheet().text(3, 2), QStringLiteral("Earnings"));
    EXPECT_EQ(sheet().maxRows(), 20);
    EXPECT_EQ(sheet().maxCols(), 5);
    const char *buttons[][2] = {{"CmShow", "Show - F5"},
                                {"CmPrint", "Print - F6"},
                                {"CmExport", "Export - F7"},
                                {"CmClose", "Close - F9"}};
    for (const auto &b : buttons)
        EXPECT_EQ(control<QPushButton>(b[0])->text().toStdString(), b[1]);
    for (const char *name : {"LbName", "LbDesig", "LbDept", "LbUnit", "LbCompany", "LbSerialNo"})
        EXPECT_TRUE(control<QLabel>(name)->text().isEmpty()) << name;
    EXPECT_TRUE(control<QLineEdit>("TxUnitCode")->isReadOnly());
    // The captions are collected from every QLabel in the window. Each caption must appear on some
    // label, whichever one carries it.
    QStringList labels;
    for (QLabel *label : window->findChildren<QLabel *>())
        labels << label->text();
    for (const char *caption : {"Emp Code", "Name", "Department", "Designation", "Unit", "Company",
                                "Serial No", "Period"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(caption))) << caption;
}

// Choosing the period fills both date boxes with the sample dates. A HEAD build then gives one
// "Pay Slip Generated." information prompt and retitles the window with the month. The first 65
// rows must then match unit_build.txt, and the sheet grows from 20 to 1020 rows.
TEST_F(SalarySlipWindowTest, AUnitBuildFillsTheSheetAsTheGoldenSheet)
{
    choosePeriod();
    EXPECT_EQ(control<platform::DateBox>("DtFrom")->date(), sampleperiod::kFrom);
    EXPECT_EQ(control<platform::DateBox>("DtTo")->date(), sampleperiod::kTo);
    chooseUnit(QStringLiteral("HEAD"));
    show();
    EXPECT_EQ(prompts.texts(), QStringList{kGenerated});
    EXPECT_EQ(prompts.shown.back().icon, Icon::Information);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pay Slip For The Month of  April-2026"));
    slipgolden::expectGolden(slipgolden::sheetLines(sheet(), 1, 65),
                             QStringLiteral("unit_build.txt"));
    EXPECT_EQ(sheet().maxRows(), 1020);
}

TEST_F(SalarySlipWindowTest, AnEmptyOrTypedNonDatePeriodBuildsNothing)
{
    choosePeriod();
    show();
    // The first Show must leave blocks on the sheet, so that each failing case below can be seen
    // to clear them.
    ASSERT_FALSE(blockCodes().isEmpty());
    // Covers an empty text, a date-shaped text with an invalid month and plain text. Each must
    // give the critical "select a period" prompt and empty the body down to row 3. It must also
    // leave the heading and title without a month and put focus back on TxPeriod.
    for (const char *typed : {"", "01-Apr-2026 To 31-Apx-2026", "April"}) {
        SCOPED_TRACE(typed);
        prompts.shown.clear();
        control<QLineEdit>("TxPeriod")->setText(QString::fromLatin1(typed));
        // Focus goes to Show first, so the later focus check proves that the window moved it back
        // to the period box.
        control<QPushButton>("CmShow")->setFocus();
        show();
        ASSERT_EQ(prompts.texts(), QStringList{kSelectPeriod});
        EXPECT_EQ(prompts.shown.back().icon, Icon::Critical);
        EXPECT_TRUE(blockCodes().isEmpty());
        EXPECT_EQ(sheet().lastRow(), 3);
        EXPECT_EQ(sheet().text(2, 1), QStringLiteral("Pay Slip For The Month of    "));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Pay Slip For The Month of  "));
        EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>("TxPeriod"));
    }
}

// The seed has no lines for May. The window must report that nothing was found instead of
// "generated", and no blocks may remain from a build.
TEST_F(SalarySlipWindowTest, APeriodWithoutLinesSaysSoInsteadOfGenerated)
{
    choosePeriod();
    control<platform::DateBox>("DtFrom")->setDate(QDate(2026, 5, 1));
    control<platform::DateBox>("DtTo")->setDate(QDate(2026, 5, 31));
    show();
    EXPECT_EQ(prompts.texts(), QStringList{kNothingFound});
    EXPECT_EQ(prompts.shown.back().icon, Icon::Information);
    EXPECT_TRUE(blockCodes().isEmpty());
}

TEST_F(SalarySlipWindowTest, TheBoxesChooseTheEmployeesOfEachBuild)
{
    choosePeriod();
    struct Case
    {
        const char *name;
        const char *employee;
        const char *unit;
        QStringList codes;
    };
    const Case cases[] = {
        {"company", "", "", {"E0001", "E0002", "E0003", "E0004"}},
        {"unit", "", "CORP", {"E0004"}},
        {"employee in the unit", "E0001", "HEAD", {"E0001"}},
        {"employee not in the unit", "E0002", "CORP", {}},
        {"voucher-paid employee alone", "E0005", "", {"E0005"}},
        {"employee disabled after the run, alone", "E0006", "", {"E0006"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The unit box is read-only, so it is emptied by sending it a Delete key press. The
        // employee box is simply cleared. Both are emptied before each case, so no choice carries
        // over.
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(control<QLineEdit>("TxUnitCode"), &del);
        control<QLineEdit>("TxEmpCode")->clear();
        // An empty string in the table means the box stays empty, which leaves the build wider: no
        // unit means the whole company.
        if (*c.employee)
            chooseEmployee(QString::fromLatin1(c.employee));
        if (*c.unit)
            chooseUnit(QString::fromLatin1(c.unit));
        show();
        EXPECT_EQ(blockCodes(), c.codes);
    }
}

// Switches the session to company QN and finalizes its April salary for unit TVM. The company
// build then holds only E0007, and for QN rows 11 and 12 of the slip read BASIC PAY and D.A.
TEST_F(SalarySlipWindowTest, TheCompanyQnCallsVdaDaForScalePaidEmployees)
{
    mdlTarvelo::session().CompCode = QStringLiteral("QN");
    db().exec(QStringLiteral("insert into hr0910.hr_finalize (unit_code,comp_code,entry_type,"
                             "entry_date,entry_period) values ('TVM','QN','SAL',?,?)"),
              {sampleperiod::kTo, kApril});
    choosePeriod();
    show();
    EXPECT_EQ(blockCodes(), QStringList{"E0007"});
    EXPECT_EQ(sheet().text(11, 1), QStringLiteral("BASIC PAY"));
    EXPECT_EQ(sheet().text(12, 1), QStringLiteral("D.A"));
}

TEST_F(SalarySlipWindowTest, PrintBeforeShowGivesTheHeadingAloneAndF6PrintsAsTheButtonDoes)
{
    // DesktopDouble records each start of the printout in `started`. F6 must start one print just
    // as the Print button does, even before any Show.
    testsupport::DesktopDouble desktop;
    QTest::keyClick(window, Qt::Key_F6);
    EXPECT_FALSE(desktop.started.empty());
    // Without a Show there is no month line, so the file holds the company heading and its rule:
    // 35 CR LF lines.
    const QByteArray bytes = printedSlips();
    // No month heading before Show: the slip is one line shorter than 36.
    EXPECT_EQ(bytes.count("\r\n"), 35);
    EXPECT_TRUE(bytes.startsWith("QM PUBLICATIONS LTD                     \r\n----"));
}

TEST_F(SalarySlipWindowTest, AMissingSpoolerIsReportedWithTheFileComplete)
{
    // The spooler setting points at a path inside an empty temporary directory, so it cannot be
    // started. The scope guard writes the setting back when the test leaves, including on a failed
    // ASSERT.
    QTemporaryDir dir;
    platform::Settings::setValue(QStringLiteral("Printing"), QStringLiteral("Spooler"),
                                 dir.filePath(QStringLiteral("no spooler")));
    const auto restore = qScopeGuard([] {
        platform::Settings::setValue(QStringLiteral("Printing"), QStringLiteral("Spooler"),
                                     QStringLiteral("tolmerax.exe"));
    });
    choosePeriod();
    chooseUnit(QStringLiteral("HEAD"));
    show();
    // Prompts from Show are dropped, so that exactly one prompt, from Print, is counted.
    prompts.shown.clear();
    QTest::mouseClick(control<QPushButton>("CmPrint"), Qt::LeftButton);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("File Cannot be Printed.   \n")));
    EXPECT_EQ(prompts.shown.back().icon, Icon::Information);
    // Even though the spooler failed, the print file must be complete and match the golden bytes.
    slipgolden::expectGoldenBytes(printedSlips(), QStringLiteral("slip_unit_build.prn"));
}

