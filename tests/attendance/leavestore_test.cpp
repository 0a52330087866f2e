/*
 * Exercises LeaveStore against a test database. checkNew and checkEdit judge an entry before it is
 * saved. insert numbers an entry from a per-company counter row, writes its day rows and charges
 * the employee's balances. update gives back what the entry's rows charged and writes the new
 * period, and cancel gives everything back. Every save takes a Balances value as the window showed
 * it: a successful save leaves it equal to the stored balances, and a refused or failed one leaves
 * it unchanged. Other tests run a second store on its own connection to show that the counter row
 * makes concurrent saves wait, force statement failures to show that a save is all or nothing, and
 * probe dates and remarks at the limits of their columns.
 */
#include "attendance/leavestore.h"
#include "leavetest.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "support/user_builders.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>

using attendance::Balances;
using attendance::LeaveProblem;
using attendance::LeaveStore;
using masters::Outcome;
namespace lt = leavetest;
namespace ab = attendancebuilders;

namespace {

// Every test of this fixture and of LeaveEditTest starts from the seeded organisation. The store
// is built on the fixture's connection and the shell session.
class LeaveStoreTest : public DbTest
{
public:
    void SetUp() override
    {
        DbTest::SetUp();
        // Seeds the employees, companies and counters that the tests below read through the
        // leavetest helpers.
        lt::addOrganisation();
    }

    // Built when the fixture object is constructed, which in gtest is before SetUp runs.
    LeaveStore store{db(), mdlTarvelo::session()};
};

// Earned leave is accepted for 7 to 30 days, and 6 and 31 days are refused for their length. The
// 31-day case shows a balance of 40, so its refusal comes from the length and not from the
// balance. The last two cases need the shown earned balance to cover the days: 8 days at 8 pass,
// and 8 days at 7 do not.
TEST_F(LeaveStoreTest, EarnedLeaveIsGrantedForItsLengthsWithinTheShownBalance)
{
    struct Case
    {
        const char *name;
        int days;
        double earnedShown;
        LeaveProblem expected;
    };
    const Case cases[] = {
        {"six days", 6, 30, LeaveProblem::EarnedLength},
        {"seven days", 7, 30, LeaveProblem::None},
        {"thirty days", 30, 30, LeaveProblem::None},
        {"thirty-one days", 31, 40, LeaveProblem::EarnedLength},
        {"balance equal to the days", 8, 8, LeaveProblem::None},
        {"balance a day short", 8, 7, LeaveProblem::EarnedBalance},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The period is inclusive, so To is From plus days minus one. The 8-day case runs from day
        // 2 to day 9.
        const auto e = lt::entry(lt::kAnil, attendance::kEarnedLeave, lt::day(2),
                                 lt::day(2).addDays(c.days - 1));
        // The second argument is the earned balance as the window showed it.
        EXPECT_EQ(store.checkNew(e, c.earnedShown), c.expected);
    }
}

// A live row on day 4 lies inside a casual leave of days 3 to 5 and blocks it. The same row
// flagged cancelled does not.
TEST_F(LeaveStoreTest, APeriodHoldingALiveRowIsRefusedAndCancelledRowsDoNotCount)
{
    struct Case
    {
        const char *name;
        int cancelled;
        LeaveProblem expected;
    };
    const Case cases[] = {
        {"present row", 0, LeaveProblem::PeriodTaken},
        {"only a cancelled row", 1, LeaveProblem::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The attendance table is emptied for each case, so the first case's row cannot block the
        // second.
        testdb::reset({QStringLiteral("hr0910.hr_attendance")});
        // The row has no leave code or entry, so any live row on the day blocks, not only one
        // written by a leave. Its last field is the cancelled flag.
        ab::addMark({lt::kAnil, lt::day(4), QString(), QString(), QStringLiteral("QM"),
                     c.cancelled});
        const auto e = lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(3), lt::day(5));
        EXPECT_EQ(store.checkNew(e, 0), c.expected);
    }
}

// Each case sets the stored balances, inserts one entry and checks the code drawn from the
// counter, the single entry row, the day-row types in date order, and the balances stored and
// shown afterwards.
TEST_F(LeaveStoreTest, ANewEntryWritesItsDaysByTheDayRuleAndChargesTheBalances)
{
    struct Case
    {
        const char *name;
        QString type;
        QDate from;
        QDate to;
        Balances shown;
        QStringList rows;
        Balances after;
    };
    const QString c3 = attendance::kCasualLeave;
    const QString l6 = attendance::kDayWithoutPay;
    // The casual week writes six rows and takes 10 to 4, so one of the seven days is the weekly
    // off. The earned week writes all seven and takes earned 30 to 23. L0009 stores its entry but
    // no day row and no charge.
    const Case cases[] = {
        {"casual week with the weekly off inside", c3, lt::day(2), lt::day(8), {10, 30},
         QStringList(6, c3), {4, 30}},
        {"casual at balance 0", c3, lt::day(2), lt::day(3), {0, 30}, {l6, l6}, {0, 30}},
        {"half day at balance 0", attendance::kHalfDayCasualLeave, lt::day(2), lt::day(2),
         {0, 30}, {attendance::kHalfDayWithoutPay}, {0, 30}},
        {"casual two days at 0.5", c3, lt::day(2), lt::day(3), {0.5, 30}, {c3, c3}, {-1.5, 30}},
        {"earned week, weekly off included", attendance::kEarnedLeave, lt::day(2), lt::day(8),
         {10, 30}, QStringList(7, attendance::kEarnedLeave), {10, 23}},
        {"type outside the eight codes", QStringLiteral("L0009"), lt::day(2), lt::day(4),
         {10, 30}, {}, {10, 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The counter table is reset as well, so each case draws the first code, which the
        // LVQM000001 expectation relies on.
        testdb::reset({QStringLiteral("hr0910.hr_attendance"), QStringLiteral("hr0910.hr_leave"),
                       QStringLiteral("hr0910.numbersetup")});
        lt::setBalances(lt::kAnil, c.shown.casual, c.shown.earned);
        // Passed by reference; insert brings it to the stored balances once it has saved.
        Balances shown = c.shown;
        const masters::SaveResult saved =
            store.insert(lt::entry(lt::kAnil, c.type, c.from, c.to), shown).result;
        ASSERT_EQ(saved.outcome, Outcome::Saved) << saved.error.toStdString();
        EXPECT_EQ(saved.code, QStringLiteral("LVQM000001"));
        // Saving draws one code and moves the counter on to the next one.
        EXPECT_EQ(lt::leaveCounter(), QStringLiteral("LVQM000002"));
        // Exactly one entry row carries the saved code with the case's type.
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave"),
                                QStringLiteral("leave_code=? and leave_type=?"),
                                {saved.code, c.type}),
                  1);
        EXPECT_EQ(lt::rowTypes(saved.code, lt::kAnil), c.rows);
        EXPECT_EQ(ab::balancesOf(lt::kAnil), c.after);
        // The shown balances are updated along with the stored ones, so the window needs no second
        // read.
        EXPECT_EQ(shown, c.after);
    }
}

// The day rows take their unit and company from the employee, while the entry row takes its unit
// and creator from the session. This shows in the different unit_code values expected from the two
// tables.
TEST_F(LeaveStoreTest, TheDayRowsCarryTheEmployeesPostingAndTheEntryTheSession)
{
    Balances shown{5, 0};
    const auto saved = store.insert(
        lt::entry(lt::kBindu, attendance::kCasualLeave, lt::day(2), lt::day(2)), shown).result;
    // ASSERT because the query below selects by the saved code.
    ASSERT_TRUE(saved.saved());
    const auto rows = employeebuilders::rowsOf(
        QStringLiteral("select unit_code,comp_code,emp_code,emp_date from hr_attendance where "
                       "emp_leave_code=?"),
        {saved.code});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("unit_code"), "CRP");
    EXPECT_EQ(rows[0].at("comp_code"), "QM");
    EXPECT_EQ(rows[0].at("emp_date"), "2026-03-02");
    const auto entry = employeebuilders::rowsOf(
        QStringLiteral("select unit_code,created_by,leave_cancel_flag from hr_leave"));
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(entry[0].at("unit_code"), "TVM");
    EXPECT_EQ(entry[0].at("created_by"), "1");
    // A new entry is stored uncancelled.
    EXPECT_EQ(entry[0].at("leave_cancel_flag"), "0");
}

