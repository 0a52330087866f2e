/*
 * Runs the same window scenarios over every code/name master window listed in kMembers, with one
 * pass per member and SCOPED_TRACE naming the window that failed. Each pass opens the window as a
 * chosen user, drives it with function keys, typing and list clicks, then checks captions, button
 * texts, which controls are enabled, the prompts recorded by the fixture and the rows stored
 * through the builder helpers. Members differ in their list flags, user rights, counter and
 * message texts, and the tests skip members whose flags rule a scenario out. Passes that seed rows
 * reset the member's table so the next pass and later tests start from an empty table.
 */
#include "masters/codenamestore.h"
#include "masters/ui/codenamewindow.h"
#include "masters/ui/recordbuttons.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "windowfixture.h"

#include <QLabel>

namespace mb = mastersbuilders;
using platform::Icon;

namespace {

// One row of the member table: the window and list object names, the config factory, captions, the
// users to run as, the counter and message texts, and four flags for list behaviour that tests
// branch on.
struct Member
{
    const char *window;
    // Returns the table, code column and name column that the stored-row helpers and addRow read
    // from; it is called afresh at each use.
    masters::CodeNameConfig (*config)();
    const char *list;
    const char *caption;
    const char *nameLabel;
    QStringList headings;
    int keeper;   // a user who may add rows
    int stranger; // a user who may not, 0 when every user may
    // Name of the number counter whose current value is the code that New shows; after a save it
    // holds IncrementCode of the code used.
    const char *counter;
    // The three message texts are compared exactly, trailing spaces included, so they must match
    // the window's strings character for character.
    const char *emptyOnSave;
    const char *emptyOnEnter;
    const char *duplicate;
    // Whether the list is enabled straight after open, before any Cancel.
    bool listEnabledAtOpen;
    // When true the window opens with the name box and Cancel already enabled.
    bool opensWithoutMode;
    // False only for the addition heads, whose list fills no boxes on a click; scenarios that need
    // a click skip such members.
    bool listTakesClicks;
    bool listAfterRefusedInsert; // the list takes clicks again once an insert is refused
};

// Later tests pick members by index (0 department, 2 class, 3 addition heads, 5 designation, 6
// blood group), so reordering this table breaks them.
const Member kMembers[] = {
    {"frmDepartmentMaster",
     masters::departments,
     "FbDept",
     "Department",
     "Department",
     {QStringLiteral("Department")},
     1,
     16,
     "DPT_QM_TVM",
     "Please Enter the Department Name.  ",
     "Please Enter the Department.   ",
     "The Same Department Already Exists.   ",
     false,
     false,
     true,
     false},
    {"frmEmployeeGroup",
     masters::employeeGroups,
     "FbDept",
     "Employee Group",
     "Group",
     {QStringLiteral("Group")},
     16,
     1,
     "EGRP_NO",
     "Please Enter the Group Name.  ",
     "Please Enter the Group.   ",
     "The Same Group Already Exists.   ",
     true,
     true,
     true,
     false},
    {"frmClass",
     masters::classes,
     "FbClass",
     "Class",
     "Class",
     {QStringLiteral("Class")},
     1,
     16,
     "CLS_TVM",
     "Please Enter the Class Name.  ",
     "Please Enter the Class.   ",
     "The Same Class Already Exists.   ",
     true,
     false,
     true,
     false},
    {"frmSalAdditionsMaster",
     masters::salaryAdditionHeads,
     "FbAdditions",
     "Salary Additions",
     "Desctiption",
     {QStringLiteral("Addition")},
     7,
     0,
     "SALA_TVM",
     "Please Enter the Addition Name.  ",
     "Please Enter the Addition.   ",
     "The Same Addition Already Exists.   ",
     true,
     false,
     false,
     false},
    {"frmSalDeductionsMaster",
     masters::salaryDeductionHeads,
     "FbDeductions",
     "Salary Deductions",
     "Desctiption",
     {QStringLiteral("Deductions")},
     1,
     18,
     "SALD_TVM",
     "Please Enter the Deductions.  ",
     "Please Enter the Deduction Name.   ",
     "The Same Name Already Exists.   ",
     true,
     false,
     true,
     false},
    {"frmDesignation",
     masters::designations,
     "FbDesignation",
     "Designation",
     "Designation",
     {QStringLiteral("Designation"), QStringLiteral("Designation Code"), QStringLiteral("Group"),
      QStringLiteral("Group Code")},
     18,
     0,
     "DES_QM_TVM",
     "Please Enter the Designation.  ",
     "Please Enter the Designation.   ",
     "The Same Designation Already Exists.   ",
     true,
     false,
     true,
     true},
    {"frmBloodGroup",
     masters::bloodGroups,
     "FbBloodGroup",
     "Blood Group",
     "Blood Group",
     {QStringLiteral("BloodGroup"), QStringLiteral("BloodGroup Code")},
     1,
     16,
     "BLD_TVM",
     "Please Enter the BloodGroup.  ",
     "Please Enter the BloodGroup.   ",
     "The Same BloodGroup Already Exists.   ",
     true,
     false,
     true,
     true},
};

// Converts the table's narrow literals to QString; every literal in kMembers is plain ASCII.
QString text(const char *s)
{
    return QString::fromLatin1(s);
}

class CodeNameWindowTest : public MastersWindowTest
{
protected:
    // The session user is set before open, so the whole run acts as that user; UserId holds the
    // number as decimal text.
    void openAs(const Member &m, int user)
    {
        mdlTarvelo::session().UserId = QString::number(user);
        open(text(m.window));
    }
    // Looks up the member's list sheet by its object name.
    platform::Sheet *list(const Member &m) const { return control<platform::Sheet>(m.list); }
    // Reads one column of the row whose code column equals code, in the member's own table.
    QString stored(const Member &m, const QString &code, const QString &column)
    {
        const masters::CodeNameConfig c = m.config();
        return mb::columnOf(c.table, c.codeColumn, code, column);
    }
    QString storedName(const Member &m, const QString &code)
    {
        return stored(m, code, m.config().nameColumn);
    }
    // Seeds a row through the builder, bypassing the window, under the given unit and company
    // codes.
    void addRow(const Member &m, const char *unit, const char *comp, const char *code,
                const char *name)
    {
        mb::addCodeName(m.config(), text(unit), text(comp), text(code), text(name));
    }
    // Asserts exactly one prompt with this text and icon, then clears the record so the next check
    // counts from zero; a wrong count stops the test, because the later checks would read the
    // wrong prompt.
    void expectOnly(const QString &message, Icon icon)
    {
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.lastText(), message);
        EXPECT_EQ(prompts.shown.back().icon, icon);
        prompts.shown.clear();
    }
};

