/*
 * Tests LeaveTypeStore against a seeded table of eight leave types: new types take codes from the
 * LEAVE_CODE counter, only user 1 may add or change types, names must be unique over every unit
 * and company, edits reach only types of the session's unit, and the list is sorted by name.
 * store() builds a new store over the current session on each call, so session changes in a test
 * apply to the next call.
 */
#include "masters/leavetypestore.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "masterstest.h"
#include "support/testdb.h"

using masters::LeaveTypeStore;
using masters::Outcome;
namespace mb = mastersbuilders;

namespace {

class LeaveTypeStoreTest : public MastersTest
{
protected:
    LeaveTypeStore store() { return LeaveTypeStore(db(), mdlTarvelo::session()); }
    QString column(const QString &code, const QString &column)
    {
        return mb::columnOf(QStringLiteral("hr_leavemaster"), QStringLiteral("leave_code"), code,
                            column);
    }
};

TEST_F(LeaveTypeStoreTest, NewTypeTakesTheNextCodeWithItsShortCode)
{
    struct Case
    {
        const char *name;
        const char *shortCode;
        const char *storedName;
        const char *storedShort;
    };
    // The name is trimmed and upper-cased; the short code is trimmed but keeps its case, and an
    // empty short code is stored empty.
    const Case cases[] = {
        {" study leave ", " sl2 ", "STUDY LEAVE", "sl2"},
        {"Paternity", "", "PATERNITY", ""},
    };
    // With the seed at eight types, the first new code is L0009, the second L0010, and the counter
    // is left at L0011.
    QString expected = QStringLiteral("L0009");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const masters::SaveResult r =
            store().insert(QString::fromUtf8(c.name), QString::fromUtf8(c.shortCode));
        ASSERT_EQ(r.outcome, Outcome::Saved) << r.error.toStdString();
        EXPECT_EQ(r.code, expected);
        EXPECT_EQ(column(r.code, QStringLiteral("leave_name")), QString::fromUtf8(c.storedName));
        EXPECT_EQ(column(r.code, QStringLiteral("leave_short_code")),
                  QString::fromUtf8(c.storedShort));
        // unit_code comes from the session unit.
        EXPECT_EQ(column(r.code, QStringLiteral("unit_code")), QStringLiteral("TVM"));
        // A new type is offered in the leave entry.
        EXPECT_EQ(column(r.code, QStringLiteral("leave_visible")), QStringLiteral("0"));
        expected = QStringLiteral("L0010");
    }
    EXPECT_EQ(mb::counter(QStringLiteral("LEAVE_CODE")), QStringLiteral("L0011"));
}

TEST_F(LeaveTypeStoreTest, OnlyUser1AddsOrChanges)
{
    for (const char *user : {"1", "16", "18"}) {
        SCOPED_TRACE(user);
        // Both tables are reset on every pass so each user starts from the eight seeded types and
        // an unused counter.
        testdb::reset(
            {QStringLiteral("hr0910.hr_leavemaster"), QStringLiteral("hr0910.numbersetup")});
        mdlTarvelo::session().UserId = QString::fromLatin1(user);
        const bool admin = QString::fromLatin1(user) == QStringLiteral("1");
        const Outcome expected = admin ? Outcome::Saved : Outcome::NotAllowed;
        EXPECT_EQ(store().insert(QStringLiteral("STUDY"), QString()).outcome, expected);
        EXPECT_EQ(
            store()
                .update(QStringLiteral("L0001"), QStringLiteral("Special"), QStringLiteral("SP"))
                .outcome,
            expected);
        // Only user 1's insert added a row; the others are refused with NotAllowed for both calls.
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leavemaster")), admin ? 9 : 8);
    }
}

TEST_F(LeaveTypeStoreTest, NamesAreUniqueOverEveryUnitAndCompany)
{
    mb::addLeaveType(QStringLiteral("CRP"), QStringLiteral("L0100"), QStringLiteral("MATERNITY"),
                     QStringLiteral("ML"));
    struct Case
    {
        const char *typed;
        const char *company;
        Outcome outcome;
    };
    // Duplicates are found case-insensitively after trimming, whatever the session company,
    // including a seeded name such as CASUAL LEAVE.
    const Case cases[] = {
        {"maternity", "QM", Outcome::Duplicate},
        {" Maternity ", "QN", Outcome::Duplicate},
        {"CASUAL LEAVE", "QVR", Outcome::Duplicate},
        {"MATERNITY 2", "QM", Outcome::Saved},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        mdlTarvelo::session().CompCode = QString::fromLatin1(c.company);
        EXPECT_EQ(store().insert(QString::fromLatin1(c.typed), QString()).outcome, c.outcome);
    }
    // Eight seeded types, L0100 and MATERNITY 2 make ten.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_leavemaster")), 10);
}

TEST_F(LeaveTypeStoreTest, EditsChangeOnlyTypesOfTheCurrentUnit)
{
    mb::addLeaveType(QStringLiteral("CRP"), QStringLiteral("L0100"), QStringLiteral("MATERNITY"),
                     QStringLiteral("ML"));
    struct Case
    {
        const char *code;
        Outcome outcome;
        const char *name;
        const char *shortCode;
    };
    // L0003 of the session unit becomes CASUAL with its short code cleared; L0100 of CRP and the
    // missing L9999 save nothing, and L9999 has no row to read back, so its checks are skipped.
    const Case cases[] = {
        {"L0003", Outcome::Saved, "CASUAL", ""},
        {"L0100", Outcome::NothingSaved, "MATERNITY", "ML"},
        {"L9999", Outcome::NothingSaved, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        // An edit may reuse another type's name.
        EXPECT_EQ(store().update(code, QStringLiteral(" casual "), QString()).outcome, c.outcome);
        if (c.name) {
            EXPECT_EQ(column(code, QStringLiteral("leave_name")), QString::fromLatin1(c.name));
            EXPECT_EQ(column(code, QStringLiteral("leave_short_code")),
                      QString::fromLatin1(c.shortCode));
        }
    }
}

TEST_F(LeaveTypeStoreTest, ListIsByNameOverEveryUnit)
{
    mb::addLeaveType(QStringLiteral("CRP"), QStringLiteral("L0100"), QStringLiteral("AAA"),
                     QString());
    // Eight seeded types plus AAA; sorting by name across units puts AAA first, and a null short
    // code comes back empty.
    const std::vector<masters::LeaveType> list = store().list();
    ASSERT_EQ(list.size(), 9u);
    EXPECT_EQ(list[0].code, QStringLiteral("L0100"));
    EXPECT_EQ(list[0].shortCode, QString());
    EXPECT_EQ(list[1].name, QStringLiteral("CASUAL LEAVE"));
    EXPECT_EQ(list[1].shortCode, QStringLiteral("CL"));
    EXPECT_EQ(list.back().name, QStringLiteral("WEEKLY OFF"));
}

} // namespace
