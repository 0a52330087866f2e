/*
 * Checks that every entry store either stores an amount, hours or date exactly as given or writes
 * nothing at all. numberSaves and dateSaves build lists of ValueSave: each is a labelled closure
 * that builds an entry, puts the value under test into one field and calls insert or update on a
 * fresh store. An update save also has a prepare step that first writes the row it changes.
 * expectStoredAsGivenOrNotAtAll runs each save with each value on an emptied table. For a refused
 * value it checks the Answer and that neither the table nor the numbersetup counters changed.
 */
#include "inputs/nightallowance.h"
#include "inputs/overtime.h"
#include "inputs/payentry.h"
#include "nighttest.h"
#include "overtimetest.h"
#include "shell/session.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace it = inputstest;
namespace nt = nighttest;
namespace ot = overtimetest;

namespace {

// The entry date every built entry starts from; stored rows that updates change are written on it
// too.
const QDate kDay(2026, 6, 12);
const QString kStored = QStringLiteral("MINE"); // the serial of the entry an edit changes

// What a save answered: stored, refused by one of its rules, or failed with a text.
struct Answer
{
    // Filled from the save result's saved().
    bool saved = false;
    int problem = 0; // the rule that refused it, as its store numbers them; 0: none
    QString error;
};

template <class Save> Answer answerOf(const Save &s)
{
    // Works for any store's save result that has saved(), a problem convertible to int and
    // result.error, so pay, overtime and night saves all reduce to one Answer.
    return {s.saved(), int(s.problem), s.result.error};
}

// An entry store's save that carries the value under test, with the table it writes and the
// entry an edit changes, written first.
template <class Value> struct ValueSave
{
    // Label used in SCOPED_TRACE together with the value's label.
    std::string what;
    // Emptied before each case and compared before and after a refused save.
    QString table;
    // Builds the entry around the value, saves it and reports the Answer.
    std::function<Answer(const Value &)> save;
    // Insert saves keep this default: nothing to write first.
    std::function<void()> prepare = [] {};
    // A rule of the store's own that refuses the value before it reaches the database.
    std::function<int(const Value &)> ruleFor = [](const Value &) { return 0; };
};

platform::Db &db()
{
    // Every store and every row query in these tests go through this one shared connection.
    return platform::Db::shared();
}

inputs::PayEntryStore payStore(const it::Kind &k)
{
    // A new store is built for each save, so no store state carries from one case to the next.
    return inputs::PayEntryStore(db(), mdlTarvelo::session(), k.kind);
}

inputs::OvertimeEntryStore overtimeStore()
{
    return inputs::OvertimeEntryStore(db(), mdlTarvelo::session());
}

inputs::NightAllowanceStore nightStore()
{
    return inputs::NightAllowanceStore(db(), mdlTarvelo::session());
}

inputs::PayEntry payEntry(const it::Kind &k)
{
    // Starts from the inputstest entry for the kind's head and moves its date to kDay.
    inputs::PayEntry e = it::anilEntry(k.head);
    e.date = kDay;
    return e;
}

// Anil's overtime of the day before kDay, 18:30 to 21:15.
inputs::Overtime overtime(const QDate &worked = kDay.addDays(-1))
{
    // 18:30 to 21:15 is 2 h 45 min, so hours is 2.75; passing a day moves the worked day and both
    // times together.
    inputs::Overtime e;
    e.serial = kStored;
    e.date = kDay;
    e.employeeSerial = it::kAnil;
    e.employeeCode = QStringLiteral("E0001");
    e.overtimeDay = worked;
    e.timeFrom = QDateTime(worked, QTime(18, 30));
    e.timeTo = QDateTime(worked, QTime(21, 15));
    e.hours = 2.75;
    return e;
}

// The day under test becomes the entry date; serial kStored lets update() find the row
// nt::addNightEntry wrote.
inputs::NightAllowance nights(const QDate &day)
{
    inputs::NightAllowance e;
    e.serial = kStored;
    e.date = day;
    e.employeeSerial = it::kAnil;
    e.employeeCode = QStringLiteral("E0001");
    e.nights = 5;
    return e;
}

void addStoredOvertime()
{
    // Writes the overtime row with serial kStored that the "changed" overtime saves update.
    ot::addOvertime(kStored, it::kAnil, kDay, kDay.addDays(-2), 2);
}

// The amount of every pay kind and the overtime hours, new and changed.
std::vector<ValueSave<double>> numberSaves()
{
    std::vector<ValueSave<double>> saves;
    for (const it::Kind &k : it::allKinds()) {
        saves.push_back({std::string(k.name) + " new", k.table, [&k](double amount) {
                             inputs::PayEntry e = payEntry(k);
                             e.amount = amount;
                             return answerOf(payStore(k).insert(e));
                         }});
        // Sets serial kStored so update() targets the row that the prepare step below writes with
        // it::addEntry.
        saves.push_back({std::string(k.name) + " changed", k.table,
                         [&k](double amount) {
                             inputs::PayEntry e = payEntry(k);
                             e.serial = kStored;
                             e.amount = amount;
                             return answerOf(payStore(k).update(e));
                         },
                         [&k] {
                             it::addEntry(k, kStored, QStringLiteral("TVM"), QStringLiteral("QM"),
                                          kDay, it::kAnil, k.head);
                         }});
    }
    // Overtime has its own table; hours are the number under test there, not an amount.
    const QString overtimeTable = QStringLiteral("hr0910.hr_emp_overtime");
    // Minus infinity is fewer than no hours.
    const auto noHours = [](double hours) {
        // NaN and +inf both compare false with < 0 and get 0, so their refusal is expected to come
        // with the "The number" text. Only -inf takes this rule and is expected to come back as
        // OvertimeProblem::NoHours.
        return hours < 0 ? int(inputs::OvertimeProblem::NoHours) : 0;
    };
    saves.push_back({"overtime new", overtimeTable,
                     [](double hours) {
                         inputs::Overtime e = overtime();
                         e.hours = hours;
                         return answerOf(overtimeStore().insert(e));
                     },
                     [] {}, noHours});
    saves.push_back({"overtime changed", overtimeTable,
                     [](double hours) {
                         inputs::Overtime e = overtime();
                         e.hours = hours;
                         return answerOf(overtimeStore().update(e));
                     },
                     addStoredOvertime, noHours});
    return saves;
}

// The dates of every entry store that needs one, new and changed.
std::vector<ValueSave<QDate>> dateSaves()
{
    std::vector<ValueSave<QDate>> saves;
    for (const it::Kind &k : it::allKinds()) {
        // Pay kinds are only tried as new entries here; their date is the entry date.
        saves.push_back({std::string(k.name) + " new", k.table, [&k](const QDate &day) {
                             inputs::PayEntry e = payEntry(k);
                             e.date = day;
                             return answerOf(payStore(k).insert(e));
                         }});
    }
    const QString nightTable = QStringLiteral("hr0910.hr_night_allowance");
    saves.push_back({"night allowance new", nightTable,
                     [](const QDate &day) { return answerOf(nightStore().insert(nights(day))); }});
    saves.push_back({"night allowance changed", nightTable,
                     [](const QDate &day) { return answerOf(nightStore().update(nights(day))); },
                     [] { nt::addNightEntry(kStored, it::kAnil, kDay); }});
    const QString overtimeTable = QStringLiteral("hr0910.hr_emp_overtime");
    // Only the entry date varies; the worked day and times stay on the day before kDay.
    saves.push_back({"overtime entry date", overtimeTable, [](const QDate &day) {
                         inputs::Overtime e = overtime();
                         e.date = day;
                         return answerOf(overtimeStore().insert(e));
                     }});
    // overtime(day) moves the worked day and both times to the tried day.
    saves.push_back({"overtime day new", overtimeTable, [](const QDate &day) {
                         return answerOf(overtimeStore().insert(overtime(day)));
                     }});
    saves.push_back(
        {"overtime day changed", overtimeTable,
         [](const QDate &day) { return answerOf(overtimeStore().update(overtime(day))); },
         addStoredOvertime});
    // Only the start time moves to the tried day; the end stays on the day before kDay.
    saves.push_back({"overtime start", overtimeTable, [](const QDate &day) {
                         inputs::Overtime e = overtime();
                         e.timeFrom = QDateTime(day, QTime(18, 30));
                         return answerOf(overtimeStore().insert(e));
                     }});
    return saves;
}

std::string label(double value)
{
    // Example: 1234.5 gives "1234.5".
    return QString::number(value).toStdString();
}

std::string label(const QDate &day)
{
    // Only the year is shown, e.g. "year 10000"; an invalid QDate gives "no date".
    return day.isValid() ? "year " + std::to_string(day.year()) : "no date";
}

class StoredValueTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Adds the organisation rows on top of the base database set up by DbTest.
        it::addOrganisation();
    }

    // Runs every save with every value. A value its column holds (`said` empty) is stored;
    // any other is stored by none: the save fails with the text of our own that `said`
    // starts, or is refused by the one rule of its own that takes it first.
    template <class Value>
    void expectStoredAsGivenOrNotAtAll(const std::vector<ValueSave<Value>> &saves,
                                       const std::vector<std::pair<Value, QString>> &values)
    {
        for (const ValueSave<Value> &s : saves) {
            for (const auto &[value, said] : values) {
                SCOPED_TRACE(s.what + ", " + label(value));
                // Clears the table so each case sees only the row its prepare step writes.
                db().exec(QStringLiteral("delete from %1").arg(s.table));
                s.prepare();
                // Snapshots taken after prepare, so a refused update must leave even the prepared
                // row untouched.
                const auto rows = rowsOf(QStringLiteral("select * from ") + s.table);
                const auto counters = rowsOf(QStringLiteral("select * from hr0910.numbersetup"));
                const Answer answer = s.save(value);
                // An empty `said` marks a value the column holds; its rows are not checked.
                if (said.isEmpty()) {
                    EXPECT_TRUE(answer.saved) << answer.problem << answer.error.toStdString();
                    continue;
                }
                EXPECT_FALSE(answer.saved);
                // When the store's own rule takes the value, only the problem number is checked,
                // not the error text.
                const int rule = s.ruleFor(value);
                EXPECT_EQ(answer.problem, rule);
                if (rule == 0) {
                    EXPECT_TRUE(answer.error.startsWith(said)) << answer.error.toStdString();
                }
                // A refused save must not change the table or the numbersetup counters.
                EXPECT_EQ(rowsOf(QStringLiteral("select * from ") + s.table), rows);
                EXPECT_EQ(rowsOf(QStringLiteral("select * from hr0910.numbersetup")), counters);
            }
        }
    }