TEST_F(CodeNameWindowTest, EachMemberOpensWithItsCaptionsListAndMode)
{
    for (const Member &m : kMembers) {
        SCOPED_TRACE(m.window);
        openAs(m, m.keeper);
        EXPECT_EQ(m_window->windowTitle(), text(m.caption));
        EXPECT_EQ(control<QLabel>("Label3")->text(), text(m.caption));
        EXPECT_EQ(control<QLabel>("Label1")->text(), text(m.nameLabel));
        EXPECT_EQ(control<QLabel>("Label8")->text(), QStringLiteral("Code"));
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
        EXPECT_EQ(button("CmEdit")->text(), QStringLiteral("Edit - F3"));
        EXPECT_EQ(button("CmCancel")->text(), QStringLiteral("Cancel - F8"));
        EXPECT_EQ(button("CmClose")->text(), QStringLiteral("Close - F9"));
        EXPECT_TRUE(box("TxCode")->isReadOnly());
        EXPECT_EQ(box("TxName")->isEnabled(), m.opensWithoutMode);
        EXPECT_EQ(button("CmCancel")->isEnabled(), m.opensWithoutMode);
        EXPECT_TRUE(button("CmEdit")->isEnabled());
        EXPECT_EQ(list(m)->isEnabled(), m.listEnabledAtOpen);
        // Headings sit in row 1 from column 1; for example, designation's four headings fill
        // columns 1 to 4.
        for (int c = 0; c < m.headings.size(); ++c)
            EXPECT_EQ(list(m)->text(1, c + 1), m.headings.at(c));
        const platform::CellFormat &heading = list(m)->worksheet().format(1, 1);
        EXPECT_TRUE(heading.bold);
        EXPECT_EQ(heading.fontSize, 8);
        EXPECT_EQ(heading.fill, (platform::Rgb{0xC0, 0xC0, 0xC0}));
        // Column 2 holds the code (see the save test reading it there) and stays hidden.
        EXPECT_TRUE(list(m)->worksheet().colHidden(2));
    }
}

