/*
 * Checks the leave rules of the attendance library, first as pure functions and then against a
 * test database. dayRow decides, for one leave type on one day, whether a row is written and with
 * which code and charge. leaveDays walks a period day by day, drawing down a Balances value passed
 * to it by reference and skipping days already taken. entryCharge and giveBackToEmployee are then
 * shown to return exactly what an entry's own live rows charged. The cases are tables compared
 * against expected codes and balances, and the database cases reset their tables before each case.
 */
#include "attendance/leaverules.h"
#include "support/attendance_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace attendance;

namespace {

// Sunday 3 May 2026 to Saturday 9 May 2026.
const QDate kSunday(2026, 5, 3);
const QDate kMonday(2026, 5, 4);
const QDate kWednesday(2026, 5, 6);
const QDate kFriday(2026, 5, 8);
const QDate kSaturday(2026, 5, 9);

// Expected result of dayRow for one case. A null code means dayRow must return no row at all;
// balance and days are then not compared.
struct Written
{
    const char *code; // nullptr: no row
    Balance balance;
    double days;
};

// Shared expectation for a type that writes nothing on the day in question.
constexpr Written kNone{nullptr, Balance::None, 0};

void expectRow(const std::optional<DayRow> &row, const Written &expected)
{
    if (!expected.code) {
        // The streamed text is built only when the expectation fails, which is when a row exists,
        // so the dereference runs only on an engaged optional.
        EXPECT_FALSE(row.has_value()) << row->code.toStdString();
        return;
    }
    // ASSERT returns from the helper when the row is absent, so the dereferences below never run
    // on an empty optional.
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->code, QString::fromLatin1(expected.code));
    EXPECT_EQ(row->charge.balance, expected.balance);
    // Compared exactly: the expected day counts are 0, 0.5 and 1, and a double holds each of them
    // without rounding.
    EXPECT_EQ(row->charge.days, expected.days);
}

// Crosses 9 types with 4 stored weekly-off values, 4 casual balances and 3 days, which gives 432
// checks, each labelled by SCOPED_TRACE.
TEST(DayRuleTest, EachTypeOnTheWeeklyOffAndOnAnotherDayAtEveryBalance)
{
    struct Case
    {
        const char *type;
        Written onWeeklyOff;
        Written atZeroBalance; // another day, casual balance exactly 0
        Written withBalance;   // another day, casual balance above 0
    };
    const Case cases[] = {
        {"L0001", {"L0001", Balance::None, 0}, {"L0001", Balance::None, 0},
         {"L0001", Balance::None, 0}},
        {"L0002", {"L0002", Balance::Earned, 1}, {"L0002", Balance::Earned, 1},
         {"L0002", Balance::Earned, 1}},
        {"L0003", kNone, {"L0006", Balance::None, 0}, {"L0003", Balance::Casual, 1}},
        {"L0004", kNone, {"L0005", Balance::None, 0}, {"L0004", Balance::Casual, 0.5}},
        {"L0005", {"L0005", Balance::None, 0}, {"L0005", Balance::None, 0},
         {"L0005", Balance::None, 0}},
        {"L0006", {"L0006", Balance::None, 0}, {"L0006", Balance::None, 0},
         {"L0006", Balance::None, 0}},
        {"L0007", kNone, kNone, kNone},
        {"L0008", {"L0008", Balance::None, 0}, {"L0008", Balance::None, 0},
         {"L0008", Balance::None, 0}},
        {"L0009", kNone, kNone, kNone},
    };
    struct OffDay
    {
        const char *name;
        QVariant stored;
    };
    // Values as stored for the weekly off and passed through weeklyOff. Only 1 (Sunday) and 7
    // (Saturday) are expected to mark a day as off; 0 and a null QVariant mark none.
    const OffDay offDays[] = {{"off 0", 0}, {"off 1", 1}, {"off 7", 7}, {"off Null", QVariant()}};
    // The balances 0.5, 2 and 3 all count as above zero and share withBalance. Only 0 selects
    // atZeroBalance.
    const double balances[] = {0, 0.5, 2, 3};
    const QDate days[] = {kSunday, kWednesday, kSaturday};

    for (const Case &c : cases) {
        for (const OffDay &o : offDays) {
            for (const double casual : balances) {
                for (const QDate &day : days) {
                    SCOPED_TRACE(std::string(c.type) + ", " + o.name + ", casual "
                                 + std::to_string(casual) + ", "
                                 + day.toString(Qt::ISODate).toStdString());
                    // Off 7 with kSunday, or off 1 with kWednesday, is not a weekly off, so those
                    // checks fall through to the balance columns.
                    const bool onWeeklyOff = (o.stored == QVariant(1) && day == kSunday)
                                             || (o.stored == QVariant(7) && day == kSaturday);
                    // The weekly off wins over the balance: for L0003 on its off day the
                    // expectation is kNone even at casual 0.
                    const Written &expected = onWeeklyOff ? c.onWeeklyOff
                                              : casual == 0 ? c.atZeroBalance
                                                            : c.withBalance;
                    expectRow(dayRow(QString::fromLatin1(c.type), day, weeklyOff(o.stored),
                                     casual),
                              expected);
                }
            }
        }
    }
}

