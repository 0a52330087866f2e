/*
 * Checks the shared code-and-name master store against each member table listed in `kMembers`.
 * Each test switches the session user, unit or company and then builds a fresh `CodeNameStore`
 * from the member's config, the database and the session. Each case checks what the store wrote
 * back: the code taken from a number counter, the trimmed upper-case name, and the audit columns.
 * It also checks the outcomes for missing rights, blank names, duplicate names, missing counters
 * and rows outside the current unit or company.
 */
#include "masters/codenamestore.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "masterstest.h"
#include "support/testdb.h"

#include <QDate>
#include <QRegularExpression>

#include <vector>

using masters::CodeNameConfig;
using masters::CodeNameStore;
using masters::Outcome;
namespace mb = mastersbuilders;

namespace {

// One member table under test, with its config factory and the counter it draws codes from.
struct Member
{
    const char *label;
    CodeNameConfig (*config)();
    const char *counterQm;   // the counter id in company QM
    // The first user listed is the one `actAsKeeper` uses. `mayChange` is expected to be true for
    // exactly the users listed.
    std::vector<int> mayAdd; // of the users 1, 16 and 7
};

const Member kMembers[] = {
    {"departments", masters::departments, "DPT_QM_TVM", {1}},
    {"employee groups", masters::employeeGroups, "EGRP_NO", {16}},
    {"classes", masters::classes, "CLS_TVM", {1}},
    {"addition heads", masters::salaryAdditionHeads, "SALA_TVM", {1, 16, 7}},
    {"deduction heads", masters::salaryDeductionHeads, "SALD_TVM", {1}},
    {"designations", masters::designations, "DES_QM_TVM", {1, 16, 7}},
    {"blood groups", masters::bloodGroups, "BLD_TVM", {1}},
};

class CodeNameStoreTest : public MastersTest
{
protected:
    mdlTarvelo::SessionState &session() { return mdlTarvelo::session(); }

    // The store reads the user from the session, so this must be set before `store` is called.
    void actAs(int userId) { session().UserId = QString::number(userId); }
    // A user who may add rows of the member.
    void actAsKeeper(const Member &m) { actAs(m.mayAdd.front()); }

    // A new store per call, built from the current session, so a session change takes effect on
    // the next call.
    CodeNameStore store(const Member &m) { return CodeNameStore(m.config(), db(), session()); }