// The failure is forced on the balance update, which runs after a day row has been written. The
// whole save must still roll back: no entry, no day row, no charge, and no code drawn.
TEST_F(LeaveStoreTest, AFailedSaveLeavesNoEntryNoRowAndNoChargeAndTheCounterAsItWas)
{
    const Balances before = ab::balancesOf(lt::kAnil);
    Balances shown = before;
    {
        // The charge after the first day row fails.
        testdb::FailingStatements failing(QStringLiteral("hr0910.hr_employee"),
                                          QStringLiteral("update"));
        const auto result = store.insert(
            lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(2), lt::day(4)), shown).result;
        EXPECT_EQ(result.outcome, Outcome::Failed);
        EXPECT_TRUE(result.error.contains(QStringLiteral("forced failure")));
    }
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave")), 0);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance")), 0);
    EXPECT_EQ(ab::balancesOf(lt::kAnil), before);
    // A failed save must leave the shown balances as they were, as well as the stored ones.
    EXPECT_EQ(shown, before);
    // The counter still offers the first code, so the failed save used up no number.
    EXPECT_EQ(lt::leaveCounter(), QStringLiteral("LVQM000001"));
}

// Both entries carry the code the window showed. The store draws the code from the counter at save
// time, so they are stored as the first and second codes.
TEST_F(LeaveStoreTest, TwoSavesStartedFromOneShownCodeAreStoredUnderTwoCodes)
{
    const QString shownCode = lt::leaveCounter();
    QStringList codes;
    // Days 2 and 9 differ, so the second save is not refused for a period already taken.
    for (int d : {2, 9}) {
        auto e = lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(d), lt::day(d));
        e.code = shownCode;
        Balances shown{10, 30};
        codes << store.insert(e, shown).result.code;
    }
    EXPECT_EQ(codes, (QStringList{QStringLiteral("LVQM000001"), QStringLiteral("LVQM000002")}));
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave")), 2);
}

