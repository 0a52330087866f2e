/*
 * Tests the tick-list helpers that turn choices into SQL conditions, decide which units apply to a
 * report, and load the masters behind each list. The pure helpers are checked with tables of
 * cases. The loaders run against a test database that each test seeds through the shell builders
 * and plain inserts, and their results are compared in order as code=name strings.
 */
#include "reports/ticklists.h"

#include "support/shell_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

namespace {

// Renders each entry as code=name, so a whole list, names included, compares as one string list.
QStringList codesOf(const reports::TickEntries &entries)
{
    QStringList out;
    for (const shell::CodeName &e : entries)
        out << e.code + QLatin1Char('=') + e.name;
    return out;
}

} // namespace

TEST(InConditionTest, OnePlaceholderPerCodeAndNoConditionWithoutCodes)
{
    struct Case
    {
        const char *name;
        QStringList codes;
        QString sql;
    };
    // The code with a quote is bound as a parameter, so the SQL text holds only placeholders. With
    // no codes there is no condition and there are no parameters.
    const Case cases[] = {
        {"two codes, one with a quote", {QStringLiteral("A"), QStringLiteral("O'B")},
         QStringLiteral(" and hr_employee.emp_type in (?,?)")},
        {"one code", {QStringLiteral("TVM")}, QStringLiteral(" and hr_employee.emp_type in (?)")},
        {"nothing chosen", {}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const reports::SqlCondition got =
            reports::inCondition(QStringLiteral("hr_employee.emp_type"), c.codes);
        EXPECT_EQ(got.sql, c.sql);
        EXPECT_EQ(got.isEmpty(), c.codes.isEmpty());
        // ASSERT, so the loop that follows never indexes past the parameters.
        ASSERT_EQ(got.params.size(), c.codes.size());
        for (int i = 0; i < c.codes.size(); ++i)
            EXPECT_EQ(got.params.at(i).toString(), c.codes.at(i));
    }
}

TEST(UnitsInForceTest, NoTickedUnitMeansTheUsersUnitsNeverAll)
{
    const QStringList mine{QStringLiteral("TVM"), QStringLiteral("CRP")};
    // Ticked units win. With none ticked the user's own units apply, and a user with no units gets
    // an empty list rather than every unit.
    EXPECT_EQ(reports::unitsInForce({QStringLiteral("CRP")}, mine),
              QStringList{QStringLiteral("CRP")});
    EXPECT_EQ(reports::unitsInForce({}, mine), mine);
    EXPECT_TRUE(reports::unitsInForce({}, {}).isEmpty());
}

TEST(UnitsInForceTest, OnlyAUserWhoMayEnterNoUnitHasNoUnitInForce)
{
    const QStringList mine{QStringLiteral("TVM")};
    const QStringList companies{QStringLiteral("01")};
    struct Case
    {
        const char *name;
        reports::TickChoices ticks;
        bool none;
    };
    // TickChoices fields run units, permittedUnits, companies. Only an empty permittedUnits counts
    // as no unit in force, whatever else is ticked.
    const Case cases[] = {
        {"the user's units", {{}, mine}, false},
        {"a ticked unit", {mine, mine}, false},
        {"no unit to enter", {{}, {}}, true},
        {"no unit to enter, a company ticked", {{}, {}, companies}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(reports::noUnitInForce(c.ticks), c.none);
    }
}

class TickListsTest : public DbTest
{
};

TEST_F(TickListsTest, EachLoaderListsItsMasterInItsOrder)
{
    // The priorities are 2, 1, 3 and 1. CRP is added with an extra argument of 1, and KLM is not
    // allowed to user 25.
    shellbuilders::addUnit(QStringLiteral("TVM"), QStringLiteral("HEAD OFFICE"), 2);
    shellbuilders::addUnit(QStringLiteral("CRP"), QStringLiteral("CORPORATE"), 1, 1);
    shellbuilders::addUnit(QStringLiteral("KLM"), QStringLiteral("KOLLAM"), 3);
    shellbuilders::addUnit(QStringLiteral("EKM"), QStringLiteral("ERNAKULAM"), 1);
    for (const char *unit : {"TVM", "CRP", "EKM"})
        shellbuilders::allowUnit(25, QString::fromLatin1(unit));
    shellbuilders::addCompany(QStringLiteral("QN"), QStringLiteral("QN PUBLICATIONS"), 2);
    shellbuilders::addCompany(QStringLiteral("QM"), QStringLiteral("QM PRESS"), 1, 1);
    db().exec(QStringLiteral("insert into hr0910.hr_department (dept_code,dept_name) values "
                             "('D2','ACCOUNTS'),('D1','PRESS'),('D3','EDITORIAL')"));
    db().exec(QStringLiteral("insert into hr0910.hr_designation (desig_code,desig_name) values "
                             "('G1','REPORTER'),('G2','EDITOR')"));

    struct Case
    {
        const char *name;
        reports::TickEntries entries;
        QStringList expected;
    };
    // User 25 gets EKM before TVM by priority. CRP is allowed but left out, and KLM is not allowed
    // at all. QM, added with the same extra 1, is still listed, first by priority. The employee
    // types are not inserted here: the loader returns those the test database already holds,
    // sorted by name.
    const Case cases[] = {
        {"units of user 25 open to the application, by priority",
         reports::unitTicks(db(), QStringLiteral("25")),
         {QStringLiteral("EKM=ERNAKULAM"), QStringLiteral("TVM=HEAD OFFICE")}},
        {"a user without units", reports::unitTicks(db(), QStringLiteral("26")), {}},
        {"every company by priority, a disabled one too", reports::companyTicks(db()),
         {QStringLiteral("QM=QM PRESS"), QStringLiteral("QN=QN PUBLICATIONS")}},
        {"departments by name", reports::departmentTicks(db()),
         {QStringLiteral("D2=ACCOUNTS"), QStringLiteral("D3=EDITORIAL"),
          QStringLiteral("D1=PRESS")}},
        {"designations by name", reports::designationTicks(db()),
         {QStringLiteral("G2=EDITOR"), QStringLiteral("G1=REPORTER")}},
        {"employee types by name", reports::employeeTypeTicks(db()),
         {QStringLiteral("EMPT000000003=CONTRACT"), QStringLiteral("EMPT000000001=PERMANENT"),
          QStringLiteral("EMPT000000005=PROBATIONER"), QStringLiteral("EMPT000000004=TRAINEE"),
          QStringLiteral("EMPT000000002=VOUCHER PAID")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codesOf(c.entries), c.expected);
    }
}
