/*
 * Tests the allowance slip window by driving its widgets the way a user would. The fixture seeds
 * remuneration data and opens the window over it. Each test fills the period, employee and unit
 * boxes through F1 lookups or typed keys, then presses Show. It then checks the sheet, the block
 * codes, the recorded prompts and the focus. The prompt recorder keeps every message across steps,
 * so tests clear `prompts.shown` before the Show whose message they check.
 */
#include "slips/ui/frmAllowanceSlip.h"

#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "sampleperiod.h"
#include "shell/session.h"
#include "slipgolden.h"
#include "slipwindowtest.h"
#include "support/boxcases.h"
#include "support/listlookup.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using platform::Icon;

namespace {

// The messages keep their trailing spaces and are compared exactly, so the spaces are part of what
// each test expects.
const QString kGenerated = QStringLiteral("Pay Slip Generated.   ");
const QString kNothingFound = QStringLiteral("No Salary Details Found for This Selection.   ");
const QString kSelectUnit = QStringLiteral("Please Select the Unit.   ");
const QString kMonthCaption = QStringLiteral("Pay Slip For The Month of  April-2026");
// Order matters: `labelTexts` reads these after the employee box, and the expected lists give
// name, designation, department, unit, company and serial number in this order.
const char *const kLabels[] = {"LbName", "LbDesig", "LbDept", "LbUnit", "LbCompany", "LbSerialNo"};

} // namespace

class AllowanceSlipWindowTest : public SlipWindowTest<frmAllowanceSlip>
{
protected:
    // Calls `DbTest::SetUp` rather than the direct base's `SetUp`, then hands the seeding function
    // to `openOver`, so the window is opened with the sample remuneration data in place.
    void SetUp() override
    {
        DbTest::SetUp();
        openOver(sampleperiod::seedRemuneration);
    }

    QLineEdit *employeeBox() { return control<QLineEdit>("TxEmpCode"); }
    QLineEdit *unitBox() { return control<QLineEdit>("TxUnitCode"); }
    // Relies on the window's own Delete handling, which the unit-box test checks empties the box,
    // instead of calling `clear()`.
    void clearUnit() { QTest::keyClick(unitBox(), Qt::Key_Delete); }

    // The employee box and its six labels.
    QStringList labelTexts()
    {
        // The list always has seven entries, the employee text followed by one per label, so a
        // test can compare it with a single literal.
        QStringList texts{employeeBox()->text()};
        for (const char *name : kLabels)
            texts << control<QLabel>(name)->text();
        return texts;
    }
};

// Checks the layout before any build: the company name in row 1, an empty coloured row 3, five
// headed columns on a 20 by 5 sheet, and the fifth, settings column hidden.
TEST_F(AllowanceSlipWindowTest, OpensWithTheLaidOutSheetAndItsControls)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("frmAllowanceSlip"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Remuneration Slip"));
    EXPECT_EQ(sheet().text(1, 1), QStringLiteral("QM PUBLICATIONS LTD"));
    for (int col = 1; col <= 5; ++col)
        EXPECT_TRUE(sheet().text(3, col).isEmpty()) << col;
    // The colour literal is parenthesised because the braces hold commas that the macro would
    // otherwise take as argument separators.
    EXPECT_TRUE(sheet().format(3, 1).fill == (platform::Rgb{0, 64, 64}));
    const platform::Sheet *grid = control<platform::Sheet>("FbSalary");
    const char *heads[] = {"Description", "Earnings", "Description", "Deductions", "Settings"};
    for (int col = 1; col <= 5; ++col)
        EXPECT_EQ(grid->columnHeading(col).toStdString(), heads[col - 1]);
    EXPECT_EQ(sheet().maxRows(), 20);
    EXPECT_EQ(sheet().maxCols(), 5);
    EXPECT_TRUE(sheet().colHidden(5));
    const char *buttons[][2] = {{"CmShow", "Show - F5"},
                                {"CmPrint", "Print - F6"},
                                {"CmExport", "Export - F7"},
                                {"CmClose", "Close - F9"}};
    for (const auto &b : buttons)
        EXPECT_EQ(control<QPushButton>(b[0])->text().toStdString(), b[1]);
    EXPECT_FALSE(unitBox()->isReadOnly());
    QStringList labels;
    for (QLabel *label : window->findChildren<QLabel *>())
        labels << label->text();
    // `" Period"` keeps its leading space because the label text is matched exactly.
    for (const char *caption : {"Emp Code", " Period", "From", "Unit", "Name", "Department",
                                "Designation", "Company", "Serial No", "Remuneration Slip"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(caption))) << caption;
}