// Two workstations save a leave of one employee on one day at once. The second passed the
// window's check before the first committed; it waits for the counter row the first holds,
// and is refused once the first has committed, rather than stored without its day row.
TEST_F(LeaveStoreTest, ALeaveSavedElsewhereWhileThisOneWaitsForTheCounterRefusesIt)
{
    const auto e = lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(2), lt::day(2));
    // Starts at PeriodTaken, so if the other thread never assigns the variable, the later
    // expectation of None fails.
    LeaveProblem checkedBeforeTheSave = LeaveProblem::PeriodTaken;
    attendance::LeaveSave waited;
    std::optional<userbuilders::OtherWorkstation> other;
    {
        // Keeps the first insert uncommitted, and with it the lock on the counter row, until
        // commit below.
        platform::Transaction first(db());
        Balances shown{10, 30};
        ASSERT_TRUE(store.insert(e, shown).saved()); // holds the counter row until the commit
        // Runs the second clerk on a thread with its own connection. The captured locals are read
        // only after join.
        other.emplace([&](platform::Db &otherDb) {
            LeaveStore second(otherDb, mdlTarvelo::session());
            // Runs before the first save commits and cannot see its row, so the window check
            // passes.
            checkedBeforeTheSave = second.checkNew(e, 30);
            Balances secondShown{10, 30};
            waited = second.insert(e, secondShown);
        });
        // Confirms that the second insert is blocked on the counter before the first commits;
        // without that wait the race would not be exercised.
        EXPECT_TRUE(other->waitForLockWait()) << "the second save must wait for the counter";
        // Releases the counter. The second save then finds the day taken and is refused instead of
        // storing an entry without a day row.
        first.commit();
    }
    other->join();
    EXPECT_TRUE(other->error().isEmpty()) << other->error().toStdString();
    EXPECT_EQ(checkedBeforeTheSave, LeaveProblem::None);
    EXPECT_EQ(waited.problem, LeaveProblem::PeriodTaken);
    EXPECT_FALSE(waited.saved());
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave")), 1);
    EXPECT_EQ(lt::rowTypes(QStringLiteral("LVQM000001"), lt::kAnil),
              QStringList{attendance::kCasualLeave});
    // Only one day was charged, 10 to 9, and the counter moved on once.
    EXPECT_EQ(ab::balancesOf(lt::kAnil), (Balances{9, 30}));
    EXPECT_EQ(lt::leaveCounter(), QStringLiteral("LVQM000002"));
}

TEST_F(LeaveStoreTest, WithoutItsCounterRowNothingIsStored)
{
    // Removes the counter row that leaveCounterId names for company QM. insert must then report
    // CounterMissing and write nothing.
    db().exec(QStringLiteral("delete from numbersetup where no_id=?"),
              {attendance::leaveCounterId(QStringLiteral("QM"))});
    Balances shown{10, 30};
    const auto result = store.insert(
        lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(2), lt::day(3)), shown).result;
    EXPECT_EQ(result.outcome, Outcome::CounterMissing);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave")), 0);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance")), 0);
    EXPECT_EQ(ab::balancesOf(lt::kAnil), (Balances{10, 30}));
}

// Two entries, one per company, share one code. load must tell them apart by the employee serial
// and fill the names joined from the masters.
TEST_F(LeaveStoreTest, AnEntryIsLoadedByItsCodeAndItsEmployeeSerial)
{
    // Each company numbers its own entries, so one code may name entries of two companies.
    for (const QString &serial : {lt::kAnil, lt::kNeena}) {
        auto e = lt::entry(serial, attendance::kCasualLeave, lt::day(2), lt::day(3));
        // A raw insert, so that both rows can carry the same code. The remarks carry the company,
        // so the loaded entry shows whose row was read. The second employee's row is stored
        // cancelled.
        db().exec(QStringLiteral("insert into hr_leave (unit_code,comp_code,leave_code,"
                                 "leave_emp_code,leave_emp_slno,leave_type,leave_from,leave_to,"
                                 "leave_remarks,leave_cancel_flag) values "
                                 "('TVM',?,'LV000007',?,?,?,?,?,?,?)"),
                  {e.compCode, e.employeeCode, serial, e.type, e.from, e.to,
                   QStringLiteral("NOTE ") + e.compCode, serial == lt::kNeena ? 1 : 0});
    }
    struct Case
    {
        QString serial;
        QString company;
        QString companyName;
        QString name;
        bool cancelled;
    };
    const Case cases[] = {
        {lt::kAnil, QStringLiteral("QM"), QStringLiteral("QM DAILY"), QStringLiteral("ANIL KUMAR"),
         false},
        {lt::kNeena, QStringLiteral("QN"), QStringLiteral("QN WEEKLY"), QStringLiteral("NEENA"),
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serial.toStdString());
        const auto shown = store.load(QStringLiteral("LV000007"), c.serial);
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->entry.compCode, c.company);
        EXPECT_EQ(shown->compName, c.companyName);
        EXPECT_EQ(shown->employeeName, c.name);
        EXPECT_EQ(shown->entry.remarks, QStringLiteral("NOTE ") + c.company);
        EXPECT_EQ(shown->cancelled, c.cancelled);
        EXPECT_EQ(shown->entry.from, lt::day(2));
        // The raw insert gives no entry date, and load leaves it invalid rather than making one
        // up.
        EXPECT_FALSE(shown->entry.entryDate.isValid());
        EXPECT_EQ(shown->deptName, QStringLiteral("EDITORIAL"));
        EXPECT_EQ(shown->desigName, QStringLiteral("SUB EDITOR"));
        EXPECT_EQ(shown->unitName, QStringLiteral("HEAD OFFICE"));
    }
    // A serial with no entry under this code gives no entry at all.
    EXPECT_FALSE(store.load(QStringLiteral("LV000007"), lt::kBindu).has_value());
}

