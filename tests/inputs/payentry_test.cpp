/*
 * Tests PayEntryStore, which checks, numbers, stores, updates and loads pay entries, directly
 * against the test database for each entry kind the inputstest helpers list. Each test builds a
 * fresh store through store(k) on the fixture's connection and session, and seeds rows, markers or
 * counters with the it:: helpers. It then checks the returned EntrySave (problem, outcome, code
 * and error) and what the table and counter hold afterwards. SetUp calls it::addOrganisation after
 * the database setup, and TearDown lets inserts through again. Covered are numbering from the
 * counter row, refusals before writing, the duplicate rule bounded by the latest salary run,
 * rollback of a failed insert, a concurrent commit, remarks width, updates limited to the unit,
 * load and the head lookup.
 */
#include "inputs/entryemployee.h"
#include "inputs/payentry.h"
#include "inputstest.h"
#include "shell/procedures.h"
#include "shell/session.h"

#include <gtest/gtest.h>

using inputs::EntryProblem;
using inputs::PayEntry;
using inputs::PayEntryStore;
using masters::Outcome;
namespace it = inputstest;

namespace {

class PayEntryStoreTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        it::addOrganisation();
    }
    // Undoes it::refuseInserts even when a test stops before reaching its own allowInserts call.
    void TearDown() override { it::allowInserts(); }

    PayEntryStore store(const it::Kind &k)
    {
        // Builds a new store on each call, bound to the fixture's connection, the session from
        // mdlTarvelo::session() and the kind's PayEntryKind.
        return PayEntryStore(db(), mdlTarvelo::session(), k.kind);
    }
    static PayEntry anilEntry(const it::Kind &k) { return it::anilEntry(k.head); }
};

// For each kind with a fresh counter, an insert must take the kind's first serial as its code and
// advance the counter exactly one step. It must also write one row whose columns are named by the
// kind's PayEntryColumns.
TEST_F(PayEntryStoreTest, InsertStoresTheEntryUnderTheCounterAndAdvancesItOnce)
{
    for (const it::Kind &k : it::allKinds()) {
        SCOPED_TRACE(k.name);
        it::startKind(k);
        PayEntry e = anilEntry(k);
        // Blanks and lower case together, so the row check below can tell trimming apart from case
        // handling.
        e.employeeSerial = QStringLiteral(" eqmtvm0000001 ");
        const inputs::EntrySave saved = store(k).insert(e);
        ASSERT_TRUE(saved.saved()) << saved.result.error.toStdString();
        EXPECT_EQ(saved.result.code, k.firstSerial);
        EXPECT_EQ(it::counterOf(k.counter), mdlTarvelo::IncrementCode(k.firstSerial));
        const auto rows = employeebuilders::rowsOf(
            QStringLiteral("select * from %1").arg(k.table));
        ASSERT_EQ(rows.size(), 1u);
        const auto &row = rows.front();
        // Looks up a column named in PayEntryColumns in the row's std::string-keyed values.
        const auto at = [&row](const QString &column) { return row.at(column.toStdString()); };
        const inputs::PayEntryColumns &c = k.kind.columns;
        EXPECT_EQ(row.at("unit_code"), "TVM");
        EXPECT_EQ(row.at("comp_code"), "QM");
        EXPECT_EQ(at(c.serial), k.firstSerial.toStdString());
        EXPECT_EQ(at(c.date), "2026-05-20");
        // Trimmed; in capitals but for the bonus, which keeps the serial as typed.
        EXPECT_EQ(at(c.employeeSerial), k.kind.insertedSerial == inputs::SerialCase::AsTyped
                                            ? "eqmtvm0000001"
                                            : it::kAnil.toStdString());
        EXPECT_EQ(at(c.employeeCode), "E0001");
        EXPECT_EQ(at(c.head), k.head.toStdString());
        // Remarks are checked only for kinds that have a remarks column.
        if (!c.remarks.isEmpty()) {
            EXPECT_EQ(at(c.remarks), "May");
        }
        EXPECT_EQ(at(c.amount), "1250.5");
        EXPECT_EQ(row.at("created_by"), "1");
        // Only the length is checked: ten characters, as in 2026-05-20.
        EXPECT_EQ(row.at("created_date").size(), 10u);
    }
}