TEST_F(AllowanceSlipWindowTest, AUnitBuildFillsTheSheetAsTheGoldenSheet)
{
    choosePeriod();
    EXPECT_EQ(control<platform::DateBox>("DtFrom")->date(), sampleperiod::kFrom);
    EXPECT_EQ(control<platform::DateBox>("DtTo")->date(), sampleperiod::kTo);
    chooseUnit(QStringLiteral("HEAD"));
    show();
    EXPECT_EQ(prompts.texts(), QStringList{kGenerated});
    EXPECT_EQ(prompts.shown.back().icon, Icon::Information);
    EXPECT_EQ(window->windowTitle(), kMonthCaption);
    // The compared range runs from row 1 to one row past the last marked row, so the golden file
    // fixes the whole built slip plus the row after it.
    const int last = slipgolden::lastMarkedRow(sheet());
    slipgolden::expectGolden(slipgolden::sheetLines(sheet(), 1, last + 1),
                             QStringLiteral("remuneration_query_a.txt"));
}

// A build first proves the period yields blocks, then the cleared period must be refused, remove
// every block, cut the sheet back to 3 rows and blank the month in the caption.
TEST_F(AllowanceSlipWindowTest, AnEmptyPeriodBuildsNothing)
{
    choosePeriod();
    show();
    ASSERT_FALSE(blockCodes().isEmpty());
    prompts.shown.clear();
    control<QLineEdit>("TxPeriod")->clear();
    // Focus is put on Show before pressing, so the check below shows that the refusal itself moves
    // focus back to `TxPeriod`.
    control<QPushButton>("CmShow")->setFocus();
    show();
    ASSERT_EQ(prompts.texts(), QStringList{QStringLiteral("Please Select a Salary Period.   ")});
    EXPECT_EQ(prompts.shown.back().icon, Icon::Critical);
    EXPECT_TRUE(blockCodes().isEmpty());
    EXPECT_EQ(sheet().lastRow(), 3);
    // The sheet caption ends in four spaces and the window title in two; both are what remains
    // once the month text is empty.
    EXPECT_EQ(sheet().text(2, 1), QStringLiteral("Pay Slip For The Month of    "));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pay Slip For The Month of  "));
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>("TxPeriod"));
}

TEST_F(AllowanceSlipWindowTest, TheBoxesChooseTheEmployeesOfEachBuild)
{
    choosePeriod();
    struct Case
    {
        const char *name;
        const char *search; // typed into the employee box before F1
        const char *unit;   // chosen from the unit list
        const char *typedUnit;
        QStringList codes;
        QString message;
    };
    // An empty string means the step is skipped. With no search and no unit the build covers the
    // whole company. `typedUnit` is entered as plain keys with no lookup, so the window must
    // resolve the typed name itself.
    const Case cases[] = {
        {"company", "", "", "", {"E0001", "E0002", "E0003", "E0004", "E0009"}, kGenerated},
        {"unit of the present posting", "", "CORP", "", {"E0004"}, kGenerated},
        {"employee in the unit (query C)", "E0001", "HEAD", "", {"E0001"}, kGenerated},
        {"employee not in the unit", "E0002", "CORP", "", {}, kNothingFound},
        {"voucher-paid employee alone (query D)", "E0005", "", "", {"E0005"}, kGenerated},
        {"disabled after the run, searched and chosen alone", "FATHIMA", "", "", {"E0006"},
         kGenerated},
        {"disabled after the run, alone in his unit", "E0006", "HEAD", "", {"E0006"},
         kGenerated},
        {"one employee with a unit typed by hand", "E0001", "", "HEAD OFFICE", {"E0001"},
         kGenerated},
        {"one employee with another unit typed by hand", "E0001", "", "CORPORATE", {},
         kNothingFound},
        {"a search text with a quote", "D'SOU", "", "", {"E0009"}, kGenerated},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both boxes are reset in every pass, so one case's choices never carry into the next.
        clearUnit();
        employeeBox()->clear();
        if (*c.search)
            chooseEmployee(QString::fromLatin1(c.search));
        if (*c.unit)
            chooseUnit(QString::fromLatin1(c.unit));
        if (*c.typedUnit)
            QTest::keyClicks(unitBox(), QString::fromLatin1(c.typedUnit));
        // Each case expects exactly one message, so earlier messages are dropped before its Show.
        prompts.shown.clear();
        show();
        EXPECT_EQ(blockCodes(), c.codes);
        EXPECT_EQ(prompts.texts(), QStringList{c.message});
    }
}

