/*
 * Tests `NightAllowanceStore` against the database: the range of nights it accepts and the
 * employee check, both made before any serial is taken. They also cover the present days counted
 * over a window starting at the latest salary run, the one-entry-per-employee rule measured from
 * that run, and edits limited to user `1`. The remaining tests cover serial numbering from the
 * `NS_QM_TVM` counter, failures that store nothing, and loading an entry back. Tests that loop
 * over cases clear the tables they touch at the start of each case, so counts refer to that case
 * alone.
 */
#include "inputs/nightallowance.h"
#include "nighttest.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "support/employee_builders.h"

#include <gtest/gtest.h>

using inputs::NightAllowance;
using inputs::NightAllowanceStore;
using inputs::NightProblem;
using masters::Outcome;
namespace it = inputstest;
namespace nt = nighttest;

namespace {

// Fixture over a database seeded with the entry tests' organisation; `store()` makes a new store
// over the current database and session on each call.
class NightAllowanceStoreTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        it::addOrganisation();
    }

    NightAllowanceStore store() { return NightAllowanceStore(db(), mdlTarvelo::session()); }
    // Builds an entry for `kAnil`, with code `E0001`, on 10 June 2026 with 5 nights; tests
    // override the fields they vary.
    static NightAllowance anil(int nights = 5, const QDate &day = QDate(2026, 6, 10))
    {
        NightAllowance e;
        e.date = day;
        e.employeeSerial = it::kAnil;
        e.employeeCode = QStringLiteral("E0001");
        e.nights = nights;
        return e;
    }
};

// Zero and negative counts give `NoNights`, 28 gives `TooManyNights`, and 1 to 27 are stored. Only
// a `None` problem leaves a row, and the stored `ns_days` then matches the count.
TEST_F(NightAllowanceStoreTest, NightsFromOneToTheMaximumAreStored)
{
    const struct
    {
        int nights;
        NightProblem problem;
    } cases[] = {{0, NightProblem::NoNights},
                 {1, NightProblem::None},
                 {27, NightProblem::None},
                 {28, NightProblem::TooManyNights},
                 {-2, NightProblem::NoNights}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nights);
        db().exec(QStringLiteral("delete from hr0910.hr_night_allowance"));
        const inputs::NightSave saved = store().insert(anil(c.nights));
        EXPECT_EQ(saved.problem, c.problem);
        EXPECT_EQ(nt::nightEntries(), c.problem == NightProblem::None ? 1 : 0);
        if (c.problem == NightProblem::None) {
            ASSERT_TRUE(saved.saved()) << saved.result.error.toStdString();
            EXPECT_EQ(nt::nightColumn(saved.result.code, QStringLiteral("ns_days")),
                      QString::number(c.nights));
        }
    }
}

TEST_F(NightAllowanceStoreTest, InsertStoresTheEmployeesUnitAndCompanyUnderTheCounter)
{
    // Session of company QM, unit TVM, user 16. Serial and code are given padded and in lower case
    // to show that the insert stores them trimmed and in upper case.
    employeebuilders::useSession(QStringLiteral("QM"), QStringLiteral("TVM"), QStringLiteral("16"));
    NightAllowance e = anil();
    e.employeeSerial = QStringLiteral(" eqmcrp0000001 ");
    e.employeeCode = QStringLiteral(" e0002 ");
    const inputs::NightSave saved = store().insert(e);
    ASSERT_TRUE(saved.saved()) << int(saved.problem) << saved.result.error.toStdString();
    EXPECT_EQ(saved.result.code, nt::kFirstSerial);
    // The saved code is the counter's first serial, and the counter moves on to the next code.
    EXPECT_EQ(it::counterOf(QStringLiteral("NS_QM_TVM")),
              mdlTarvelo::IncrementCode(nt::kFirstSerial));
    const auto rows =
        employeebuilders::rowsOf(QStringLiteral("select * from hr0910.hr_night_allowance"));
    ASSERT_EQ(rows.size(), 1u);
    const auto &row = rows.front();
    EXPECT_EQ(row.at("unit_code"), "CRP"); // Bindu's unit, not the session's
    EXPECT_EQ(row.at("comp_code"), "QM");
    EXPECT_EQ(row.at("ns_emp_slno"), "EQMCRP0000001");
    EXPECT_EQ(row.at("ns_emp_code"), "E0002");
    EXPECT_EQ(row.at("ns_entry_date"), "2026-06-10");
    EXPECT_EQ(row.at("cancel_flag"), "0");
    EXPECT_EQ(row.at("created_by"), "16");
    // Only the lengths of the creation date and time are checked, since their values depend on the
    // clock.
    EXPECT_EQ(row.at("created_date").size(), 10u);
    EXPECT_EQ(row.at("created_time").size(), 8u);
}

