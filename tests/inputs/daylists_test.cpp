/*
 * Calls the day-list queries directly on the test database, without any window. They cover the
 * night allowance rows of a company and day, cancelling a night entry, whether a salary run covers
 * a day, the additions, deductions and bonus rows of a day, and the first open day after a unit's
 * marker. Each test seeds rows through the nighttest and inputstest helpers, then compares the
 * returned rows or value with an expected table. The loops over cases empty the marker, bonus or
 * holiday tables first, so each case sees only its own rows.
 */
#include "inputs/daylists.h"
#include "nighttest.h"
#include "shell/markers.h"

#include <gtest/gtest.h>

namespace it = inputstest;
namespace nt = nighttest;

namespace {

const QDate kDay(2026, 6, 12);

class DayListQueryTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Adds the organisation rows that the entries' employees and pay heads are looked up in.
        it::addOrganisation();
    }
};

// Only uncancelled QM entries of kDay are listed. They are numbered from 1, with the day in
// day-month-year form and the CRP entry first; the cancelled entry, the QN entry and the next
// day's entry are all left out.
TEST_F(DayListQueryTest, NightAllowanceListsTheLiveEntriesOfTheCompanyOnTheDay)
{
    nt::addNightEntry(QStringLiteral("NQMTVM0000002"), it::kAnil, kDay, 4);
    nt::addNightEntry(QStringLiteral("NQMCRP0000001"), it::kBindu, kDay, 6, 0, QStringLiteral("QM"),
                      QStringLiteral("CRP"), QStringLiteral("E0002"));
    nt::addNightEntry(QStringLiteral("NQMTVM0000001"), it::kAnil, kDay, 2,
                      1); // cancelled
    nt::addNightEntry(QStringLiteral("NQNTVM0000001"), it::kOther, kDay, 5, 0, QStringLiteral("QN"),
                      QStringLiteral("TVM"), QStringLiteral("E0004"));
    nt::addNightEntry(QStringLiteral("NQMTVM0000003"), it::kAnil, kDay.addDays(1), 1);

    const std::vector<QStringList> all =
        inputs::nightAllowanceRows(db(), QStringLiteral("QM"), kDay, QString());
    const std::vector<QStringList> expected = {
        {"1", "12-06-2026", "CRP", "E0002", "BINDU RAJ", "6", "NQMCRP0000001", ""},
        {"2", "12-06-2026", "TVM", "E0001", "ANIL KUMAR", "4", "NQMTVM0000002", ""},
    };
    EXPECT_EQ(all, expected);

    // An employee filter with spaces around it still matches, leaving only the CRP entry.
    const std::vector<QStringList> bindu = inputs::nightAllowanceRows(
        db(), QStringLiteral("QM"), kDay, QStringLiteral(" EQMCRP0000001 "));
    ASSERT_EQ(bindu.size(), 1u);
    EXPECT_EQ(bindu.front().at(6), QStringLiteral("NQMCRP0000001"));
    // A day without entries gives an empty list.
    EXPECT_TRUE(
        inputs::nightAllowanceRows(db(), QStringLiteral("QM"), kDay.addDays(2), QString()).empty());
}

TEST_F(DayListQueryTest, ACancelChangesOnlyTheFlagOfThatEntry)
{
    nt::addNightEntry(QStringLiteral("NQMTVM0000001"), it::kAnil, kDay, 4);
    nt::addNightEntry(QStringLiteral("NQMTVM0000002"), it::kBindu, kDay, 4);
    // The serial passed with a trailing space still finds its entry. The call reports one row
    // changed, and only that entry's flag changes; its days value stays 4.
    EXPECT_EQ(inputs::cancelNightAllowance(db(), QStringLiteral("NQMTVM0000001 ")), 1);
    EXPECT_EQ(nt::nightColumn(QStringLiteral("NQMTVM0000001"), QStringLiteral("cancel_flag")), "1");
    EXPECT_EQ(nt::nightColumn(QStringLiteral("NQMTVM0000002"), QStringLiteral("cancel_flag")), "0");
    EXPECT_EQ(nt::nightColumn(QStringLiteral("NQMTVM0000001"), QStringLiteral("ns_days")), "4");
}

