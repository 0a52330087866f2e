/*
 * Runs the older employee entry window through its keys using the OlderEntryTest fixture: F2
 * starts a new employee, F3 edits the one opened, F5 saves, and Enter moves focus along a fixed
 * chain across the tabs. Tests enter qualifications and pay heads in the grids, then reopen the
 * saved employee to compare grid columns. Other tests check the lookups behind F1, the messages
 * Save or a key gives for empty boxes, and row deletion in the grids. Prompts are recorded by the
 * fixture's double, which also supplies the answers to questions.
 */
#include "olderentrytest.h"

#include <functional>

using platform::Icon;
using Row = std::map<std::string, std::string>;

TEST_F(OlderEntryTest, NewEmployeeEnteredAlongTheEnterChainKeepsEveryGridRowInOrder)
{
    open();
    press(Qt::Key_F2);
    ASSERT_EQ(focused(), QStringLiteral("TxEmpCodeChar"));
    typeDetailsAndFamily();
    ASSERT_EQ(tab(), 2);
    ASSERT_EQ(focused(), QStringLiteral("TxMove"));
    // Nine entries fill three qualification rows of three cells each: name, year, then place.
    for (const char *typed : {"b.a", "2011", "Kerala", "m.a", "2013", "Calicut", "phd", "2019",
                              "Delhi"})
        enter(QString::fromLatin1(typed));
    // An Enter on the empty fourth row ends the qualifications and moves on to tab 3.
    enter();
    ASSERT_EQ(tab(), 3);
    ASSERT_EQ(focused(), QStringLiteral("TxPanNo"));
    // Seven Enters pass over the boxes between PAN and the ESI flag without typing, so none of
    // them is required at this point.
    for (int i = 0; i < 7; ++i)
        enter();
    ASSERT_EQ(focused(), QStringLiteral("ChEmpEsiFlag"));
    enter();
    ASSERT_EQ(focused(), QStringLiteral("TxInterimRelief"));
    enter();
    enter();
    ASSERT_EQ(focused(), QStringLiteral("TxAddMove"));
    payHead("CONV", "250");
    payHead("NIGHT", "100");
    clickCell(grid("GrDeductions"), 1, 1);
    ASSERT_EQ(focused(), QStringLiteral("TxDedMove"));
    payHead("TELE", "40");
    prompts.shown.clear();
    press(Qt::Key_F5);
    // Nothing is prompted and the caption returns to "New - F2", so the save went through.
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    ASSERT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));

    open(text("TxCode"));
    // The qualification names come back upper-cased, with "b.a" stored as "B.A", while places keep
    // their case; the empty fourth cell shows no extra row was stored.
    EXPECT_EQ(column(grid("GrQual"), 1).mid(0, 4),
              (QStringList{"B.A", "M.A", "PHD", QString()}));
    EXPECT_EQ(column(grid("GrQual"), 3).mid(0, 3), (QStringList{"Kerala", "Calicut", "Delhi"}));
    // Each pay head is stored under its full name, so "CONV" becomes "CONVEYANCE ALLOWANCE" and
    // "250" comes back as "250.00"; column 4 holds the head codes.
    EXPECT_EQ(column(grid("GrAdditions"), 1).mid(0, 3),
              (QStringList{"CONVEYANCE ALLOWANCE", "NIGHT ALLOWANCE", QString()}));
    EXPECT_EQ(column(grid("GrAdditions"), 2).mid(0, 2), (QStringList{"250.00", "100.00"}));
    EXPECT_EQ(column(grid("GrAdditions"), 4).mid(0, 2),
              (QStringList{"OTH0000000006", "OTH0000000012"}));
    EXPECT_EQ(column(grid("GrDeductions"), 1).mid(0, 2),
              (QStringList{"TELEPHONE RECOVERY", QString()}));
    EXPECT_EQ(column(grid("GrDeductions"), 2).mid(0, 1), QStringList{"40.00"});
}

TEST_F(OlderEntryTest, EachCheckOfTheEnterChainShowsItsMessageAndKeepsTheFocus)
{
    checkRequiredBoxes();
}