TEST_F(NightAllowanceStoreTest, PresentDaysCountDistinctPresentDatesOfTheSalaryPeriod)
{
    // The QM run on 31 May 2026 makes the window 31 May to 30 June. Counted are 31 May, 3 June
    // once despite its two rows, 4 June with its type, and 30 June, which gives 4. The cancelled
    // row, the days outside and `kBindu`'s row are not counted.
    nt::addMarker(QStringLiteral("SAL"), QStringLiteral("CRP"), QStringLiteral("QM"),
                  QDate(2026, 5, 31));
    const struct
    {
        QDate day;
        QString type;
        int cancelled;
    } rows[] = {
        {QDate(2026, 5, 31), QString(), 0}, // the marker's own day counts
        {QDate(2026, 6, 3), QString(), 0},
        {QDate(2026, 6, 3), QString(), 0}, // the day's second row
        {QDate(2026, 6, 4), QStringLiteral("L0002"), 0},
        {QDate(2026, 6, 8), QString(), 1},  // cancelled rows are not looked at
        {QDate(2026, 6, 30), QString(), 0}, // the window's last day
        {QDate(2026, 7, 1), QString(), 0},  // after it
        {QDate(2026, 5, 30), QString(), 0}, // before it
    };
    for (const auto &r : rows)
        employeebuilders::addAttendance(it::kAnil, r.day, r.type, r.cancelled);
    employeebuilders::addAttendance(it::kBindu, QDate(2026, 6, 5));

    EXPECT_EQ(store().presentDays(it::kAnil, QDate(2026, 6, 10)), 4);
    // The insert stores the present days it counts itself in `ns_days_worked`, here 4.
    const inputs::NightSave saved = store().insert(anil(4));
    ASSERT_TRUE(saved.saved());
    EXPECT_EQ(nt::nightColumn(saved.result.code, QStringLiteral("ns_days_worked")), "4");
}

TEST_F(NightAllowanceStoreTest, ThePresentWindowRunsAMonthFromTheLatestRunOfTheCompany)
{
    const struct
    {
        QDate marker; // invalid: the company has no run yet
        QDate from;
        QDate to;
    } cases[] = {
        {QDate(2026, 5, 31), QDate(2026, 5, 31), QDate(2026, 6, 30)},
        {QDate(2026, 6, 30), QDate(2026, 6, 30), QDate(2026, 7, 30)},
        {QDate(2026, 1, 31), QDate(2026, 1, 31), QDate(2026, 2, 28)},
        {QDate(), QDate(2026, 5, 10), QDate(2026, 6, 10)},
    };
    // The window runs from the company's latest run to a month later. 31 January reaches 28
    // February, the month's last day. With no run, it runs from a month before the entry date to
    // that date: 10 May to 10 June.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.marker.toString().toStdString());
        db().exec(QStringLiteral("delete from hr0910.hr_finalize"));
        if (c.marker.isValid())
            nt::addMarker(QStringLiteral("SAL"), QStringLiteral("TVM"), QStringLiteral("QM"),
                          c.marker);
        // Another company's later run does not move the window.
        nt::addMarker(QStringLiteral("SAL"), QStringLiteral("TVM"), QStringLiteral("QN"),
                      QDate(2026, 11, 30));
        const inputs::PresentWindow w = store().presentWindow(QDate(2026, 6, 10));
        EXPECT_EQ(w.from, c.from);
        EXPECT_EQ(w.to, c.to);
    }
}

