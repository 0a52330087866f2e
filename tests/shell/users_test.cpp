/*
 * Tests the user store, the unit-access lists and the user details window against a seeded
 * database. UserStore inserts, loads, updates, disables and lists users of the session's unit, and
 * reports each save as a UserOutcome with an error text. It also builds look-up queries that carry
 * the typed text as parameters. A user's unit rows are kept apart from the user row, are rewritten
 * whole on each save, and are read back by code through unitsOf, while the window lists them in
 * unit order. The window tests drive frmUserDetails with F-keys, clicks and modal look-ups, and
 * read messages from a prompts double that also supplies answers.
 */
#include "platform/ui/flexgrid.h"
#include "platform/ui/textlimit.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"
#include "shell/ui/frmUserDetails.h"
#include "shell/unitaccess.h"
#include "shell/users.h"
#include "support/doubles.h"
#include "support/shell_builders.h"
#include "support/testdb.h"
#include "support/user_builders.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using shell::UserOutcome;
using shell::UserRecord;
using shell::UserStore;
using namespace userbuilders;

namespace {

// Keeps only the codes, in the order the list gives them, so tests compare unit order as well as
// content.
QStringList codesOf(const std::vector<shell::Unit> &units)
{
    QStringList out;
    for (const shell::Unit &u : units)
        out << u.code;
    return out;
}

// A plain comparison under the column's collation. Unlike a binary check, it finds a name stored
// in a different letter case.
int usersNamed(const QString &name)
{
    return testdb::count(QStringLiteral("tarvelo.userdetails"), QStringLiteral("user_name=?"),
                         {name});
}

} // namespace

// Units TVM, CRP and KNR; user 1 and user 7 (linked to employee S0007, field staff
// FS01, units TVM and CRP) created in TVM, user 57 in CRP.
class UsersTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The third numbers give the unit order, TVM, CRP, KNR, that every unit list below
        // follows. It is not alphabetical.
        shellbuilders::addUnit(QStringLiteral("TVM"), QStringLiteral("HEAD OFFICE"), 1);
        shellbuilders::addUnit(QStringLiteral("CRP"), QStringLiteral("CORPORATE"), 2);
        shellbuilders::addUnit(QStringLiteral("KNR"), QStringLiteral("NORTH"), 3);
        addGroup(QStringLiteral("TVM"), QStringLiteral("GRPTVM090"), QStringLiteral("Admins"));
        addGroup(QStringLiteral("TVM"), QStringLiteral("GRPTVM091"), QStringLiteral("Clerks"));
        addGroup(QStringLiteral("CRP"), QStringLiteral("GRPCRP090"), QStringLiteral("Depot"));
        addFieldstaff(QStringLiteral("FS01"), QStringLiteral("RAVI"), QStringLiteral("TVM"));
        addFieldstaff(QStringLiteral("FS02"), QStringLiteral("MEERA"), QStringLiteral("TVM"));
        addFieldstaff(QStringLiteral("FS09"), QStringLiteral("MANOJ"), QStringLiteral("CRP"));
        addEmployee(QStringLiteral("S0007"), QStringLiteral("E"), QStringLiteral("0007"),
                    QStringLiteral("ANITA"), QStringLiteral("QM"), QStringLiteral("TVM"));
        addEmployee(QStringLiteral("S0008"), QStringLiteral("E"), QStringLiteral("0008"),
                    QStringLiteral("BALU"), QStringLiteral("QN"), QStringLiteral("CRP"));

        // User 1 has TVM access only, no employee and no accounts flag. The test that edits the
        // grid's current row relies on these empty values.
        UserRow admin;
        admin.id = 1;
        admin.name = QStringLiteral("ADMIN");
        admin.group = QStringLiteral("GRPTVM090");
        addUser(admin);
        shellbuilders::allowUnit(1, QStringLiteral("TVM"));
        // User 7 is the one most tests edit. Its password "secret" must survive every edit, and
        // its units TVM and CRP are the starting state for the permission tests.
        UserRow clerk;
        clerk.id = 7;
        clerk.name = QStringLiteral("CLERK");
        clerk.group = QStringLiteral("GRPTVM091");
        clerk.password = QStringLiteral("secret");
        clerk.empSlno = QStringLiteral("S0007");
        clerk.acc = 1;
        clerk.fieldstaff = QStringLiteral("FS01");
        addUser(clerk);
        shellbuilders::allowUnit(7, QStringLiteral("TVM"));
        shellbuilders::allowUnit(7, QStringLiteral("CRP"));
        // Created in CRP with no unit rows, so it is missing from the TVM list but its name still
        // blocks new users.
        UserRow depot;
        depot.id = 57;
        depot.name = QStringLiteral("DEPOT");
        depot.group = QStringLiteral("GRPCRP090");
        depot.unit = QStringLiteral("CRP");
        addUser(depot);
    }

    // A user that passes every check. The password has outer blanks, which saving trims; the
    // sign-in flags are HR and advertisement; and the units are given as KNR then TVM.
    static UserRecord newUser(const QString &name)
    {
        UserRecord u;
        u.name = name;
        u.groupCode = QStringLiteral("GRPTVM091");
        u.password = QStringLiteral(" pass word ");
        u.empSlno = QStringLiteral("S0008");
        u.loginHr = true;
        u.loginAdvt = true;
        u.fieldstaffCode = QStringLiteral("FS02");
        u.units = {QStringLiteral("KNR"), QStringLiteral("TVM")};
        return u;
    }

    UserStore store{db(), mdlTarvelo::session()};
};

