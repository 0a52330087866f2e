/*
 * Checks that the masters' name saves listed in nameSaves refuse a name one character wider than
 * its column. The outcome is Failed, the error names the width, and both the table and the number
 * counters are left unchanged. A name of exactly that many emoji is stored whole. Each NameSave
 * gives the table and column, the call that saves, a step that writes the row an update changes,
 * and the user allowed to save. The test resets the two tables, loads the known masters, runs the
 * preparation, sets the user and then tries both names.
 */
#include "masters/codenamestore.h"
#include "masters/employeetypestore.h"
#include "masters/holidaystore.h"
#include "masters/leavetypestore.h"
#include "masters/payheadstore.h"
#include "masters/salaryscale.h"
#include "masters/shiftstore.h"
#include "masterstest.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "support/testdb.h"

#include <functional>
#include <vector>

using masters::Outcome;
using masters::SaveResult;
namespace mb = mastersbuilders;

namespace {

// The changed holiday keeps the date prepare gives row H0099, the day after this one, so only its
// description changes.
const QDate kOnam(2026, 8, 26);

// The shared database that the stores, the row reads and the counts all use.
platform::Db &db()
{
    return platform::Db::shared();
}

mdlTarvelo::SessionState &session()
{
    return mdlTarvelo::session();
}

// A master's save of a typed name, the row it changes written first where it changes one.
struct NameSave
{
    // The label SCOPED_TRACE shows.
    QString what;
    // The table name without its hr0910 schema, which rowsOf and rowsHolding prefix.
    QString table;
    // The column the typed text lands in; its server-side width sets the lengths tried.
    QString column;
    // Saves the given text and returns the store's result; each call builds its store anew.
    std::function<SaveResult(const QString &name)> save;
    // Writes the row an update changes; by default it writes nothing.
    std::function<void()> prepare = [] {};
    QString user = QStringLiteral("1"); // who may save it
};

std::vector<NameSave> nameSaves()
{
    std::vector<NameSave> saves;
    using Config = masters::CodeNameConfig (*)();
    // Each code-and-name master gets two saves: a new row, and a rename of row X1, which its
    // prepare step adds with the name OLD.
    for (const Config config : {masters::departments, masters::employeeGroups, masters::classes,
                                masters::salaryAdditionHeads, masters::salaryDeductionHeads,
                                masters::designations, masters::bloodGroups}) {
        const masters::CodeNameConfig c = config();
        // hr_emp_group's saves run as user 16, every other code-and-name master's as user 1.
        const QString keeper =
            c.table == QStringLiteral("hr_emp_group") ? QStringLiteral("16") : QStringLiteral("1");
        saves.push_back({c.table + QStringLiteral(" new"), c.table, c.nameColumn,
                         [c](const QString &name) {
                             return masters::CodeNameStore(c, db(), session()).insert(name);
                         },
                         [] {}, keeper});
        saves.push_back({c.table + QStringLiteral(" renamed"), c.table, c.nameColumn,
                         [c](const QString &name) {
                             return masters::CodeNameStore(c, db(), session())
                                 .update(QStringLiteral("X1"), name);
                         },
                         [c] {
                             mb::addCodeName(c, QStringLiteral("TVM"), QStringLiteral("QM"),
                                             QStringLiteral("X1"), QStringLiteral("OLD"));
                         },
                         keeper});
    }
    // The save lambdas copy this maker and build the store only when run, after the test has set
    // the user.
    const auto leaveTypes = [] { return masters::LeaveTypeStore(db(), session()); };
    saves.push_back({QStringLiteral("leave type new"), QStringLiteral("hr_leavemaster"),
                     QStringLiteral("leave_name"),
                     [=](const QString &name) { return leaveTypes().insert(name, {}); }});
    // Here the typed text is the short code, under the fixed name STUDY.
    saves.push_back({QStringLiteral("leave type short code"), QStringLiteral("hr_leavemaster"),
                     QStringLiteral("leave_short_code"), [=](const QString &code) {
                         return leaveTypes().insert(QStringLiteral("STUDY"), code);
                     }});
    saves.push_back({QStringLiteral("leave type renamed"), QStringLiteral("hr_leavemaster"),
                     QStringLiteral("leave_name"),
                     [=](const QString &name) {
                         return leaveTypes().update(QStringLiteral("L0099"), name, {});
                     },
                     [] {
                         // The row that the rename of L0099 changes.
                         mb::addLeaveType(QStringLiteral("TVM"), QStringLiteral("L0099"),
                                          QStringLiteral("OLD"), QStringLiteral("O"));
                     }});
    const auto types = [] { return masters::EmployeeTypeStore(db(), session()); };
    saves.push_back({QStringLiteral("employee type new"), QStringLiteral("hr_emptype"),
                     QStringLiteral("emp_type_name"),
                     [=](const QString &name) { return types().insert(name); }});
    saves.push_back({QStringLiteral("employee type renamed"), QStringLiteral("hr_emptype"),
                     QStringLiteral("emp_type_name"), [=](const QString &name) {
                         return types().rename(QStringLiteral("EMPT000000003"), name);
                     }});
    saves.push_back({QStringLiteral("pay head"), QStringLiteral("hr_otherallowance"),
                     QStringLiteral("allowance_name"), [](const QString &name) {
                         return masters::PayHeadStore(db(), session()).insert(name, true);
                     }});
    // The name is the only varied field; the hours and times are fixed at 8, 22:00 and 06:00.
    saves.push_back({QStringLiteral("shift"), QStringLiteral("hr_shift"),
                     QStringLiteral("shift_name"), [](const QString &name) {
                         return masters::ShiftStore(db(), session())
                             .insert({name, QStringLiteral("8"), {22, 0}, {6, 0}});
                     }});
    const auto holidays = [] { return masters::HolidayStore(db(), session()); };
    saves.push_back({QStringLiteral("holiday new"), QStringLiteral("hr_holiday_master"),
                     QStringLiteral("holiday_desc"),
                     [=](const QString &name) { return holidays().insert(kOnam, name); }});
    saves.push_back({QStringLiteral("holiday changed"), QStringLiteral("hr_holiday_master"),
                     QStringLiteral("holiday_desc"),
                     [=](const QString &name) {
                         return holidays().update(QStringLiteral("H0099"), kOnam.addDays(1), name);
                     },
                     [] {
                         mb::addHoliday(QStringLiteral("QM"), QStringLiteral("H0099"),
                                        kOnam.addDays(1), QStringLiteral("OLD"));
                     }});
    saves.push_back(
        {QStringLiteral("salary scale"), QStringLiteral("hr_sal_scale"),
         QStringLiteral("scale_name"),
         [](const QString &name) {
             masters::ScaleEntry scale;
             // Only the first figure and the name are filled.
             scale.figures[0] = QStringLiteral("1000");
             scale.text = name;
             return masters::SalaryScaleStore(db(), session()).insert(scale, {}, {});
         },
         [] { mb::setCounter(QStringLiteral("SAL_QM_TVM"), QStringLiteral("SQMTVM0001")); }});
    return saves;
}

// Every row of the table, compared whole before and after the refused save to show nothing was
// written.
std::vector<QVariantList> rowsOf(const QString &table)
{
    return db().query(QStringLiteral("select * from hr0910.") + table).rows();
}

// Counts rows whose column matches the name with a binary comparison, so only the exact text
// counts and no case-folding collation matches another row.
int rowsHolding(const NameSave &s, const QString &name)
{
    return testdb::count(QStringLiteral("hr0910.") + s.table,
                         QStringLiteral("binary %1=?").arg(s.column), {name});
}

using StoredNameTest = MastersTest;

TEST_F(StoredNameTest, ANameLongerThanItsColumnIsRefusedNeverCut)
{
    for (const NameSave &s : nameSaves()) {
        SCOPED_TRACE(s.what.toStdString());
        // Only this master's table and the counter table are emptied, so each case starts free of
        // the rows of the one before.
        testdb::reset({QStringLiteral("hr0910.") + s.table, QStringLiteral("hr0910.numbersetup")});
        mb::knownMasters();
        s.prepare();
        session().UserId = s.user;
        // The width comes from the server's column definition, so the lengths tried follow the
        // schema.
        const int width = testdb::serverColumnWidth(s.table + QLatin1Char('.') + s.column);
        ASSERT_GT(width, 0);
        const auto rows = rowsOf(s.table);
        const auto counters = rowsOf(QStringLiteral("numbersetup"));

        // One character over the width; it must come back as a refusal, not be cut to fit.
        const SaveResult refused = s.save(QString(width + 1, QLatin1Char('N')));
        EXPECT_EQ(refused.outcome, Outcome::Failed);
        EXPECT_TRUE(refused.error.contains(QString::number(width))) << refused.error.toStdString();
        EXPECT_EQ(rowsOf(s.table), rows);
        // The counters are unchanged as well, so a refused save uses up no code.
        EXPECT_EQ(rowsOf(QStringLiteral("numbersetup")), counters);

        // The column counts characters: as many emoji as it is wide are stored whole.
        const QString wide = QString::fromUcs4(U"\U0001F600").repeated(width);
        // U+1F600 is two QString units, so this text has length 2 × width. A limit checked on
        // QString length would refuse it.
        const SaveResult saved = s.save(wide);
        EXPECT_EQ(saved.outcome, Outcome::Saved) << saved.error.toStdString();
        EXPECT_EQ(rowsHolding(s, wide), 1);
    }
}

} // namespace