    QString column(const Member &m, const QString &code, const QString &column)
    {
        const CodeNameConfig c = m.config();
        return mb::columnOf(c.table, c.codeColumn, code, column);
    }
    int rows(const Member &m)
    {
        return testdb::count(QStringLiteral("hr0910.") + m.config().table);
    }
};

TEST_F(CodeNameStoreTest, NewRowTakesTheCountersCodeAndStoresTheNameTrimmedInCapitals)
{
    for (const Member &m : kMembers) {
        SCOPED_TRACE(m.label);
        actAsKeeper(m);
        // The counter's current value becomes the new code, and afterwards the counter holds
        // `IncrementCode` of that value.
        const QString expected = mb::counter(QString::fromLatin1(m.counterQm));
        ASSERT_FALSE(expected.isEmpty());

        const masters::SaveResult r = store(m).insert(QStringLiteral("  night  desk "));

        ASSERT_EQ(r.outcome, Outcome::Saved) << r.error.toStdString();
        EXPECT_EQ(r.code, expected);
        EXPECT_EQ(column(m, r.code, QStringLiteral("unit_code")), QStringLiteral("TVM"));
        EXPECT_EQ(column(m, r.code, QStringLiteral("comp_code")), QStringLiteral("QM"));
        // Only outer blanks are trimmed: "  night  desk " becomes "NIGHT  DESK", with its inner
        // double space kept.
        EXPECT_EQ(column(m, r.code, m.config().nameColumn), QStringLiteral("NIGHT  DESK"));
        EXPECT_EQ(column(m, r.code, QStringLiteral("created_by")),
                  QString::number(m.mayAdd.front()));
        EXPECT_EQ(column(m, r.code, QStringLiteral("created_date")),
                  QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"))
                        .match(column(m, r.code, QStringLiteral("created_time")))
                        .hasMatch());
        EXPECT_EQ(mb::counter(QString::fromLatin1(m.counterQm)),
                  mdlTarvelo::IncrementCode(expected));
    }
}

TEST_F(CodeNameStoreTest, OnlyTheMembersUsersMayAddOrRename)
{
    for (const Member &m : kMembers) {
        for (int user : {1, 16, 7}) {
            SCOPED_TRACE(QStringLiteral("%1, user %2")
                             .arg(QString::fromLatin1(m.label))
                             .arg(user)
                             .toStdString());
            // Both the member table and the counter table are reset, so that each user starts from
            // one row and a fresh counter.
            testdb::reset({QStringLiteral("hr0910.") + m.config().table,
                           QStringLiteral("hr0910.numbersetup")});
            mb::addCodeName(m.config(), QStringLiteral("TVM"), QStringLiteral("QM"),
                            QStringLiteral("X1"), QStringLiteral("OLD"));
            actAs(user);
            const bool allowed =
                std::find(m.mayAdd.begin(), m.mayAdd.end(), user) != m.mayAdd.end();
            const Outcome expected = allowed ? Outcome::Saved : Outcome::NotAllowed;

            EXPECT_EQ(store(m).mayChange(), allowed);
            EXPECT_EQ(store(m).insert(QStringLiteral("fresh")).outcome, expected);
            EXPECT_EQ(store(m).update(QStringLiteral("X1"), QStringLiteral("new")).outcome,
                      expected);
            // For an allowed user, the insert adds a second row and the update renames X1 from OLD
            // to NEW. For any other user, both are refused and nothing changes.
            EXPECT_EQ(rows(m), allowed ? 2 : 1);
            EXPECT_EQ(column(m, QStringLiteral("X1"), m.config().nameColumn),
                      allowed ? QStringLiteral("NEW") : QStringLiteral("OLD"));
        }
    }
}

TEST_F(CodeNameStoreTest, NameTakenInTheCompanyIsRefusedWhateverItsBlanksAndCase)
{
    struct Case
    {
        const char *typed;
        const char *company;
        Outcome outcome;
    };
    // The existing name is STORES, in unit CRP of company QM. Any spelling of it that only differs
    // in blanks or case is refused in QM, even from another unit. STORE is a different name, and
    // company QN has no STORES.
    const Case cases[] = {
        {"STORES", "QM", Outcome::Duplicate},     {"stores", "QM", Outcome::Duplicate},
        {"  Stores  ", "QM", Outcome::Duplicate}, {"stores", "QN", Outcome::Saved},
        {"STORE", "QM", Outcome::Saved},
    };
    for (const Member &m : kMembers) {
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, '%2' in %3")
                             .arg(QString::fromLatin1(m.label), QString::fromLatin1(c.typed),
                                  QString::fromLatin1(c.company))
                             .toStdString());
            testdb::reset({QStringLiteral("hr0910.") + m.config().table,
                           QStringLiteral("hr0910.numbersetup")});
            mb::addCodeName(m.config(), QStringLiteral("CRP"), QStringLiteral("QM"),
                            QStringLiteral("X1"), QStringLiteral("STORES"));
            actAsKeeper(m);
            session().CompCode = QString::fromLatin1(c.company);
            // The counter id is read after the company is set, since some members' ids depend on
            // the company.
            const QString counterId = store(m).counterId();
            const QString before = mb::counter(counterId);

            EXPECT_EQ(store(m).insert(QString::fromLatin1(c.typed)).outcome, c.outcome);
            const bool saved = c.outcome == Outcome::Saved;
            EXPECT_EQ(rows(m), saved ? 2 : 1);
            // A refused insert leaves the counter where it was. Only a saved row advances it.
            EXPECT_EQ(mb::counter(counterId), saved ? mdlTarvelo::IncrementCode(before) : before);
        }
    }
}

TEST_F(CodeNameStoreTest, OnlyRowsOfTheCurrentUnitAndCompanyAreRenamed)
{
    struct Case
    {
        const char *unit;
        const char *company;
        const char *code;
        Outcome outcome;
    };
    // A rename succeeds only for an existing code in the session's unit and company. A wrong unit,
    // a wrong company, an unknown code or an empty code all give `NothingSaved`.
    const Case cases[] = {
        {"TVM", "QM", "X1", Outcome::Saved},        {"CRP", "QM", "X1", Outcome::NothingSaved},
        {"TVM", "QN", "X1", Outcome::NothingSaved}, {"TVM", "QM", "NOSUCH", Outcome::NothingSaved},
        {"TVM", "QM", "", Outcome::NothingSaved},
    };
    for (const Member &m : kMembers) {
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, %2/%3 '%4'")
                             .arg(QString::fromLatin1(m.label), QString::fromLatin1(c.unit),
                                  QString::fromLatin1(c.company), QString::fromLatin1(c.code))
                             .toStdString());
            testdb::reset({QStringLiteral("hr0910.") + m.config().table});
            mb::addCodeName(m.config(), QStringLiteral("TVM"), QStringLiteral("QM"),
                            QStringLiteral("X1"), QStringLiteral("OLD"));
            mb::addCodeName(m.config(), QStringLiteral("TVM"), QStringLiteral("QM"),
                            QStringLiteral("X2"), QStringLiteral("TAKEN"));
            actAsKeeper(m);
            session().UnitCode = QString::fromLatin1(c.unit);
            session().CompCode = QString::fromLatin1(c.company);

            // An edit may give a row the name another row has.
            EXPECT_EQ(
                store(m).update(QString::fromLatin1(c.code), QStringLiteral(" taken ")).outcome,
                c.outcome);
            const bool saved = c.outcome == Outcome::Saved;
            EXPECT_EQ(column(m, QStringLiteral("X1"), m.config().nameColumn),
                      saved ? QStringLiteral("TAKEN") : QStringLiteral("OLD"));
            // `modified_by` is filled only by a successful rename, and then with the keeper's id.
            EXPECT_EQ(column(m, QStringLiteral("X1"), QStringLiteral("modified_by")),
                      saved ? QString::number(m.mayAdd.front()) : QString());
            EXPECT_EQ(rows(m), 2);
        }
    }
}