// 58 is one more than the highest id in any unit (57, in CRP), not the highest in TVM. The unit
// comes from the session, created_by is 1, and only the flags that were set are stored as 1.
TEST_F(UsersTest, NewUserGetsTheNextIdOfAllUnitsAndEverythingEntered)
{
    const auto r = store.insert(newUser(QStringLiteral("  NEWBIE ")));
    ASSERT_EQ(r.outcome, UserOutcome::Saved) << r.error.toStdString();
    EXPECT_EQ(r.id, 58);
    const QString row = db().singleValue(
        QStringLiteral("select concat_ws('|',unit_code,user_name,user_group_code,user_password,"
                       "user_emp_slno,user_login_advt,user_login_acc,user_login_hr,"
                       "user_login_circ,user_fieldstaff_code,created_by) from tarvelo.userdetails "
                       "where user_id=58"));
    EXPECT_EQ(row, QStringLiteral("TVM|NEWBIE|GRPTVM091|pass word|S0008|1|0|1|0|FS02|1"));
    // Unit rows are read back in code order, so KNR comes before TVM here.
    EXPECT_EQ(unitsOf(58), (QStringList{QStringLiteral("KNR"), QStringLiteral("TVM")}));
}

TEST_F(UsersTest, NewUserRefusalsWriteNothing)
{
    struct Case
    {
        const char *what;
        std::function<void(UserRecord &)> change;
        UserOutcome expected;
    };
    const Case cases[] = {
        {"no group", [](UserRecord &u) { u.groupCode.clear(); }, UserOutcome::GroupMissing},
        {"blank name", [](UserRecord &u) { u.name = QStringLiteral("  "); },
         UserOutcome::NameMissing},
        {"no unit", [](UserRecord &u) { u.units.clear(); }, UserOutcome::NoUnits},
        {"no module",
         [](UserRecord &u) { u.loginHr = u.loginAcc = u.loginAdvt = false; },
         UserOutcome::NoModule},
        {"name of a user of another unit", [](UserRecord &u) { u.name = QStringLiteral(" depot"); },
         UserOutcome::Duplicate},
    };
    // Each case starts from a fresh valid user and breaks one thing, so the expected outcome can
    // only come from that change.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        UserRecord u = newUser(QStringLiteral("NEWBIE"));
        c.change(u);
        EXPECT_EQ(store.insert(u).outcome, c.expected);
        // No case may leave a user row or, checked below, a unit row for the id the insert would
        // have used.
        EXPECT_EQ(testdb::count(QStringLiteral("tarvelo.userdetails")), 3);
        EXPECT_TRUE(unitsOf(58).isEmpty());
    }
}

// load returns the password empty, the employee serial, the field-staff name and the units in unit
// order. update writes the trimmed name and the new units but keeps the stored password, even
// though one was typed.
TEST_F(UsersTest, EditWritesWhatWasLoadedAndChangedAndKeepsThePassword)
{
    std::optional<UserRecord> u = store.load(7);
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(u->empSlno, QStringLiteral("S0007"));
    EXPECT_EQ(u->fieldstaffName, QStringLiteral("RAVI"));
    EXPECT_TRUE(u->loginAcc);
    EXPECT_TRUE(u->password.isEmpty()) << "the password is never read back";
    EXPECT_EQ(u->units, (QStringList{QStringLiteral("TVM"), QStringLiteral("CRP")}));

    u->name = QStringLiteral(" CLERK2 ");
    u->password = QStringLiteral("other");
    u->units = {QStringLiteral("KNR")};
    const auto r = store.update(*u);
    ASSERT_EQ(r.outcome, UserOutcome::Saved) << r.error.toStdString();
    EXPECT_EQ(userColumn(7, QStringLiteral("concat_ws('|',user_name,user_group_code,"
                                           "user_password,user_emp_slno,user_login_acc,"
                                           "user_login_hr,user_fieldstaff_code,modified_by)")),
              QStringLiteral("CLERK2|GRPTVM091|secret|S0007|1|1|FS01|1"));
    // The old TVM and CRP rows are replaced by the single KNR row.
    EXPECT_EQ(unitsOf(7), QStringList{QStringLiteral("KNR")});
}

TEST_F(UsersTest, EditRefusals)
{
    struct Case
    {
        const char *what;
        std::function<void(UserRecord &)> change;
        UserOutcome expected;
    };
    const Case cases[] = {
        {"own name kept", [](UserRecord &) {}, UserOutcome::Saved},
        {"own name in other case", [](UserRecord &u) { u.name = QStringLiteral("clerk"); },
         UserOutcome::Saved},
        {"another user's name", [](UserRecord &u) { u.name = QStringLiteral("Admin "); },
         UserOutcome::Duplicate},
        {"no group", [](UserRecord &u) { u.groupCode.clear(); }, UserOutcome::GroupMissing},
        {"no id", [](UserRecord &u) { u.id = 0; }, UserOutcome::NoUser},
        {"a user that is gone", [](UserRecord &u) { u.id = 99; }, UserOutcome::NoUser},
    };
    // Each case reloads user 7, so it starts from what the previous case stored. After the second
    // case the name is "clerk", yet "own name" cases still pass because a user's own name never
    // counts as taken.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        UserRecord u = *store.load(7);
        c.change(u);
        EXPECT_EQ(store.update(u).outcome, c.expected);
    }
    // Only user 1's single row remains among other users' unit rows. Edits of user 7, even refused
    // ones, do not reach other users' access.
    EXPECT_EQ(testdb::count(QStringLiteral("tarvelo.unitaccess"), QStringLiteral("user_id<>7")), 1);
}

