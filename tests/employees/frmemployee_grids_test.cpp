/*
 * Exercises the employee form's addition, deduction and qualification grids by pressing keys,
 * clicking cells and running lookups, then reading cells back with textMatrix and column. Each
 * test opens the form, either blank and switched to entry with F2 or on an employee stored with
 * storeEmployee and switched to edit with F3. It reaches a grid's in-place editor through the
 * Enter chain or by a click. Answers to prompts are queued in prompts.answers before the key that
 * raises them and checked afterwards through prompts.texts and prompts.shown. Saved items are
 * checked by querying the tables with rowsOf.
 */
#include "gridtest.h"

#include "employees/problem.h"
#include "platform/format.h"
#include "platform/ui/flexgrid.h"

using namespace employeebuilders;
using platform::Answer;
using platform::FlexGrid;

// The editor is reached by Enter from the last box on tab 3 rather than by a click, so this also
// pins that the Enter chain ends in the addition editor.
TEST_F(EmployeeGridTest, AdditionEditorTakesPayHeadsAmountsAndEndDates)
{
    open();
    press(Qt::Key_F2);
    control<QTabWidget>("SSTab1")->setCurrentIndex(3);
    box("TxPerformancAllowance")->setFocus();
    press(Qt::Key_Return);
    // ASSERT rather than EXPECT because every later step types into whatever has focus, so a
    // different focus would make the remaining checks meaningless.
    ASSERT_EQ(focused(), QStringLiteral("TxAddMove"));
    FlexGrid *g = grid("GrAdditions");
    const QDate inAYear = QDate::currentDate().addMonths(12);

    {
        SCOPED_TRACE("F1 on the pay-head column lists the addition heads");
        // A lookup with a search text puts the head's name in column 1 and its code in column 4,
        // then moves the editor to the amount column 2. The session's HelpValue slot is expected
        // empty afterwards, so a later lookup cannot pick up this choice.
        ASSERT_TRUE(lookUp("CONV"));
        EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("CONVEYANCE ALLOWANCE"));
        EXPECT_EQ(g->textMatrix(1, 4), QStringLiteral("OTH0000000006"));
        EXPECT_EQ(g->currentColumn(), 2);
        EXPECT_EQ(mdlTarvelo::session().HelpValue[1], QString());
    }
    {
        SCOPED_TRACE("F1 on the amount only places the editor again");
        // On the amount column F1 opens no list, so lookUp returns false and the editor stays on
        // column 2.
        EXPECT_FALSE(lookUp());
        EXPECT_EQ(g->currentColumn(), 2);
    }
    {
        SCOPED_TRACE("the amount takes figures only, and the end date opens a year ahead");
        // Only the digits of "2x5-0" are kept, giving 250, shown with two decimals. Enter then
        // moves focus to the end-date box, whose default is twelve months from today.
        enter("2x5-0");
        EXPECT_EQ(g->textMatrix(1, 2), QStringLiteral("250.00"));
        ASSERT_EQ(focused(), QStringLiteral("DTAddMove"));
        EXPECT_EQ(control<platform::DateBox>("DTAddMove")->date(), inAYear);
        // Queued answers are used in order by the prompts that come up; Yes makes Enter write the
        // date box's value into column 3 in the grid's date format.
        prompts.answers = {Answer::Yes};
        enter();
        EXPECT_EQ(g->textMatrix(1, 3), platform::gridDate(inAYear));
        EXPECT_EQ(prompts.texts(),
                  QStringList{QStringLiteral("Do You Want to Set the End Date. ")});
        // This question carries no icon, unlike the Critical and Information prompts of the save
        // checks.
        EXPECT_EQ(prompts.shown.back().icon, platform::Icon::None);
    }
    {
        SCOPED_TRACE("No leaves the item without an end date");
        // After the end date, focus returns to the pay-head editor on the next row, row 2.
        ASSERT_EQ(focused(), QStringLiteral("TxAddMove"));
        ASSERT_TRUE(lookUp("NIGHT"));
        enter("100");
        prompts.answers = {Answer::No};
        enter();
        EXPECT_EQ(g->textMatrix(2, 1), QStringLiteral("NIGHT ALLOWANCE"));
        // No leaves column 3 empty even though the date box held its default.
        EXPECT_EQ(g->textMatrix(2, 3), QString());
    }
    {
        SCOPED_TRACE("Enter on an empty pay head is refused and keeps the editor");
        // Cleared so that the check below sees only the refusal prompt.
        prompts.shown.clear();
        enter();
        EXPECT_EQ(prompts.texts(),
                  QStringList{QStringLiteral("Please Enter the Details Properly.   ")});
        EXPECT_EQ(focused(), QStringLiteral("TxAddMove"));
    }
    {
        SCOPED_TRACE("Shift+Delete removes only the current row; the grid keeps fifteen rows");
        // A click on the amount cell of a filled row opens the pay-head editor, and Shift+Delete
        // acts on that row.
        clickCell(g, 1, 2);
        ASSERT_EQ(focused(), QStringLiteral("TxAddMove"));
        press(Qt::Key_Delete, Qt::ShiftModifier);
        // Removing row 1 of the two items moves the second item up to row 1 while the row count
        // stays at fifteen, and the number column is renumbered.
        EXPECT_EQ(g->rows(), 15);
        EXPECT_EQ(column(g, 1), padded({QStringLiteral("NIGHT ALLOWANCE")}, 15));
        EXPECT_EQ(column(g, 4), padded({QStringLiteral("OTH0000000012")}, 15));
        EXPECT_EQ(column(g, 0), numbers(14));
        EXPECT_EQ(g->currentColumn(), 1);
    }
    {
        SCOPED_TRACE("Delete with Ctrl removes no row");
        // Ctrl together with Shift is not the removal chord, so row 1 keeps its item.
        press(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("NIGHT ALLOWANCE"));
    }
}