// The lookup returns a statement and its parameters, which the test runs on the fixture's
// connection. It then compares the sorted serials found in the seventh field.
TEST_F(LeaveStoreTest, TheEmployeeLookupBindsItsSearchTextAndLeavesOutDisabledEmployees)
{
    struct Case
    {
        const char *typed;
        QStringList serials;
    };
    // The text with an apostrophe and spaces around it still runs and matches one serial, so the
    // text reaches the query as a bound value.
    const Case cases[] = {
        {"", {lt::kBindu, lt::kAnil}},
        {" o'brien ", {lt::kBindu}},
        {"gone", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const shell::LookupQuery q = store.employeeLookup(QString::fromLatin1(c.typed));
        // The lookup's field count is pinned, and the serial is read from index 6.
        EXPECT_EQ(q.fieldCount(), 9);
        QStringList serials;
        for (auto r = db().query(q.sql, q.params); !r.eof(); r.next())
            serials << r.text(6);
        // Sorted, so the comparison does not depend on the order the query returns.
        serials.sort();
        EXPECT_EQ(serials, c.serials);
    }
}

// What update returned, together with the balances it left in the shown value.
struct Edited
{
    attendance::LeaveSave save;
    Balances shown;
};

// A new entry of Anil written through the store, as the window would after a lookup that
// showed the stored balances.
class LeaveEditTest : public LeaveStoreTest
{
public:
    // Inserts as the window would after a lookup, with shown read from the stored balances. It
    // returns the entry carrying its saved code, so update and cancel can address it.
    attendance::LeaveEntry enter(const QString &type, const QDate &from, const QDate &to)
    {
        auto e = lt::entry(lt::kAnil, type, from, to);
        Balances shown = ab::balancesOf(lt::kAnil);
        const auto saved = store.insert(e, shown).result;
        EXPECT_TRUE(saved.saved()) << saved.error.toStdString();
        e.code = saved.code;
        return e;
    }
    // Changes type and period on a copy of the stored entry and updates from freshly read
    // balances.
    Edited edit(const attendance::LeaveEntry &stored, const QString &type,
                                     const QDate &from, const QDate &to)
    {
        auto edited = stored;
        edited.type = type;
        edited.from = from;
        edited.to = to;
        Balances shown = ab::balancesOf(lt::kAnil);
        // Elements of a braced list are evaluated left to right, so shown is copied after update
        // has changed it.
        return {store.update(stored, edited, shown), shown};
    }
};

// An edit with the same type and period must leave every day row and both balances exactly as they
// were.
TEST_F(LeaveEditTest, AnEditThatChangesNothingRewritesOnlyTheEntry)
{
    const auto e = enter(attendance::kCasualLeave, lt::day(2), lt::day(4));
    const auto rowsBefore = employeebuilders::rowsOf(QStringLiteral("select * from hr_attendance"));
    const Balances before = ab::balancesOf(lt::kAnil);
    const auto result = edit(e, e.type, e.from, e.to);
    EXPECT_TRUE(result.save.saved());
    EXPECT_EQ(employeebuilders::rowsOf(QStringLiteral("select * from hr_attendance")), rowsBefore);
    EXPECT_EQ(ab::balancesOf(lt::kAnil), before);
}

TEST_F(LeaveEditTest, AnEditGivesBackWhatTheRowsChargedAndWritesTheNewPeriod)
{
    struct Case
    {
        const char *name;
        QString type;
        QDate from;
        QDate to;
        Balances start;
        QString newType;
        QDate newFrom;
        QDate newTo;
        QStringList rows;
        Balances after;
    };
    const QString c3 = attendance::kCasualLeave;
    const QString l2 = attendance::kEarnedLeave;
    // In the second case, the two casual days are given back before the earned week is charged, so
    // casual returns to 10 and earned goes from 30 to 23. In the third, the two unpaid days gave
    // nothing, so nothing comes back, and half days at a balance of 0 turn into the
    // half-day-without-pay code.
    const Case cases[] = {
        // The three days used the balance up: given back first, the new days are paid.
        {"casual moved at a used-up balance", c3, lt::day(2), lt::day(4), {3, 30}, c3,
         lt::day(9), lt::day(11), QStringList(3, c3), {0, 30}},
        {"casual turned earned", c3, lt::day(2), lt::day(4), {10, 30}, l2, lt::day(2),
         lt::day(8), QStringList(7, l2), {10, 23}},
        {"casual at balance 0 turned half days", c3, lt::day(2), lt::day(3), {0, 0},
         attendance::kHalfDayCasualLeave, lt::day(2), lt::day(3),
         QStringList(2, attendance::kHalfDayWithoutPay), {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::reset({QStringLiteral("hr0910.hr_attendance"), QStringLiteral("hr0910.hr_leave"),
                       QStringLiteral("hr0910.numbersetup")});
        lt::setBalances(lt::kAnil, c.start.casual, c.start.earned);
        const auto e = enter(c.type, c.from, c.to);
        const auto result = edit(e, c.newType, c.newFrom, c.newTo);
        ASSERT_TRUE(result.save.saved()) << result.save.result.error.toStdString();
        EXPECT_EQ(lt::rowTypes(e.code, lt::kAnil), c.rows);
        EXPECT_EQ(ab::balancesOf(lt::kAnil), c.after);
        EXPECT_EQ(result.shown, c.after);
        // The entry row now carries the new type and From under the same code.
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave"),
                                QStringLiteral("leave_code=? and leave_type=? and leave_from=?"),
                                {e.code, c.newType, c.newFrom}),
                  1);
    }
}

// A period whose To lies before its From is refused for every type, L0009 included, by both
// checks, by insert and by update. No day row, entry, balance, shown value or counter may change.
TEST_F(LeaveEditTest, APeriodEndingBeforeItBeginsIsRefusedNewOrEditedAndNothingIsWritten)
{
    const auto stored = enter(attendance::kCasualLeave, lt::day(2), lt::day(4));
    const auto rowsBefore = employeebuilders::rowsOf(QStringLiteral("select * from hr_attendance"));
    const auto entriesBefore = employeebuilders::rowsOf(QStringLiteral("select * from hr_leave"));
    const Balances balancesBefore = ab::balancesOf(lt::kAnil);
    const QString counterBefore = lt::leaveCounter();
    const QDate tenth(2026, 12, 10);
    const QDate fifth(2026, 12, 5);
    for (const QString &type : {attendance::kCasualLeave, attendance::kEarnedLeave,
                                QStringLiteral("L0009")}) {
        SCOPED_TRACE(type.toStdString());
        const auto e = lt::entry(lt::kAnil, type, tenth, fifth);
        EXPECT_EQ(store.checkNew(e, 30), LeaveProblem::ToBeforeFrom);
        EXPECT_EQ(store.checkEdit(e, 30), LeaveProblem::ToBeforeFrom);
        Balances shown = balancesBefore;
        EXPECT_EQ(store.insert(e, shown).problem, LeaveProblem::ToBeforeFrom);
        // The edit targets the entry stored above, so the refusal also protects an existing entry.
        EXPECT_EQ(edit(stored, type, tenth, fifth).save.problem, LeaveProblem::ToBeforeFrom);
        EXPECT_EQ(shown, balancesBefore);
        EXPECT_EQ(employeebuilders::rowsOf(QStringLiteral("select * from hr_attendance")),
                  rowsBefore);
        EXPECT_EQ(employeebuilders::rowsOf(QStringLiteral("select * from hr_leave")),
                  entriesBefore);
        EXPECT_EQ(ab::balancesOf(lt::kAnil), balancesBefore);
        EXPECT_EQ(lt::leaveCounter(), counterBefore);
    }
}

// Tries each date field with a year past four digits, a negative year and an invalid date. Each
// insert, and the edit where it applies, must be refused or fail with the expected answer and
// leave the state untouched. One save per field with a valid date then shows that the refusals
// came from the dates.
TEST_F(LeaveEditTest, ADateNoColumnHoldsOrNoneAtAllIsStoredNeitherNewNorEdited)
{
    auto stored = enter(attendance::kCasualLeave, lt::day(2), lt::day(4));
    // A snapshot of day rows, entries, balances and counter, compared whole after every refused
    // save.
    const auto state = [] {
        return std::tuple(employeebuilders::rowsOf(QStringLiteral("select * from hr_attendance")),
                          employeebuilders::rowsOf(QStringLiteral("select * from hr_leave")),
                          ab::balancesOf(lt::kAnil), lt::leaveCounter());
    };
    // Refused by a rule, failed with the text of our own that `said` starts, or saved.
    struct Answer
    {
        LeaveProblem problem;
        const char *said;
    };
    // Out-of-range and missing dates fail with text of the store's own and no rule problem. A
    // backwards period is a rule refusal whose text is not checked.
    const Answer outOfRange{LeaveProblem::None, "The date"};
    const Answer missing{LeaveProblem::None, "A date is missing"};
    const Answer backwards{LeaveProblem::ToBeforeFrom, ""};
    const QDate values[] = {QDate(10000, 1, 1), QDate(-5, 6, 1), QDate()};
    using Set = void (*)(attendance::LeaveEntry &, const QDate &);
    const struct
    {
        const char *which;
        Set set;
        Answer answers[3]; // to each of `values`
        QDate saved;       // a date a new entry of the 9th and 10th is saved with
        QDate savedEdit;   // and an edit of the stored entry; none: an edit does not change it
    } dates[] = {
        {"entry date", [](attendance::LeaveEntry &e, const QDate &d) { e.entryDate = d; },
         {outOfRange, outOfRange, missing}, lt::day(5), QDate()},
        {"from", [](attendance::LeaveEntry &e, const QDate &d) { e.from = d; },
         {backwards, outOfRange, missing}, lt::day(8), lt::day(3)},
        // A missing To sorts before every From.
        {"to", [](attendance::LeaveEntry &e, const QDate &d) { e.to = d; },
         {outOfRange, backwards, backwards}, lt::day(11), lt::day(3)},
        {"from and to", [](attendance::LeaveEntry &e, const QDate &d) { e.from = e.to = d; },
         {outOfRange, outOfRange, missing}, lt::day(9), lt::day(2)},
    };
    const auto expectAnswer = [](const attendance::LeaveSave &save, const Answer &expected) {
        EXPECT_FALSE(save.saved());
        EXPECT_EQ(save.problem, expected.problem);
        if (expected.problem == LeaveProblem::None) {
            EXPECT_TRUE(save.result.error.startsWith(QString::fromLatin1(expected.said)))
                << save.result.error.toStdString();
        }
    };
    // Traced for From over days 9 to 10: year 10000 lands after To and is refused as backwards, a
    // negative year passes the order check and fails the range check, and an invalid date is
    // reported missing.
    for (const auto &d : dates) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::string(d.which) + " "
                         + values[i].toString(Qt::ISODate).toStdString());
            // Taken before each try, so any write by a refused save shows up as a difference.
            const auto before = state();
            auto e = lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(9), lt::day(10));
            d.set(e, values[i]);
            Balances shown = ab::balancesOf(lt::kAnil);
            expectAnswer(store.insert(e, shown), d.answers[i]);
            // The entry-date row has no edit date, so edits are tried only for the period fields.
            if (d.savedEdit.isValid()) {
                auto edited = stored;
                d.set(edited, values[i]);
                expectAnswer(store.update(stored, edited, shown), d.answers[i]);
            }
            // std::get<2> is the balances in the snapshot; a refused save must not touch the shown
            // value.
            EXPECT_EQ(shown, std::get<2>(before));
            EXPECT_EQ(state(), before);
        }
        // The same saves with a date a column holds are stored: the refusals above are the
        // dates'.
        SCOPED_TRACE(std::string(d.which) + " saved");
        auto e = lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(9), lt::day(10));
        // The valid-date saves run over days 8 to 10, 9 to 11 and 9 to 9, and every other field is
        // left as it was.
        d.set(e, d.saved);
        Balances shown = ab::balancesOf(lt::kAnil);
        const auto inserted = store.insert(e, shown);
        ASSERT_TRUE(inserted.saved()) << inserted.result.error.toStdString();
        e.code = inserted.result.code;
        // Cancelling frees the days again, so the next field's insert is not refused for a period
        // already taken.
        ASSERT_TRUE(store.cancel(e).saved()); // its days free for the next new entry
        if (d.savedEdit.isValid()) {
            auto edited = stored;
            d.set(edited, d.savedEdit);
            const auto changed = store.update(stored, edited, shown);
            ASSERT_TRUE(changed.saved()) << changed.result.error.toStdString();
            // The stored entry moves along, from days 2 to 4 to 3 to 4, then 3 to 3, then 2 to 2,
            // so each later edit starts from what is actually stored.
            stored = edited;
        }
    }
}

