/*
 * Tests the user-group store and its window against a test database. UserGroupStore takes each new
 * code from the counter row of the session's unit, trims the name and checks it against groups of
 * that unit. It reports every result as a GroupOutcome with an error text. The fixture seeds two
 * TVM groups and one CRP group, so a total of three rows and an untouched counter are the
 * baselines most tests compare against. The window tests drive frmUserGroups with keys and clicks,
 * read its messages from a prompts double, and check the switch between view, new-entry and rename
 * modes.
 */
#include "platform/ui/flexgrid.h"
#include "platform/ui/textlimit.h"
#include "platform/ui/windows.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "shell/ui/frmUserDetails.h"
#include "shell/ui/frmUserGroups.h"
#include "shell/ui/registration.h"
#include "shell/usergroups.h"
#include "support/doubles.h"
#include "support/testdb.h"
#include "support/user_builders.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using shell::GroupOutcome;
using shell::UserGroupStore;
using namespace userbuilders;

namespace {

// Key of the TVM counter row, whose value is the next code to hand out: it reads GRPTVM001 while
// nothing has been saved and GRPTVM002 once the first group has taken GRPTVM001.
const QString kTvmCounter = QStringLiteral("GRP_TVM");

// The binary cast compares bytes, so letter case counts here although the column's collation
// ignores it; a check for "Finance" therefore does not also match a row stored as "finance".
int groupsNamed(const QString &name, const QString &unit)
{
    return testdb::count(QStringLiteral("tarvelo.usergroups"),
                         QStringLiteral("binary user_group_name=? and unit_code=?"), {name, unit});
}

} // namespace

// Seeds Sales (GRPTVM090) and Accounts (GRPTVM091) for TVM and Stores (GRPCRP090) for CRP. The
// fixture's session unit is TVM, which is where every new code in these tests comes from.
class UserGroupStoreTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addGroup(QStringLiteral("TVM"), QStringLiteral("GRPTVM090"), QStringLiteral("Sales"));
        addGroup(QStringLiteral("TVM"), QStringLiteral("GRPTVM091"), QStringLiteral("Accounts"));
        addGroup(QStringLiteral("CRP"), QStringLiteral("GRPCRP090"), QStringLiteral("Stores"));
    }
    // The store holds the fixture's database and the global session. The unit test below changes
    // session().UnitCode after the store is built, and the store acts on the new unit, so it reads
    // the session at call time.
    UserGroupStore store{db(), mdlTarvelo::session()};
};

// Blanks on both sides of the name are dropped before it is stored. The code comes from the
// counter, and the counter moves one step past it.
TEST_F(UserGroupStoreTest, NewGroupTakesTheCounterCodeTrimmedNameAndAdvancesTheCounter)
{
    const auto r = store.insert(QStringLiteral("  Field Staff  "));
    ASSERT_EQ(r.outcome, GroupOutcome::Saved) << r.error.toStdString();
    EXPECT_EQ(r.code, QStringLiteral("GRPTVM001"));
    EXPECT_EQ(groupsNamed(QStringLiteral("Field Staff"), QStringLiteral("TVM")), 1);
    EXPECT_EQ(counterValue(kTvmCounter), QStringLiteral("GRPTVM002"));
    // Only the lengths of the date and time are checked, so the test does not depend on the clock:
    // 10 fits a YYYY-MM-DD date and 8 fits HH:MM:SS. created_by is 1.
    EXPECT_EQ(db().singleValue(QStringLiteral("select concat(created_by,'|',length(created_date),"
                                              "'|',length(created_time)) from "
                                              "tarvelo.usergroups where user_group_code=?"),
                               {r.code}),
              QStringLiteral("1|10|8"));
}

TEST_F(UserGroupStoreTest, NewGroupNamesAreComparedAsStoredWithinTheUnit)
{
    struct Case
    {
        const char *typed;
        GroupOutcome expected;
    };
    const Case cases[] = {
        {"Sales", GroupOutcome::Duplicate},
        {"  Sales", GroupOutcome::Duplicate},  // leading blanks are not stored
        {"SALES ", GroupOutcome::Duplicate},   // the collation ignores letter case
        {"Stores", GroupOutcome::Saved},       // a group of another unit
        {"   ", GroupOutcome::EmptyName},
        {"", GroupOutcome::EmptyName},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Read fresh for each case, so each refusal is checked against the counter exactly as it
        // stood before that name was tried.
        const QString counter = counterValue(kTvmCounter);
        const auto r = store.insert(QString::fromLatin1(c.typed));
        EXPECT_EQ(r.outcome, c.expected);
        if (c.expected != GroupOutcome::Saved) {
            EXPECT_EQ(counterValue(kTvmCounter), counter) << "a refused group takes no code";
        }
    }
    // The two seeded TVM groups plus Stores, the only case saved, make three; every refused case
    // wrote nothing.
    EXPECT_EQ(testdb::count(QStringLiteral("tarvelo.usergroups"), QStringLiteral("unit_code='TVM'")),
              3);
}

