/*
 * Exercises the employee type store directly against the database the fixture seeds with five
 * types, EMPT000000001 to EMPT000000005. Insert trims the name but keeps its case, refuses names
 * taken in any case or unit, needs no user right and takes codes from the EMPT_CODE counter.
 * Rename works by code from any unit, and list returns types ordered by code.
 */
#include "masters/employeetypestore.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "masterstest.h"
#include "support/testdb.h"

using masters::EmployeeTypeStore;
using masters::Outcome;
namespace mb = mastersbuilders;

namespace {

class EmployeeTypeStoreTest : public MastersTest
{
protected:
    // Builds a new store on each call from the current session, so session changes made just
    // before a call take effect.
    EmployeeTypeStore store() { return EmployeeTypeStore(db(), mdlTarvelo::session()); }
    QString name(const QString &code)
    {
        return mb::columnOf(QStringLiteral("hr_emptype"), QStringLiteral("emp_type_code"), code,
                            QStringLiteral("emp_type_name"));
    }
};

TEST_F(EmployeeTypeStoreTest, NewTypesKeepTheirCaseAndTakeThirteenCharacterCodes)
{
    // The first save takes this value and leaves the counter on the next code.
    mb::setCounter(QStringLiteral("EMPT_CODE"), QStringLiteral("EMPT000000009"));
    struct Case
    {
        const char *typed;
        Outcome outcome;
        const char *code;
    };
    // Order matters: the second case repeats the first saved name in lower case, and only saved
    // cases advance the counter, so Casual Staff gets 010.
    const Case cases[] = {
        {"  Apprentice ", Outcome::Saved, "EMPT000000009"},
        {"apprentice", Outcome::Duplicate, nullptr},
        {"Permanent", Outcome::Duplicate, nullptr}, // a seeded type, in any unit
        {"   ", Outcome::EmptyName, nullptr},
        {"Casual Staff", Outcome::Saved, "EMPT000000010"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        mdlTarvelo::session().UnitCode = QStringLiteral("CRP");
        mdlTarvelo::session().UserId = QStringLiteral("7"); // no right is needed
        const masters::SaveResult r = store().insert(QString::fromLatin1(c.typed));
        EXPECT_EQ(r.outcome, c.outcome);
        if (c.code) {
            EXPECT_EQ(r.code, QString::fromLatin1(c.code));
        }
    }
    EXPECT_EQ(name(QStringLiteral("EMPT000000009")), QStringLiteral("Apprentice"));
    // Two saves moved the counter from 009 to 011.
    EXPECT_EQ(mb::counter(QStringLiteral("EMPT_CODE")), QStringLiteral("EMPT000000011"));
    EXPECT_EQ(store().list().back().code, QStringLiteral("EMPT000000010"));
}

TEST_F(EmployeeTypeStoreTest, RenameByCodeFromAnyUnitUnlessAnotherTypeHasTheName)
{
    struct Case
    {
        const char *code;
        const char *typed;
        Outcome outcome;
        const char *stored;
    };
    // A type's own name is accepted, TRAINEE belongs to code 004 and so is a duplicate for 003,
    // and an unknown code saves nothing.
    const Case cases[] = {
        {"EMPT000000003", " Contract ", Outcome::Saved, "Contract"}, // its own name
        {"EMPT000000003", "trainee", Outcome::Duplicate, "Contract"},
        {"EMPT000000004", "  Intern  ", Outcome::Saved, "Intern"},
        {"EMPT000000099", "Ghost", Outcome::NothingSaved, nullptr},
    };
    mdlTarvelo::session().UnitCode = QStringLiteral("CRP");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(store().rename(code, QString::fromLatin1(c.typed)).outcome, c.outcome);
        if (c.stored) {
            EXPECT_EQ(name(code), QString::fromLatin1(c.stored));
        }
    }
    // Renames add no rows to the five seeded types.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emptype")), 5);
}

TEST_F(EmployeeTypeStoreTest, ListIsByCode)
{
    const std::vector<masters::EmployeeType> list = store().list();
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list.front().code, QStringLiteral("EMPT000000001"));
    EXPECT_EQ(list.front().name, QStringLiteral("PERMANENT"));
    EXPECT_EQ(list.back().code, QStringLiteral("EMPT000000005"));
}

} // namespace