// Each case breaks one part of Anil's entry. Insert and update must both report the case's
// problem, write no row and leave the counter at the first serial.
TEST_F(PayEntryStoreTest, EntriesThatAreNotWholeAreRefusedBeforeAnythingIsWritten)
{
    struct Case
    {
        const char *what;
        std::function<void(PayEntry &, const it::Kind &)> change;
        EntryProblem problem;
    };
    const Case cases[] = {
        {"no employee code", [](PayEntry &e, const it::Kind &) { e.employeeCode = "  "; },
         EntryProblem::NoEmployee},
        {"no pay head", [](PayEntry &e, const it::Kind &) { e.head.clear(); },
         EntryProblem::NoHead},
        {"no employee and no head",
         [](PayEntry &e, const it::Kind &) {
             // With both missing, NoEmployee is expected, so the employee is checked before the
             // head.
             e.employeeCode.clear();
             e.head.clear();
         },
         EntryProblem::NoEmployee},
        {"code typed without the lookup",
         [](PayEntry &e, const it::Kind &) { e.employeeSerial.clear(); },
         EntryProblem::EmployeeNotChosen},
        {"serial typed beside another employee's code",
         [](PayEntry &e, const it::Kind &) { e.employeeSerial = it::kBindu; },
         EntryProblem::EmployeeNotChosen},
        {"disabled employee",
         [](PayEntry &e, const it::Kind &) {
             e.employeeSerial = it::kGone;
             e.employeeCode = "E0003";
         },
         EntryProblem::EmployeeNotChosen},
        {"employee of another company",
         [](PayEntry &e, const it::Kind &) {
             e.employeeSerial = it::kOther;
             e.employeeCode = "E0004";
         },
         EntryProblem::EmployeeNotChosen},
        {"ordinary addition head", [](PayEntry &e, const it::Kind &) { e.head = it::kAdditionHead; },
         EntryProblem::HeadNotOfKind},
        {"hidden voucher head",
         [](PayEntry &e, const it::Kind &) { e.head = it::kHiddenVoucherHead; },
         EntryProblem::HeadNotOfKind},
        {"head of the other kind",
         [](PayEntry &e, const it::Kind &k) {
             // Deduction kinds get the voucher head, and every other kind gets the deduction head.
             e.head = k.head == it::kDeductionHead ? it::kVoucherHead : it::kDeductionHead;
         },
         EntryProblem::HeadNotOfKind},
        {"unknown head", [](PayEntry &e, const it::Kind &) { e.head = "OTH9999999999"; },
         EntryProblem::HeadNotOfKind},
    };
    for (const it::Kind &k : it::kinds()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(k.name) + ": " + c.what);
            PayEntry e = anilEntry(k);
            c.change(e, k);
            EXPECT_EQ(store(k).insert(e).problem, c.problem);
            EXPECT_EQ(store(k).update(e).problem, c.problem);
            EXPECT_EQ(it::entries(k), 0);
            EXPECT_EQ(it::counterOf(k.counter), k.firstSerial);
        }
    }
}