// The older window's Unit and Company boxes take no typing, but an employee stored under a unit
// or company that is not on its list is opened with that code: Save refuses it as an empty box,
// with the box's words, icon and focus, and stores nothing until one of the list is chosen.
TEST_F(OlderEntryTest, AStoredUnitOrCompanyThatIsNotOnItsListIsRefusedAsAnEmptyOne)
{
    struct Case
    {
        const char *column;
        const char *box;
        QString message;
        QString search; // what F1's list is searched for to choose the code
        // The code stored once the search result is picked; searching "HEAD" gives unit TVM.
        std::string chosen;
    };
    const Case cases[] = {
        {"emp_unit_code", "TxUnitCode", QStringLiteral("Please Select the Unit.   "),
         QStringLiteral("HEAD"), "TVM"},
        {"comp_code", "TxCompCode", QStringLiteral("Please Select the Company.   "),
         QStringLiteral("QM"), "QM"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        // The employees are reset for each case, so the company case does not open the employee
        // changed by the unit case.
        resetEmployees();
        const QString serial = storeEmployee(sampleEmployee());
        setEmployeeColumn(serial, QString::fromLatin1(c.column), QStringLiteral("ZZ"));
        open(serial);
        ASSERT_EQ(text(c.box), QStringLiteral("ZZ"));
        press(Qt::Key_F3);
        ASSERT_NO_FATAL_FAILURE(expectSaveRefusedAt(c.box, c.message));
        // The refused save leaves the stored code as ZZ.
        EXPECT_EQ(employeeRow(serial).at(c.column), "ZZ");

        ASSERT_NO_FATAL_FAILURE(chooseAndSave(c.search));
        EXPECT_EQ(employeeRow(serial).at(c.column), c.chosen);
    }
}

TEST_F(OlderEntryTest, ShiftDeleteRemovesOnlyTheRowAndRenumbers)
{
    struct Case
    {
        const char *grid;
        const char *editor;
        QStringList left;
    };
    employees::EmployeeRecord e = sampleEmployee();
    // Three rows in each grid, with distinct addition amounts, show which row went and that the
    // others kept their cells.
    e.qualifications = {{"B.A", "2011", "X"}, {"M.A", "2013", "Y"}, {"PHD", "2019", "Z"}};
    e.additions = {e.additions.front(), e.additions.front(), e.additions.front()};
    e.additions[0].amount = QStringLiteral("1.00");
    e.additions[1].amount = QStringLiteral("2.00");
    e.additions[2].amount = QStringLiteral("3.00");
    const Case cases[] = {
        {"GrQual", "TxMove", {"B.A", "PHD"}},
        {"GrAdditions", "TxAddMove", {"CONVEYANCE ALLOWANCE", "CONVEYANCE ALLOWANCE"}},
    };
    open(storeEmployee(e));
    press(Qt::Key_F3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.grid);
        FlexGrid *g = grid(c.grid);
        // Qualifications are on tab 2 and additions on tab 3, so the grid is shown before its cell
        // is clicked.
        control<QTabWidget>("SSTab1")->setCurrentIndex(QString::fromLatin1(c.grid) == "GrQual" ? 2 : 3);
        clickCell(g, 2, 1);
        ASSERT_EQ(focused(), QString::fromLatin1(c.editor));
        press(Qt::Key_Delete, Qt::ShiftModifier);
        // Deleting row 2 of three leaves rows 1 and 3 moved up, then an empty row.
        EXPECT_EQ(column(g, 1).mid(0, 3), c.left + QStringList{QString()});
        // Column 0 is renumbered from 1, and the grid keeps at least 15 rows after the delete.
        EXPECT_EQ(column(g, 0), numbers(g->rows() - 1));
        EXPECT_GE(g->rows(), 15);
    }
    // The amounts 1.00 and 3.00 remain, so the whole second row was removed, not just its name.
    EXPECT_EQ(column(grid("GrAdditions"), 2).mid(0, 2), (QStringList{"1.00", "3.00"}));
}