// The remarks contain an apostrophe. They are stored by insert and by update and come back
// unchanged through load.
TEST_F(LeaveEditTest, TheRemarksAreStoredByANewEntryAndAnEditAndLoadedWithIt)
{
    auto e = lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(2), lt::day(3));
    e.remarks = QStringLiteral("SISTER'S WEDDING");
    Balances shown{10, 30};
    const auto saved = store.insert(e, shown);
    ASSERT_TRUE(saved.saved()) << saved.result.error.toStdString();
    e.code = saved.result.code;
    // Read back through load, not from the entry kept in memory.
    EXPECT_EQ(store.load(e.code, lt::kAnil)->entry.remarks, e.remarks);

    const auto rowsBefore = employeebuilders::rowsOf(QStringLiteral("select * from hr_attendance"));
    auto edited = e;
    edited.remarks = QStringLiteral("WEDDING OF HIS SISTER");
    ASSERT_TRUE(store.update(e, edited, shown).saved());
    EXPECT_EQ(store.load(e.code, lt::kAnil)->entry.remarks, edited.remarks);
    // Remarks alone do not rewrite the days.
    EXPECT_EQ(employeebuilders::rowsOf(QStringLiteral("select * from hr_attendance")), rowsBefore);
}

TEST_F(LeaveEditTest, ARemarkLongerThanItsColumnIsRefusedRatherThanCut)
{
    // The width is read from the server, so the case texts follow the real column.
    const int width = testdb::serverColumnWidth(QStringLiteral("hr_leave.leave_remarks"));
    ASSERT_GT(width, 0);
    const auto stored = enter(attendance::kCasualLeave, lt::day(2), lt::day(3));
    struct Case
    {
        const char *name;
        QString remarks;
        int day;
        bool fits;
    };
    // Each case uses its own day, so an entry stored by an earlier case cannot make the next one
    // refused for its period.
    const Case cases[] = {
        {"as wide as the column", QString(width, QLatin1Char('R')), 9, true},
        {"one character more", QString(width + 1, QLatin1Char('R')), 16, false},
        // The column counts characters, not the two halves of each in a QString.
        {"200 emoji", QString::fromUcs4(U"\U0001F600").repeated(200), 23, true},
    };
    // Saved, or failed with our own text: never refused by another rule.
    const auto expectAnswer = [width](const attendance::LeaveSave &save, bool fits) {
        EXPECT_EQ(save.problem, LeaveProblem::None);
        EXPECT_EQ(save.saved(), fits) << save.result.error.toStdString();
        if (!fits) {
            EXPECT_TRUE(save.result.error.startsWith(
                QStringLiteral("A text of %1 characters").arg(width + 1)))
                << save.result.error.toStdString();
        }
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString &remarks = c.remarks;
        // Read before the update, so a failed update can be shown to leave the stored remarks in
        // place.
        const QString storedRemarks = store.load(stored.code, lt::kAnil)->entry.remarks;
        auto e = lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(c.day), lt::day(c.day));
        e.remarks = remarks;
        Balances shown = ab::balancesOf(lt::kAnil);
        const auto saved = store.insert(e, shown);
        expectAnswer(saved, c.fits);
        // Only this case's entry starts on its day, so the count shows whether the insert stored
        // anything.
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave"), QStringLiteral("leave_from=?"),
                                {e.from}),
                  c.fits ? 1 : 0);
        if (saved.saved()) {
            EXPECT_EQ(store.load(saved.result.code, lt::kAnil)->entry.remarks, remarks);
        }

        auto edited = stored;
        edited.remarks = remarks;
        expectAnswer(store.update(stored, edited, shown), c.fits);
        // A text that fits replaces the stored remarks; a text that does not leaves them as they
        // were.
        EXPECT_EQ(store.load(stored.code, lt::kAnil)->entry.remarks,
                  c.fits ? remarks : storedRemarks);
    }
}