// After a lookup fills the labels, any edit to the code must blank all six of them while keeping
// the typed text.
TEST_F(AllowanceSlipWindowTest, TheEmployeeLookupFillsTheLabelsAndAnEditEmptiesThem)
{
    chooseEmployee(QStringLiteral("E0002"));
    EXPECT_EQ(labelTexts(), (QStringList{"E0002", "BEENA MATHEW", "REPORTER", "NEWS", "HEAD OFFICE",
                                         "QM PUBLICATIONS LTD", "EQMTVM0000002"}));
    // End moves the cursor after the chosen code, so the `9` is appended and the box reads
    // `E00029`.
    QTest::keyClick(employeeBox(), Qt::Key_End);
    QTest::keyClicks(employeeBox(), QStringLiteral("9"));
    EXPECT_EQ(labelTexts(), (QStringList{"E00029", "", "", "", "", "", ""}));
}

TEST_F(AllowanceSlipWindowTest, AnEmployeeSearchThatFindsNobodyLeavesTheBoxesAsTheyWere)
{
    chooseEmployee(QStringLiteral("E0003"));
    chooseUnit(QStringLiteral("HEAD"));
    for (const char *search : {"NOBODY", "O'NOBODY"}) {
        SCOPED_TRACE(search);
        QLineEdit *box = employeeBox();
        // Selecting all first makes the typed search replace the chosen employee instead of
        // extending it.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(search));
        // Another window's lookup left its results behind; none of them may come in here.
        mdlTarvelo::session().HelpValue[1] = QStringLiteral("E0001");
        mdlTarvelo::session().HelpValue[7] = QStringLiteral("EQMTVM0000001");
        // Empty text with no match returns false. The labels then stay empty even though the
        // session holds values planted in `HelpValue`, which shows the window does not read them.
        EXPECT_FALSE(testsupport::lookUpWithF1(window, box, QString()));
        EXPECT_EQ(labelTexts(), (QStringList{search, "", "", "", "", "", ""}));
    }
    // The unit chosen before the failed searches is still in its box.
    EXPECT_EQ(unitBox()->text(), QStringLiteral("HEAD OFFICE"));
    EXPECT_TRUE(prompts.shown.empty());
}

// Enter on an empty unit box prompts and keeps focus there. Once a unit is chosen, Enter moves on
// to Show.
TEST_F(AllowanceSlipWindowTest, TheUnitBoxAsksForAUnitOnEnterAndDeleteEmptiesIt)
{
    QLineEdit *unit = unitBox();
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Return);
    EXPECT_EQ(prompts.texts(), QStringList{kSelectUnit});
    EXPECT_EQ(prompts.shown.back().icon, Icon::Information);
    EXPECT_EQ(QApplication::focusWidget(), unit);
    chooseUnit(QStringLiteral("CORP"));
    EXPECT_EQ(unit->text(), QStringLiteral("CORPORATE"));
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>("CmShow"));
    clearUnit();
    EXPECT_TRUE(unit->text().isEmpty());
}

// Each case names the box, an optional earlier lookup, the typed text, the expected block codes,
// what the box should read afterwards and the expected message, and the final flag marks a
// refusal. The refused cases expect the codes of the case before them, because a refused build
// leaves the earlier blocks in place.
TEST_F(AllowanceSlipWindowTest, TypedEmployeeAndUnitBoxesAreTakenAsTheyReadOrRefused)
{
    choosePeriod();
    const std::vector<testsupport::BoxCase> cases = {
        {"a displayed code", "TxEmpCode", {}, QStringLiteral("E0002"), {"E0002"},
         QStringLiteral("E0002"), kGenerated, false},
        {"an employee's name", "TxEmpCode", {}, QStringLiteral("beena mathew"), {"E0002"},
         QStringLiteral("E0002"), kGenerated, false},
        {"a code typed over a chosen one", "TxEmpCode", QStringLiteral("BEENA"),
         QStringLiteral("E0001"), {"E0001"}, QStringLiteral("E0001"), kGenerated, false},
        {"another employee text", "TxEmpCode", {}, QStringLiteral("E00"), {"E0001"},
         QStringLiteral("E00"),
         QStringLiteral("There is no employee \"E00\". Choose one with F1, or empty the box "
                        "for every employee."),
         true},
        {"a unit name", "TxUnitCode", {}, QStringLiteral("CORPORATE"), {"E0004"},
         QStringLiteral("CORPORATE"), kGenerated, false},
        {"another unit text", "TxUnitCode", {}, QStringLiteral("CORAPET"), {"E0004"},
         QStringLiteral("CORAPET"),
         QStringLiteral("There is no unit \"CORAPET\". Choose one with F1, or empty the box "
                        "for every unit."),
         true},
    };
    // Both boxes are named so the runner can empty them between cases. Show builds, and
    // `blockCodes` reads the result.
    testsupport::runBoxCases(
        window, {QStringLiteral("TxEmpCode"), QStringLiteral("TxUnitCode")}, cases, prompts,
        [this] { show(); }, [this] { return blockCodes(); });
}