// An old entry OLD1 for Anil is seeded, then Anil's new entry for the kind's head is inserted.
// QM's marker is added under unit CRP while the entries are in TVM, so a company's marker bounds
// all its units. Worked case: with the run on 30 April, an old entry on 29 April lets the new one
// in (2 rows), while one on 9 May refuses it (Duplicate, 1 row).
TEST_F(PayEntryStoreTest, OneEntryPerEmployeeAndHeadFromTheLatestSalaryRunOn)
{
    struct Case
    {
        const char *what;
        QDate marker;       // of company QM (invalid: none)
        QDate otherMarker;  // of company QN, later than QM's
        QString unit;
        QString comp;
        QDate day;
        bool blanksTyped;   // around the new entry's employee serial and pay head
        bool refused;       // the marker's own day aside
        QString head = {};  // of the stored entry, when not the kind's
    };
    const QDate run(2026, 4, 30);
    const Case cases[] = {
        // Refused by the kinds that count the marker's own day in.
        {"entry on the marker's day", run, {}, "TVM", "QM", run, false, true},
        {"entry after the marker", run, {}, "TVM", "QM", run.addDays(9), false, true},
        {"entry before the marker", run, {}, "TVM", "QM", run.addDays(-1), false, false},
        {"later marker of another company ignored", run, run.addMonths(2), "TVM", "QM",
         run.addDays(1), false, true},
        {"entry of another unit of the company", run, {}, "CRP", "QM", run, false, true},
        {"entry of another company", run, {}, "TVM", "QN", run, false, false},
        {"no marker yet: any entry counts", {}, {}, "TVM", "QM", QDate(2001, 1, 1), false, true},
        {"blanks typed around serial and head", run, {}, "TVM", "QM", run.addDays(1), true, true},
        {"entry of another head", run, {}, "TVM", "QM", run.addDays(1), false, false,
         QStringLiteral("OTH0000000001")},
    };
    for (const it::Kind &k : it::allKinds()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(k.name) + ": " + c.what);
            // Markers and the kind's table are emptied so each case starts from its own rows only.
            db().exec(QStringLiteral("delete from hr0910.hr_finalize"));
            db().exec(QStringLiteral("delete from %1").arg(k.table));
            if (c.marker.isValid())
                it::addMarker(QStringLiteral("CRP"), QStringLiteral("QM"), c.marker);
            if (c.otherMarker.isValid())
                it::addMarker(QStringLiteral("TVM"), QStringLiteral("QN"), c.otherMarker);
            it::addEntry(k, QStringLiteral("OLD1"), c.unit, c.comp, c.day, it::kAnil,
                         c.head.isEmpty() ? k.head : c.head);
            PayEntry e = anilEntry(k);
            if (c.blanksTyped) {
                e.employeeSerial = QStringLiteral("  ") + e.employeeSerial + QStringLiteral(" ");
                e.head = QStringLiteral(" ") + e.head + QStringLiteral("  ");
            }
            // The case's refusal holds unless the old entry lies on the marker's own day and the
            // kind has MarkerDay::Excluded. For the marker-day case and the other-unit case on
            // that same day, such kinds expect Saved and two rows.
            const bool refused = c.refused && !(c.day == c.marker &&
                                                k.kind.insertFrom == inputs::MarkerDay::Excluded);
            const inputs::EntrySave saved = store(k).insert(e);
            // A duplicate is an outcome, not an EntryProblem, so the problem stays None either
            // way.
            EXPECT_EQ(saved.problem, EntryProblem::None);
            EXPECT_EQ(saved.result.outcome, refused ? Outcome::Duplicate : Outcome::Saved);
            EXPECT_EQ(it::entries(k), refused ? 1 : 2);
        }
    }
}

TEST_F(PayEntryStoreTest, EveryInsertTakesItsOwnSerialAndAFailureLeavesNothing)
{
    for (const it::Kind &k : it::allKinds()) {
        SCOPED_TRACE(k.name);
        it::startKind(k);
        PayEntry first = anilEntry(k);
        PayEntry second = anilEntry(k);
        second.employeeSerial = it::kBindu;
        second.employeeCode = QStringLiteral("E0002");
        // Both were started from the same shown serial.
        first.serial = second.serial = k.firstSerial;
        const inputs::EntrySave a = store(k).insert(first);
        const inputs::EntrySave b = store(k).insert(second);
        ASSERT_TRUE(a.saved() && b.saved());
        EXPECT_EQ(a.result.code, k.firstSerial);
        // The second insert gets the next code though it carried the same serial as the first, so
        // the stored code comes from the counter, not from the entry.
        EXPECT_EQ(b.result.code, mdlTarvelo::IncrementCode(k.firstSerial));
        const QString counterAfter = it::counterOf(k.counter);
        EXPECT_EQ(counterAfter, mdlTarvelo::IncrementCode(b.result.code));

        it::refuseInserts(k);
        PayEntry third = anilEntry(k);
        third.head = k.head;
        // Emptying the table keeps the third entry, Anil's under the same head, from being refused
        // as a duplicate of the first before the refused insert is reached.
        db().exec(QStringLiteral("delete from %1").arg(k.table));
        const inputs::EntrySave failed = store(k).insert(third);
        it::allowInserts();
        EXPECT_EQ(failed.result.outcome, Outcome::Failed);
        EXPECT_NE(failed.result.error.indexOf(QStringLiteral("entry refused by the test")), -1);
        EXPECT_EQ(it::entries(k), 0);
        // The counter keeps its value from before the failed insert, so its advance is undone
        // along with the failed row.
        EXPECT_EQ(it::counterOf(k.counter), counterAfter);
    }
}