TEST_F(OlderEntryTest, PayHeadLookupsListTheHeadsOfTheirGridsKindOnly)
{
    struct Case
    {
        const char *grid;
        const char *editor;
        QString search;
        bool listed;
        QString chosen;
    };
    const Case cases[] = {
        {"GrAdditions", "TxAddMove", "NIGHT", true, "NIGHT ALLOWANCE"},
        {"GrAdditions", "TxAddMove", "TELE", true, QString()},
        {"GrDeductions", "TxDedMove", "TELE", true, "TELEPHONE RECOVERY"},
        {"GrDeductions", "TxDedMove", "NIGHT", true, QString()},
    };
    open();
    press(Qt::Key_F2);
    control<QTabWidget>("SSTab1")->setCurrentIndex(3);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.grid) + " " + c.search.toStdString());
        FlexGrid *g = grid(c.grid);
        // Row 1's name and code cells are cleared, so each case starts from an empty head.
        g->setTextMatrix(1, 1, QString());
        g->setTextMatrix(1, 4, QString());
        clickCell(g, 1, 1);
        ASSERT_EQ(focused(), QString::fromLatin1(c.editor));
        // The search moves to the first name starting with the text; a head of the
        // other kind is not in the list, so the highlighted row stays the first.
        EXPECT_EQ(lookUp(c.search), c.listed);
        if (!c.chosen.isEmpty())
            EXPECT_EQ(g->textMatrix(1, 1), c.chosen);
        else
            EXPECT_FALSE(g->textMatrix(1, 1).startsWith(c.search));
    }
}

TEST_F(OlderEntryTest, AHeadNameTypedOverAChosenHeadIsRefusedAtSave)
{
    open(storeEmployee(sampleEmployee()));
    press(Qt::Key_F3);
    control<QTabWidget>("SSTab1")->setCurrentIndex(3);
    FlexGrid *g = grid("GrAdditions");
    clickCell(g, 1, 1);
    typeText(QStringLiteral("bus fare"));
    enter();
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("BUS FARE"));
    // Typing a name over a chosen head upper-cases it and clears the head code in column 4.
    EXPECT_EQ(g->textMatrix(1, 4), QString());
    prompts.shown.clear();
    const Row before = rowsOf(QStringLiteral("select * from hr_emp_otheradditions")).front();
    press(Qt::Key_F5);
    // Save is refused with that message, stays on tab 3 in entry, and the stored first addition
    // row is unchanged.
    EXPECT_EQ(prompts.texts(), QStringList{employees::kItemWithoutPayHead});
    EXPECT_EQ(tab(), 3);
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
    EXPECT_EQ(rowsOf(QStringLiteral("select * from hr_emp_otheradditions")).front(), before);
}

TEST_F(OlderEntryTest, CorrectingAnAmountKeepsTheEndDateUnlessYesSetsAnother)
{
    checkEndDates();
}

