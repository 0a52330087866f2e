/*
 * Tests HolidayStore against the database: adding holidays, refusing a second one on the same date
 * and company, editing a description, refusing blank descriptions, and listing. store() builds a
 * new store over the current session on each call, so session fields changed inside a test apply
 * to the next call. Stored rows are read back one column at a time by holiday_code.
 */
#include "masters/holidaystore.h"
#include "shell/session.h"
#include "support/masters_builders.h"
#include "masterstest.h"
#include "support/testdb.h"

using masters::HolidayStore;
using masters::Outcome;
namespace mb = mastersbuilders;

namespace {

class HolidayStoreTest : public MastersTest
{
protected:
    HolidayStore store() { return HolidayStore(db(), mdlTarvelo::session()); }
    QString column(const QString &code, const QString &column)
    {
        return mb::columnOf(QStringLiteral("hr_holiday_master"), QStringLiteral("holiday_code"),
                            code, column);
    }
    const QDate onam{2026, 8, 26};
};

TEST_F(HolidayStoreTest, EveryUserAddsOneHolidayPerDateAndCompany)
{
    struct Case
    {
        const char *user;
        const char *company;
        QDate date;
        Outcome outcome;
    };
    // User 1 repeats user 7's date and company and is refused; another company or another date is
    // accepted, so uniqueness is per date and company and not per user.
    const Case cases[] = {
        {"7", "QM", {2026, 8, 26}, Outcome::Saved},
        {"1", "QM", {2026, 8, 26}, Outcome::Duplicate},
        {"16", "QN", {2026, 8, 26}, Outcome::Saved},
        {"18", "QM", {2026, 8, 27}, Outcome::Saved},
    };
    QStringList codes;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.date.toString().toStdString() + " " + c.company);
        mdlTarvelo::session().UserId = QString::fromLatin1(c.user);
        mdlTarvelo::session().CompCode = QString::fromLatin1(c.company);
        const masters::SaveResult r = store().insert(c.date, QStringLiteral("  thiruvonam "));
        EXPECT_EQ(r.outcome, c.outcome) << r.error.toStdString();
        if (r.saved()) {
            codes << r.code;
            // The description is trimmed and upper-cased before it is stored.
            EXPECT_EQ(column(r.code, QStringLiteral("holiday_desc")), QStringLiteral("THIRUVONAM"));
            EXPECT_EQ(column(r.code, QStringLiteral("holiday_date")),
                      c.date.toString(QStringLiteral("yyyy-MM-dd")));
            EXPECT_EQ(column(r.code, QStringLiteral("comp_code")), QString::fromLatin1(c.company));
            // created_by records the session user of the insert.
            EXPECT_EQ(column(r.code, QStringLiteral("created_by")), QString::fromLatin1(c.user));
        }
    }
    // Codes run in sequence across both companies, and the duplicate consumed none, so three saves
    // leave the HOL_TVM counter at HOL00004.
    EXPECT_EQ(codes, (QStringList{QStringLiteral("HOL00001"), QStringLiteral("HOL00002"),
                                  QStringLiteral("HOL00003")}));
    EXPECT_EQ(mb::counter(QStringLiteral("HOL_TVM")), QStringLiteral("HOL00004"));
}

TEST_F(HolidayStoreTest, EditChangesOnlyTheDescriptionOfTheCompanysHolidayOnItsDate)
{
    mb::addHoliday(QStringLiteral("QM"), QStringLiteral("H1"), onam, QStringLiteral("ONAM"));
    mb::addHoliday(QStringLiteral("QN"), QStringLiteral("H2"), onam, QStringLiteral("ONAM"));
    struct Case
    {
        const char *code;
        QDate date;
        Outcome outcome;
    };
    // An update must match the code, the session's company and the date, otherwise nothing is
    // saved.
    const Case cases[] = {
        {"H1", {2026, 8, 27}, Outcome::NothingSaved}, // the date was changed in the picker
        {"H2", {2026, 8, 26}, Outcome::NothingSaved}, // another company's holiday
        {"H1", {2026, 8, 26}, Outcome::Saved},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(store()
                      .update(QString::fromLatin1(c.code), c.date, QStringLiteral(" first onam"))
                      .outcome,
                  c.outcome);
    }
    // Only the description changed; the date and the other company's row are untouched.
    EXPECT_EQ(column(QStringLiteral("H1"), QStringLiteral("holiday_desc")),
              QStringLiteral("FIRST ONAM"));
    EXPECT_EQ(column(QStringLiteral("H1"), QStringLiteral("holiday_date")),
              QStringLiteral("2026-08-26"));
    EXPECT_EQ(column(QStringLiteral("H2"), QStringLiteral("holiday_desc")), QStringLiteral("ONAM"));
}

TEST_F(HolidayStoreTest, BlankDescriptionsAreRefused)
{
    EXPECT_EQ(store().insert(onam, QStringLiteral("   ")).outcome, Outcome::EmptyName);
    // H1 does not exist, yet the result is EmptyName, so the blank check comes before any lookup.
    EXPECT_EQ(store().update(QStringLiteral("H1"), onam, QString()).outcome, Outcome::EmptyName);
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_holiday_master")), 0);
}

TEST_F(HolidayStoreTest, ListHoldsEveryCompanyOldestFirst)
{
    mb::addHoliday(QStringLiteral("QN"), QStringLiteral("H3"), {2026, 12, 25}, QStringLiteral("X"));
    mb::addHoliday(QStringLiteral("QM"), QStringLiteral("H1"), onam, QStringLiteral("ONAM"));
    mb::addHoliday(QStringLiteral("QN"), QStringLiteral("H2"), onam, QStringLiteral("ONAM"));
    // The list spans both companies in date order, so the December holiday added first comes last.
    const std::vector<masters::Holiday> list = store().list();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].code, QStringLiteral("H1"));
    EXPECT_EQ(list[0].date, onam);
    EXPECT_EQ(list[1].code, QStringLiteral("H2"));
    EXPECT_EQ(list[2].date, QDate(2026, 12, 25));
}

} // namespace
