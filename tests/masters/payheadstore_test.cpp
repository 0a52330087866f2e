/*
 * Checks the pay-head store against the test database. An insert gets the next OTH code from the
 * counter and stores the name trimmed and upper-cased, with the addition choice as its flag.
 * Duplicates, blank names and barred users are refused. Stored columns are read back straight from
 * hr_otherallowance, so each check sees what the insert wrote rather than what the store reports.
 */
#include "masters/payheadstore.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "masterstest.h"
#include "support/testdb.h"

using masters::Outcome;
using masters::PayHeadStore;
namespace mb = mastersbuilders;

namespace {

class PayHeadStoreTest : public MastersTest
{
protected:
    // A fresh store on each call picks up whatever the session holds at that moment, such as the
    // user and company a case sets.
    PayHeadStore store() { return PayHeadStore(db(), mdlTarvelo::session()); }
    QString column(const QString &code, const QString &column)
    {
        return mb::columnOf(QStringLiteral("hr_otherallowance"), QStringLiteral("allowance_code"),
                            code, column);
    }
};

TEST_F(PayHeadStoreTest, NewHeadIsStoredWithItsFlagUnderTheNextOthCode)
{
    struct Case
    {
        const char *typed;
        bool addition;
        const char *code;
        const char *stored;
        const char *flag;
    };
    // An addition is stored with flag 0 and a deduction with flag 1. The two inserts take codes 49
    // and 50 in turn, which leaves the counter at 51.
    const Case cases[] = {
        {" washing allowance ", true, "OTH0000000049", "WASHING ALLOWANCE", "0"},
        {"Canteen", false, "OTH0000000050", "CANTEEN", "1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        const masters::SaveResult r = store().insert(QString::fromLatin1(c.typed), c.addition);
        ASSERT_EQ(r.outcome, Outcome::Saved) << r.error.toStdString();
        EXPECT_EQ(r.code, QString::fromLatin1(c.code));
        EXPECT_EQ(r.code.size(), 13);
        EXPECT_EQ(column(r.code, QStringLiteral("allowance_name")), QString::fromLatin1(c.stored));
        EXPECT_EQ(column(r.code, QStringLiteral("allowance_flag")), QString::fromLatin1(c.flag));
        EXPECT_EQ(column(r.code, QStringLiteral("comp_code")), QStringLiteral("QM"));
        EXPECT_EQ(column(r.code, QStringLiteral("unit_code")), QStringLiteral("TVM"));
    }
    EXPECT_EQ(mb::counter(QStringLiteral("OTH_CODE")), QStringLiteral("OTH0000000051"));
}

TEST_F(PayHeadStoreTest, QuotesInANameRoundTripUnchanged)
{
    const QString typed = QStringLiteral("O'Brien \"bonus\"");
    const masters::SaveResult r = store().insert(typed, true);
    ASSERT_EQ(r.outcome, Outcome::Saved) << r.error.toStdString();
    EXPECT_EQ(column(r.code, QStringLiteral("allowance_name")),
              QStringLiteral("O'BRIEN \"BONUS\""));
    const std::vector<masters::PayHead> list = store().list();
    EXPECT_EQ(list.back().name, QStringLiteral("O'BRIEN \"BONUS\""));
    // Inserting the same typed text again matches the stored upper-cased name, so it is found as a
    // duplicate.
    EXPECT_EQ(store().insert(typed, true).outcome, Outcome::Duplicate);
    // A trailing backslash must not run into the next value.
    const masters::SaveResult b = store().insert(QStringLiteral("o'brien \\"), false);
    ASSERT_EQ(b.outcome, Outcome::Saved) << b.error.toStdString();
    EXPECT_EQ(column(b.code, QStringLiteral("allowance_name")), QStringLiteral("O'BRIEN \\"));
    EXPECT_EQ(column(b.code, QStringLiteral("allowance_flag")), QStringLiteral("1"));
}

TEST_F(PayHeadStoreTest, WhoMayAddAndWhichNamesAreTaken)
{
    // This QN row's code lies far past the counter, so it tests names only; the final counter
    // check shows it moved no counter.
    mb::addPayHead(QStringLiteral("QN"), QStringLiteral("OTH0000000900"), QStringLiteral("CANTEEN"),
                   1);
    struct Case
    {
        const char *user;
        const char *company;
        const char *typed;
        Outcome outcome;
    };
    // The user and company a case sets stay in force for the cases after it. Users 16 and 18 may
    // not add. The name check trims and compares within one company, so canteen clashes in QN but
    // is new in QM.
    const Case cases[] = {
        {"16", "QM", "Uniform", Outcome::NotAllowed}, {"18", "QM", "Uniform", Outcome::NotAllowed},
        {"1", "QM", "basic pay", Outcome::Duplicate}, {"1", "QN", "  canteen", Outcome::Duplicate},
        {"1", "QM", "canteen", Outcome::Saved},       {"1", "QM", "   ", Outcome::EmptyName},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        mdlTarvelo::session().UserId = QString::fromLatin1(c.user);
        mdlTarvelo::session().CompCode = QString::fromLatin1(c.company);
        EXPECT_EQ(store().insert(QString::fromLatin1(c.typed), true).outcome, c.outcome);
    }
    // Only the one Saved case took a code; refused inserts leave the counter at 50.
    EXPECT_EQ(mb::counter(QStringLiteral("OTH_CODE")), QStringLiteral("OTH0000000050"));
}

TEST_F(PayHeadStoreTest, ListHoldsEveryCompanyByCode)
{
    // A QN head under code 003 comes third, showing that the list spans every company and is
    // ordered by code, with its flag of 1 read back.
    mb::addPayHead(QStringLiteral("QN"), QStringLiteral("OTH0000000003"), QStringLiteral("X"), 1);
    const std::vector<masters::PayHead> list = store().list();
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[0].code, QStringLiteral("OTH0000000001"));
    EXPECT_EQ(list[2].code, QStringLiteral("OTH0000000003"));
    EXPECT_EQ(list[2].flag, 1);
    EXPECT_EQ(list[0].flag, 0);
}

} // namespace