TEST_F(UsersTest, ATextLongerThanItsColumnIsStoredNeitherNewNorEdited)
{
    using Set = void (*)(UserRecord &, const QString &);
    const struct
    {
        const char *what;
        const char *column;
        Set set;
        // An edit never stores the password, so the too-long check runs on insert only for that
        // field.
        bool edited; // an edit stores it too
    } texts[] = {
        {"name", "tarvelo.userdetails.user_name",
         [](UserRecord &u, const QString &t) { u.name = t; }, true},
        {"password", "tarvelo.userdetails.user_password",
         [](UserRecord &u, const QString &t) { u.password = t; }, false},
        {"employee serial", "tarvelo.userdetails.user_emp_slno",
         [](UserRecord &u, const QString &t) { u.empSlno = t; }, true},
    };
    // A snapshot of every user's id, name, password and serial, compared before and after to show
    // the failed saves changed nothing.
    const auto users = [this] {
        return db().singleValue(QStringLiteral(
            "select group_concat(concat_ws('|',user_id,user_name,user_password,user_emp_slno) "
            "order by user_id) from tarvelo.userdetails"));
    };
    // Numbers the new names (NEWBIE1, NEWBIE2, …) so a user saved in one iteration does not make
    // the next insert a duplicate.
    int n = 0;
    for (const auto &t : texts) {
        SCOPED_TRACE(t.what);
        const int width = testdb::serverColumnWidth(QString::fromLatin1(t.column));
        ASSERT_GT(width, 0);
        const auto expectTooLong = [width](const shell::UserSaveResult &r) {
            EXPECT_EQ(r.outcome, UserOutcome::Failed);
            EXPECT_TRUE(
                r.error.startsWith(QStringLiteral("A text of %1 characters").arg(width + 1)))
                << r.error.toStdString();
        };
        const auto before = users();
        // One character over the width. With a width of 50 this is 51 X's, and the error starts "A
        // text of 51 characters".
        const QString tooLong(width + 1, QLatin1Char('X'));
        UserRecord added = newUser(QStringLiteral("NEWBIE%1").arg(++n));
        t.set(added, tooLong);
        expectTooLong(store.insert(added));
        UserRecord edited = *store.load(7);
        if (t.edited) {
            t.set(edited, tooLong);
            expectTooLong(store.update(edited));
        }
        EXPECT_EQ(users(), before);

        // As many characters as the column holds are stored.
        t.set(added, QString(width, QLatin1Char('X')));
        EXPECT_EQ(store.insert(added).outcome, UserOutcome::Saved);
        t.set(edited, QString(width, QLatin1Char('Y')));
        EXPECT_EQ(store.update(edited).outcome, UserOutcome::Saved);
    }
}

// A server lists a column only to an account with rights on it.
TEST_F(UsersTest, AColumnTheAccountMayNotSeeSavesNoUserAndTheMessageNamesIt)
{
    // The account has rights on one unrelated table only. The server does not list user_name to
    // it, so both insert and update fail naming that column.
    testdb::OneTableAccount clerk(QStringLiteral("hr0910.hr_sal_deductions"));
    platform::Db clerkDb(QStringLiteral("clerk"));
    clerkDb.open(clerk.params());
    UserStore clerkStore(clerkDb, mdlTarvelo::session());
    UserRecord edited = *store.load(7);
    edited.name = QStringLiteral("CLERK TWO");
    for (const shell::UserSaveResult &r :
         {clerkStore.insert(newUser(QStringLiteral("NEWBIE"))), clerkStore.update(edited)}) {
        EXPECT_EQ(r.outcome, UserOutcome::Failed);
        EXPECT_EQ(r.error, testdb::unlistedColumn(QStringLiteral("tarvelo.userdetails.user_name")));
    }
    EXPECT_EQ(usersNamed(QStringLiteral("NEWBIE")), 0);
    // The failed update left user 7's stored name as it was.
    EXPECT_EQ(store.load(7)->name, QStringLiteral("CLERK"));
    EXPECT_EQ(testdb::count(QStringLiteral("tarvelo.userdetails")), 3);
}

// Unlike insert, which refuses an empty unit list with NoUnits, an update may leave the user with
// no unit rows at all.
TEST_F(UsersTest, AnEditedUserMayLoseAllUnits)
{
    UserRecord u = *store.load(7);
    u.units.clear();
    EXPECT_EQ(store.update(u).outcome, UserOutcome::Saved);
    EXPECT_TRUE(unitsOf(7).isEmpty());
}

TEST_F(UsersTest, DisableClearsEverySignInFlagAndKeepsTheRest)
{
    // Sets the flags that the fixture left clear, so the sum below can only be 0 if disable clears
    // all six.
    db().exec(QStringLiteral("update tarvelo.userdetails set user_login_circ=1,user_login_sys=1,"
                             "user_login_inv=1,user_login_advt=1 where user_id=7"));
    EXPECT_TRUE(store.disable(7));
    EXPECT_EQ(userColumn(7, QStringLiteral("user_login_circ+user_login_advt+user_login_acc+"
                                           "user_login_hr+user_login_sys+user_login_inv")),
              QStringLiteral("0"));
    EXPECT_EQ(userColumn(7, QStringLiteral("concat_ws('|',user_name,user_password,"
                                           "user_emp_slno)")),
              QStringLiteral("CLERK|secret|S0007"));
    EXPECT_EQ(unitsOf(7).size(), 2);
    // An unknown id returns false rather than reporting success.
    EXPECT_FALSE(store.disable(99));
    // The disabled row still exists, so its name stays taken for a new user.
    EXPECT_EQ(store.insert(newUser(QStringLiteral("CLERK"))).outcome, UserOutcome::Duplicate)
        << "a disabled user's name stays taken";
}

// The list keeps users of the session's unit whose group exists and who have at least one sign-in
// flag, sorted by name. GRPXXX matches no group and GONE has none of the flags the list tests, so
// both are left out.
TEST_F(UsersTest, TheListHoldsTheUnitsUsersWithAGroupAndASignInFlag)
{
    UserRow noGroup = userRow(20, QStringLiteral("NOGROUP"), QStringLiteral("GRPXXX"));
    addUser(noGroup);
    UserRow circOnly = userRow(21, QStringLiteral("CIRC ONLY"), QStringLiteral("GRPTVM091"));
    circOnly.hr = 0;
    circOnly.circ = 1;
    addUser(circOnly);
    UserRow disabled = userRow(22, QStringLiteral("GONE"), QStringLiteral("GRPTVM091"));
    disabled.hr = 0;
    addUser(disabled);

    QStringList names;
    for (const shell::UserListRow &u : store.list())
        names << u.name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("ADMIN"), QStringLiteral("CIRC ONLY"),
                                  QStringLiteral("CLERK")}));
    const auto rows = store.list();
    EXPECT_EQ(rows[2].fieldstaffName, QStringLiteral("RAVI"));
    EXPECT_TRUE(rows[1].loginCirc);
    EXPECT_FALSE(rows[1].loginHr);
}