TEST_F(CodeNameWindowTest, NewAndSaveStoreTheRowUnderTheCountersCodeAndListIt)
{
    for (const Member &m : kMembers) {
        SCOPED_TRACE(m.window);
        openAs(m, m.keeper);
        // Read before F2, because the code that New shows is the counter's current value.
        const QString expected = mb::counter(text(m.counter));

        key(Qt::Key_F2);
        EXPECT_EQ(box("TxCode")->text(), expected);
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
        EXPECT_TRUE(box("TxName")->isEnabled());
        EXPECT_FALSE(button("CmClose")->isEnabled());
        EXPECT_FALSE(list(m)->isEnabled());
        // Surrounding spaces and lower case go in; the stored name comes out trimmed and
        // upper-cased as "NIGHT DESK".
        type("TxName", QStringLiteral("  night desk "));
        key(Qt::Key_F5);

        EXPECT_EQ(storedName(m, expected), QStringLiteral("NIGHT DESK"));
        EXPECT_EQ(stored(m, expected, QStringLiteral("comp_code")), QStringLiteral("QM"));
        // Saving consumed the code: the counter now holds the code after it.
        EXPECT_EQ(mb::counter(text(m.counter)), mdlTarvelo::IncrementCode(expected));
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
        EXPECT_EQ(box("TxCode")->text(), expected);
        EXPECT_EQ(box("TxName")->text(), QStringLiteral("NIGHT DESK"));
        EXPECT_FALSE(box("TxName")->isEnabled());
        // Row 2 is the first row below the headings; the table was empty, so the new row lands
        // there.
        EXPECT_EQ(list(m)->text(2, 1), QStringLiteral("NIGHT DESK"));
        EXPECT_EQ(list(m)->text(2, 2), expected);
        // The list waits for Cancel after a save.
        EXPECT_FALSE(list(m)->isEnabled());
        // F8 is Cancel, which re-enables the list.
        key(Qt::Key_F8);
        EXPECT_TRUE(list(m)->isEnabled());
        EXPECT_TRUE(prompts.shown.empty());
    }
}

TEST_F(CodeNameWindowTest, UsersWithoutTheRightAreRefusedNewAndSave)
{
    for (const Member &m : kMembers) {
        // Members with stranger 0 let every user add rows, so there is nobody to refuse.
        if (m.stranger == 0)
            continue;
        SCOPED_TRACE(m.window);
        openAs(m, m.stranger);
        key(Qt::Key_F2);
        expectOnly(QStringLiteral("You are Not Allowed to do this task.   "), Icon::Critical);
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
        // Edit is open to every user, but its save is refused too.
        click("CmEdit");
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
        type("TxName", QStringLiteral("x"));
        // While the button reads Save, F2 is a save key too, so this press is the refused save of
        // the edit.
        key(Qt::Key_F2);
        expectOnly(QStringLiteral("You are Not Allowed to do this task.   "), Icon::Critical);
        // Neither refused attempt stored anything in the member's table.
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.") + m.config().table), 0);
    }
}

