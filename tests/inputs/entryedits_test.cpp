/*
 * Checks, for the four pay-entry kinds, night allowance and overtime, that an edit of a stored
 * entry keeps that entry's own employee even after he left, was disabled or moved company, and
 * that it refuses a switch to another employee who has left. editedKinds builds one EditedKind per
 * kind. Each one bundles how to seed the stored entry, how to send an edit through that kind's own
 * store, and how to read the stored amount back. editOutcome turns each store's differently typed
 * result into the shared Edit value, so one loop can compare all kinds alike.
 */
#include "inputs/nightallowance.h"
#include "inputs/overtime.h"
#include "inputs/payentry.h"
#include "nighttest.h"
#include "overtimetest.h"
#include "shell/session.h"

#include <gtest/gtest.h>

#include <functional>

namespace it = inputstest;
namespace nt = nighttest;
namespace ot = overtimetest;
using masters::Outcome;

namespace {

// Every seeded entry and every edit use this serial, so each edit is aimed at the one row
// addAnilsEntry wrote.
const QString kSerial = QStringLiteral("MINE");
const QDate kDay(2026, 6, 10);

// What became of an edit.
enum class Edit { Saved, EmployeeRefused, OtherwiseRefused };

// The entry as an edit of the stored `kSerial` sends it, with that employee.
template <class Entry>
Entry asEdit(Entry e, const QString &employee, const QString &code)
{
    // Taking the stored serial makes the store's update address the seeded row. The employee
    // serial and code are whatever the caller claims, including the padded forms the test passes.
    e.serial = kSerial;
    e.employeeSerial = employee;
    e.employeeCode = code;
    return e;
}

template <class Save, class Problem>
Edit editOutcome(const Save &save, Problem employeeRefused)
{
    // A successful save wins. Otherwise only the kind's own "employee not chosen" problem counts
    // as EmployeeRefused. Any other refusal becomes OtherwiseRefused, so it fails the test rather
    // than passing as an employee refusal.
    if (save.saved())
        return Edit::Saved;
    return save.problem == employeeRefused ? Edit::EmployeeRefused : Edit::OtherwiseRefused;
}

// A kind of entry whose edit the test drives: Anil's stored entry `kSerial`, an edit that
// changes its amount (nights, hours) and names an employee, and the stored amount before
// and after the edit.
struct EditedKind
{
    const char *name;
    std::function<void()> addAnilsEntry;
    std::function<Edit(const QString &employee, const QString &code)> editAmount;
    std::function<QString()> storedAmount;
    // Fully qualified table, emptied before each state so that storedAmount reads the only seeded
    // entry.
    QString table;
    // Stored amount as text: `before` must survive the refused edit, and `after` is what the
    // accepted edit writes.
    QString before;
    QString after;
};

std::function<Edit(const QString &, const QString &)> payEntryEdit(const inputs::PayEntryKind &kind,
                                                                   const QString &head)
{
    // The kind is captured by reference, so it must outlive the returned function. The callers
    // pass namespace-level kinds held in a static vector.
    return [&kind, head](const QString &employee, const QString &code) {
        inputs::PayEntry e = it::anilEntry(head);
        // 75 is the value the EditedKind built by payEntryKind expects as `after`.
        e.amount = 75;
        // A fresh store is built on each call, on the shared connection and the current session.
        return editOutcome(
            inputs::PayEntryStore(platform::Db::shared(), mdlTarvelo::session(), kind)
                .update(asEdit(e, employee, code)),
            inputs::EntryProblem::EmployeeNotChosen);
    };
}

EditedKind payEntryKind(const char *name, const inputs::PayEntryKind &kind, const QString &head)
{
    return {name,
            [&kind, head] {
                // Seeded in unit TVM of company QM. The "100" expected as `before` relies on this
                // helper storing that amount.
                it::addEntryOf(kind, kSerial, QStringLiteral("TVM"), QStringLiteral("QM"), kDay,
                               it::kAnil, head);
            },
            payEntryEdit(kind, head),
            [&kind] { return it::columnOfKind(kind, kSerial, kind.columns.amount); },
            QStringLiteral("hr0910.") + kind.columns.table,
            QStringLiteral("100"),
            QStringLiteral("75")};
}

const std::vector<EditedKind> &editedKinds()
{
    // Built once; the lambdas reference namespace-level kinds and constants, so the vector stays
    // valid for every test.
    static const std::vector<EditedKind> all = {
        payEntryKind("deductions", inputs::kDeductions, it::kDeductionHead),
        payEntryKind("voucher payments", inputs::kVoucherPayments, it::kVoucherHead),
        payEntryKind("additions", inputs::kAdditions, it::kAdditionHead),
        payEntryKind("bonus", inputs::kBonus, QStringLiteral("OTH0000000041")),
        {"night allowance", [] { nt::addNightEntry(kSerial, it::kAnil, kDay); },
         [](const QString &employee, const QString &code) {
             inputs::NightAllowance e;
             e.date = kDay;
             // 7 nights against the 3 that addNightEntry seeds, so a refused edit and an accepted
             // one read differently.
             e.nights = 7;
             return editOutcome(
                 inputs::NightAllowanceStore(platform::Db::shared(), mdlTarvelo::session())
                     .update(asEdit(e, employee, code)),
                 inputs::NightProblem::EmployeeNotChosen);
         },
         [] { return nt::nightColumn(kSerial, QStringLiteral("ns_days")); },
         QStringLiteral("hr0910.hr_night_allowance"), QStringLiteral("3"), QStringLiteral("7")},
        {"overtime", [] { ot::addOvertime(kSerial, it::kAnil, kDay, kDay, 2); },
         [](const QString &employee, const QString &code) {
             inputs::Overtime e;
             e.date = kDay;
             e.overtimeDay = kDay;
             e.timeFrom = QDateTime(kDay, QTime(17, 0));
             e.timeTo = QDateTime(kDay, QTime(20, 30));
             // 17:00 to 20:30 gives the 3.5 hours set here, replacing the 2 hours seeded by
             // addOvertime.
             e.hours = 3.5;
             return editOutcome(
                 inputs::OvertimeEntryStore(platform::Db::shared(), mdlTarvelo::session())
                     .update(asEdit(e, employee, code)),
                 inputs::OvertimeProblem::EmployeeNotChosen);
         },
         [] { return ot::overtimeColumn(kSerial, QStringLiteral("emp_hours")); },
         QStringLiteral("hr0910.hr_emp_overtime"), QStringLiteral("2"), QStringLiteral("3.5")},
    };
    return all;
}

class EntryEditTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        it::addOrganisation();
    }
};