TEST_F(UsersTest, TheUnitListsPartitionTheUnitsAndDropUnknownOnes)
{
    // OLD has no row in the unit master, so the unit lists drop it: assigned keeps only the known
    // units, and available is every known unit not assigned.
    shellbuilders::allowUnit(7, QStringLiteral("OLD")); // a unit the master no longer has
    const shell::UnitAccess access(db());
    EXPECT_EQ(codesOf(access.assigned(7)), (QStringList{"TVM", "CRP"}));
    EXPECT_EQ(codesOf(access.available(7)), QStringList{"KNR"});
    EXPECT_EQ(codesOf(access.allUnits()), (QStringList{"TVM", "CRP", "KNR"}));

    // The next save writes what the lists show, so the unknown unit's row goes.
    EXPECT_EQ(store.update(*store.load(7)).outcome, UserOutcome::Saved);
    // Saving rewrites the user's unit rows from what load returned. The OLD row is therefore
    // deleted, and the rest read back in code order.
    EXPECT_EQ(unitsOf(7), (QStringList{"CRP", "TVM"}));
}

// The first insert is held in an open transaction. The second workstation must wait for it, then
// takes id 59 and finds "first" already taken, compared without letter case.
TEST_F(UsersTest, TwoWorkstationsCannotCreateOneIdOrOneName)
{
    db().begin();
    const auto first = store.insert(newUser(QStringLiteral("FIRST")));
    ASSERT_EQ(first.outcome, UserOutcome::Saved);

    // A copy, so the other workstation's store works from a snapshot of the session and not from
    // the global one.
    const mdlTarvelo::SessionState session = mdlTarvelo::session();
    shell::UserSaveResult second;
    shell::UserSaveResult sameName;
    OtherWorkstation other([&](platform::Db &otherDb) {
        UserStore otherStore(otherDb, session);
        second = otherStore.insert(newUser(QStringLiteral("SECOND")));
        sameName = otherStore.insert(newUser(QStringLiteral("first")));
    });
    // Proves the second creation blocked. Without the wait both could read 57 as the highest id
    // and take 58.
    EXPECT_TRUE(other.waitForLockWait()) << "the second creation must wait for the first";
    db().commit();
    other.join();

    ASSERT_EQ(second.outcome, UserOutcome::Saved) << other.error().toStdString()
                                                  << second.error.toStdString();
    EXPECT_EQ(first.id, 58);
    EXPECT_EQ(second.id, 59);
    EXPECT_EQ(sameName.outcome, UserOutcome::Duplicate);
    EXPECT_EQ(usersNamed(QStringLiteral("FIRST")), 1);
    // The second user's unit rows were written along with it.
    EXPECT_EQ(unitsOf(59), (QStringList{"KNR", "TVM"}));
}

TEST_F(UsersTest, LookupsBindTheTypedText)
{
    // An empty text lists FS01 and FS02 of TVM, the session's unit; FS09 belongs to CRP.
    const shell::LookupQuery all = store.fieldstaffLookup(QString());
    EXPECT_EQ(db().query(all.sql, all.params).rowCount(), 2) << "the current unit's staff only";
    // The typed text is trimmed and matched anywhere in the name, so " EER " finds FS02 alone.
    const shell::LookupQuery typed = store.fieldstaffLookup(QStringLiteral(" EER "));
    const platform::Reader staff = db().query(typed.sql, typed.params);
    ASSERT_EQ(staff.rowCount(), 1);
    EXPECT_EQ(staff.text(1), QStringLiteral("MEERA"));

    // The last argument's meaning is not shown here; the empty search below lists 2 of the 3
    // employees.
    addEmployee(QStringLiteral("S0009"), QStringLiteral("E"), QStringLiteral("0009"),
                QStringLiteral("O'BRIEN"), QStringLiteral("QM"), QStringLiteral("TVM"), 1);
    struct Case
    {
        const char *typed;
        int rows;
    };
    // "%" is looked for as typed: no code or name holds it.
    const Case cases[] = {{"", 2}, {"anita", 1}, {"e0008", 1}, {"o'b", 0}, {"%", 0}};
    // "e0008" finds employee S0008 by its code (E + 0008) despite the lower case. "o'b" runs as
    // data and finds nothing, rather than breaking the query.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const shell::LookupQuery q = store.employeeLookup(QString::fromLatin1(c.typed));
        EXPECT_EQ(db().query(q.sql, q.params).rowCount(), c.rows);
    }
}

// The window over the same rows, driven by keys and clicks.
class UserDetailsWindowTest : public UsersTest
{
protected:
    // The window is made active so that keys and Enter reach the focused box.
    void SetUp() override
    {
        UsersTest::SetUp();
        window = std::make_unique<frmUserDetails>();
        window->show();
        QApplication::setActiveWindow(window.get());
        grid = window->findChild<platform::FlexGrid *>(QStringLiteral("GrUserDetails"));
        tabs = window->findChild<QTabWidget *>(QStringLiteral("SSTab"));
        cmNew = button("CmNew");
        available = window->findChild<QTreeWidget *>(QStringLiteral("LvAvailable"));
        assigned = window->findChild<QTreeWidget *>(QStringLiteral("LvAssigned"));
    }
    // Destroys the window after each test, so none of its state leaks into the next one.
    void TearDown() override { window.reset(); }

