/*
 * Checks the date lookups over the finalize table. They cover the latest marker of an entry type
 * for one company, optionally narrowed to one unit, and the latest of a type across every company.
 * They also cover the first open day after a unit's latest marker, which steps past holidays.
 * SetUp empties the table and seeds the same four rows before each test, so every expected date
 * traces back to those rows.
 */
#include "shell/markers.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

namespace {

// A free function has no fixture db(), so it inserts through the shared connection; the four
// values bind in column order unit, company, type, date.
void addMarker(const QString &unit, const QString &comp, const QString &type, const QDate &day)
{
    platform::Db::shared().exec(QStringLiteral("insert into hr0910.hr_finalize (unit_code,"
                                               "comp_code,entry_type,entry_date) values "
                                               "(?,?,?,?)"),
                                {unit, comp, type, day});
}

} // namespace

class MarkersTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(QStringLiteral("delete from hr0910.hr_finalize"));
        // The rows are chosen so each filter changes an answer: for QX and SAL the CRP row on 4-30
        // beats TVM's 3-31, and the QY row on 6-30 is the latest SAL overall but belongs to
        // another company.
        addMarker(QStringLiteral("TVM"), QStringLiteral("QX"), QStringLiteral("SAL"),
                  QDate(2010, 3, 31));
        addMarker(QStringLiteral("CRP"), QStringLiteral("QX"), QStringLiteral("SAL"),
                  QDate(2010, 4, 30));
        addMarker(QStringLiteral("TVM"), QStringLiteral("QX"), QStringLiteral("ADD"),
                  QDate(2010, 5, 12));
        addMarker(QStringLiteral("TVM"), QStringLiteral("QY"), QStringLiteral("SAL"),
                  QDate(2010, 6, 30));
    }
};

TEST_F(MarkersTest, LatestOfCompanyTakesAnyUnitAndOnlyItsType)
{
    EXPECT_EQ(shell::latestMarker(db(), QStringLiteral("SAL"), QStringLiteral("QX")),
              QDate(2010, 4, 30));
    EXPECT_EQ(shell::latestMarker(db(), QStringLiteral("ADD"), QStringLiteral("QX")),
              QDate(2010, 5, 12));
    // No DED row and no QZ company exist, so both lookups give an invalid date.
    EXPECT_FALSE(shell::latestMarker(db(), QStringLiteral("DED"), QStringLiteral("QX")).isValid());
    EXPECT_FALSE(shell::latestMarker(db(), QStringLiteral("SAL"), QStringLiteral("QZ")).isValid());
}

TEST_F(MarkersTest, LatestOfAllTakesEveryCompanyAndOnlyItsType)
{
    EXPECT_EQ(shell::latestMarkerOfAll(db(), QStringLiteral("SAL")), QDate(2010, 6, 30));
    EXPECT_EQ(shell::latestMarkerOfAll(db(), QStringLiteral("ADD")), QDate(2010, 5, 12));
    EXPECT_FALSE(shell::latestMarkerOfAll(db(), QStringLiteral("NA")).isValid());
}

TEST_F(MarkersTest, LatestOfUnitKeepsToThatUnit)
{
    EXPECT_EQ(shell::latestMarker(db(), QStringLiteral("SAL"), QStringLiteral("QX"),
                                  QStringLiteral("TVM")),
              QDate(2010, 3, 31));
    EXPECT_FALSE(shell::latestMarker(db(), QStringLiteral("ADD"), QStringLiteral("QX"),
                                     QStringLiteral("CRP"))
                     .isValid());
}

TEST_F(MarkersTest, FirstOpenDayFollowsTheUnitsLatestMarkerPastHolidays)
{
    struct Case
    {
        const char *what;
        QString unit;
        QList<QDate> holidays;
        QDate expected;
    };
    // A fixed today keeps the fallback cases stable, since a unit with no marker starts its search
    // from the day after it.
    const QDate today(2010, 8, 10);
    // TVM's latest ADD marker of QX is 5-12, so its first open day is 5-13, or 5-15 when 5-13 and
    // 5-14 are holidays; CRP has none, so 8-11 follows today, or 8-12 when 8-11 is a holiday.
    const Case cases[] = {
        {"the day after the marker", QStringLiteral("TVM"), {}, QDate(2010, 5, 13)},
        {"holidays after the marker skipped", QStringLiteral("TVM"),
         {QDate(2010, 5, 13), QDate(2010, 5, 14)}, QDate(2010, 5, 15)},
        {"no marker of the unit: the day after today", QStringLiteral("CRP"), {},
         QDate(2010, 8, 11)},
        {"no marker, tomorrow a holiday", QStringLiteral("CRP"), {QDate(2010, 8, 11)},
         QDate(2010, 8, 12)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(QStringLiteral("delete from hr0910.hr_holiday_master"));
        int n = 0;
        // Holidays are stored under company QY while the lookup names QX, so the expected dates
        // hold only if holidays count whatever their company; n gives each one its own code.
        for (const QDate &day : c.holidays)
            db().exec(QStringLiteral("insert into hr0910.hr_holiday_master (comp_code,"
                                     "holiday_code,holiday_date) values ('QY',?,?)"),
                      {QStringLiteral("H%1").arg(++n), day});
        EXPECT_EQ(shell::firstOpenDayAfterMarker(db(), QStringLiteral("ADD"), QStringLiteral("QX"),
                                                 c.unit, today),
                  c.expected);
    }
}