TEST_F(EntryEditTest, AnEntryKeepsItsEmployeeWhateverBecameOfHimAndTakesNoOtherWhoLeft)
{
    // What became of Anil after his entry was made, and how he was before.
    const struct
    {
        const char *what;
        QString column;
        QVariant now;
        QVariant before;
    } states[] = {
        {"left the service", QStringLiteral("emp_flag"), 1, 0},
        {"disabled", QStringLiteral("emp_disable"), 1, 0},
        {"moved to another company", QStringLiteral("comp_code"), QStringLiteral("QN"),
         QStringLiteral("QM")},
    };
    // Six kinds times three states gives eighteen runs, each starting from an emptied table.
    for (const EditedKind &k : editedKinds()) {
        for (const auto &state : states) {
            SCOPED_TRACE(std::string(k.name) + ": " + state.what);
            db().exec(QStringLiteral("delete from %1").arg(k.table));
            k.addAnilsEntry();
            // Changes the stored employee only after his entry exists, which is the situation the
            // edit must tolerate.
            employeebuilders::setEmployeeColumn(it::kAnil, state.column, state.now);

            // Another employee who has left is refused; the entry stays as it was.
            EXPECT_EQ(k.editAmount(it::kGone, QStringLiteral("E0003")), Edit::EmployeeRefused);
            // The refused edit must not have touched the row.
            EXPECT_EQ(k.storedAmount(), k.before);
            // Its own employee, as the window shows him, is kept.
            EXPECT_EQ(k.editAmount(QStringLiteral(" ") + it::kAnil, QStringLiteral("E0001 ")),
                      Edit::Saved);
            // The padded serial and code still match the entry's own employee, so the edit goes
            // through despite his changed state.
            EXPECT_EQ(k.storedAmount(), k.after);

            // Restores the column so the next state, or the next kind, starts from an unchanged
            // employee.
            employeebuilders::setEmployeeColumn(it::kAnil, state.column, state.before);
        }
    }
}

} // namespace