// A SAL marker of QM counts when it falls on or after the day. A marker one day before, another
// company's marker, or a marker of another type does not.
TEST_F(DayListQueryTest, SalaryIsGeneratedWhenARunOfTheCompanyEndsOnOrAfterTheDay)
{
    const struct
    {
        const char *what;
        QString type;
        QString comp;
        QDate marker;
        bool generated;
    } cases[] = {
        {"run ending on the day", "SAL", "QM", kDay, true},
        {"run of a later period", "SAL", "QM", kDay.addMonths(2), true},
        {"run before the day", "SAL", "QM", kDay.addDays(-1), false},
        {"another company's run", "SAL", "QN", kDay, false},
        {"night allowance finalized", "NA", "QM", kDay, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must see only its own marker row.
        db().exec(QStringLiteral("delete from hr0910.hr_finalize"));
        nt::addMarker(c.type, QStringLiteral("CRP"), c.comp, c.marker);
        EXPECT_EQ(inputs::salaryGeneratedFrom(db(), QStringLiteral("QM"), kDay), c.generated);
    }
}

TEST_F(DayListQueryTest, VoucherPaymentsListEveryAdditionOfTheCompanyOnTheDay)
{
    const it::Kind &vouchers = it::kinds().at(1);
    it::addEntry(vouchers, QStringLiteral("AQMTVM0000002"), QStringLiteral("TVM"),
                 QStringLiteral("QM"), kDay, it::kAnil, it::kVoucherHead, 1500);
    it::addEntry(vouchers, QStringLiteral("AQMCRP0000001"), QStringLiteral("CRP"),
                 QStringLiteral("QM"), kDay, it::kBindu, it::kAdditionHead, 20.456);
    it::addEntry(vouchers, QStringLiteral("AQNTVM0000001"), QStringLiteral("TVM"),
                 QStringLiteral("QN"), kDay, it::kOther, it::kVoucherHead);
    it::addEntry(vouchers, QStringLiteral("AQMTVM0000003"), QStringLiteral("TVM"),
                 QStringLiteral("QM"), kDay.addDays(1), it::kAnil, it::kVoucherHead);
    // A pay head that is gone hides its entry.
    it::addEntry(vouchers, QStringLiteral("AQMTVM0000004"), QStringLiteral("TVM"),
                 QStringLiteral("QM"), kDay, it::kAnil, QStringLiteral("OTH0000000999"));

    const std::vector<QStringList> expected = {
        {"AQMCRP0000001", "E0001", "BINDU RAJ", "WASHING ALLOWANCE", "20.46", it::kBindu},
        {"AQMTVM0000002", "E0001", "ANIL KUMAR", "HONORARIUM", "1500.00", it::kAnil},
    };
    EXPECT_EQ(inputs::payDayRows(db(), inputs::PayDayList::Additions, QStringLiteral("QM"), kDay),
              expected);
}

// The entry ending in 1 has an unknown pay head and the one ending in 3 an unknown employee, so
// only the entry ending in 2 remains. Its amount 10 is shown as 10.00.
TEST_F(DayListQueryTest, EveryPayListLeavesOutEntriesWhoseEmployeeOrPayHeadIsGone)
{
    const struct
    {
        const char *what;
        inputs::PayDayList list;
        const inputs::PayEntryKind &kind;
        QString head;
    } cases[] = {
        {"deductions", inputs::PayDayList::Deductions, inputs::kDeductions, it::kDeductionHead},
        {"bonus", inputs::PayDayList::Bonus, inputs::kBonus, QStringLiteral("OTH0000000042")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        it::addEntryOf(c.kind, QStringLiteral("S0000000002"), QStringLiteral("TVM"),
                       QStringLiteral("QM"), kDay, it::kAnil, c.head, 10);
        it::addEntryOf(c.kind, QStringLiteral("S0000000001"), QStringLiteral("TVM"),
                       QStringLiteral("QM"), kDay, it::kAnil, QStringLiteral("OTH0000000999"));
        it::addEntryOf(c.kind, QStringLiteral("S0000000003"), QStringLiteral("TVM"),
                       QStringLiteral("QM"), kDay, QStringLiteral("EQMTVM0000999"), c.head);
        const std::vector<QStringList> rows =
            inputs::payDayRows(db(), c.list, QStringLiteral("QM"), kDay);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows.front().at(0), QStringLiteral("S0000000002"));
        EXPECT_EQ(rows.front().at(4), QStringLiteral("10.00"));
        EXPECT_EQ(rows.front().at(5), it::kAnil);
    }
}

// With no marker the search starts from today, so the answer is tomorrow unless tomorrow is a
// holiday. With a marker it starts the day after the marker and skips each holiday in a row. A
// marker followed by two holidays therefore gives the third day after the marker.
TEST_F(DayListQueryTest, TheDefaultDayIsTheFirstWorkingDayAfterTheUnitsLatestMarker)
{
    const QDate today(2026, 6, 10);
    const struct
    {
        const char *what;
        QDate marker; // of NA, TVM, QM
        std::vector<QDate> holidays;
        QDate expected;
    } cases[] = {
        {"no marker", QDate(), {}, today.addDays(1)},
        {"no marker, tomorrow a holiday", QDate(), {today.addDays(1)}, today.addDays(2)},
        {"marker on a Friday, Saturday a holiday",
         QDate(2026, 6, 5),
         {QDate(2026, 6, 6)},
         QDate(2026, 6, 7)},
        {"two holidays after the marker",
         QDate(2026, 6, 5),
         {QDate(2026, 6, 6), QDate(2026, 6, 7)},
         QDate(2026, 6, 8)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are emptied, so earlier cases leave no marker or holiday behind.
        db().exec(QStringLiteral("delete from hr0910.hr_finalize"));
        db().exec(QStringLiteral("delete from hr0910.hr_holiday_master"));
        if (c.marker.isValid())
            nt::addMarker(QStringLiteral("NA"), QStringLiteral("TVM"), QStringLiteral("QM"),
                          c.marker);
        for (const QDate &h : c.holidays)
            nt::addHoliday(h);
        // Markers of another unit, company or type do not move the day.
        nt::addMarker(QStringLiteral("NA"), QStringLiteral("CRP"), QStringLiteral("QM"),
                      QDate(2026, 8, 1));
        nt::addMarker(QStringLiteral("NA"), QStringLiteral("TVM"), QStringLiteral("QN"),
                      QDate(2026, 8, 1));
        nt::addMarker(QStringLiteral("ADD"), QStringLiteral("TVM"), QStringLiteral("QM"),
                      QDate(2026, 8, 1));
        EXPECT_EQ(shell::firstOpenDayAfterMarker(db(), QStringLiteral("NA"), QStringLiteral("QM"),
                                                 QStringLiteral("TVM"), today),
                  c.expected);
    }
}

} // namespace