    QLineEdit *box(const char *name) const
    {
        return window->findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    QCheckBox *tick(const char *name) const
    {
        return window->findChild<QCheckBox *>(QString::fromLatin1(name));
    }
    QPushButton *button(const char *name) const
    {
        return window->findChild<QPushButton *>(QString::fromLatin1(name));
    }
    void key(int k) { QTest::keyClick(window.get(), Qt::Key(k)); }
    // Typed as a user would: the old text selected and rubbed out, then the new keys.
    void type(const char *name, const QString &text)
    {
        QLineEdit *b = box(name);
        b->setFocus();
        // Backspace over a selection sends real edit events, so handlers that react to typing run
        // the same way as for a user.
        if (!b->text().isEmpty()) {
            b->selectAll();
            QTest::keyClick(b, Qt::Key_Backspace);
        }
        QTest::keyClicks(b, text);
    }
    // Column 1 holds the user name, and row 0 is the header. Returns -1 when the user is not
    // listed.
    int rowOf(const QString &userName) const
    {
        for (int r = 1; r < grid->rows(); ++r) {
            if (grid->textMatrix(r, 1) == userName)
                return r;
        }
        return -1;
    }
    void clickRow(int row)
    {
        // The grid counts its header as a row and the model does not, hence the subtraction.
        const QRect cell = grid->visualRect(grid->model()->index(row - grid->fixedRows(), 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // F1 in the box, and the row whose name starts with `search` chosen in the list.
    void lookup(const char *boxName, const QString &search)
    {
        // F1 opens a modal list, and the call does not return while that list is open. The reply
        // is queued first, so the timer fires inside the list's event loop, types the search and
        // confirms the first match with Return.
        QTimer::singleShot(0, [search] {
            auto *list = qobject_cast<frmListView *>(QApplication::activeModalWidget());
            // No modal list open: the queued reply does nothing.
            if (!list)
                return;
            auto *searchBox = list->findChild<QLineEdit *>(QStringLiteral("txtSearch"));
            QTest::keyClicks(searchBox, search);
            QTest::keyClick(searchBox, Qt::Key_Return);
        });
        box(boxName)->setFocus();
        QTest::keyClick(box(boxName), Qt::Key_F1);
    }
    static QStringList codes(const QTreeWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(1);
        return out;
    }
    // Leaves exactly the given codes selected. The last selected item in list order becomes
    // current without changing the selection, which makes it the focused unit that Delete acts on.
    static void select(QTreeWidget *list, const QStringList &unitCodes)
    {
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = list->topLevelItem(i);
            item->setSelected(unitCodes.contains(item->text(1)));
            if (item->isSelected())
                list->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
        }
    }
    // A complete new user, up to the save; the group is chosen in its look-up.
    void enterNewUser(const QString &name, bool chooseGroup = true)
    {
        key(Qt::Key_F2);
        if (chooseGroup)
            lookup("TxUserGroup", QStringLiteral("Cler"));
        else
            type("TxUserGroup", QStringLiteral("Clerks"));
        type("TxUserName", name);
        type("TxPwd", QStringLiteral("pw1"));
        lookup("TxEmpCode", QStringLiteral("BAL"));
        tabs->setCurrentIndex(frmUserDetails::kPermissionsTab);
        // Selects CRP and KNR in the available list, so Allow moves both to the assigned list.
        select(available, {QStringLiteral("CRP"), QStringLiteral("KNR")});
        QTest::mouseClick(button("CmAllow"), Qt::LeftButton);
        tabs->setCurrentIndex(frmUserDetails::kModulesTab);
        tick("ChHr")->setChecked(true);
    }

    testsupport::PromptsDouble prompts;
    std::unique_ptr<frmUserDetails> window;
    platform::FlexGrid *grid = nullptr;
    QTabWidget *tabs = nullptr;
    QPushButton *cmNew = nullptr;
    QTreeWidget *available = nullptr;
    QTreeWidget *assigned = nullptr;
};

// The list holds only TVM's users, with Yes/No in the flag columns and the field-staff name in
// column 12. Every unit is available until a user is chosen. The password is masked, and the name
// box stays disabled outside an entry.
TEST_F(UserDetailsWindowTest, OpensWithTheUnitsUsersAndEveryUnitAvailable)
{
    EXPECT_EQ(cmNew->text(), QStringLiteral("New - F2"));
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("User Details"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Permissions"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Modules"));
    EXPECT_EQ(grid->rows(), 30);
    EXPECT_EQ(grid->textMatrix(1, 1), QStringLiteral("ADMIN"));
    EXPECT_EQ(grid->textMatrix(2, 1), QStringLiteral("CLERK"));
    EXPECT_EQ(grid->textMatrix(2, 2), QStringLiteral("Clerks"));
    EXPECT_EQ(grid->textMatrix(2, 5), QStringLiteral("Yes"));
    EXPECT_EQ(grid->textMatrix(2, 6), QStringLiteral("No"));
    EXPECT_EQ(grid->textMatrix(2, 12), QStringLiteral("RAVI"));
    EXPECT_EQ(rowOf(QStringLiteral("DEPOT")), -1) << "a user of another unit";
    EXPECT_EQ(codes(available), (QStringList{"TVM", "CRP", "KNR"}));
    EXPECT_TRUE(codes(assigned).isEmpty());
    EXPECT_EQ(box("TxPwd")->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(box("TxUserName")->isEnabled());
    // The name and password take no more than their columns hold.
    const std::pair<const char *, const char *> limited[] = {
        {"TxUserName", "tarvelo.userdetails.user_name"},
        {"TxPwd", "tarvelo.userdetails.user_password"}};
    // Each box's limit equals its column's width as read from the server.
    for (const auto &[name, column] : limited) {
        SCOPED_TRACE(name);
        const int width = testdb::serverColumnWidth(QString::fromLatin1(column));
        ASSERT_GT(width, 0);
        EXPECT_EQ(platform::characterLimit(box(name)), width);
    }
}

TEST_F(UserDetailsWindowTest, ANewUserIsCreatedWithEverythingEntered)
{
    // The group look-up for "Cler" binds GRPTVM091. The employee look-up for "BAL" fills the name
    // and the serial S0008.
    enterNewUser(QStringLiteral("NEWBIE"));
    EXPECT_EQ(box("TxEmpName")->text(), QStringLiteral("BALU"));
    EXPECT_EQ(box("TxSlNo")->text(), QStringLiteral("S0008"));
    EXPECT_EQ(codes(assigned), (QStringList{"CRP", "KNR"}));
    key(Qt::Key_F5);

    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    // Only HR was ticked, so acc and advt are 0. The password pw1 is stored as typed.
    EXPECT_EQ(userColumn(58, QStringLiteral("concat_ws('|',user_name,user_group_code,"
                                            "user_password,user_emp_slno,user_login_hr,"
                                            "user_login_acc,user_login_advt)")),
              QStringLiteral("NEWBIE|GRPTVM091|pw1|S0008|1|0|0"));
    EXPECT_EQ(unitsOf(58), (QStringList{"CRP", "KNR"}));
    EXPECT_EQ(cmNew->text(), QStringLiteral("New - F2"));
    EXPECT_GT(rowOf(QStringLiteral("NEWBIE")), 0);
    // The password box is emptied after the save.
    EXPECT_TRUE(box("TxPwd")->text().isEmpty()) << "the password does not stay on show";
}

TEST_F(UserDetailsWindowTest, ANewUserNeedsGroupNameUnitAndModule)
{
    struct Case
    {
        const char *what;
        std::function<void()> undo;
        QString message;
        platform::Icon icon;
        int tab;
        bool chooseGroup = true;
    };
    // Each refusal shows its message with the given icon and switches to the tab where the problem
    // is. The window stays in entry mode and writes no row.
    const Case cases[] = {
        {"a group typed, never looked up", [] {}, frmUserDetails::kGroupMissing,
         platform::Icon::Information, frmUserDetails::kDetailsTab, false},
        {"no name", [this] { type("TxUserName", QStringLiteral("  ")); },
         frmUserDetails::kNameMissing, platform::Icon::Information, frmUserDetails::kDetailsTab},
        {"no unit",
         [this] {
             // Moves every assigned unit back, so the user has none.
             tabs->setCurrentIndex(frmUserDetails::kPermissionsTab);
             select(assigned, codes(assigned));
             QTest::mouseClick(button("CmDisallow"), Qt::LeftButton);
         },
         frmUserDetails::kNoUnits, platform::Icon::Critical, frmUserDetails::kPermissionsTab},
        {"no module", [this] { tick("ChHr")->setChecked(false); }, frmUserDetails::kNoModule,
         platform::Icon::Critical, frmUserDetails::kModulesTab},
        {"a name taken in another unit", [this] { type("TxUserName", QStringLiteral("depot")); },
         frmUserDetails::kUserExists, platform::Icon::Information, frmUserDetails::kDetailsTab},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        enterNewUser(QStringLiteral("NEWBIE"), c.chooseGroup);
        c.undo();
        // Starts each save from the details tab, so a switch to another tab can only come from the
        // refusal.
        tabs->setCurrentIndex(frmUserDetails::kDetailsTab);
        key(Qt::Key_F5);
        ASSERT_FALSE(prompts.shown.empty());
        EXPECT_EQ(prompts.lastText(), c.message);
        EXPECT_EQ(prompts.shown.back().icon, c.icon);
        EXPECT_EQ(tabs->currentIndex(), c.tab);
        EXPECT_EQ(cmNew->text(), QStringLiteral("Save - F5"));
        EXPECT_EQ(testdb::count(QStringLiteral("tarvelo.userdetails")), 3);
        // Cancels, so the next case's F2 starts from empty boxes.
        key(Qt::Key_F8);
    }
}

// F3 loads the whole stored user: the employee code, department, field staff, flags and units. The
// password is never shown. The saved rename keeps the password, employee and field staff that were
// stored.
TEST_F(UserDetailsWindowTest, EditLoadsTheWholeUserAndARenameKeepsIt)
{
    clickRow(rowOf(QStringLiteral("CLERK")));
    key(Qt::Key_F3);
    EXPECT_EQ(box("TxUserName")->text(), QStringLiteral("CLERK"));
    EXPECT_EQ(box("TxEmpCode")->text(), QStringLiteral("E0007"));
    EXPECT_EQ(box("TxDepartment")->text(), QStringLiteral("DEPT OF ANITA"));
    EXPECT_EQ(box("TxFieldstaff")->text(), QStringLiteral("RAVI"));
    EXPECT_TRUE(box("TxPwd")->text().isEmpty());
    EXPECT_TRUE(tick("ChAccounts")->isChecked());
    EXPECT_EQ(codes(assigned), (QStringList{"TVM", "CRP"}));

    type("TxUserName", QStringLiteral("CLERK ONE "));
    // Typed during an edit, yet the stored password stays "secret".
    type("TxPwd", QStringLiteral("ignored"));
    key(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(userColumn(7, QStringLiteral("concat_ws('|',user_name,user_password,user_emp_slno,"
                                           "user_login_acc,user_login_hr,user_fieldstaff_code)")),
              QStringLiteral("CLERK ONE|secret|S0007|1|1|FS01"));
    // The units were saved again unchanged, and read back in code order.
    EXPECT_EQ(unitsOf(7), (QStringList{"CRP", "TVM"}));
    EXPECT_EQ(cmNew->text(), QStringLiteral("New - F2"));
    EXPECT_GT(rowOf(QStringLiteral("CLERK ONE")), 0);
}

TEST_F(UserDetailsWindowTest, EditTakesTheCurrentRowsUserWholeNotTheBoxesShown)
{
    // Boxes left over from another user must not reach the first row's user.
    clickRow(rowOf(QStringLiteral("CLERK")));
    grid->setRow(rowOf(QStringLiteral("ADMIN")));
    // F3 loads the current row's user whole, so ADMIN's empty serial, cleared accounts flag and
    // TVM-only units replace CLERK's leftovers. The save below confirms none of them reached user
    // 1.
    key(Qt::Key_F3);
    EXPECT_EQ(box("TxUserName")->text(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(box("TxSlNo")->text().isEmpty());
    EXPECT_FALSE(tick("ChAccounts")->isChecked());
    EXPECT_EQ(codes(assigned), QStringList{"TVM"});
    key(Qt::Key_F5);
    EXPECT_EQ(userColumn(1, QStringLiteral("concat_ws('|',user_emp_slno,user_login_acc,"
                                           "user_fieldstaff_code)")),
              QStringLiteral("|0|"));
    EXPECT_EQ(unitsOf(1), QStringList{"TVM"});
}

// Allow and Disallow only move items between the lists. The unit rows change only when F5 saves.
TEST_F(UserDetailsWindowTest, UnitMovesStayUntilTheSave)
{
    clickRow(rowOf(QStringLiteral("CLERK")));
    key(Qt::Key_F3);
    tabs->setCurrentIndex(frmUserDetails::kPermissionsTab);
    select(available, {QStringLiteral("KNR")});
    QTest::mouseClick(button("CmAllow"), Qt::LeftButton);
    select(assigned, {QStringLiteral("TVM")});
    QTest::mouseClick(button("CmDisallow"), Qt::LeftButton);
    // Keys in the assigned list do not reload it.
    assigned->setFocus();
    // Arrow keys move the current item; the lists keep the moved units.
    QTest::keyClick(assigned, Qt::Key_Down);
    QTest::keyClick(assigned, Qt::Key_Up);
    EXPECT_EQ(codes(assigned), (QStringList{"CRP", "KNR"}));
    EXPECT_EQ(codes(available), QStringList{"TVM"});
    EXPECT_EQ(unitsOf(7), (QStringList{"CRP", "TVM"})) << "nothing written before the save";
    key(Qt::Key_F5);
    EXPECT_EQ(unitsOf(7), (QStringList{"CRP", "KNR"}));
}

TEST_F(UserDetailsWindowTest, AllowAndDisallowMoveTheSelectedUnitsInListOrder)
{
    key(Qt::Key_F2);
    struct Case
    {
        const char *button;
        QStringList selected;
        QStringList assignedAfter;
    };
    // Moved units go to the end of the target list in the source list's order. From TVM, CRP, KNR,
    // selecting KNR and TVM appends TVM then KNR. CRP follows, KNR goes back, then TVM and CRP, so
    // available ends as KNR, TVM, CRP. An empty selection moves nothing.
    const Case cases[] = {
        {"CmAllow", {}, {}},
        {"CmAllow", {"KNR", "TVM"}, {"TVM", "KNR"}},
        {"CmAllow", {"CRP"}, {"TVM", "KNR", "CRP"}},
        {"CmDisallow", {"KNR"}, {"TVM", "CRP"}},
        {"CmDisallow", {"TVM", "CRP"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.selected.join(',').toStdString());
        const bool allow = QString::fromLatin1(c.button) == QLatin1String("CmAllow");
        select(allow ? available : assigned, c.selected);
        QTest::mouseClick(button(c.button), Qt::LeftButton);
        EXPECT_EQ(codes(assigned), c.assignedAfter);
        // The two lists always share the three units between them, with none lost or doubled.
        EXPECT_EQ(codes(available).size() + codes(assigned).size(), 3);
    }
    EXPECT_EQ(codes(available), (QStringList{"KNR", "TVM", "CRP"})) << "in the order given back";
}

// During an edit, Delete removes the unit row from the database at once and appends the unit to
// the available list. Cancel does not restore it.
TEST_F(UserDetailsWindowTest, DeleteDuringAnEditRemovesTheUnitAtOnce)
{
    clickRow(rowOf(QStringLiteral("CLERK")));
    key(Qt::Key_F3);
    tabs->setCurrentIndex(frmUserDetails::kPermissionsTab);
    select(assigned, {QStringLiteral("CRP")});
    QTest::keyClick(assigned, Qt::Key_Delete);
    EXPECT_EQ(unitsOf(7), QStringList{"TVM"});
    EXPECT_EQ(codes(available), (QStringList{"KNR", "CRP"}));
    key(Qt::Key_F8);
    EXPECT_EQ(unitsOf(7), QStringList{"TVM"}) << "Cancel does not bring the row back";

    // Outside an edit, Delete writes nothing.
    clickRow(rowOf(QStringLiteral("CLERK")));
    select(assigned, {QStringLiteral("TVM")});
    QTest::keyClick(assigned, Qt::Key_Delete);
    EXPECT_EQ(unitsOf(7), QStringList{"TVM"});
}

TEST_F(UserDetailsWindowTest, DeleteRemovesOnlyTheFocusedUnitOfSeveralSelected)
{
    // Gives user 7 all three units, so the assigned list starts as TVM, CRP, KNR.
    shellbuilders::allowUnit(7, QStringLiteral("KNR"));
    clickRow(rowOf(QStringLiteral("CLERK")));
    key(Qt::Key_F3);
    tabs->setCurrentIndex(frmUserDetails::kPermissionsTab);
    struct Case
    {
        const char *what;
        QStringList selected; // the last one in list order has the focus
        QStringList stored;   // by code
        QStringList listed;   // by priority
    };
    // Only the focused unit goes. Selecting TVM and KNR makes KNR, the last in list order, the
    // focused one, so CRP and TVM stay. The cases run in order, and with nothing selected nothing
    // is removed.
    const Case cases[] = {
        {"two selected, the focused one goes", {"TVM", "KNR"}, {"CRP", "TVM"}, {"TVM", "CRP"}},
        {"one selected", {"TVM"}, {"CRP"}, {"CRP"}},
        {"none selected", {}, {"CRP"}, {"CRP"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        assigned->clearSelection();
        select(assigned, c.selected);
        QTest::keyClick(assigned, Qt::Key_Delete);
        EXPECT_EQ(unitsOf(7), c.stored);
        EXPECT_EQ(codes(assigned), c.listed);
        EXPECT_EQ(codes(available).size() + codes(assigned).size(), 3);
    }
}

// The group and field-staff boxes show names. Typing over them, even clearing them, leaves the
// codes bound by the last load or look-up, so the stored GRPTVM091 and FS01 survive the save.
TEST_F(UserDetailsWindowTest, TypingOverAGroupOrFieldStaffNameKeepsItsStoredCode)
{
    struct Case
    {
        const char *box;
        const char *typed;
    };
    const Case cases[] = {
        {"TxUserGroup", "Clerks of the press"},
        {"TxUserGroup", ""},
        {"TxFieldstaff", "RAVI K"},
        {"TxFieldstaff", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "'");
        prompts.shown.clear();
        clickRow(rowOf(QStringLiteral("CLERK")));
        key(Qt::Key_F3);
        type(c.box, QString::fromLatin1(c.typed));
        key(Qt::Key_F5);
        EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
        EXPECT_EQ(cmNew->text(), QStringLiteral("New - F2"));
        EXPECT_EQ(userColumn(7, QStringLiteral("concat_ws('|',user_group_code,"
                                               "user_fieldstaff_code)")),
                  QStringLiteral("GRPTVM091|FS01"));
    }
}

// In view mode a click fills the boxes and both unit lists from the clicked user.
TEST_F(UserDetailsWindowTest, ClickingAUserShowsItAndItsUnits)
{
    clickRow(rowOf(QStringLiteral("CLERK")));
    EXPECT_EQ(box("TxUserGroup")->text(), QStringLiteral("Clerks"));
    EXPECT_EQ(box("TxEmpName")->text(), QStringLiteral("ANITA"));
    EXPECT_EQ(codes(assigned), (QStringList{"TVM", "CRP"}));
    EXPECT_EQ(codes(available), QStringList{"KNR"});
    // An empty row: every unit available.
    clickRow(rowOf(QStringLiteral("CLERK")) + 3);
    EXPECT_TRUE(codes(assigned).isEmpty());
    EXPECT_EQ(codes(available).size(), 3);
}

// F3 is ignored during a new entry. The typed name stays, and the save then fails for want of a
// looked-up group, leaving user 1 unchanged.
TEST_F(UserDetailsWindowTest, F3DuringANewUserIsIgnored)
{
    key(Qt::Key_F2);
    type("TxUserName", QStringLiteral("HALF"));
    key(Qt::Key_F3);
    EXPECT_EQ(box("TxUserName")->text(), QStringLiteral("HALF"));
    EXPECT_EQ(cmNew->text(), QStringLiteral("Save - F5"));
    key(Qt::Key_F5);
    EXPECT_EQ(prompts.lastText(), frmUserDetails::kGroupMissing);
    EXPECT_EQ(userColumn(1, QStringLiteral("user_name")), QStringLiteral("ADMIN"));
}

// Editing the employee code box clears the bound serial, and the save stores it empty.
TEST_F(UserDetailsWindowTest, TypingInTheEmployeeCodeUnlinksTheEmployee)
{
    clickRow(rowOf(QStringLiteral("CLERK")));
    key(Qt::Key_F3);
    type("TxEmpCode", QString());
    EXPECT_TRUE(box("TxSlNo")->text().isEmpty());
    key(Qt::Key_F5);
    EXPECT_EQ(userColumn(7, QStringLiteral("user_emp_slno")), QString());
}

TEST_F(UserDetailsWindowTest, OnlyUserOneDisablesAfterTheQuestion)
{
    struct Case
    {
        const char *userId;
        platform::Answer answer;
        QStringList messages;
        const char *hrFlag;
    };
    // The cases run in order on CLERK. With a session user other than 1, the button shows nothing
    // and changes nothing. User 1 is asked first: Cancel keeps the HR flag, while Ok clears it and
    // reports kDisabled.
    const Case cases[] = {
        {"16", platform::Answer::Ok, {}, "1"},
        {"1", platform::Answer::Cancel, {frmUserDetails::kDisableQuestion}, "1"},
        {"1", platform::Answer::Ok, {frmUserDetails::kDisableQuestion, frmUserDetails::kDisabled},
         "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.userId) + " " + c.hrFlag);
        prompts.shown.clear();
        // The double gives this answer to the next question asked.
        prompts.answers = {c.answer};
        mdlTarvelo::session().UserId = QString::fromLatin1(c.userId);
        // Moves the current row without a click, so the button acts on the grid's current row.
        grid->setRow(rowOf(QStringLiteral("CLERK")));
        QTest::mouseClick(button("CmDisable"), Qt::LeftButton);
        EXPECT_EQ(prompts.texts(), c.messages);
        EXPECT_EQ(userColumn(7, QStringLiteral("user_login_hr")), QString::fromLatin1(c.hrFlag));
    }
    // With no sign-in flag left, CLERK drops out of the reloaded list, but its two unit rows are
    // kept.
    EXPECT_EQ(rowOf(QStringLiteral("CLERK")), -1) << "a disabled user leaves the list";
    EXPECT_EQ(unitsOf(7).size(), 2);
}

TEST_F(UserDetailsWindowTest, AUserWithOtherApplicationsOnlyIsListedWithNo)
{
    // A user whose only flag is sys still qualifies for the list.
    UserRow sysOnly = userRow(30, QStringLiteral("SYS ONLY"), QStringLiteral("GRPTVM090"));
    sysOnly.hr = 0;
    sysOnly.sys = 1;
    addUser(sysOnly);
    // A new window loads the list with this user in it. It is not shown, because only the grid's
    // text is read.
    window = std::make_unique<frmUserDetails>();
    grid = window->findChild<platform::FlexGrid *>(QStringLiteral("GrUserDetails"));
    const int row = rowOf(QStringLiteral("SYS ONLY"));
    ASSERT_GT(row, 0);
    // Every flag column but 8 says No. Column 8 is the only Yes, matching the one flag set.
    for (int col : {5, 6, 7, 9, 10})
        EXPECT_EQ(grid->textMatrix(row, col), QStringLiteral("No")) << col;
    EXPECT_EQ(grid->textMatrix(row, 8), QStringLiteral("Yes"));
}