TEST_F(CodeNameWindowTest, EmptyAndTakenNamesGetTheMembersMessages)
{
    for (const Member &m : kMembers) {
        SCOPED_TRACE(m.window);
        // Unit CRP is treated as another unit by the edit test below, yet its name still counts as
        // taken on insert.
        addRow(m, "CRP", "QM", "X1", "STORES");
        openAs(m, m.keeper);
        key(Qt::Key_F2);
        type("TxName", QStringLiteral("   "));
        // Return in the name box checks for an empty name with its own message, which differs from
        // the one shown on save.
        QTest::keyClick(box("TxName"), Qt::Key_Return);
        expectOnly(text(m.emptyOnEnter), Icon::Information);
        key(Qt::Key_F5);
        expectOnly(text(m.emptyOnSave), Icon::Information);
        // " stores" trims and upper-cases to STORES, matching the seeded row, so the save is
        // refused as a duplicate.
        type("TxName", QStringLiteral(" stores"));
        key(Qt::Key_F5);
        expectOnly(text(m.duplicate), Icon::Information);
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
        // Whether the list is usable after the refusal depends on the member.
        EXPECT_EQ(list(m)->isEnabled(), m.listAfterRefusedInsert);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.") + m.config().table), 1);
        // Removes the seeded row so the next member's pass and later tests see an empty table.
        testdb::reset({QStringLiteral("hr0910.") + m.config().table});
    }
}

TEST_F(CodeNameWindowTest, AfterARefusedInsertARowClickedInTheListIsRefusedAgain)
{
    for (const Member &m : kMembers) {
        // Only members whose list comes back after a refused insert can be clicked here.
        if (!m.listAfterRefusedInsert)
            continue;
        SCOPED_TRACE(m.window);
        addRow(m, "TVM", "QM", "X1", "ALPHA");
        addRow(m, "TVM", "QM", "X2", "BETA");
        openAs(m, m.keeper);
        // Counter value before any attempt, used to show that refused saves consume no code.
        const QString next = mb::counter(text(m.counter));
        key(Qt::Key_F2);
        type("TxName", QStringLiteral("beta"));
        key(Qt::Key_F5);
        expectOnly(text(m.duplicate), Icon::Information);
        ASSERT_TRUE(list(m)->isEnabled());
        // Row 2 holds ALPHA/X1; the click loads it into the boxes while the window is still
        // inserting.
        clickCell(list(m), 2, 1);
        EXPECT_EQ(box("TxCode")->text(), QStringLiteral("X1"));
        EXPECT_EQ(box("TxName")->text(), QStringLiteral("ALPHA"));
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
        // The clicked name is saved as a new insert and collides with X1, so it is refused again.
        key(Qt::Key_F5);
        expectOnly(text(m.duplicate), Icon::Information);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.") + m.config().table), 2);
        EXPECT_EQ(mb::counter(text(m.counter)), next) << "the counter stays where it was";
        testdb::reset({QStringLiteral("hr0910.") + m.config().table});
    }
}

TEST_F(CodeNameWindowTest, ARowChosenInTheListIsRenamedByEdit)
{
    for (const Member &m : kMembers) {
        if (!m.listTakesClicks)
            continue;
        SCOPED_TRACE(m.window);
        addRow(m, "TVM", "QM", "X1", "ALPHA");
        addRow(m, "TVM", "QM", "X2", "BETA");
        openAs(m, m.keeper);
        // Cancel first, because some members open with the list disabled.
        key(Qt::Key_F8);
        // Row 3 is the second seeded row, BETA with code X2.
        clickCell(list(m), 3, 1);
        EXPECT_EQ(box("TxCode")->text(), QStringLiteral("X2"));
        EXPECT_EQ(box("TxName")->text(), QStringLiteral("BETA"));
        key(Qt::Key_F3);
        EXPECT_FALSE(list(m)->isEnabled());
        // "alpha " becomes ALPHA, the name of X1; a rename onto another row's name is accepted
        // without a prompt, unlike an insert.
        type("TxName", QStringLiteral("alpha "));
        key(Qt::Key_F2);
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(storedName(m, QStringLiteral("X2")), QStringLiteral("ALPHA"));
        // modified_by records the saving user's id as text.
        EXPECT_EQ(stored(m, QStringLiteral("X2"), QStringLiteral("modified_by")),
                  QString::number(m.keeper));
        EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
        testdb::reset({QStringLiteral("hr0910.") + m.config().table});
    }
}