// KNR has a unit code but no counter row. nextCode yields no value, and insert refuses with
// CounterMissing before anything is written.
TEST_F(UserGroupStoreTest, NewGroupIsRefusedWhenTheUnitHasNoCounterRow)
{
    mdlTarvelo::session().UnitCode = QStringLiteral("KNR");
    EXPECT_EQ(store.nextCode(), std::nullopt);
    EXPECT_EQ(store.insert(QStringLiteral("Night Desk")).outcome, GroupOutcome::CounterMissing);
    EXPECT_EQ(testdb::count(QStringLiteral("tarvelo.usergroups"), QStringLiteral("unit_code='KNR'")),
              0);
}

TEST_F(UserGroupStoreTest, RenameTestsOtherGroupsOfTheUnitAndStoresTheTrimmedName)
{
    struct Case
    {
        const char *code;
        const char *typed;
        GroupOutcome expected;
        const char *stored; // the group's name afterwards
    };
    const Case cases[] = {
        {"GRPTVM090", "Sales", GroupOutcome::Saved, "Sales"},         // unchanged name
        {"GRPTVM090", " sales  ", GroupOutcome::Saved, "sales"},      // own name, new case
        {"GRPTVM090", "accounts", GroupOutcome::Duplicate, "sales"},  // another TVM group
        {"GRPTVM090", "Stores", GroupOutcome::Saved, "Stores"},       // a CRP group's name
        {"GRPCRP090", "Depot", GroupOutcome::NothingSaved, "Stores"}, // another unit's group
        {"", "Depot", GroupOutcome::NothingSaved, ""},                // no group chosen
    };
    // The cases share one database and run in order, so each sees the name the previous one left.
    // After the second case group 090 is called "sales", which is why the refused third case still
    // expects "sales". The CRP group is left as "Stores" because a rename reaches only groups of
    // the session's unit and reports NothingSaved.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.code) + " -> " + c.typed);
        const auto r = store.rename(QString::fromLatin1(c.code), QString::fromLatin1(c.typed));
        EXPECT_EQ(r.outcome, c.expected);
        // The name is read back by code after each rename, so a refused rename is checked to leave
        // the stored name as it was.
        EXPECT_EQ(db().singleValue(QStringLiteral("select user_group_name from tarvelo.usergroups "
                                                  "where user_group_code=?"),
                                   {QString::fromLatin1(c.code)}),
                  QString::fromLatin1(c.stored));
    }
}

// The width is read from the server's column definition, so the test holds for any column size. A
// text one character longer than the column fails, and the error begins with that count.
TEST_F(UserGroupStoreTest, ANameLongerThanItsColumnIsStoredNeitherNewNorRenamed)
{
    const int width =
        testdb::serverColumnWidth(QStringLiteral("tarvelo.usergroups.user_group_name"));
    ASSERT_GT(width, 0);
    const QString counter = counterValue(kTvmCounter);
    const QString tooLong(width + 1, QLatin1Char('N'));
    const auto expectTooLong = [width](const shell::GroupSaveResult &r) {
        EXPECT_EQ(r.outcome, GroupOutcome::Failed);
        EXPECT_TRUE(r.error.startsWith(QStringLiteral("A text of %1 characters").arg(width + 1)))
            << r.error.toStdString();
    };
    expectTooLong(store.insert(tooLong));
    expectTooLong(store.rename(QStringLiteral("GRPTVM090"), tooLong));
    // Neither failure left a row, changed the seeded name or advanced the counter.
    EXPECT_EQ(testdb::count(QStringLiteral("tarvelo.usergroups")), 3);
    EXPECT_EQ(groupsNamed(QStringLiteral("Sales"), QStringLiteral("TVM")), 1);
    EXPECT_EQ(counterValue(kTvmCounter), counter);

    // As many characters as the column holds are stored, an emoji counting as one.
    const QString emoji = QString::fromUcs4(U"\U0001F600").repeated(width);
    const QString letters(width, QLatin1Char('R'));
    // Each emoji is one character but two UTF-16 units. For a width of 50 the string is 100
    // QString units long and still fits, so the limit is counted in characters, not in QString
    // length.
    EXPECT_EQ(store.insert(emoji).outcome, GroupOutcome::Saved);
    EXPECT_EQ(store.rename(QStringLiteral("GRPTVM090"), letters).outcome, GroupOutcome::Saved);
    EXPECT_EQ(groupsNamed(emoji, QStringLiteral("TVM")), 1);
    EXPECT_EQ(groupsNamed(letters, QStringLiteral("TVM")), 1);
}

