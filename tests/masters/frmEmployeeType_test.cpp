/*
 * Drives the employee type window through its keys and its grid: row 0 of the grid holds the
 * headings, column 1 the code and column 2 the name, and the seeded types fill rows 1 to 5. F2
 * opens a new entry, F3 a rename of the grid's current row, and F5 or F2 saves. F8 cancels and
 * empties the boxes, while Esc or F9 closes the window. The grid keeps at least thirty rows and
 * grows by ten once the rows are full.
 */
#include "masters/ui/frmEmployeeType.h"
#include "platform/ui/flexgrid.h"
#include "support/masters_builders.h"
#include "windowfixture.h"

namespace mb = mastersbuilders;

namespace {

class EmployeeTypeWindowTest : public MastersWindowTest
{
protected:
    platform::FlexGrid *grid() const { return control<platform::FlexGrid>("GrEmpType"); }
    QString typeName(const QString &code)
    {
        return mb::columnOf(QStringLiteral("hr_emptype"), QStringLiteral("emp_type_code"), code,
                            QStringLiteral("emp_type_name"));
    }
};

TEST_F(EmployeeTypeWindowTest, OpensInViewWithTheTypesByCodeInAListOfThirtyRows)
{
    open(QStringLiteral("frmEmployeeType"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Employee Type"));
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    EXPECT_FALSE(box("TxName")->isEnabled());
    EXPECT_FALSE(button("CmCancel")->isEnabled());
    // Only five types are stored, yet the grid still has 30 rows: the heading row, five filled
    // rows and empty rows after them.
    EXPECT_EQ(grid()->rows(), 30);
    EXPECT_EQ(grid()->textMatrix(0, 1), QStringLiteral("Code"));
    EXPECT_EQ(grid()->textMatrix(0, 2), QStringLiteral("Employee Type"));
    EXPECT_EQ(grid()->textMatrix(1, 1), QStringLiteral("EMPT000000001"));
    EXPECT_EQ(grid()->textMatrix(5, 2), QStringLiteral("PROBATIONER"));
    EXPECT_EQ(grid()->textMatrix(6, 1), QString());
}

TEST_F(EmployeeTypeWindowTest, NewAndSaveByKeysStoresTheTypeAndListsItLast)
{
    struct Case
    {
        // Both F5 and F2 save while the button reads Save.
        int saveKey;
        const char *typed;
        const char *code;
        const char *stored;
    };
    const Case cases[] = {
        {Qt::Key_F5, " Apprentice ", "EMPT000000006", "Apprentice"},
        {Qt::Key_F2, "Casual staff", "EMPT000000007", "Casual staff"},
    };
    open(QStringLiteral("frmEmployeeType"));
    // New types are listed after the five seeded ones, starting at row 6.
    int row = 6;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        key(Qt::Key_F2);
        EXPECT_EQ(box("TxCode")->text(), QString::fromLatin1(c.code));
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
        type("TxName", QString::fromLatin1(c.typed));
        key(c.saveKey);
        EXPECT_EQ(typeName(QString::fromLatin1(c.code)), QString::fromLatin1(c.stored));
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
        EXPECT_EQ(grid()->textMatrix(row, 1), QString::fromLatin1(c.code));
        EXPECT_EQ(grid()->textMatrix(row, 2), QString::fromLatin1(c.stored));
        ++row;
    }
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(EmployeeTypeWindowTest, RefusedSavesKeepTheEntryOpen)
{
    struct Case
    {
        bool rename;
        const char *typed;
        QString message;
    };
    const Case cases[] = {
        {false, "   ", frmEmployeeType::kEmptyName},
        {false, "permanent", frmEmployeeType::kTypeExists},
        {true, "Trainee", frmEmployeeType::kNameTaken},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Reopens the window for each case and clears any prompts recorded before the keys are
        // pressed.
        open(QStringLiteral("frmEmployeeType"));
        prompts.shown.clear();
        if (c.rename) {
            // Row 3 is CONTRACT; renaming it to Trainee collides with row 4's TRAINEE.
            grid()->setCurrentCell(3, 2);
            key(Qt::Key_F3);
        } else {
            key(Qt::Key_F2);
        }
        type("TxName", QString::fromLatin1(c.typed));
        key(Qt::Key_F5);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), c.message);
        EXPECT_EQ(prompts.shown.back().icon, platform::Icon::Information);
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
    }
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emptype")), 5);
    // None of the refused renames reached CONTRACT.
    EXPECT_EQ(typeName(QStringLiteral("EMPT000000003")), QStringLiteral("CONTRACT"));
}

TEST_F(EmployeeTypeWindowTest, ARenameThatFindsNoStoredTypeSaysSoInTheTypesOwnWords)
{
    struct Case
    {
        const char *what;
        int row;       // the list row under rename
        bool gone;     // its type deleted meanwhile
    };
    // Row 4's type is deleted after F3 has read it; row 8 lies past the five types and is empty.
    const Case cases[] = {
        {"a type deleted since the list was read", 4, true},
        {"an empty row of the list", 8, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open(QStringLiteral("frmEmployeeType"));
        prompts.shown.clear();
        grid()->setCurrentCell(c.row, 2);
        key(Qt::Key_F3);
        if (c.gone)
            db().exec(QStringLiteral("delete from hr0910.hr_emptype where emp_type_code=?"),
                      {grid()->textMatrix(c.row, 1)});
        type("TxName", QStringLiteral("Renamed"));
        key(Qt::Key_F5);
        // Exactly one prompt is shown, and it is kNothingSaved in both cases.
        EXPECT_EQ(prompts.texts(), QStringList{frmEmployeeType::kNothingSaved});
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
    }
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emptype"), QStringLiteral("emp_type_name=?"),
                            {QStringLiteral("Renamed")}),
              0);
}