// The server would store "?" for the half and the save would be reported done.
TEST_F(LeaveEditTest, ARemarkHoldingHalfOfACharacterIsStoredNeitherNewNorEdited)
{
    const auto stored = enter(attendance::kCasualLeave, lt::day(2), lt::day(3));
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // 128 emoji take 256 UTF-16 units, so cutting at 255 drops the low half of the last surrogate
    // pair.
    const QString cut = emoji.repeated(128).left(255); // 127 emoji and the first half of one
    const QString refused = QStringLiteral(
        "A text holds half of a character, which cannot be stored. Type the text again and save.");
    // Snapshot of the entries, compared after both saves to show that neither wrote.
    const auto rowsBefore = employeebuilders::rowsOf(QStringLiteral("select * from hr_leave"));

    auto e = lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(9), lt::day(9));
    e.remarks = cut;
    Balances shown = ab::balancesOf(lt::kAnil);
    const auto added = store.insert(e, shown);
    EXPECT_EQ(added.result.outcome, Outcome::Failed);
    EXPECT_EQ(added.result.error, refused);
    auto edited = stored;
    edited.remarks = cut;
    const auto changed = store.update(stored, edited, shown);
    EXPECT_EQ(changed.result.outcome, Outcome::Failed);
    EXPECT_EQ(changed.result.error, refused);
    EXPECT_EQ(employeebuilders::rowsOf(QStringLiteral("select * from hr_leave")), rowsBefore);
}