TEST_F(NightAllowanceStoreTest, OneEntryPerEmployeeFromTheLatestRunOn)
{
    const struct
    {
        const char *what;
        QDate marker;
        QDate stored;
        int cancelled;
        bool refused;
    } cases[] = {
        {"live entry after the run", QDate(2026, 5, 31), QDate(2026, 6, 2), 0, true},
        {"cancelled entry after the run", QDate(2026, 5, 31), QDate(2026, 6, 2), 1, true},
        {"entry on the run's day", QDate(2026, 5, 31), QDate(2026, 5, 31), 0, true},
        {"entry before the run", QDate(2026, 5, 31), QDate(2026, 5, 30), 0, false},
        {"no run yet, an older entry", QDate(), QDate(2025, 1, 5), 0, true},
    };
    // Against a run on 31 May, an entry on or after that day refuses the insert, even a cancelled
    // one. An entry before it lets a second row in. With no run, any earlier entry refuses.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(QStringLiteral("delete from hr0910.hr_finalize"));
        db().exec(QStringLiteral("delete from hr0910.hr_night_allowance"));
        if (c.marker.isValid())
            nt::addMarker(QStringLiteral("SAL"), QStringLiteral("CRP"), QStringLiteral("QM"),
                          c.marker);
        nt::addNightEntry(QStringLiteral("NQMCRP0000009"), it::kAnil, c.stored, 3, c.cancelled,
                          QStringLiteral("QM"), QStringLiteral("CRP"));
        const inputs::NightSave saved = store().insert(anil());
        EXPECT_EQ(saved.result.outcome, c.refused ? Outcome::Duplicate : Outcome::Saved);
        EXPECT_EQ(nt::nightEntries(), c.refused ? 1 : 2);
    }
}

TEST_F(NightAllowanceStoreTest, AnEmployeeNotChosenFromTheLookupIsRefused)
{
    const struct
    {
        const char *what;
        QString serial;
        QString code;
        NightProblem problem;
    } cases[] = {
        {"no code", it::kAnil, QString(), NightProblem::NoEmployee},
        {"code typed, no serial", QString(), QStringLiteral("E0001"),
         NightProblem::EmployeeNotChosen},
        {"serial of another employee", it::kBindu, QStringLiteral("E0001"),
         NightProblem::EmployeeNotChosen},
        {"disabled employee", it::kGone, QStringLiteral("E0003"), NightProblem::EmployeeNotChosen},
        {"employee of another company", it::kOther, QStringLiteral("E0004"),
         NightProblem::EmployeeNotChosen},
    };
    // Each refusal is checked before a serial is taken: no row is written and the counter still
    // shows its first serial.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        NightAllowance e = anil();
        e.employeeSerial = c.serial;
        e.employeeCode = c.code;
        EXPECT_EQ(store().insert(e).problem, c.problem);
        EXPECT_EQ(nt::nightEntries(), 0);
        EXPECT_EQ(it::counterOf(QStringLiteral("NS_QM_TVM")), nt::kFirstSerial);
    }
}

TEST_F(NightAllowanceStoreTest, OnlyUserOneChangesAnEntryAndTheChangeTakesTheDate)
{
    nt::addNightEntry(QStringLiteral("NQMCRP0000004"), it::kAnil, QDate(2026, 6, 2), 3, 0,
                      QStringLiteral("QM"), QStringLiteral("CRP"));
    NightAllowance e = anil(9, QDate(2026, 6, 20));
    e.serial = QStringLiteral("NQMCRP0000004");
    e.employeeSerial = it::kBindu;
    e.employeeCode = QStringLiteral("E0002");
    e.presentDays = 12;

    employeebuilders::useSession(QStringLiteral("QM"), QStringLiteral("TVM"), QStringLiteral("16"));
    // User 16 is refused with `NotAllowed` and the stored 3 nights stay. User 1 then changes date,
    // nights, present days and employee, while `unit_code` keeps the insert's value.
    EXPECT_EQ(store().update(e).problem, NightProblem::NotAllowed);
    EXPECT_EQ(nt::nightColumn(e.serial, QStringLiteral("ns_days")), "3");

    employeebuilders::useSession(QStringLiteral("QM"), QStringLiteral("TVM"), QStringLiteral("1"));
    const inputs::NightSave saved = store().update(e);
    ASSERT_TRUE(saved.saved()) << saved.result.error.toStdString();
    const auto row =
        employeebuilders::rowsOf(QStringLiteral("select * from hr0910.hr_night_allowance")).front();
    EXPECT_EQ(row.at("ns_entry_date"), "2026-06-20");
    EXPECT_EQ(row.at("ns_days"), "9");
    EXPECT_EQ(row.at("ns_days_worked"), "12");
    EXPECT_EQ(row.at("ns_emp_slno"), it::kBindu.toStdString());
    EXPECT_EQ(row.at("ns_emp_code"), "E0002");
    EXPECT_EQ(row.at("unit_code"), "CRP"); // kept from the insert
}