TEST_F(PayEntryStoreTest, ASaveThatWaitedForTheCounterFindsTheEntryCommittedMeanwhile)
{
    for (const it::Kind &k : it::allKinds()) {
        SCOPED_TRACE(k.name);
        it::startKind(k);
        const PayEntry e = anilEntry(k);
        // saveWhileAnotherCommits is given the counter, work that adds Anil's entry for the same
        // day and head, and the insert run on its own connection. The insert must end as a
        // Duplicate of that committed entry, leaving one row and the counter at the first serial.
        const inputs::EntrySave saved = it::saveWhileAnotherCommits<inputs::EntrySave>(
            k.counter,
            [&] {
                it::addEntry(k, QStringLiteral("OTHER"), QStringLiteral("TVM"),
                             QStringLiteral("QM"), e.date, it::kAnil, k.head);
            },
            [&](platform::Db &own) {
                return PayEntryStore(own, mdlTarvelo::session(), k.kind).insert(e);
            });
        EXPECT_EQ(saved.problem, EntryProblem::None);
        EXPECT_EQ(saved.result.outcome, Outcome::Duplicate) << saved.result.error.toStdString();
        EXPECT_EQ(it::entries(k), 1);
        EXPECT_EQ(it::counterOf(k.counter), k.firstSerial);
    }
}

TEST_F(PayEntryStoreTest, RemarksLongerThanTheirColumnAreRefusedNotCut)
{
    for (const it::Kind &k : it::allKinds()) {
        const inputs::PayEntryColumns &c = k.kind.columns;
        if (c.remarks.isEmpty())
            continue;
        SCOPED_TRACE(k.name);
        it::startKind(k);
        // The remarks column's width as the server reports it; the texts below are built from it.
        const int width = testdb::serverColumnWidth(c.table + QLatin1Char('.') + c.remarks);
        ASSERT_GT(width, 0);
        // MINE is the row the failed update below must leave with its remarks still "stored".
        it::addEntry(k, QStringLiteral("MINE"), QStringLiteral("TVM"), QStringLiteral("QM"),
                     QDate(2026, 5, 2), it::kAnil, k.head);
        PayEntry e = anilEntry(k);
        e.remarks = QString(width + 1, QLatin1Char('r'));
        // Too long is an outcome of Failed with a message naming the length, not an EntryProblem;
        // with a width of 50, the message starts "A text of 51 characters".
        const auto expectTooLong = [width](const inputs::EntrySave &save) {
            EXPECT_EQ(save.problem, EntryProblem::None);
            EXPECT_EQ(save.result.outcome, Outcome::Failed);
            EXPECT_TRUE(save.result.error.startsWith(
                QStringLiteral("A text of %1 characters").arg(width + 1)))
                << save.result.error.toStdString();
        };
        expectTooLong(store(k).insert(e));
        e.serial = QStringLiteral("MINE");
        expectTooLong(store(k).update(e));
        EXPECT_EQ(it::entries(k), 1);
        EXPECT_EQ(it::columnOf(k, "MINE", c.remarks), "stored");
        EXPECT_EQ(it::counterOf(k.counter), k.firstSerial);

        // As many as the column holds, blanks around them aside, are stored whole.
        e.remarks = QStringLiteral(" ") + QString(width, QLatin1Char('r')) + QStringLiteral(" ");
        ASSERT_TRUE(store(k).update(e).saved());
        EXPECT_EQ(it::columnOf(k, "MINE", c.remarks), QString(width, QLatin1Char('r')));
        // Emptied so that the insert below is not a duplicate of MINE.
        db().exec(QStringLiteral("delete from %1").arg(k.table));
        const inputs::EntrySave inserted = store(k).insert(e);
        ASSERT_TRUE(inserted.saved()) << inserted.result.error.toStdString();
        EXPECT_EQ(it::columnOf(k, inserted.result.code, c.remarks),
                  QString(width, QLatin1Char('r')));
    }
}