TEST_F(CodeNameStoreTest, EmptyNamesAndMissingCountersWriteNothing)
{
    for (const Member &m : kMembers) {
        SCOPED_TRACE(m.label);
        actAsKeeper(m);
        EXPECT_EQ(store(m).insert(QStringLiteral("   ")).outcome, Outcome::EmptyName);
        // An empty new name is refused before any row is looked up, so X1 need not exist.
        EXPECT_EQ(store(m).update(QStringLiteral("X1"), QString()).outcome, Outcome::EmptyName);
        // With the counter dropped, an insert has no code to take, so it writes nothing.
        mb::dropCounter(store(m).counterId());
        EXPECT_EQ(store(m).insert(QStringLiteral("LOST")).outcome, Outcome::CounterMissing);
        EXPECT_EQ(rows(m), 0);
    }
}

TEST_F(CodeNameStoreTest, AUserWithoutTheRightIsToldSoEvenForAnEmptyName)
{
    const Member &departments = kMembers[0];
    actAs(7);
    // The right is checked before the name: user 7 may not add departments, so a blank name gets
    // `NotAllowed`, not `EmptyName`.
    EXPECT_EQ(store(departments).insert(QStringLiteral("   ")).outcome, Outcome::NotAllowed);
    EXPECT_EQ(rows(departments), 0);
}

TEST_F(CodeNameStoreTest, ListShowsEveryUnitAndCompanyByName)
{
    for (const Member &m : kMembers) {
        SCOPED_TRACE(m.label);
        const CodeNameConfig c = m.config();
        mb::addCodeName(c, QStringLiteral("CRP"), QStringLiteral("QN"), QStringLiteral("A1"),
                        QStringLiteral("ZETA"));
        mb::addCodeName(c, QStringLiteral("TVM"), QStringLiteral("QM"), QStringLiteral("A2"),
                        QStringLiteral("ALPHA"));
        mb::addCodeName(c, QStringLiteral("TVM"), QStringLiteral("QVR"), QStringLiteral("A3"),
                        QStringLiteral("MID"));

        // The list covers every unit and company, not just the session's, and is ordered by name:
        // ALPHA, MID, ZETA.
        const std::vector<masters::CodeName> list = store(m).list();

        ASSERT_EQ(list.size(), 3u);
        EXPECT_EQ(list[0].name, QStringLiteral("ALPHA"));
        EXPECT_EQ(list[0].code, QStringLiteral("A2"));
        EXPECT_EQ(list[1].name, QStringLiteral("MID"));
        EXPECT_EQ(list[2].name, QStringLiteral("ZETA"));
    }
}

TEST_F(CodeNameStoreTest, CompanyCountersAndSharedCountersFollowTheCompany)
{
    // Departments and designations keep one counter per company, with the company in the id.
    // Classes, blood groups and employee groups use one counter whichever company is current.
    session().CompCode = QStringLiteral("QN");
    const auto id = [this](CodeNameConfig (*config)()) {
        return CodeNameStore(config(), db(), session()).counterId();
    };
    EXPECT_EQ(id(masters::departments), QStringLiteral("DPT_QN_TVM"));
    EXPECT_EQ(id(masters::designations), QStringLiteral("DES_QN_TVM"));
    EXPECT_EQ(id(masters::classes), QStringLiteral("CLS_TVM"));
    EXPECT_EQ(id(masters::bloodGroups), QStringLiteral("BLD_TVM"));
    EXPECT_EQ(id(masters::employeeGroups), QStringLiteral("EGRP_NO"));

    const masters::SaveResult r =
        CodeNameStore(masters::departments(), db(), session()).insert(QStringLiteral("Press"));
    // The QN counter's value becomes the code and the counter moves on to 0002, while QM's counter
    // is left at 0001.
    EXPECT_EQ(r.code, QStringLiteral("DPTQNTVM0001"));
    EXPECT_EQ(mb::counter(QStringLiteral("DPT_QN_TVM")), QStringLiteral("DPTQNTVM0002"));
    EXPECT_EQ(mb::counter(QStringLiteral("DPT_QM_TVM")), QStringLiteral("DPTQMTVM0001"));
}

TEST_F(CodeNameStoreTest, NamesWithQuotesAndBackslashesAreStoredAsTyped)
{
    CodeNameStore s(masters::departments(), db(), session());
    const QString typed = QStringLiteral("o'neil \"print\" \\");
    const masters::SaveResult r = s.insert(typed);
    ASSERT_EQ(r.outcome, Outcome::Saved);
    EXPECT_EQ(mb::columnOf(QStringLiteral("hr_department"), QStringLiteral("dept_code"), r.code,
                           QStringLiteral("dept_name")),
              typed.toUpper());
    // The stored name, quotes and backslash included, matches the same text typed again, so the
    // second insert is refused as a duplicate.
    EXPECT_EQ(s.insert(typed).outcome, Outcome::Duplicate);
}

} // namespace