TEST_F(NightAllowanceStoreTest, AnEditCollidesWithAnotherEntryButNotWithItself)
{
    // The edit measures from the latest run of any company.
    nt::addMarker(QStringLiteral("SAL"), QStringLiteral("TVM"), QStringLiteral("QN"),
                  QDate(2026, 5, 31));
    // The second entry is cancelled, yet editing entry 1 over to `kBindu` still collides with it.
    // Editing entry 1 without changing its employee does not collide with itself.
    nt::addNightEntry(QStringLiteral("NQMTVM0000001"), it::kAnil, QDate(2026, 6, 2));
    nt::addNightEntry(QStringLiteral("NQMTVM0000002"), it::kBindu, QDate(2026, 6, 3), 3, 1);
    NightAllowance e = anil(6, QDate(2026, 6, 4));
    e.serial = QStringLiteral("NQMTVM0000001");
    EXPECT_TRUE(store().update(e).saved());

    e.employeeSerial = it::kBindu;
    e.employeeCode = QStringLiteral("E0002");
    EXPECT_EQ(store().update(e).result.outcome, Outcome::Duplicate);
    // A serial with no stored entry updates nothing and gives `NothingSaved`, not `Failed`.
    e.serial = QStringLiteral("NQMTVM0000077");
    e.employeeSerial = it::kAnil;
    e.employeeCode = QStringLiteral("E0001");
    EXPECT_EQ(store().update(e).result.outcome, Outcome::NothingSaved);
}

TEST_F(NightAllowanceStoreTest, TwoSavesFromOneShownSerialGetTwoSerials)
{
    // The serial shown before saving is read from the counter. Two inserts carrying that same
    // serial still get the first serial and the next one, so the saved code comes from the counter
    // at insert time.
    const QString shown = *mdlTarvelo::readNumberSetup(db(), store().counterId());
    NightAllowance first = anil();
    first.serial = shown;
    NightAllowance second = first;
    second.employeeSerial = it::kBindu;
    second.employeeCode = QStringLiteral("E0002");
    const inputs::NightSave a = store().insert(first);
    const inputs::NightSave b = store().insert(second);
    ASSERT_TRUE(a.saved());
    ASSERT_TRUE(b.saved());
    EXPECT_EQ(a.result.code, nt::kFirstSerial);
    EXPECT_EQ(b.result.code, mdlTarvelo::IncrementCode(nt::kFirstSerial));
    EXPECT_EQ(nt::nightEntries(), 2);
}

TEST_F(NightAllowanceStoreTest, AMissingCounterOrAFailedInsertStoresNothing)
{
    {
        // While the statements on the night table fail, the insert reports `Failed` with the error
        // text, and the counter is left at its first serial.
        testdb::FailingStatements failing(QStringLiteral("hr0910.hr_night_allowance"));
        const inputs::NightSave saved = store().insert(anil());
        EXPECT_EQ(saved.result.outcome, Outcome::Failed);
        EXPECT_FALSE(saved.result.error.isEmpty());
    }
    EXPECT_EQ(it::counterOf(QStringLiteral("NS_QM_TVM")), nt::kFirstSerial);
    // With the counter row deleted, the insert reports `CounterMissing` and writes no row.
    db().exec(QStringLiteral("delete from hr0910.numbersetup where no_id='NS_QM_TVM'"));
    EXPECT_EQ(store().insert(anil()).result.outcome, Outcome::CounterMissing);
    EXPECT_EQ(nt::nightEntries(), 0);
}

TEST_F(NightAllowanceStoreTest, LoadShowsTheEntryWithTheEmployeesClassAndType)
{
    // `load` trims the serial it is given, joins the employee's name, class, type and company to
    // the entry, and returns `nullopt` for a serial with no entry.
    nt::makeScalePaid(it::kAnil, true);
    nt::addNightEntry(QStringLiteral("NQMTVM0000003"), it::kAnil, QDate(2026, 6, 2), 7);
    const auto shown = store().load(QStringLiteral(" NQMTVM0000003 "));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->entry.date, QDate(2026, 6, 2));
    EXPECT_EQ(shown->entry.nights, 7);
    EXPECT_EQ(shown->employeeName, QStringLiteral("ANIL KUMAR"));
    EXPECT_EQ(shown->classCode, nt::kClass);
    EXPECT_EQ(shown->className, QStringLiteral("CLASS A"));
    EXPECT_EQ(shown->typeName, QStringLiteral("PERMANENT"));
    EXPECT_EQ(shown->company, QStringLiteral("QM DAILY"));
    EXPECT_FALSE(store().load(QStringLiteral("NQMTVM0000099")).has_value());
}

} // namespace