TEST_F(OlderEntryTest, ScalesComeFromTheWageBoardTableForItsTwoCompanies)
{
    // A QN scale is added, so both QM and QN read the wage board table, while QVR finds its scale
    // code SQVRTVM0001 elsewhere.
    addWageBoardScale(QStringLiteral("WBQN01"), QStringLiteral("9000 - 300 - 12000"),
                      QStringLiteral("QN"));
    struct Case
    {
        const char *company;
        QString search;
        QString code;
    };
    const Case cases[] = {
        {"QM", "10000", "WB0001"},
        {"QN", "9000", "WBQN01"},
        {"QVR", "8000", "SQVRTVM0001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.company);
        useSession(QString::fromLatin1(c.company), QStringLiteral("TVM"), QStringLiteral("1"));
        open();
        press(Qt::Key_F2);
        box("TxSalaryScale")->setFocus();
        ASSERT_TRUE(lookUp(c.search));
        // The chosen scale's code is kept in the box's tag, not its text.
        EXPECT_EQ(tag("TxSalaryScale"), c.code);
    }
}

TEST_F(OlderEntryTest, DesignationFilterTakesAQuote)
{
    addDesignation(QStringLiteral("DESQMTVM0002"), QStringLiteral("EDITOR'S AIDE"));
    open();
    press(Qt::Key_F2);
    box("TxDesigCode")->setFocus();
    // The typed text holds a quote; the lookup still finds EDITOR'S AIDE and shows no prompt.
    typeText(QStringLiteral("R'S"));
    ASSERT_TRUE(lookUp());
    EXPECT_EQ(text("TxDesigCode"), QStringLiteral("DESQMTVM0002"));
    EXPECT_EQ(text("TxDesigName"), QStringLiteral("EDITOR'S AIDE"));
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
}

TEST_F(OlderEntryTest, AnotherScaleIsDatedTodayAndTheOwnScaleGetsItsDateBack)
{
    addWageBoardScale(QStringLiteral("WB0002"), QStringLiteral("20000 - 800 - 30000"),
                      QStringLiteral("QM"));
    open(storeEmployee(sampleEmployee()));
    const QDate own = control<platform::DateBox>("DtScale")->date();
    // The sample's own scale date differs from today, so the two checks below can tell a new date
    // from a restored one.
    ASSERT_NE(own, QDate::currentDate());
    press(Qt::Key_F3);
    box("TxSalaryScale")->setFocus();
    ASSERT_TRUE(lookUp("20000"));
    // Choosing another scale dates it today; choosing WB0001 again restores the stored date.
    EXPECT_EQ(control<platform::DateBox>("DtScale")->date(), QDate::currentDate());
    ASSERT_TRUE(lookUp("10000"));
    EXPECT_EQ(tag("TxSalaryScale"), QStringLiteral("WB0001"));
    EXPECT_EQ(control<platform::DateBox>("DtScale")->date(), own);
}

TEST_F(OlderEntryTest, EmptyQualificationMovesToOtherDetails)
{
    open();
    press(Qt::Key_F2);
    control<QTabWidget>("SSTab1")->setCurrentIndex(1);
    box("TxEMobile")->setFocus();
    // Enter from the last box of tab 1 opens tab 2 at the qualification editor, and an Enter there
    // with nothing typed goes to tab 3 without a prompt.
    enter();
    ASSERT_EQ(tab(), 2);
    ASSERT_EQ(focused(), QStringLiteral("TxMove"));
    enter();
    EXPECT_EQ(tab(), 3);
    EXPECT_EQ(focused(), QStringLiteral("TxPanNo"));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(OlderEntryTest, AddressCopiedOnYes)
{
    open();
    press(Qt::Key_F2);
    const char *from[] = {"TxAddress1", "TxAddress2", "TxAddress3", "TxPinCode", "TxPhone"};
    const char *to[] = {"TxPAddress1", "TxPAddress2", "TxPAddress3", "TxPPinCode", "TxPPhone"};
    for (const char *name : from)
        box(name)->setText(QString::fromLatin1(name).toUpper());
    box("TxMobile")->setFocus();
    typeText(QStringLiteral("9847000001"));
    // The question is answered Ok, so the five communication boxes and the mobile number are
    // copied to the permanent ones, and focus moves to CmMStatus.
    prompts.answers = {Answer::Ok};
    enter();
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Do you want to make Communication "
                                                          "Address as Permenant Address... ")});
    for (size_t i = 0; i < std::size(from); ++i)
        EXPECT_EQ(text(to[i]), text(from[i])) << to[i];
    EXPECT_EQ(text("TxPMobile"), QStringLiteral("9847000001"));
    EXPECT_EQ(focused(), QStringLiteral("CmMStatus"));
}

TEST_F(OlderEntryTest, AKeyInTheWorkTimeBoxRemindsOfAnEmptyUnit)
{
    open();
    press(Qt::Key_F2);
    box("TxUnitCode")->clear();
    box("TxWorkTime")->setFocus();
    // Any key in the work time box, here Delete, checks the unit first; with the unit set, nothing
    // is prompted.
    press(Qt::Key_Delete);
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Please Select the Unit.   ")});
    prompts.shown.clear();
    box("TxUnitCode")->setText(QStringLiteral("TVM"));
    box("TxWorkTime")->setFocus();
    press(Qt::Key_Delete);
    EXPECT_TRUE(prompts.shown.empty());
}