TEST_F(PayEntryStoreTest, AMissingCounterRowStoresNothing)
{
    for (const it::Kind &k : it::allKinds()) {
        SCOPED_TRACE(k.name);
        it::startKind(k);
        // Removes the kind's numbersetup row by its no_id.
        db().exec(QStringLiteral("delete from hr0910.numbersetup where no_id=?"), {k.counter});
        EXPECT_EQ(store(k).insert(anilEntry(k)).result.outcome, Outcome::CounterMissing);
        EXPECT_EQ(it::entries(k), 0);
    }
}

// Each kind gets MINE in TVM and THEIRS in CRP. Updating MINE, given with blanks around its
// serial, must change employee, code, amount and trimmed remarks, with quotes kept as typed. Date
// and head stay as stored even though the entry carries 2030-01-01, and created_by stays empty.
TEST_F(PayEntryStoreTest, UpdateChangesEmployeeAmountAndRemarksOfAnEntryOfThisUnitOnly)
{
    for (const it::Kind &k : it::kinds()) {
        SCOPED_TRACE(k.name);
        it::addEntry(k, QStringLiteral("MINE"), QStringLiteral("TVM"), QStringLiteral("QM"),
                     QDate(2026, 5, 2), it::kAnil, k.head);
        it::addEntry(k, QStringLiteral("THEIRS"), QStringLiteral("CRP"), QStringLiteral("QM"),
                     QDate(2026, 5, 2), it::kAnil, k.head);
        PayEntry e = anilEntry(k);
        e.serial = QStringLiteral(" MINE ");
        e.employeeSerial = it::kBindu;
        e.employeeCode = QStringLiteral("E0002");
        e.remarks = QStringLiteral(" O'Brien \"x\" ");
        e.amount = 75;
        e.date = QDate(2030, 1, 1);
        const inputs::EntrySave saved = store(k).update(e);
        ASSERT_TRUE(saved.saved()) << saved.result.error.toStdString();
        EXPECT_EQ(it::columnOf(k, "MINE", k.prefix + "emp_slno"), it::kBindu);
        EXPECT_EQ(it::columnOf(k, "MINE", k.prefix + "emp_code"), "E0002");
        EXPECT_EQ(it::columnOf(k, "MINE", k.prefix + "amount"), "75");
        EXPECT_EQ(it::columnOf(k, "MINE", k.prefix + "remarks"), "O'Brien \"x\"");
        EXPECT_EQ(it::columnOf(k, "MINE", k.prefix + "date"), "2026-05-02");
        EXPECT_EQ(it::columnOf(k, "MINE", k.prefix + "code"), k.head);
        EXPECT_EQ(it::columnOf(k, "MINE", "created_by"), "");

        // Another unit's entry, an unknown serial and an empty serial all end as NothingSaved.
        for (const char *serial : {"THEIRS", "NEVERSAVED", ""}) {
            SCOPED_TRACE(serial);
            e.serial = QString::fromLatin1(serial);
            EXPECT_EQ(store(k).update(e).result.outcome, Outcome::NothingSaved);
        }
        // THEIRS must keep Anil and the amount of 100 it was added with.
        EXPECT_EQ(it::columnOf(k, "THEIRS", k.prefix + "emp_slno"), it::kAnil);
        EXPECT_EQ(it::columnOf(k, "THEIRS", k.prefix + "amount"), "100");
    }
}

