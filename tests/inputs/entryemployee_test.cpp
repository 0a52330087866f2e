/*
 * Tests two things that entry saving depends on. First, inputs::employeeCodes resolves an employee
 * serial to the department, designation, company, unit, type and type name behind it. Surrounding
 * blanks and lower case are tolerated, a disabled employee is still found, and an unknown serial
 * gives no value. Second, a race between units: for each pay-entry kind and for night allowance, a
 * new entry and an edit moving kAnil's entry onto kBindu each run while a CRP clerk's save of
 * kBindu's entry is held open. The CRP save must succeed, this unit's save must come back as
 * Duplicate, and exactly one kBindu entry may remain.
 */
#include "inputs/entryemployee.h"
#include "inputs/nightallowance.h"
#include "inputstest.h"
#include "nighttest.h"
#include "shell/session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace it = inputstest;

namespace {

class EntryEmployeeTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        it::addOrganisation();
    }
};

// The night-allowance and overtime windows take the type and the department of the
// employee chosen, whatever his state: a disabled employee's entry is still opened.
TEST_F(EntryEmployeeTest, EmployeeCodesAreTheCodesBehindTheNamesAndTheTypeName)
{
    // Gives kGone a type, so the disabled case also checks that the type code and its name come
    // through.
    employeebuilders::setEmployeeColumn(it::kGone, QStringLiteral("emp_type"),
                                        QStringLiteral("EMPT000000003"));
    // Three cases: a serial padded with blanks and in lower case, a disabled employee of a type,
    // and a serial with no employee. A nullopt `codes` means the lookup must find nothing.
    const struct
    {
        const char *name;
        QString serial;
        std::optional<inputs::EmployeeCodes> codes;
    } cases[] = {
        {"typed with blanks", QStringLiteral(" eqmcrp0000001 "),
         inputs::EmployeeCodes{QStringLiteral("DPTQMTVM0001"), QStringLiteral("DESQMTVM0001"),
                               QStringLiteral("QM"), QStringLiteral("CRP"), QString(),
                               QString()}},
        {"disabled, of a type", it::kGone,
         inputs::EmployeeCodes{QStringLiteral("DPTQMTVM0001"), QStringLiteral("DESQMTVM0001"),
                               QStringLiteral("QM"), QStringLiteral("TVM"),
                               QStringLiteral("EMPT000000003"), QStringLiteral("CONTRACT")}},
        {"no such employee", QStringLiteral("EQMTVM0000099"), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<inputs::EmployeeCodes> codes = inputs::employeeCodes(db(), c.serial);
        // ASSERT rather than EXPECT, so the dereference of c.codes below is only reached when both
        // sides hold a value.
        ASSERT_EQ(codes.has_value(), c.codes.has_value());
        if (!codes)
            continue;
        EXPECT_EQ(codes->department, c.codes->department);
        EXPECT_EQ(codes->designation, c.codes->designation);
        EXPECT_EQ(codes->company, c.codes->company);
        EXPECT_EQ(codes->unit, c.codes->unit);
        EXPECT_EQ(codes->type, c.codes->type);
        EXPECT_EQ(codes->typeName, c.codes->typeName);
    }
}

// Two clerks of one company, in CRP and in TVM, save an entry that Bindu may hold once at
// the same moment. The CRP clerk's save is held open, its row written; the TVM clerk's,
// under its own unit's counter, waits for it, and is refused once it commits.
struct Race
{
    std::string name;
    std::function<void()> start;
    // Runs on the test's own connection with a session switched to unit CRP: the other clerk whose
    // save is held open.
    std::function<masters::SaveResult(platform::Db &, const mdlTarvelo::SessionState &)>
        otherUnitSavesBindus;
    // Receives a separate connection of its own, so it can wait on the CRP save's uncommitted row.
    std::function<masters::SaveResult(platform::Db &)> thisUnitSaves;
    // Bindu's entries of the kind once both saves ended.
    std::function<int()> bindusEntries;
};

// kAnil's entry for the same head moved onto kBindu, so both clerks' saves claim the same employee
// and head.
inputs::PayEntry binduEntry(const QString &head)
{
    inputs::PayEntry e = it::anilEntry(head);
    e.employeeSerial = it::kBindu;
    e.employeeCode = QStringLiteral("E0002");
    return e;
}

// The date and nights are fixed, so the CRP insert and this unit's save describe the same
// night-allowance entry for one employee.
inputs::NightAllowance nightOf(const QString &serial, const QString &code)
{
    inputs::NightAllowance e;
    e.date = QDate(2026, 6, 10);
    e.employeeSerial = serial;
    e.employeeCode = code;
    e.nights = 4;
    return e;
}

// The edit races seed kAnil's entry under this serial in unit TVM, then update it to kBindu.
const QString kAnilsEntry = QStringLiteral("TVM1"); // the entry the edits move to Bindu

std::vector<Race> races()
{
    std::vector<Race> all;
    // Two races per kind. The lambdas keep a reference to k and are called after races() returns,
    // so the kinds from allKinds must stay alive for the whole test.
    for (const it::Kind &k : it::allKinds()) {
        const auto otherUnit = [&k](platform::Db &db, const mdlTarvelo::SessionState &crp) {
            // Only `.result` is kept; the CRP clerk's save always inserts a new entry for kBindu.
            return inputs::PayEntryStore(db, crp, k.kind).insert(binduEntry(k.head)).result;
        };
        const auto bindus = [&k] {
            // Counts by the trimmed employee-serial column, so a serial stored with surrounding
            // blanks is still counted as kBindu's.
            return testdb::count(k.table,
                                 QStringLiteral("trim(%1)=?").arg(k.kind.columns.employeeSerial),
                                 {it::kBindu});
        };
        all.push_back({std::string(k.name) + ", a new entry", [&k] { it::startKind(k); },
                       otherUnit,
                       [&k](platform::Db &own) {
                           return inputs::PayEntryStore(own, mdlTarvelo::session(), k.kind)
                               .insert(binduEntry(k.head))
                               .result;
                       },
                       bindus});
        // The edit variant: the entry being moved exists before the race, so this unit's save is
        // an update whose new employee collides with the CRP insert.
        all.push_back({std::string(k.name) + ", an edit moving Anil's entry to Bindu",
                       [&k] {
                           it::startKind(k);
                           it::addEntry(k, kAnilsEntry, QStringLiteral("TVM"),
                                        QStringLiteral("QM"), QDate(2026, 5, 20), it::kAnil,
                                        k.head);
                       },
                       otherUnit,
                       [&k](platform::Db &own) {
                           inputs::PayEntry e = binduEntry(k.head);
                           e.serial = kAnilsEntry;
                           return inputs::PayEntryStore(own, mdlTarvelo::session(), k.kind)
                               .update(e)
                               .result;
                       },
                       bindus});
    }
    // Night allowance has no it::Kind, so its store calls, count and table clearing are written
    // out here.
    const auto otherUnit = [](platform::Db &db, const mdlTarvelo::SessionState &crp) {
        return inputs::NightAllowanceStore(db, crp)
            .insert(nightOf(it::kBindu, QStringLiteral("E0002")))
            .result;
    };
    const auto bindus = [] {
        return nighttest::nightEntries(QStringLiteral("ns_emp_slno=?"), {it::kBindu});
    };
    const auto clear = [] {
        platform::Db::shared().exec(QStringLiteral("delete from hr0910.hr_night_allowance"));
    };
    all.push_back({"night allowance, a new entry", clear, otherUnit,
                   [](platform::Db &own) {
                       return inputs::NightAllowanceStore(own, mdlTarvelo::session())
                           .insert(nightOf(it::kBindu, QStringLiteral("E0002")))
                           .result;
                   },
                   bindus});
    all.push_back({"night allowance, an edit moving Anil's entry to Bindu",
                   [clear] {
                       clear();
                       // kAnil's night entry under kAnilsEntry, dated differently from nightOf, so
                       // the edit changes both the employee and the date.
                       nighttest::addNightEntry(kAnilsEntry, it::kAnil, QDate(2026, 6, 2));
                   },
                   otherUnit,
                   [](platform::Db &own) {
                       inputs::NightAllowance e = nightOf(it::kBindu, QStringLiteral("E0002"));
                       e.serial = kAnilsEntry;
                       return inputs::NightAllowanceStore(own, mdlTarvelo::session())
                           .update(e)
                           .result;
                   },
                   bindus});
    return all;
}

TEST_F(EntryEmployeeTest, AnEntrySavedAtTheSameMomentInAnotherUnitIsADuplicate)
{
    // A copy of the session with only the unit changed, so the CRP clerk shares the company and
    // everything else.
    mdlTarvelo::SessionState crp = mdlTarvelo::session();
    crp.UnitCode = QStringLiteral("CRP");
    for (const Race &race : races()) {
        SCOPED_TRACE(race.name);
        race.start();
        masters::SaveResult other;
        // The CRP save runs in the callback and is held uncommitted while race.thisUnitSaves runs
        // on its own connection; `other` is filled from inside that callback.
        const masters::SaveResult mine = it::saveWhileAnotherCommits<masters::SaveResult>(
            QString(), [&] { other = race.otherUnitSavesBindus(db(), crp); },
            race.thisUnitSaves);
        EXPECT_TRUE(other.saved()) << other.error.toStdString();
        // The waiting save must see the committed row and report a Duplicate, not an error or a
        // second entry.
        EXPECT_EQ(mine.outcome, masters::Outcome::Duplicate) << mine.error.toStdString();
        // Exactly one: the CRP entry stands and this unit's save added or moved nothing.
        EXPECT_EQ(race.bindusEntries(), 1);
    }
}

} // namespace