// A server lists a column only to an account with rights on it.
TEST_F(UserGroupStoreTest, ANameColumnTheAccountMayNotSeeSavesNoGroupAndTheMessageNamesIt)
{
    // The account has rights on one unrelated table only. The server does not list user_group_name
    // to it, so both calls fail with the message naming that column.
    testdb::OneTableAccount clerk(QStringLiteral("hr0910.hr_sal_deductions"));
    platform::Db clerkDb(QStringLiteral("clerk"));
    clerkDb.open(clerk.params());
    UserGroupStore clerkStore(clerkDb, mdlTarvelo::session());
    const QString counter = counterValue(kTvmCounter);
    // Insert and rename are both run through the same checks, because each must fail the same way
    // and leave the data as it was.
    for (const shell::GroupSaveResult &r :
         {clerkStore.insert(QStringLiteral("Press Room")),
          clerkStore.rename(QStringLiteral("GRPTVM090"), QStringLiteral("Press Room"))}) {
        EXPECT_EQ(r.outcome, GroupOutcome::Failed);
        EXPECT_EQ(r.error, testdb::unlistedColumn(
                               QStringLiteral("tarvelo.usergroups.user_group_name")));
    }
    EXPECT_EQ(testdb::count(QStringLiteral("tarvelo.usergroups")), 3);
    EXPECT_EQ(groupsNamed(QStringLiteral("Sales"), QStringLiteral("TVM")), 1);
    EXPECT_EQ(counterValue(kTvmCounter), counter);
}

// The first insert runs inside an open transaction, so it keeps the counter row locked until
// commit. The other workstation's insert has to wait on that lock, and then it reads the counter
// already advanced and takes GRPTVM002.
TEST_F(UserGroupStoreTest, TwoWorkstationsCreatingGroupsOfOneUnitGetDifferentCodes)
{
    db().begin();
    const auto first = store.insert(QStringLiteral("Night Desk"));
    ASSERT_EQ(first.outcome, GroupOutcome::Saved);

    // Copied so the other workstation's store works from a snapshot of the session rather than
    // from the global object this connection keeps using.
    const mdlTarvelo::SessionState session = mdlTarvelo::session();
    shell::GroupSaveResult second;
    shell::GroupSaveResult sameName;
    OtherWorkstation other([&](platform::Db &otherDb) {
        UserGroupStore otherStore(otherDb, session);
        second = otherStore.insert(QStringLiteral("Day Desk"));
        // Runs after the commit lets the first save through, so the committed "Night Desk" is
        // visible and this insert is refused as a duplicate.
        sameName = otherStore.insert(QStringLiteral("Night Desk"));
    });
    // Proves the second save really blocked on the counter row. Without the lock both saves could
    // read GRPTVM001.
    EXPECT_TRUE(other.waitForLockWait()) << "the second save must wait for the counter row";
    db().commit();
    // Joined before the checks, so both results have been written by the time they are read.
    other.join();

    ASSERT_EQ(second.outcome, GroupOutcome::Saved) << other.error().toStdString();
    EXPECT_EQ(first.code, QStringLiteral("GRPTVM001"));
    EXPECT_EQ(second.code, QStringLiteral("GRPTVM002"));
    EXPECT_EQ(sameName.outcome, GroupOutcome::Duplicate);
    // Two codes were taken (001 and 002), and the refused duplicate took none, leaving GRPTVM003
    // as the next code.
    EXPECT_EQ(counterValue(kTvmCounter), QStringLiteral("GRPTVM003"));
}

// Opens the window after the groups are seeded, so its first list already shows the three rows.
class UserGroupsWindowTest : public UserGroupStoreTest
{
protected:
    void SetUp() override
    {
        UserGroupStoreTest::SetUp();
        openWindow();
    }