// Each case walks a period with leaveDays from a start balance. It then compares the codes
// written, the balance left and the date order of the days returned.
TEST(DayRuleTest, ALeaveMovesTheBalanceAsTheDaysPass)
{
    struct Case
    {
        const char *name;
        const char *type;
        QDate from;
        QDate to;
        // A day number for the weekly off, or std::nullopt when the employee has none, so every
        // day of the period is a working day.
        WeeklyOff off;
        Balances start;
        // Dates that already hold a row; leaveDays must leave them out and not charge them.
        QSet<QDate> taken;
        QStringList codes;
        Balances end;
    };
    const QString cl = QStringLiteral("L0003");
    const QString lop = QStringLiteral("L0006");
    // In the 0.5 case the expected codes stay L0003 for both days, and casual goes 0.5 to -0.5 to
    // -1.5. Casual turns to L0006 only at a balance of exactly 0, as the first test's table shows,
    // and -0.5 is not 0. In the first case, 2 drops to 1 and then 0, and the last two days are
    // L0006.
    const Case cases[] = {
        {"casual turns unpaid part-way", "L0003", kMonday, kMonday.addDays(3), 1, {2, 0}, {},
         {cl, cl, lop, lop}, {0, 0}},
        {"half a day left pays two days", "L0003", kMonday, kMonday.addDays(1), 1, {0.5, 0}, {},
         {cl, cl}, {-1.5, 0}},
        {"a week with its weekly off", "L0003", kSunday, kSaturday, 1, {10, 0}, {},
         {cl, cl, cl, cl, cl, cl}, {4, 0}},
        {"no weekly off charges every day", "L0003", kSunday, kSaturday, std::nullopt,
         {10, 0}, {}, {cl, cl, cl, cl, cl, cl, cl}, {3, 0}},
        {"half days turn unpaid", "L0004", kMonday, kWednesday, 1, {1, 0}, {},
         {QStringLiteral("L0004"), QStringLiteral("L0004"), QStringLiteral("L0005")}, {0, 0}},
        {"earned leave counts weekly offs", "L0002", kSunday, kSaturday, 1, {0, 7}, {},
         QStringList(7, QStringLiteral("L0002")), {0, 0}},
        {"a day holding a row is skipped and not charged", "L0003", kMonday, kWednesday, 1,
         {5, 0}, {kMonday.addDays(1)}, {cl, cl}, {3, 0}},
        {"one day on the weekly off", "L0003", kSunday, kSunday, 1, {5, 0}, {}, {}, {5, 0}},
        {"To before From", "L0001", kFriday, kMonday, 1, {5, 5}, {}, {}, {5, 5}},
        {"duty leave on every day", "L0001", kSaturday, kSunday.addDays(7), 1, {0, 0}, {},
         QStringList(2, QStringLiteral("L0001")), {0, 0}},
    };
    // The week cases show the weekly off at work. With off 1, Sunday to Saturday writes six L0003
    // and draws 10 down to 4. With no weekly off, all seven days are charged and 3 is left. L0002
    // writes all seven days, the off day included, and takes earned from 7 to 0.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Copied because leaveDays updates the balances it is given; the copy is compared with end
        // after the walk.
        Balances balances = c.start;
        const auto days = leaveDays(QString::fromLatin1(c.type), c.from, c.to, c.off, balances,
                                    c.taken);
        QStringList codes;
        for (const LeaveDay &d : days) {
            codes << d.code;
            // A date in taken must never come back as a leave day.
            EXPECT_FALSE(c.taken.contains(d.date));
        }
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(balances, c.end) << balances.casual << " " << balances.earned;
        // The days come back in rising date order, so the first is earlier than the last whenever
        // two or more are returned.
        if (days.size() > 1) {
            EXPECT_LT(days.front().date, days.back().date);
        }
    }
}

// A fixture with a test database behind db(), for the charge and give-back functions.
class ChargeTest : public DbTest
{
};

