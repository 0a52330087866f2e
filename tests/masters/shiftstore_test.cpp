#include "masters/shiftstore.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "masterstest.h"
#include "support/testdb.h"

using masters::Outcome;
using masters::ShiftStore;
namespace mb = mastersbuilders;

namespace {

// Tests the shift master's rules and its store. proposedEndTime adds a numeric hours text to the
// start time and proposes nothing for zero or unreadable hours. leadingNumber reads the number at
// the start of a text, and shiftTimeText writes a twelve-hour time. ShiftStore.insert refuses user
// 16 and a blank name, saves repeated names under consecutive SFT codes, keeps names trimmed and
// upper-cased, times as twelve-hour text and hours as their leading number.
TEST(ShiftRules, EndTimeIsProposedFromTheStartAndANonZeroNumberOfHours)
{
    struct Case
    {
        QTime start;
        const char *hours;
        QTime end;
    };
    // 22:00 plus 8 wraps past midnight to 06:00, and " 24 " is trimmed and makes a full day back
    // to 09:00. -1 goes back an hour to 08:00. Unlike leadingNumber, text with anything after the
    // number ("8 hrs") or none at all proposes no end time.
    const Case cases[] = {
        {{22, 0}, "8", {6, 0}},   {{9, 30}, "8", {17, 30}}, {{9, 0}, "7.5", {16, 30}},
        {{9, 0}, " 24 ", {9, 0}}, {{9, 0}, "-1", {8, 0}},   {{9, 0}, "0", {}},
        {{9, 0}, "", {}},         {{9, 0}, "8 hrs", {}},    {{9, 0}, "abc", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hours);
        const std::optional<QTime> end =
            masters::proposedEndTime(c.start, QString::fromLatin1(c.hours));
        // A default QTime is invalid, so it marks the rows that expect no proposal.
        if (c.end.isValid()) {
            ASSERT_TRUE(end.has_value());
            EXPECT_EQ(*end, c.end);
        } else {
            EXPECT_FALSE(end.has_value());
        }
    }
}

TEST(ShiftRules, HoursAreTheNumberAtTheStartOfTheText)
{
    struct Case
    {
        const char *text;
        double hours;
    };
    // Leading spaces are skipped, and a sign or a bare leading point is read. Reading stops where
    // the number can no longer go on, so "1.2.3" gives 1.2, and text with no number gives 0.
    const Case cases[] = {
        {"8", 8}, {" 7.5 hrs", 7.5}, {"abc", 0}, {"", 0}, {"-2x", -2}, {".5", 0.5}, {"1.2.3", 1.2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(masters::leadingNumber(QString::fromLatin1(c.text)), c.hours);
    }
}

TEST(ShiftRules, TimesAreKeptOnTheTwelveHourClock)
{
    struct Case
    {
        QTime time;
        const char *text;
    };
    // Midnight shows as 12 AM and noon as 12 PM, and each of hours, minutes and seconds takes two
    // digits.
    const Case cases[] = {
        {{0, 0}, "12:00:00 AM"},
        {{6, 5, 9}, "06:05:09 AM"},
        {{12, 0}, "12:00:00 PM"},
        {{22, 0}, "10:00:00 PM"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(masters::shiftTimeText(c.time), QString::fromLatin1(c.text));
    }
}

class ShiftStoreTest : public MastersTest
{
protected:
    // A new store for each call, built over the shared session whose UserId the cases set first.
    ShiftStore store() { return ShiftStore(db(), mdlTarvelo::session()); }
};

TEST_F(ShiftStoreTest, OnlyUser1AddsShiftsAndNamesMayRepeat)
{
    struct Case
    {
        const char *user;
        const char *name;
        Outcome outcome;
    };
    const Case cases[] = {
        {"16", "Night", Outcome::NotAllowed},
        {"1", "  night ", Outcome::Saved},
        {"1", "NIGHT", Outcome::Saved},
        {"1", " ", Outcome::EmptyName},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The shared session's user is set before the store is built for the insert.
        mdlTarvelo::session().UserId = QString::fromLatin1(c.user);
        EXPECT_EQ(store()
                      .insert({QString::fromLatin1(c.name), QStringLiteral("8"), {22, 0}, {6, 0}})
                      .outcome,
                  c.outcome);
    }
    const std::vector<masters::Shift> list = store().list();
    // Only the two saves by user 1 with a non-blank name made rows. The refused ones took no code,
    // so the codes run SFT0001, SFT0002 without a gap, and "  night " is stored as NIGHT.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].code, QStringLiteral("SFT0001"));
    EXPECT_EQ(list[1].code, QStringLiteral("SFT0002"));
    EXPECT_EQ(list[0].name, QStringLiteral("NIGHT"));
    EXPECT_EQ(list[0].workHours, QStringLiteral("8"));
    EXPECT_EQ(list[0].startTime, QStringLiteral("10:00:00 PM"));
    EXPECT_EQ(list[0].endTime, QStringLiteral("06:00:00 AM"));
    // The SHIFT_TVM counter holds the next code to be handed out, one past the last used.
    EXPECT_EQ(mb::counter(QStringLiteral("SHIFT_TVM")), QStringLiteral("SFT0003"));
}

TEST_F(ShiftStoreTest, HoursTextIsStoredAsItsLeadingNumber)
{
    struct Case
    {
        const char *hours;
        const char *stored;
    };
    // An empty or unreadable hours text is saved as 0, not refused.
    const Case cases[] = {{"", "0"}, {"7.5 hrs", "7.5"}, {"abc", "0"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hours);
        const masters::SaveResult r = store().insert(
            {QStringLiteral("General"), QString::fromLatin1(c.hours), {9, 0}, {0, 0}});
        ASSERT_EQ(r.outcome, Outcome::Saved) << r.error.toStdString();
        EXPECT_EQ(mb::columnOf(QStringLiteral("hr_shift"), QStringLiteral("shift_code"), r.code,
                               QStringLiteral("shift_work_hours")),
                  QString::fromLatin1(c.stored));
    }
}

} // namespace