    // Widgets are found by object name. A renamed widget would leave its pointer null, and the
    // test would fail on first use.
    void openWindow()
    {
        window = std::make_unique<frmUserGroups>();
        window->show();
        grid = window->findChild<platform::FlexGrid *>(QStringLiteral("GrUser"));
        code = window->findChild<QLineEdit *>(QStringLiteral("TxCode"));
        name = window->findChild<QLineEdit *>(QStringLiteral("TxName"));
        cmNew = window->findChild<QPushButton *>(QStringLiteral("CmNew"));
    }

    // Keys go to the window itself, where the F-key shortcuts are handled whichever child has the
    // focus.
    void key(int k) { QTest::keyClick(window.get(), Qt::Key(k)); }
    // Clears the box, then types key by key, so the box's character limit applies just as it does
    // for a user (see the width test at the end).
    void typeName(const QString &text)
    {
        name->clear();
        QTest::keyClicks(name, text);
    }
    // Row 0 is the header, so the search starts at 1. Column 2 holds the group name and column 1
    // the code. Returns -1 when the name is not listed.
    int rowOf(const QString &groupName) const
    {
        for (int r = 1; r < grid->rows(); ++r) {
            if (grid->textMatrix(r, 2) == groupName)
                return r;
        }
        return -1;
    }
    // Grid rows count the fixed header row but model rows do not, hence the subtraction. The click
    // lands in the centre of the name cell.
    void clickRow(int row)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row - grid->fixedRows(), 2));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Records each message, with its text and icon, instead of showing a dialog, so tests can
    // check what the user would have seen.
    testsupport::PromptsDouble prompts;
    std::unique_ptr<frmUserGroups> window;
    platform::FlexGrid *grid = nullptr;
    QLineEdit *code = nullptr;
    QLineEdit *name = nullptr;
    QPushButton *cmNew = nullptr;
};

// The grid opens with 30 rows however few groups exist. The code column is hidden at zero width,
// and groups of every unit are listed, not only those of the session's unit.
TEST_F(UserGroupsWindowTest, OpensInViewModeListingTheGroupsOfEveryUnit)
{
    EXPECT_EQ(cmNew->text(), QStringLiteral("New - F2"));
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(grid->rows(), 30);
    EXPECT_EQ(grid->textMatrix(0, 2), QStringLiteral("User Group"));
    EXPECT_EQ(grid->colWidthTwips(1), 0);
    EXPECT_GT(rowOf(QStringLiteral("Stores")), 0);
    EXPECT_GT(rowOf(QStringLiteral("Sales")), 0);
}

// F2 shows the next code without taking it from the counter. F5 saves the trimmed name, returns to
// view mode and leaves both boxes showing the saved group.
TEST_F(UserGroupsWindowTest, NewGroupIsSavedWithF5AndShownInTheList)
{
    key(Qt::Key_F2);
    EXPECT_EQ(code->text(), QStringLiteral("GRPTVM001"));
    EXPECT_EQ(cmNew->text(), QStringLiteral("Save - F5"));
    typeName(QStringLiteral(" Press Room "));
    key(Qt::Key_F5);

    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(groupsNamed(QStringLiteral("Press Room"), QStringLiteral("TVM")), 1);
    EXPECT_EQ(cmNew->text(), QStringLiteral("New - F2"));
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(name->text(), QStringLiteral("Press Room"));
    EXPECT_EQ(code->text(), QStringLiteral("GRPTVM001"));
    EXPECT_GT(rowOf(QStringLiteral("Press Room")), 0);
}

// During an entry F2 acts as Save. Each refusal shows an Information message and keeps the entry
// open.
TEST_F(UserGroupsWindowTest, NewGroupRefusalsKeepTheEntryWithTheirMessages)
{
    struct Case
    {
        const char *typed;
        const QString message;
    };
    const Case cases[] = {
        {"", frmUserGroups::kEmptyName},
        {"  ", frmUserGroups::kEmptyName},
        {" Sales", frmUserGroups::kGroupExists},
    };
    key(Qt::Key_F2);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        typeName(QString::fromLatin1(c.typed));
        key(Qt::Key_F2); // F2 saves during an entry
        EXPECT_EQ(prompts.lastText(), c.message);
        EXPECT_EQ(prompts.shown.back().icon, platform::Icon::Information);
        EXPECT_EQ(cmNew->text(), QStringLiteral("Save - F5"));
    }
    // F2 only showed GRPTVM001; no refused save took it, so the counter is unchanged.
    EXPECT_EQ(counterValue(kTvmCounter), QStringLiteral("GRPTVM001"));
}