// For each type, the test walks Monday to Friday from a start balance and writes the walked rows
// under one entry code. It then adds rows that must not count. entryCharge must return exactly the
// start minus what the walk left, and giving that back must restore the start.
TEST_F(ChargeTest, AnEntryGivesBackExactlyWhatItsOwnRowsCharged)
{
    using namespace attendancebuilders;
    struct Case
    {
        const char *type;
        Balances start;
        Balances givenBack;
    };
    // Monday to Friday, no weekly off inside.
    const Case cases[] = {
        {"L0001", {2, 10}, {0, 0}},
        {"L0002", {2, 10}, {0, 5}},
        {"L0003", {2, 10}, {2, 0}},   // two L0003, then three L0006
        {"L0003", {0, 10}, {0, 0}},   // all L0006 at a used-up balance
        {"L0004", {1, 10}, {1, 0}},   // two L0004, then three L0005
        {"L0004", {0, 10}, {0, 0}},   // all L0005
        {"L0004", {0.5, 10}, {0.5, 0}},
        {"L0005", {2, 10}, {0, 0}},
        {"L0006", {2, 10}, {0, 0}},
        {"L0007", {2, 10}, {0, 0}},
        {"L0008", {2, 10}, {0, 0}},
        {"L0009", {2, 10}, {0, 0}},
    };
    // Each case uses one employee serial and one entry code, so the decoy rows below differ from
    // the real ones only in the field each decoy is meant to test.
    const QString serial = QStringLiteral("EQMTVM0000001");
    const QString entry = QStringLiteral("LV0001");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " at casual " + std::to_string(c.start.casual));
        // The employee and attendance tables are emptied for each case, so rows and balances from
        // the previous case cannot reach this one's sums.
        testdb::reset({QStringLiteral("hr0910.hr_employee"),
                       QStringLiteral("hr0910.hr_attendance")});
        // Stored off day 1 agrees with the weekly off passed to leaveDays below.
        addLeaveHolder({.serial = serial, .casual = c.start.casual, .earned = c.start.earned,
                        .offDay = 1});
        // walked starts at the stored balances. After leaveDays it holds what the walk left, which
        // addLeaveRows is expected to leave in the employee row as well.
        Balances walked = c.start;
        const auto days =
            leaveDays(QString::fromLatin1(c.type), kMonday, kFriday, 1, walked);
        addLeaveRows(serial, entry, days);
        // Rows that are not this entry's own live rows give back nothing.
        addMark({serial, kSaturday, QStringLiteral("L0003"), entry, QStringLiteral("QM"), 1});
        // Live row, but of another entry code.
        addMark({serial, kSaturday.addDays(7), QStringLiteral("L0003"),
                 QStringLiteral("LV0002")});
        // Same entry code, but on another employee serial.
        addMark({QStringLiteral("EQMTVM0000002"), kMonday, QStringLiteral("L0002"), entry});

        QStringList codes;
        for (const LeaveDay &d : days)
            codes << d.code;
        // Read back from the database after addLeaveRows wrote the days and charged them.
        const Balances charged = balancesOf(serial);
        EXPECT_EQ(charged, walked);
        const Balances back = entryCharge(db(), entry, serial);
        EXPECT_EQ(back, c.givenBack) << back.casual << " " << back.earned;
        // The give-back must equal chargeOf over the codes written, so it depends only on those
        // codes. For L0004 at 0.5: one L0004 day charges 0.5 casual, the four L0005 days charge
        // nothing, and 0.5 comes back.
        EXPECT_EQ(back, chargeOf(codes));
        // Exact equality holds because every charge is a whole or half day.
        EXPECT_EQ(c.start.casual - charged.casual, back.casual);
        EXPECT_EQ(c.start.earned - charged.earned, back.earned);

        // Giving back what was charged must restore the start balances exactly.
        giveBackToEmployee(db(), serial, back);
        EXPECT_EQ(balancesOf(serial), c.start);
    }
}

// An entry whose only row is cancelled has nothing to give back, so the stored 4 and 4 stay as
// they are.
TEST_F(ChargeTest, AnEntryWithoutLiveRowsGivesBackNothing)
{
    using namespace attendancebuilders;
    const QString serial = QStringLiteral("EQMTVM0000001");
    addLeaveHolder({.serial = serial, .casual = 4, .earned = 4});
    addMark({serial, kMonday, QStringLiteral("L0003"), QStringLiteral("LV0001"),
             QStringLiteral("QM"), 1});
    const Balances back = entryCharge(db(), QStringLiteral("LV0001"), serial);
    EXPECT_EQ(back, Balances{});
    giveBackToEmployee(db(), serial, back);
    EXPECT_EQ(balancesOf(serial), (Balances{4, 4}));
}

} // namespace