TEST_F(CodeNameWindowTest, TheAdditionHeadsListTakesNoClicks)
{
    // Index 3 is the addition heads member, the only one with listTakesClicks false.
    const Member &m = kMembers[3];
    addRow(m, "TVM", "QM", "X1", "ALPHA");
    openAs(m, m.keeper);
    // The click fills neither box.
    clickCell(list(m), 2, 1);
    EXPECT_EQ(box("TxCode")->text(), QString());
    EXPECT_EQ(box("TxName")->text(), QString());
}

TEST_F(CodeNameWindowTest, AnEditThatMatchesNoRowSaysNothingWasSaved)
{
    enum class Shown { AnotherUnitsRow, CancelledNew, Nothing };
    struct Case
    {
        const char *name;
        const char *unit; // of the one stored row
        const char *comp;
        Shown shown;      // what the boxes show when Edit is pressed
        QString message;
    };
    // Rows of another unit or company give kRowOfAnotherUnit; a cancelled New or no choice at all
    // gives kNothingSaved.
    const Case cases[] = {
        {"another unit's row", "CRP", "QM", Shown::AnotherUnitsRow, masters::ui::kRowOfAnotherUnit},
        {"another company's row", "TVM", "QN", Shown::AnotherUnitsRow,
         masters::ui::kRowOfAnotherUnit},
        {"a New cancelled", "TVM", "QM", Shown::CancelledNew, masters::ui::kNothingSaved},
        {"no row chosen", "TVM", "QM", Shown::Nothing, masters::ui::kNothingSaved},
    };
    for (const Member &m : kMembers) {
        for (const Case &c : cases) {
            // These cases need a list click, so members that take no clicks skip them.
            if (c.shown == Shown::AnotherUnitsRow && !m.listTakesClicks)
                continue;
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(text(m.window), text(c.name)).toStdString());
            // Reset at the start of each pass, because the save test left a row in every table and
            // the count check below expects exactly one.
            testdb::reset({QStringLiteral("hr0910.") + m.config().table});
            addRow(m, c.unit, c.comp, "X1", "ALPHA");
            openAs(m, m.keeper);
            // Cancel enables the list before it is clicked.
            key(Qt::Key_F8);
            if (c.shown == Shown::AnotherUnitsRow) {
                clickCell(list(m), 2, 1);
            } else if (c.shown == Shown::CancelledNew) {
                key(Qt::Key_F2);
                type("TxName", QStringLiteral("Dropped"));
                key(Qt::Key_F8);
            }
            key(Qt::Key_F3);
            type("TxName", QStringLiteral("Omega"));
            key(Qt::Key_F5);
            expectOnly(c.message, Icon::Information);
            EXPECT_EQ(button("CmNew")->text(), QStringLiteral("Save - F5"));
            // The one stored row keeps its name and no row is added.
            EXPECT_EQ(storedName(m, QStringLiteral("X1")), QStringLiteral("ALPHA"));
            EXPECT_EQ(testdb::count(QStringLiteral("hr0910.") + m.config().table), 1);
        }
    }
}