// A server lists a column only to an account with rights on it.
TEST_F(LeaveEditTest, ARemarksColumnTheAccountMayNotSeeSavesNoLeaveAndTheMessageNamesIt)
{
    const auto stored = enter(attendance::kCasualLeave, lt::day(2), lt::day(3));
    const auto rowsBefore = employeebuilders::rowsOf(QStringLiteral("select * from hr_leave"));
    // An account with rights on one unrelated table only, opened on its own connection, so the
    // server does not list the remarks column to it.
    testdb::OneTableAccount clerk(QStringLiteral("hr0910.hr_sal_deductions"));
    platform::Db clerkDb(QStringLiteral("clerk"));
    clerkDb.open(clerk.params());
    LeaveStore clerkStore(clerkDb, mdlTarvelo::session());

    auto e = lt::entry(lt::kAnil, attendance::kCasualLeave, lt::day(9), lt::day(9));
    e.remarks = QStringLiteral("WEDDING");
    Balances shown = ab::balancesOf(lt::kAnil);
    auto edited = stored;
    edited.remarks = e.remarks;
    // Both saves run while the list is built, insert first. Each must fail with the text that
    // names the unlisted column.
    for (const attendance::LeaveSave &save :
         {clerkStore.insert(e, shown), clerkStore.update(stored, edited, shown)}) {
        EXPECT_EQ(save.result.outcome, Outcome::Failed);
        EXPECT_EQ(save.result.error,
                  testdb::unlistedColumn(QStringLiteral("hr0910.hr_leave.leave_remarks")));
    }
    // Neither save may have written an entry row.
    EXPECT_EQ(employeebuilders::rowsOf(QStringLiteral("select * from hr_leave")), rowsBefore);
}

// For each type and start balance, a cancellation must return both balances to the start, flag the
// entry cancelled and leave no live day row of it. One case runs over a holiday and the weekly
// off, and two start at 0 and 0.5.
TEST_F(LeaveEditTest, ACancellationGivesEveryBalanceBackToItsStart)
{
    mastersbuilders::addHoliday(QStringLiteral("QN"), QStringLiteral("HOL00001"), lt::day(3),
                               QStringLiteral("FESTIVAL"));
    struct Case
    {
        const char *name;
        QString type;
        QDate from;
        QDate to;
        Balances start;
    };
    const Case cases[] = {
        {"earned", attendance::kEarnedLeave, lt::day(2), lt::day(8), {10, 30}},
        {"casual over a holiday and the weekly off", attendance::kCasualLeave, lt::day(2),
         lt::day(8), {10, 30}},
        {"half day casual", attendance::kHalfDayCasualLeave, lt::day(2), lt::day(4), {10, 30}},
        {"half day without pay", attendance::kHalfDayWithoutPay, lt::day(2), lt::day(4),
         {10, 30}},
        {"day without pay", attendance::kDayWithoutPay, lt::day(2), lt::day(4), {10, 30}},
        {"casual at balance 0", attendance::kCasualLeave, lt::day(2), lt::day(4), {0, 30}},
        {"casual over a balance of 0.5", attendance::kCasualLeave, lt::day(2), lt::day(4),
         {0.5, 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::reset({QStringLiteral("hr0910.hr_attendance"), QStringLiteral("hr0910.hr_leave"),
                       QStringLiteral("hr0910.numbersetup")});
        lt::setBalances(lt::kAnil, c.start.casual, c.start.earned);
        // enter charges the balances; the cancellation must undo exactly that.
        const auto e = enter(c.type, c.from, c.to);
        const auto result = store.cancel(e);
        ASSERT_TRUE(result.saved()) << result.error.toStdString();
        EXPECT_EQ(ab::balancesOf(lt::kAnil), c.start);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave"),
                                QStringLiteral("leave_code=? and leave_cancel_flag=1"), {e.code}),
                  1);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance"),
                                QStringLiteral("emp_leave_code=? and emp_cancel_flag=0"),
                                {e.code}),
                  0);
    }
}

// Traced from casual 10: days 2 to 3 take it to 8, and another entry on day 5 takes it to 7. The
// edit to days 4 to 6 gives back 2 and charges only days 4 and 6, since day 5 is held, so it stays
// at 7. Cancelling then gives back those two days and reaches 9, while day 5 remains charged to
// the other entry.
TEST_F(LeaveEditTest, ADaySkippedByAnEditIsNotGivenBackByTheCancellation)
{
    const auto first = enter(attendance::kCasualLeave, lt::day(2), lt::day(3));
    enter(attendance::kCasualLeave, lt::day(5), lt::day(5)); // another entry's day
    EXPECT_EQ(ab::balancesOf(lt::kAnil), (Balances{7, 30}));
    ASSERT_TRUE(edit(first, first.type, lt::day(4), lt::day(6)).save.saved());
    EXPECT_EQ(lt::rowTypes(first.code, lt::kAnil), QStringList(2, attendance::kCasualLeave));
    EXPECT_EQ(ab::balancesOf(lt::kAnil), (Balances{7, 30}));
    ASSERT_TRUE(store.cancel(first).saved());
    EXPECT_EQ(ab::balancesOf(lt::kAnil), (Balances{9, 30}));
}