// The sample employee is stored with two deductions, and only the second has an end date. The test
// checks that they load in order, that view mode opens no editor, how a new row and a hand-typed
// head behave, and what the save writes.
TEST_F(EmployeeGridTest, DeductionEditorListsTheDeductionHeadsAndSavedItemsKeepTheirDates)
{
    const QString serial = storeEmployee(sampleEmployee());
    open(serial);
    FlexGrid *g = grid("GrDeductions");
    EXPECT_EQ(column(g, 1).mid(0, 2), (QStringList{QStringLiteral("TELEPHONE RECOVERY"),
                                                  QStringLiteral("WELFARE FUND")}));
    // The grid shows dates as day-month-year, while the final query reads the table's
    // year-month-day form.
    EXPECT_EQ(column(g, 3).mid(0, 2), (QStringList{QString(), QStringLiteral("12-01-2025")}));
    EXPECT_EQ(column(g, 0), numbers(9));

    {
        SCOPED_TRACE("a click in view mode opens no editor");
        control<QTabWidget>("SSTab1")->setCurrentIndex(3);
        clickCell(g, 1, 1);
        EXPECT_FALSE(control("TxDedMove")->isVisible());
    }
    // F3 switches the loaded employee to edit mode; before it, clicks open no editor.
    press(Qt::Key_F3);
    {
        SCOPED_TRACE("a click below the list starts the next row's pay head");
        // Row 6 is below the two stored items, so the editor lands on row 3, the first empty row,
        // and on the pay-head column 1 rather than the clicked column 2.
        clickCell(g, 6, 2);
        ASSERT_EQ(focused(), QStringLiteral("TxDedMove"));
        EXPECT_EQ(g->row(), 3);
        EXPECT_EQ(g->currentColumn(), 1);
        ASSERT_TRUE(lookUp("ADD"));
        EXPECT_EQ(g->textMatrix(3, 1), QStringLiteral("ADDITIONAL PF"));
        EXPECT_EQ(g->textMatrix(3, 4), QStringLiteral("OTH0000000013"));
        enter("75");
        prompts.answers = {Answer::Yes};
        // The date box is set directly so that the stored end date is a known value for the final
        // query.
        control<platform::DateBox>("DtMove")->setDate(QDate(2026, 3, 31));
        enter();
    }
    {
        SCOPED_TRACE("a pay head typed by hand keeps no code and the save asks for one");
        clickCell(g, 1, 1);
        // Text typed without the lookup is upper-cased into column 1 but leaves the code column 4
        // empty. This row replaces the first stored deduction on screen.
        box("TxDedMove")->setText(QStringLiteral("phone"));
        enter();
        EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("PHONE"));
        EXPECT_EQ(g->textMatrix(1, 4), QString());
        prompts.shown.clear();
        // The save is refused with kItemWithoutPayHead and the form moves to tab 3 with the
        // deductions grid focused, so that the row can be corrected.
        press(Qt::Key_F5);
        EXPECT_EQ(prompts.texts(), QStringList{employees::kItemWithoutPayHead});
        EXPECT_EQ(tab(), 3);
        EXPECT_EQ(focused(), QStringLiteral("GrDeductions"));
    }
    clickCell(g, 1, 1);
    // Removing the row without a code leaves the second stored deduction and the new one, and this
    // save passes.
    press(Qt::Key_Delete, Qt::ShiftModifier);
    prompts.shown.clear();
    press(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    using Row = std::map<std::string, std::string>;
    // The serial numbers follow the grid's order after the removal: the former second item is
    // stored as 1 and the new item as 2, each keeping its own end date.
    EXPECT_EQ(rowsOf(QStringLiteral("select emp_ded_code,emp_ded_amt,emp_end_date,emp_ded_slno "
                                    "from hr_emp_otherdeductions order by emp_ded_slno")),
              (std::vector<Row>{{{"emp_ded_code", "OTH0000000011"}, {"emp_ded_amt", "50"},
                                 {"emp_end_date", "2025-01-12"}, {"emp_ded_slno", "1"}},
                                {{"emp_ded_code", "OTH0000000013"}, {"emp_ded_amt", "75"},
                                 {"emp_end_date", "2026-03-31"}, {"emp_ded_slno", "2"}}}));
}