// The account may use only the counter table. F2 still reads the next code, but the name column is
// not listed to it, so the box gets no character limit (0) and the save fails with that column's
// message.
TEST_F(UserGroupsWindowTest, ANewGroupRefusedForTheAccountShowsWhyAndKeepsTheEntry)
{
    testdb::OneTableAccount clerk(QStringLiteral("tarvelo.numbersetup"));
    {
        // Within this block the shared connection runs as the restricted account. The window
        // reopened inside it picks up that connection.
        const testdb::SharedConnectionAs shared(clerk.params());
        openWindow(); // its list is not shown to the account
        EXPECT_EQ(platform::characterLimit(name), 0);
        // Drops any messages raised while the window opened, so lastText below is the save's
        // message.
        prompts.shown.clear();
        key(Qt::Key_F2);
        EXPECT_EQ(code->text(), QStringLiteral("GRPTVM001"));
        typeName(QStringLiteral("Press Room"));
        key(Qt::Key_F5);
        EXPECT_EQ(prompts.lastText(),
                  testdb::unlistedColumn(QStringLiteral("tarvelo.usergroups.user_group_name")));
        EXPECT_EQ(cmNew->text(), QStringLiteral("Save - F5"));
        EXPECT_EQ(name->text(), QStringLiteral("Press Room"));
    }
    EXPECT_EQ(groupsNamed(QStringLiteral("Press Room"), QStringLiteral("TVM")), 0);
    EXPECT_EQ(counterValue(kTvmCounter), QStringLiteral("GRPTVM001"));
}

// A click in view mode only moves the selection. F3 fills the boxes from the chosen row, and
// during a rename a further click chooses another group.
TEST_F(UserGroupsWindowTest, EditRenamesTheGroupClickedInTheList)
{
    clickRow(rowOf(QStringLiteral("Sales")));
    EXPECT_TRUE(code->text().isEmpty()) << "a click in view mode fills no box";
    key(Qt::Key_F3);
    EXPECT_EQ(code->text(), QStringLiteral("GRPTVM090"));
    // During a rename a click chooses another group.
    clickRow(rowOf(QStringLiteral("Accounts")));
    EXPECT_EQ(code->text(), QStringLiteral("GRPTVM091"));
    typeName(QStringLiteral("Sales"));
    key(Qt::Key_F5);
    // A rename onto another group's name shows kNameTaken, a different message from kGroupExists,
    // which new entries get.
    EXPECT_EQ(prompts.lastText(), frmUserGroups::kNameTaken);
    typeName(QStringLiteral("Finance "));
    key(Qt::Key_F5);
    EXPECT_EQ(groupsNamed(QStringLiteral("Finance"), QStringLiteral("TVM")), 1);
    EXPECT_EQ(groupsNamed(QStringLiteral("Accounts"), QStringLiteral("TVM")), 0);
    EXPECT_EQ(cmNew->text(), QStringLiteral("New - F2"));
}

// Rename reaches only the session unit's groups, so the CRP group is untouched. The window reports
// kNothingSaved and stays in entry mode.
TEST_F(UserGroupsWindowTest, RenamingAnotherUnitsGroupSaysNothingWasSaved)
{
    clickRow(rowOf(QStringLiteral("Stores")));
    key(Qt::Key_F3);
    typeName(QStringLiteral("Depot"));
    key(Qt::Key_F5);
    EXPECT_EQ(prompts.lastText(), frmUserGroups::kNothingSaved);
    EXPECT_EQ(groupsNamed(QStringLiteral("Stores"), QStringLiteral("CRP")), 1);
    EXPECT_EQ(cmNew->text(), QStringLiteral("Save - F5"));
}

// Enter in the name box moves the focus to the New/Save button, and Enter on the button presses
// it. Hence the two Enters.
TEST_F(UserGroupsWindowTest, EnterRunsFromTheNameToNewAndASecondEnterSaves)
{
    QApplication::setActiveWindow(window.get());
    key(Qt::Key_F2);
    ASSERT_EQ(QApplication::focusWidget(), name);
    QTest::keyClicks(name, QStringLiteral("Press Room"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), cmNew);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(groupsNamed(QStringLiteral("Press Room"), QStringLiteral("TVM")), 1);
    EXPECT_EQ(cmNew->text(), QStringLiteral("New - F2"));
}