private:
    // Returns the rows of a query for whole-table comparisons.
    static auto rowsOf(const QString &sql) { return employeebuilders::rowsOf(sql); }
};

TEST_F(StoredValueTest, AnAmountOrHoursThatAreNoNumberAreNotStored)
{
    // NaN, +inf and -inf are each refused with a text starting "The number", except -inf on
    // overtime, which the NoHours rule refuses; 1234.5 is stored.
    constexpr double inf = std::numeric_limits<double>::infinity();
    const QString said = QStringLiteral("The number");
    expectStoredAsGivenOrNotAtAll(numberSaves(), {{std::numeric_limits<double>::quiet_NaN(), said},
                                                  {inf, said},
                                                  {-inf, said},
                                                  {1234.5, QString()}});
}

TEST_F(StoredValueTest, ADateNoColumnHoldsOrNoneAtAllIsNotStored)
{
    // A year above 9999 or below zero is refused as "The date", an invalid QDate as "A date is
    // missing"; the day before kDay is stored.
    const QString outOfRange = QStringLiteral("The date");
    expectStoredAsGivenOrNotAtAll(dateSaves(), {{QDate(10000, 1, 1), outOfRange},
                                                {QDate(-5, 6, 1), outOfRange},
                                                {QDate(), QStringLiteral("A date is missing")},
                                                {kDay.addDays(-1), QString()}});
}

} // namespace