// Markers put QM's run at 31 January and QN's at 30 June, both for unit TVM. MINE (Anil, 2 July)
// is switched to Bindu, who already has OTHER. The switch is refused when OTHER lies on or after
// 30 June, so here the bound is the latest run of any company, unlike the insert test, where QN's
// later run was ignored.
TEST_F(PayEntryStoreTest, UpdateCollidesWithAnotherEntryFromTheLatestRunOfAnyCompany)
{
    struct Case
    {
        const char *what;
        QDate otherDay;  // the other entry of Bindu's head
        bool refused;
    };
    // QM's own run is long past; QN's run on 30 June bounds the edit.
    const Case cases[] = {
        {"other entry on the latest run's day", QDate(2026, 6, 30), true},
        {"other entry after it", QDate(2026, 7, 9), true},
        {"other entry before it", QDate(2026, 6, 29), false},
    };
    it::addMarker(QStringLiteral("TVM"), QStringLiteral("QM"), QDate(2026, 1, 31));
    it::addMarker(QStringLiteral("TVM"), QStringLiteral("QN"), QDate(2026, 6, 30));
    for (const it::Kind &k : it::allKinds()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(k.name) + ": " + c.what);
            db().exec(QStringLiteral("delete from %1").arg(k.table));
            it::addEntry(k, QStringLiteral("MINE"), QStringLiteral("TVM"), QStringLiteral("QM"),
                         QDate(2026, 7, 2), it::kAnil, k.head);
            it::addEntry(k, QStringLiteral("OTHER"), QStringLiteral("TVM"), QStringLiteral("QM"),
                         c.otherDay, it::kBindu, k.head);
            PayEntry e = anilEntry(k);
            e.serial = QStringLiteral("MINE");
            e.employeeSerial = it::kBindu;
            e.employeeCode = QStringLiteral("E0002");
            EXPECT_EQ(store(k).update(e).result.outcome,
                      c.refused ? Outcome::Duplicate : Outcome::Saved);
            // An entry never collides with itself.
            e.employeeSerial = it::kAnil;
            e.employeeCode = QStringLiteral("E0001");
            EXPECT_EQ(store(k).update(e).result.outcome, Outcome::Saved);
        }
    }
}

// An entry of company QN and unit CRP is loaded by a serial with blanks around it. The result must
// carry the stored entry and the names of its employee, department, designation, unit and company,
// while an unknown serial gives no value.
TEST_F(PayEntryStoreTest, LoadFindsAnEntryOfAnyCompanyWithItsNames)
{
    for (const it::Kind &k : it::allKinds()) {
        SCOPED_TRACE(k.name);
        it::startKind(k);
        it::addEntry(k, QStringLiteral("QNENTRY"), QStringLiteral("CRP"), QStringLiteral("QN"),
                     QDate(2026, 5, 2), it::kOther, k.head, 12.5);
        const auto shown = store(k).load(QStringLiteral(" QNENTRY "));
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->entry.serial, "QNENTRY");
        EXPECT_EQ(shown->entry.date, QDate(2026, 5, 2));
        EXPECT_EQ(shown->entry.employeeSerial, it::kOther);
        EXPECT_EQ(shown->employeeName, "DEVI");
        EXPECT_EQ(shown->department, "EDITORIAL");
        EXPECT_EQ(shown->designation, "SUB EDITOR");
        EXPECT_EQ(shown->unit, "HEAD OFFICE");
        EXPECT_EQ(shown->company, "QN WEEKLY");
        EXPECT_EQ(shown->entry.head, k.head);
        EXPECT_FALSE(shown->headName.isEmpty());
        EXPECT_EQ(shown->entry.amount, 12.5);
        // Remarks come back as "stored" only for kinds with a remarks column, and empty otherwise.
        EXPECT_EQ(shown->entry.remarks,
                  k.kind.columns.remarks.isEmpty() ? QString() : QStringLiteral("stored"));
        EXPECT_FALSE(store(k).load(QStringLiteral("NOSUCH")).has_value());
    }
}

// The lookup's SQL and parameters are run directly and the first column is read as codes. The
// kind's head must be there, and the plain addition head, the hidden voucher head and the other
// kind's head must not.
TEST_F(PayEntryStoreTest, HeadLookupListsOnlyTheHeadsOfItsKind)
{
    for (const it::Kind &k : it::kinds()) {
        SCOPED_TRACE(k.name);
        const shell::LookupQuery q = store(k).headLookup();
        platform::Reader r = db().query(q.sql, q.params);
        QStringList codes;
        for (; !r.eof(); r.next())
            codes << r.text(0);
        EXPECT_TRUE(codes.contains(k.head));
        for (const QString &other : {it::kAdditionHead, it::kHiddenVoucherHead,
                                     k.head == it::kDeductionHead ? it::kVoucherHead
                                                                  : it::kDeductionHead})
            EXPECT_FALSE(codes.contains(other)) << other.toStdString();
        // Every head listed passes the save's test.
        for (const QString &code : codes) {
            PayEntry e = anilEntry(k);
            e.head = code;
            // check() is asked about each listed code directly and must find no problem.
            EXPECT_EQ(store(k).check(e), EntryProblem::None) << code.toStdString();
        }
    }
}

} // namespace