// F3 is ignored while a new group is being entered. The typed name survives, F5 creates it, and
// the clicked group keeps its name.
TEST_F(UserGroupsWindowTest, F3DuringANewGroupKeepsTheEntry)
{
    key(Qt::Key_F2);
    typeName(QStringLiteral("Night Desk"));
    clickRow(rowOf(QStringLiteral("Sales")));
    key(Qt::Key_F3);
    EXPECT_EQ(name->text(), QStringLiteral("Night Desk"));
    key(Qt::Key_F5);
    EXPECT_EQ(groupsNamed(QStringLiteral("Night Desk"), QStringLiteral("TVM")), 1);
    EXPECT_EQ(groupsNamed(QStringLiteral("Sales"), QStringLiteral("TVM")), 1);
}

// F8 empties both boxes and returns to view mode. Esc closes the window even in the middle of an
// entry, and nothing is saved.
TEST_F(UserGroupsWindowTest, CancelEmptiesTheBoxesAndEscClosesInAnyMode)
{
    key(Qt::Key_F2);
    typeName(QStringLiteral("Draft"));
    key(Qt::Key_F8);
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(code->text().isEmpty());
    EXPECT_EQ(cmNew->text(), QStringLiteral("New - F2"));
    key(Qt::Key_F2);
    key(Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(groupsNamed(QStringLiteral("Draft"), QStringLiteral("TVM")), 0);
}

// 29 groups fill data rows 1 to 29 of the 30-row grid. A 30th group needs a 31st row, so the grid
// grows by ten to 40.
TEST_F(UserGroupsWindowTest, TheListGrowsByTenOnceTwentyNineRowsAreFull)
{
    struct Case
    {
        int groups;
        int rows;
    };
    const Case cases[] = {{29, 30}, {30, 40}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.groups);
        // Leaves only the groups this case adds, so the row count depends on c.groups alone.
        testdb::reset({QStringLiteral("tarvelo.usergroups")});
        for (int i = 0; i < c.groups; ++i) {
            // Codes are zero-padded to three digits (G000, G001, …), so code order matches
            // insertion order.
            addGroup(QStringLiteral("TVM"), QStringLiteral("G%1").arg(i, 3, 10, QLatin1Char('0')),
                     QStringLiteral("Group %1").arg(i));
        }
        key(Qt::Key_F2); // New reloads the list
        EXPECT_EQ(grid->rows(), c.rows);
        // The last group lands on row c.groups. With 30 groups, row 30 holds G029.
        EXPECT_EQ(grid->textMatrix(c.groups, 1), QStringLiteral("G%1").arg(c.groups - 1, 3, 10,
                                                                          QLatin1Char('0')));
        // F8 returns to view mode, so the next case's F2 starts a fresh entry and reloads the list
        // again.
        key(Qt::Key_F8);
    }
}

// After registration each name opens a window of the matching class. A second request returns the
// same widget instead of opening another.
TEST_F(UserGroupStoreTest, TheUserWindowsOpenByNameOnceEach)
{
    testsupport::PromptsDouble prompts;
    shell::ui::registerWindows();
    struct Case
    {
        const char *name;
        std::function<bool(QWidget *)> isRightClass;
    };
    const Case cases[] = {
        {"frmUserGroups", [](QWidget *w) { return qobject_cast<frmUserGroups *>(w) != nullptr; }},
        {"frmUserDetails", [](QWidget *w) { return qobject_cast<frmUserDetails *>(w) != nullptr; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *first = platform::Windows::showByName(QString::fromLatin1(c.name));
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(c.isRightClass(first));
        EXPECT_EQ(platform::Windows::showByName(QString::fromLatin1(c.name)), first);
        // Deleted so the next case, and later tests, do not find an open window.
        delete first;
    }
    EXPECT_TRUE(prompts.shown.empty());
}

// The name box's limit equals the column width read from the server. Typing ten letters more keeps
// only the first width of them, and that text is saved in full.
TEST_F(UserGroupsWindowTest, ANameFilledToItsColumnsWidthIsStoredWhole)
{
    const int width = testdb::serverColumnWidth(QStringLiteral("tarvelo.usergroups.user_group_name"));
    ASSERT_GT(width, 0);
    EXPECT_EQ(platform::characterLimit(name), width);
    key(Qt::Key_F2);
    QString text;
    // Cycles a to z, so the cut shows up as a specific letter wherever it falls.
    for (int i = 0; i < width + 10; ++i)
        text += QLatin1Char(char('a' + i % 26));
    typeName(text);
    EXPECT_EQ(name->text(), text.left(width));
    key(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(groupsNamed(text.left(width), QStringLiteral("TVM")), 1);
}