// Two clerks change Anil's leave at the same moment: one saves a new leave of the 9th, or
// moves an entry onto the 9th and 10th, and holds the save open with its days written; the
// other saves the other change on a connection of its own. It waits for the first to commit
// and then never writes a day the first took: the new leave is refused, the edit leaves the
// day out.
TEST_F(LeaveEditTest, LeaveSavedAtTheSameMomentElsewhereNeverHoldsADayTwice)
{
    const struct
    {
        const char *name;
        bool editHeld; // the held save is the edit, the waiting one the new leave
    } cases[] = {
        {"an edit while a new leave is saved", false},
        {"a new leave while an edit is saved", true},
    };
    const QString c3 = attendance::kCasualLeave;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testdb::reset({QStringLiteral("hr0910.hr_attendance"), QStringLiteral("hr0910.hr_leave"),
                       QStringLiteral("hr0910.numbersetup")});
        lt::setBalances(lt::kAnil, 10, 30);
        // The stored entry takes casual from 10 to 8. Whichever save is held, the result is one
        // day on the 9th and one on the 10th, so 8 is also where both cases end.
        const auto stored = enter(c3, lt::day(2), lt::day(3));
        auto moved = stored;
        moved.from = lt::day(9);
        moved.to = lt::day(10);
        const auto fresh = lt::entry(lt::kAnil, c3, lt::day(9), lt::day(9));
        // As both windows showed them, read here: the other clerk's thread keeps to its own
        // connection.
        const Balances before = ab::balancesOf(lt::kAnil);
        // Picks update or insert for a clerk, each working from its own copy of the shown
        // balances.
        const auto save = [&](LeaveStore &clerk, bool edit) {
            Balances shown = before;
            return edit ? clerk.update(stored, moved, shown) : clerk.insert(fresh, shown);
        };
        attendance::LeaveSave waited;
        {
            // Keeps the first save's rows and locks in place until commit.
            platform::Transaction held(db());
            ASSERT_TRUE(save(store, c.editHeld).saved());
            userbuilders::OtherWorkstation other([&](platform::Db &own) {
                LeaveStore clerk(own, mdlTarvelo::session());
                // This save must block until the held transaction commits, which waitForLockWait
                // confirms below.
                waited = save(clerk, !c.editHeld);
            });
            EXPECT_TRUE(other.waitForLockWait()) << "the other save never waited";
            held.commit();
            other.join();
            EXPECT_EQ(other.error(), QString());
        }
        // Exactly one live row stands on the 9th, whichever save was held.
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance"),
                                QStringLiteral("emp_slno=? and emp_date=? and emp_cancel_flag=0"),
                                {lt::kAnil, lt::day(9)}),
                  1);
        if (c.editHeld) {
            EXPECT_EQ(waited.problem, LeaveProblem::PeriodTaken);
        } else {
            ASSERT_TRUE(waited.saved()) << waited.result.error.toStdString();
            // The edit left out the 9th that the new leave took and wrote only the 10th.
            EXPECT_EQ(lt::rowTypes(stored.code, lt::kAnil), QStringList{c3}); // the 10th
        }
        // One day on the 9th, one on the 10th.
        EXPECT_EQ(ab::balancesOf(lt::kAnil), (Balances{8, 30}));
    }
}

// Neither an entry that was already cancelled nor a code never stored can be edited or cancelled:
// both report NothingSaved, and nothing changes.
TEST_F(LeaveEditTest, ACancelledOrUnstoredEntryIsNeitherEditedNorCancelledAgain)
{
    const auto e = enter(attendance::kCasualLeave, lt::day(2), lt::day(3));
    ASSERT_TRUE(store.cancel(e).saved());
    auto unstored = e;
    unstored.code = QStringLiteral("LVQM000099");
    // After the first cancel no live row remains, so a count of 0 shows that neither attempt wrote
    // a day row.
    for (const auto &target : {e, unstored}) {
        SCOPED_TRACE(target.code.toStdString());
        const Balances before = ab::balancesOf(lt::kAnil);
        EXPECT_EQ(store.cancel(target).outcome, Outcome::NothingSaved);
        EXPECT_EQ(
            edit(target, attendance::kEarnedLeave, lt::day(2), lt::day(8)).save.result.outcome,
            Outcome::NothingSaved);
        EXPECT_EQ(ab::balancesOf(lt::kAnil), before);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_attendance"),
                                QStringLiteral("emp_cancel_flag=0")),
                  0);
        // The failed edit would have stored an earned entry; none may exist.
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave"),
                                QStringLiteral("leave_type=?"), {attendance::kEarnedLeave}),
                  0);
    }
}

// A cancel with attendance updates forced to fail, and an edit with failures forced on the
// attendance table, must both fail. Balances, day rows and the live entry stay as they were
// before.
TEST_F(LeaveEditTest, AFailedEditOrCancellationChangesNothing)
{
    const auto e = enter(attendance::kCasualLeave, lt::day(2), lt::day(3));
    const Balances before = ab::balancesOf(lt::kAnil);
    const auto rowsBefore = employeebuilders::rowsOf(QStringLiteral("select * from hr_attendance"));
    {
        testdb::FailingStatements failing(QStringLiteral("hr0910.hr_attendance"),
                                          QStringLiteral("update"));
        // The cancel reports a failure, not NothingSaved, because the entry is live and stored.
        EXPECT_EQ(store.cancel(e).outcome, Outcome::Failed);
    }
    {
        testdb::FailingStatements failing(QStringLiteral("hr0910.hr_attendance"));
        EXPECT_EQ(edit(e, e.type, lt::day(9), lt::day(10)).save.result.outcome, Outcome::Failed);
    }
    EXPECT_EQ(ab::balancesOf(lt::kAnil), before);
    EXPECT_EQ(employeebuilders::rowsOf(QStringLiteral("select * from hr_attendance")), rowsBefore);
    // The entry is still live with its original From, so neither failed save reached the entry
    // row.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leave"),
                            QStringLiteral("leave_from=? and leave_cancel_flag=0"), {lt::day(2)}),
              1);
}

} // namespace