// Enter from the last box of tab 1 reaches the qualification editor on tab 2. Each Enter stores
// the typed value and moves across qualification, year and university, then on to the next row.
TEST_F(EmployeeGridTest, QualificationEditorMovesAlongRowsUpAndOutToTheLastTab)
{
    open();
    press(Qt::Key_F2);
    control<QTabWidget>("SSTab1")->setCurrentIndex(1);
    box("TxEMobile")->setFocus();
    press(Qt::Key_Return);
    ASSERT_EQ(tab(), 2);
    ASSERT_EQ(focused(), QStringLiteral("TxMove"));
    FlexGrid *g = grid("GrQual");
    // Nine entries fill three rows of three columns; the qualification column is upper-cased.
    for (const char *typed : {"b.a", "2011", "Kerala", "m.a", "2013", "Calicut", "phd", "2019",
                              "Delhi"})
        enter(QString::fromLatin1(typed));
    EXPECT_EQ(column(g, 1).mid(0, 4), (QStringList{QStringLiteral("B.A"), QStringLiteral("M.A"),
                                                  QStringLiteral("PHD"), QString()}));
    EXPECT_EQ(column(g, 2).mid(0, 3), (QStringList{QStringLiteral("2011"), QStringLiteral("2013"),
                                                  QStringLiteral("2019")}));
    EXPECT_EQ(column(g, 0), numbers(20));

    // After the ninth Enter the editor sits on row 4, so two Up presses bring it to row 2.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    ASSERT_EQ(g->row(), 2);
    press(Qt::Key_Delete, Qt::ShiftModifier);
    // Removing row 2 moves the third item up to row 2, and the grid stays at fifteen rows.
    EXPECT_EQ(g->rows(), 15);
    EXPECT_EQ(column(g, 1), padded({QStringLiteral("B.A"), QStringLiteral("PHD")}, 15));
    EXPECT_EQ(column(g, 0), numbers(14));

    // Up from row 2 stops at row 1, since the second press cannot go above the first row.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(g->row(), 1);
    EXPECT_EQ(g->textMatrix(1, 1), QStringLiteral("B.A"));

    // A click far below the items lands on row 3, the first empty row, in the qualification
    // column.
    clickCell(g, 9, 3);
    EXPECT_EQ(g->row(), 3);
    EXPECT_EQ(g->currentColumn(), 1);
    // Enter on an empty qualification ends the list and moves to the PAN box on tab 3 without
    // changing the grid's items.
    enter();
    EXPECT_EQ(tab(), 3);
    EXPECT_EQ(focused(), QStringLiteral("TxPanNo"));
    EXPECT_EQ(column(g, 1), padded({QStringLiteral("B.A"), QStringLiteral("PHD")}, 15));
}

// Twenty-three qualifications give 24 rows, the items filling rows 1 to 23. The additions grid's
// 13 rows with "12" labelling row 12 mean the sample's additions plus the eleven copies make
// twelve items.
TEST_F(EmployeeGridTest, GridsGrowToHoldEveryStoredItem)
{
    employees::EmployeeRecord e = sampleEmployee();
    e.qualifications.clear();
    for (int i = 1; i <= 23; ++i)
        e.qualifications.push_back({QStringLiteral("COURSE %1").arg(i), QStringLiteral("2000"),
                                    QStringLiteral("X")});
    for (int i = 0; i < 11; ++i)
        e.additions.push_back(e.additions.front());
    const QString serial = storeEmployee(e);
    open(serial);
    EXPECT_EQ(grid("GrQual")->rows(), 24);
    EXPECT_EQ(grid("GrQual")->textMatrix(23, 1), QStringLiteral("COURSE 23"));
    EXPECT_EQ(grid("GrAdditions")->rows(), 13);
    EXPECT_EQ(grid("GrAdditions")->textMatrix(12, 0), QStringLiteral("12"));
}

TEST_F(EmployeeGridTest, CorrectingAnAmountKeepsTheEndDateUnlessYesSetsAnother)
{
    checkEndDates();
}