TEST_F(EmployeeTypeWindowTest, EditRenamesTheRowChosenInTheList)
{
    open(QStringLiteral("frmEmployeeType"));
    grid()->setCurrentCell(4, 2);
    click("CmEdit");
    EXPECT_EQ(box("TxCode")->text(), QStringLiteral("EMPT000000004"));
    EXPECT_EQ(box("TxName")->text(), QStringLiteral("TRAINEE"));
    // During the rename a click on another row chooses that type instead.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                      grid()->visualRect(grid()->model()->index(1, 2)).center());
    EXPECT_EQ(box("TxCode")->text(), QStringLiteral("EMPT000000002"));
    type("TxName", QStringLiteral("Voucher staff"));
    click("CmNew");
    EXPECT_EQ(typeName(QStringLiteral("EMPT000000002")), QStringLiteral("Voucher staff"));
    // The row chosen first keeps its name.
    EXPECT_EQ(typeName(QStringLiteral("EMPT000000004")), QStringLiteral("TRAINEE"));
    EXPECT_EQ(grid()->textMatrix(2, 2), QStringLiteral("Voucher staff"));
    EXPECT_FALSE(box("TxName")->isEnabled());
}

TEST_F(EmployeeTypeWindowTest, F3DuringANewTypeDoesNotTurnItIntoARename)
{
    open(QStringLiteral("frmEmployeeType"));
    // The current row is ignored, because F3 during a new entry does not start a rename.
    grid()->setCurrentCell(1, 2);
    key(Qt::Key_F2);
    type("TxName", QStringLiteral("Apprentice"));
    key(Qt::Key_F3);
    EXPECT_EQ(box("TxCode")->text(), QStringLiteral("EMPT000000006"));
    key(Qt::Key_F5);
    EXPECT_EQ(typeName(QStringLiteral("EMPT000000006")), QStringLiteral("Apprentice"));
    EXPECT_EQ(typeName(QStringLiteral("EMPT000000001")), QStringLiteral("PERMANENT"));
}

TEST_F(EmployeeTypeWindowTest, CancelEmptiesTheBoxesAndEscOrF9Closes)
{
    for (int closeKey : {Qt::Key_Escape, Qt::Key_F9}) {
        SCOPED_TRACE(closeKey);
        open(QStringLiteral("frmEmployeeType"));
        key(Qt::Key_F2);
        type("TxName", QStringLiteral("Dropped"));
        key(Qt::Key_F8);
        EXPECT_EQ(box("TxCode")->text(), QString());
        EXPECT_EQ(box("TxName")->text(), QString());
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
        // Opens a new entry again, so the close key is tested in the middle of an entry.
        key(Qt::Key_F2);
        key(closeKey);
        EXPECT_FALSE(loaded());
    }
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emptype")), 5);
}

TEST_F(EmployeeTypeWindowTest, TheListGrowsByTenRowsWhenFull)
{
    // Adds 35 types with nine-digit zero padding, so i = 40 gives EMPT000000040.
    for (int i = 6; i <= 40; ++i)
        db().exec(QStringLiteral("insert into hr_emptype (emp_type_code, emp_type_name) "
                                 "values (?, ?)"),
                  {QStringLiteral("EMPT%1").arg(i, 9, 10, QLatin1Char('0')),
                   QStringLiteral("TYPE %1").arg(i)});
    open(QStringLiteral("frmEmployeeType"));
    // The heading plus 40 types need 41 rows, which neither 30 nor 40 rows can hold, so the grid
    // reaches 50.
    EXPECT_EQ(grid()->rows(), 50);
    EXPECT_EQ(grid()->textMatrix(40, 1), QStringLiteral("EMPT000000040"));
}

} // namespace