TEST_F(CodeNameWindowTest, KeysFollowTheMode)
{
    // Index 0 is the department member.
    const Member &m = kMembers[0];
    openAs(m, m.keeper);
    key(Qt::Key_F5); // nothing to save in view mode
    EXPECT_EQ(button("CmNew")->text(), QStringLiteral("New - F2"));
    // Esc in view mode leaves this window open, unlike F9 during an entry further down.
    key(Qt::Key_Escape);
    EXPECT_TRUE(loaded());
    key(Qt::Key_F2);
    type("TxName", QStringLiteral("Press"));
    // F3 during a new entry would turn it into an edit of a code not stored yet.
    key(Qt::Key_F3);
    // F2 saves the entry as an insert, so the earlier F3 did not turn it into an edit.
    key(Qt::Key_F2);
    // The first code the department counter hands out in the fixture database.
    EXPECT_EQ(storedName(m, QStringLiteral("DPTQMTVM0001")), QStringLiteral("PRESS"));
    key(Qt::Key_F2);
    type("TxName", QStringLiteral("Dropped"));
    // F9 closes even in the middle of a new entry, and the typed name is not stored.
    key(Qt::Key_F9);
    EXPECT_FALSE(loaded());
    // Only PRESS was stored.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_department")), 1);
}

TEST_F(CodeNameWindowTest, TheCodeShownOnNewGivesWayToTheOneTheCounterHands)
{
    // Index 2 is the class member.
    const Member &m = kMembers[2];
    openAs(m, m.keeper);
    key(Qt::Key_F2);
    EXPECT_EQ(box("TxCode")->text(), QStringLiteral("CLS0001"));
    // Another workstation saves a class meanwhile.
    masters::CodeNameStore(masters::classes(), db(), mdlTarvelo::session())
        .insert(QStringLiteral("Elsewhere"));
    // The store's insert took CLS0001, so the counter now holds CLS0002.
    type("TxName", QStringLiteral("Here"));
    key(Qt::Key_F5);
    // On save the window takes a fresh code from the counter instead of the one it showed, and
    // updates the box to match.
    EXPECT_EQ(box("TxCode")->text(), QStringLiteral("CLS0002"));
    EXPECT_EQ(storedName(m, QStringLiteral("CLS0002")), QStringLiteral("HERE"));
    // Two saves moved the counter on twice, from CLS0001 to CLS0003.
    EXPECT_EQ(mb::counter(QStringLiteral("CLS_TVM")), QStringLiteral("CLS0003"));
}

TEST_F(CodeNameWindowTest, AMissingCounterShowsItsMessageAndSavesNothing)
{
    // Index 6 is the blood group member.
    const Member &m = kMembers[6];
    mb::dropCounter(text(m.counter));
    openAs(m, m.keeper);
    key(Qt::Key_F2);
    // New reports the missing counter setup and leaves the code box empty.
    expectOnly(mdlTarvelo::kNumberSetupMissing, Icon::Information);
    EXPECT_EQ(box("TxCode")->text(), QString());
    type("TxName", QStringLiteral("O+"));
    // Save is refused with the same message rather than an empty-name or duplicate message.
    key(Qt::Key_F5);
    expectOnly(mdlTarvelo::kNumberSetupMissing, Icon::Information);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_bloodgroup")), 0);
}

TEST_F(CodeNameWindowTest, TheListGrowsWithItsRows)
{
    const Member &m = kMembers[5];
    // Codes are zero-padded to three digits, so i = 7 gives D007 and POST 007.
    for (int i = 1; i <= 60; ++i)
        mb::addCodeName(m.config(), QStringLiteral("TVM"), QStringLiteral("QM"),
                        QStringLiteral("D%1").arg(i, 3, 10, QLatin1Char('0')),
                        QStringLiteral("POST %1").arg(i, 3, 10, QLatin1Char('0')));
    openAs(m, m.keeper);
    // One heading row plus 60 data rows gives 61.
    EXPECT_EQ(list(m)->worksheet().maxRows(), 61);
    EXPECT_EQ(list(m)->text(61, 1), QStringLiteral("POST 060"));
    EXPECT_EQ(list(m)->text(61, 2), QStringLiteral("D060"));
}

} // namespace
