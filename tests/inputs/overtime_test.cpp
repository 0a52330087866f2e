/*
 * Tests of overtime work. They cover the text forms of hours and times, the entry store's insert,
 * update and load against the test database, a department's ceiling, and the rows of the overtime
 * list. OvertimeStoreTest seeds the organisation and builds entries in memory. Bindu's entry
 * carries a padded serial and a padded lower-case code, so the tests also show how each save
 * cleans them. An insert takes the next serial from the OQMTVM counter and advances it only when a
 * row is stored. Refusals, duplicates and failures leave both the table and the counter as they
 * were.
 */
#include "inputs/overtime.h"
#include "inputs/overtimelist.h"
#include "masters/overtimesettings.h"
#include "overtimetest.h"
#include "shell/procedures.h"
#include "shell/session.h"

#include <gtest/gtest.h>

namespace it = inputstest;
namespace ot = overtimetest;
using inputs::OvertimeProblem;
using masters::Outcome;

namespace {

const QDate kDay(2026, 6, 12);

// A date and time of day, seconds defaulting to zero.
QDateTime at(const QDate &day, int hour, int minute, int second = 0)
{
    return {day, QTime(hour, minute, second)};
}

// Hours are the span's whole minutes over 60, written with two decimals. For example, 18:30 to
// 21:15 is 165 minutes, giving 2.75, and 18:00 to 18:50 is 50/60, giving 0.83. A negative span
// gains one day: 22:00 to 01:30 is -1230 + 1440 = 210 minutes, giving 3.50. 20:00 to 19:00 of the
// day before is -25 hours plus 24, giving -1.00.
TEST(OvertimeHours, AreTheWholeMinutesOfTheSpanTakenIntoTheNextMorningWhenNegative)
{
    const struct
    {
        const char *what;
        QDateTime from;
        QDateTime to;
        QString hours;
    } cases[] = {
        {"18:30 to 21:15", at(kDay, 18, 30), at(kDay, 21, 15), "2.75"},
        {"22:00 to 01:30 next morning", at(kDay, 22, 0), at(kDay, 1, 30), "3.50"},
        {"seconds do not count", at(kDay, 10, 0, 59), at(kDay, 10, 30, 0), "0.50"},
        {"18:00 to 22:30", at(kDay, 18, 0), at(kDay, 22, 30), "4.50"},
        {"22:00 to 02:00", at(kDay, 22, 0), at(kDay, 2, 0), "4.00"},
        {"18:00 to 18:50", at(kDay, 18, 0), at(kDay, 18, 50), "0.83"},
        {"equal times", at(kDay, 18, 0), at(kDay, 18, 0), "0.00"},
        {"an end on the next day", at(kDay, 20, 0), at(kDay.addDays(1), 1, 0), "5.00"},
        {"a day added once only", at(kDay, 20, 0), at(kDay.addDays(-1), 19, 0), "-1.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(inputs::overtimeHoursText(c.from, c.to), c.hours);
    }
}

TEST(OvertimeHours, TimesAreWrittenWithTheTimeSeparatorBetweenTheDateParts)
{
    // The date parts are separated by colons too, giving yyyy:MM:dd HH:mm:ss.
    EXPECT_EQ(inputs::overtimeTimeText(at(QDate(2010, 4, 15), 18, 30)),
              QStringLiteral("2010:04:15 18:30:00"));
}

class OvertimeStoreTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        it::addOrganisation();
    }

    // Bindu's serial carries a leading space and the code is padded and lower-case. The work falls
    // on the day before the entry date, 18:30 to 21:15, which is 2.75 hours.
    static inputs::Overtime binduEntry()
    {
        inputs::Overtime e;
        e.date = kDay;
        e.employeeSerial = QStringLiteral(" ") + it::kBindu;
        e.employeeCode = QStringLiteral(" e0002 ");
        e.overtimeDay = kDay.addDays(-1);
        e.timeFrom = at(kDay.addDays(-1), 18, 30);
        e.timeTo = at(kDay.addDays(-1), 21, 15);
        e.hours = 2.75;
        e.maxHours = 12.5;
        return e;
    }
    // The same work, for Anil, with clean values.
    static inputs::Overtime anilEntry()
    {
        inputs::Overtime e = binduEntry();
        e.employeeSerial = it::kAnil;
        e.employeeCode = QStringLiteral("E0001");
        return e;
    }

    inputs::OvertimeEntryStore store{db(), mdlTarvelo::session()};
};

// The unit CRP and company QM come from Bindu's employee record. The serial is trimmed and the
// code trimmed and upper-cased. created_by is the session's user, 1, and created_date is today as
// yyyy/MM/dd. The counter then moves on to 0000002.
TEST_F(OvertimeStoreTest, AnInsertStoresTheEntryWithTheEmployeesUnitAndCompanyAndAdvancesTheCounter)
{
    const inputs::OvertimeSave save = store.insert(binduEntry());
    ASSERT_TRUE(save.saved()) << save.result.error.toStdString();
    EXPECT_EQ(save.result.code, ot::kFirstSerial);
    const struct
    {
        const char *column;
        QString value;
    } stored[] = {
        {"unit_code", "CRP"},
        {"comp_code", "QM"},
        {"emp_slno", it::kBindu},
        {"emp_code", "E0002"},
        {"emp_date", "2026-06-12"},
        {"emp_ot_date", "2026-06-11"},
        {"date_format(emp_time_from,'%Y-%m-%d %H:%i:%s')", "2026-06-11 18:30:00"},
        {"date_format(emp_time_to,'%Y-%m-%d %H:%i:%s')", "2026-06-11 21:15:00"},
        {"emp_hours", "2.75"},
        {"emp_max_hours", "12.5"},
        {"created_by", "1"},
        {"created_date", QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"))},
    };
    for (const auto &s : stored) {
        SCOPED_TRACE(s.column);
        EXPECT_EQ(ot::overtimeColumn(ot::kFirstSerial, QString::fromLatin1(s.column)), s.value);
    }
    EXPECT_EQ(it::counterOf(ot::kCounter), QStringLiteral("OQMTVM0000002"));
}

// Each case is refused with the same problem by both insert and update. Hours of zero or below
// count as no hours. A serial that does not belong to the code's employee, an employee of another
// company and a disabled employee all count as not chosen.
TEST_F(OvertimeStoreTest, AnEntryThatFailsACheckWritesNothing)
{
    const struct
    {
        const char *what;
        QString serial;
        QString code;
        double hours;
        OvertimeProblem problem;
    } cases[] = {
        {"no employee code", it::kAnil, "", 2, OvertimeProblem::NoEmployee},
        {"no hours", it::kAnil, "E0001", 0, OvertimeProblem::NoHours},
        {"hours below zero", it::kAnil, "E0001", -1, OvertimeProblem::NoHours},
        {"code typed without the lookup", "", "E0001", 2, OvertimeProblem::EmployeeNotChosen},
        {"serial of another employee", it::kBindu, "E0001", 2,
         OvertimeProblem::EmployeeNotChosen},
        {"employee of another company", it::kOther, "E0004", 2,
         OvertimeProblem::EmployeeNotChosen},
        {"disabled employee", it::kGone, "E0003", 2, OvertimeProblem::EmployeeNotChosen},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        inputs::Overtime e = anilEntry();
        e.employeeSerial = c.serial;
        e.employeeCode = c.code;
        e.hours = c.hours;
        EXPECT_EQ(store.insert(e).problem, c.problem);
        EXPECT_EQ(store.update(e).problem, c.problem);
    }
    // No case wrote a row or moved the counter.
    EXPECT_EQ(ot::overtimeEntries(), 0);
    EXPECT_EQ(it::counterOf(ot::kCounter), ot::kFirstSerial);
}

TEST_F(OvertimeStoreTest, OneEntryPerEmployeeAndOvertimeDayOverEveryCompany)
{
    // Anil's entry of that day, made while he was with another company and unit.
    ot::addOvertime(QStringLiteral("OQNCRP0000001"), it::kAnil, kDay, kDay.addDays(-1), 3,
                    QStringLiteral("QN"), QStringLiteral("CRP"));
    // The employee's overtime day is taken in company QN, so the insert is a Duplicate and does
    // not use up a serial.
    const inputs::OvertimeSave refused = store.insert(anilEntry());
    EXPECT_EQ(refused.result.outcome, Outcome::Duplicate);
    EXPECT_EQ(ot::overtimeEntries(), 1);
    EXPECT_EQ(it::counterOf(ot::kCounter), ot::kFirstSerial);

    // Another overtime day, or another employee, is stored, giving three rows.
    inputs::Overtime otherDay = anilEntry();
    otherDay.overtimeDay = kDay;
    EXPECT_TRUE(store.insert(otherDay).saved());
    EXPECT_TRUE(store.insert(binduEntry()).saved());
    EXPECT_EQ(ot::overtimeEntries(), 3);
}

// Both entries carry the same serial the counter showed, yet the store gives each its own: 0000001
// and then 0000002.
TEST_F(OvertimeStoreTest, TwoSavesFromOneShownSerialGetTwoSerials)
{
    const QString shown = *mdlTarvelo::readNumberSetup(db(), store.counterId());
    inputs::Overtime first = anilEntry();
    first.serial = shown;
    inputs::Overtime second = binduEntry();
    second.serial = shown;
    const inputs::OvertimeSave a = store.insert(first);
    const inputs::OvertimeSave b = store.insert(second);
    ASSERT_TRUE(a.saved() && b.saved());
    EXPECT_EQ(a.result.code, ot::kFirstSerial);
    EXPECT_EQ(b.result.code, QStringLiteral("OQMTVM0000002"));
    EXPECT_EQ(ot::overtimeColumn(b.result.code, QStringLiteral("emp_slno")), it::kBindu);
}

// While this insert runs, another connection commits Anil's entry for the same day. That happens
// both with this unit's counter held and with another counter. The insert passes its checks but
// ends as a Duplicate, with one row stored and the counter unmoved.
TEST_F(OvertimeStoreTest, AnEmployeesDayTakenByAnotherClerkAtTheSameMomentIsADuplicate)
{
    const struct
    {
        const char *what;
        QString counterHeld; // by the other clerk, while his save of Anil's day commits
    } cases[] = {
        {"a save of this unit, which held the counter", ot::kCounter},
        {"a save of another unit's counter", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db().exec(QStringLiteral("delete from hr0910.hr_emp_overtime"));
        const inputs::Overtime e = anilEntry();
        const inputs::OvertimeSave save = it::saveWhileAnotherCommits<inputs::OvertimeSave>(
            c.counterHeld,
            [&] {
                ot::addOvertime(QStringLiteral("OQMCRP0000001"), it::kAnil, e.date,
                                e.overtimeDay, 1, QStringLiteral("QM"), QStringLiteral("CRP"));
            },
            [&](platform::Db &own) {
                return inputs::OvertimeEntryStore(own, mdlTarvelo::session()).insert(e);
            });
        EXPECT_EQ(save.problem, OvertimeProblem::None);
        EXPECT_EQ(save.result.outcome, Outcome::Duplicate) << save.result.error.toStdString();
        EXPECT_EQ(ot::overtimeEntries(), 1);
        EXPECT_EQ(it::counterOf(ot::kCounter), ot::kFirstSerial);
    }
}

// The edit moves the first entry onto the second entry's overtime day. It is a Duplicate, and the
// stored day stays the day before kDay.
TEST_F(OvertimeStoreTest, AnEditMovedOntoAnotherEntrysDayIsADuplicate)
{
    ot::addOvertime(ot::kFirstSerial, it::kAnil, kDay, kDay.addDays(-1), 3);
    ot::addOvertime(QStringLiteral("OQMTVM0000002"), it::kAnil, kDay, kDay, 2);
    inputs::Overtime e = anilEntry();
    e.serial = ot::kFirstSerial;
    e.overtimeDay = kDay;
    const inputs::OvertimeSave save = store.update(e);
    EXPECT_EQ(save.result.outcome, Outcome::Duplicate) << save.result.error.toStdString();
    EXPECT_EQ(ot::overtimeColumn(ot::kFirstSerial, QStringLiteral("emp_ot_date")),
              kDay.addDays(-1).toString(Qt::ISODate));
}

TEST_F(OvertimeStoreTest, WithoutItsCounterRowTheInsertIsRefused)
{
    // Without its numbersetup row, the insert has no serial to take.
    db().exec(QStringLiteral("delete from hr0910.numbersetup where no_id=?"), {ot::kCounter});
    EXPECT_EQ(store.insert(anilEntry()).result.outcome, Outcome::CounterMissing);
    EXPECT_EQ(ot::overtimeEntries(), 0);
}

TEST_F(OvertimeStoreTest, AFailedInsertRollsBackAndGivesTheServersText)
{
    // Statements on the overtime table fail, so the insert reports Failed with the server's text
    // and the counter is rolled back.
    testdb::FailingStatements failing(QStringLiteral("hr0910.hr_emp_overtime"));
    const inputs::OvertimeSave save = store.insert(anilEntry());
    EXPECT_EQ(save.result.outcome, Outcome::Failed);
    EXPECT_FALSE(save.result.error.isEmpty());
    EXPECT_EQ(it::counterOf(ot::kCounter), ot::kFirstSerial);
}

// The update turns Anil's seeded row into Bindu's work. The code is trimmed but keeps its case,
// "e0002", and a maxHours of 0 is stored. The unit, company and entry date keep their seeded
// values, although e.date is five days later, and so do the creation fields.
TEST_F(OvertimeStoreTest, AnUpdateRewritesTheWorkAndKeepsUnitCompanyEntryDateAndCreation)
{
    ot::addOvertime(ot::kFirstSerial, it::kAnil, kDay, kDay.addDays(-1), 3);
    inputs::Overtime e = binduEntry();
    e.serial = ot::kFirstSerial;
    e.date = kDay.addDays(5);
    e.employeeCode = QStringLiteral(" e0002 ");
    e.overtimeDay = kDay.addDays(-2);
    e.timeFrom = at(kDay.addDays(-2), 22, 0);
    // The end time lies before the start on the same date and is stored as given, not moved to the
    // next day.
    e.timeTo = at(kDay.addDays(-2), 1, 30);
    e.hours = 3.5;
    e.maxHours = 0;
    const inputs::OvertimeSave save = store.update(e);
    ASSERT_TRUE(save.saved()) << save.result.error.toStdString();
    const struct
    {
        const char *column;
        QString value;
    } stored[] = {
        {"emp_slno", it::kBindu},
        {"emp_code", "e0002"},
        {"emp_ot_date", "2026-06-10"},
        {"date_format(emp_time_from,'%Y-%m-%d %H:%i')", "2026-06-10 22:00"},
        {"date_format(emp_time_to,'%Y-%m-%d %H:%i')", "2026-06-10 01:30"},
        {"emp_hours", "3.5"},
        {"emp_max_hours", "0"},
        {"unit_code", "TVM"},
        {"comp_code", "QM"},
        {"emp_date", "2026-06-12"},
        {"created_by", "16"},
        {"created_date", "2026/01/02"},
        {"created_time", "10:11:12"},
    };
    for (const auto &s : stored) {
        SCOPED_TRACE(s.column);
        EXPECT_EQ(ot::overtimeColumn(ot::kFirstSerial, QString::fromLatin1(s.column)), s.value);
    }
    EXPECT_EQ(it::counterOf(ot::kCounter), ot::kFirstSerial);
}

TEST_F(OvertimeStoreTest, AnUpdateOfTheEntrysOwnEmployeeAndDayIsStoredAcrossCompanies)
{
    // An entry of another company: the insert refuses its employee and day, the update of
    // it stores them.
    ot::addOvertime(QStringLiteral("OQNCRP0000001"), it::kAnil, kDay, kDay.addDays(-1), 3,
                    QStringLiteral("QN"), QStringLiteral("CRP"));
    inputs::Overtime e = anilEntry();
    e.serial = QStringLiteral("OQNCRP0000001");
    e.hours = 4.25;
    ASSERT_TRUE(store.update(e).saved());
    // Company QN is kept while the hours change.
    EXPECT_EQ(ot::overtimeColumn(e.serial, QStringLiteral("emp_hours")), QStringLiteral("4.25"));
    EXPECT_EQ(ot::overtimeColumn(e.serial, QStringLiteral("comp_code")), QStringLiteral("QN"));
}

TEST_F(OvertimeStoreTest, AnUpdateOfNoStoredEntrySaysNothingWasSaved)
{
    inputs::Overtime e = anilEntry();
    e.serial = ot::kFirstSerial; // shown by New, never inserted
    // No row has this serial, so nothing is saved and no row is created.
    EXPECT_EQ(store.update(e).result.outcome, Outcome::NothingSaved);
    EXPECT_EQ(ot::overtimeEntries(), 0);
}

TEST_F(OvertimeStoreTest, LoadShowsTheStoredEntryWithItsEmployeesNames)
{
    ot::addOvertime(ot::kFirstSerial, it::kBindu, kDay, kDay.addDays(-1), 4.5,
                    QStringLiteral("QM"), QStringLiteral("CRP"), QStringLiteral("E0002"));
    // The leading space is trimmed before the lookup.
    const std::optional<inputs::ShownOvertime> shown = store.load(QStringLiteral(" ") +
                                                                  ot::kFirstSerial);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->entry.serial, ot::kFirstSerial);
    EXPECT_EQ(shown->entry.date, kDay);
    EXPECT_EQ(shown->entry.overtimeDay, kDay.addDays(-1));
    // Times and maxHours come from the seeded row, not from the 4.5 hours passed in.
    EXPECT_EQ(shown->entry.timeFrom, at(kDay.addDays(-1), 17, 0));
    EXPECT_EQ(shown->entry.timeTo, at(kDay.addDays(-1), 21, 30));
    EXPECT_EQ(shown->entry.hours, 4.5);
    EXPECT_EQ(shown->entry.maxHours, 10);
    EXPECT_EQ(shown->entry.employeeCode, QStringLiteral("E0002"));
    EXPECT_EQ(shown->employeeName, QStringLiteral("BINDU RAJ"));
    EXPECT_EQ(shown->department, QStringLiteral("EDITORIAL"));
    EXPECT_EQ(shown->designation, QStringLiteral("SUB EDITOR"));
    EXPECT_EQ(shown->unit, QStringLiteral("CITY OFFICE"));
    EXPECT_EQ(shown->company, QStringLiteral("QM DAILY"));
    // An unknown serial gives no entry.
    EXPECT_FALSE(store.load(QStringLiteral("OQMTVM0000099")));
}

TEST_F(OvertimeStoreTest, TheCeilingIsTheDepartmentsOwnOrNone)
{
    // Only the editorial department has a ceiling row.
    ot::addCeiling(ot::kEditorial, 12.5);
    const masters::OvertimeStore ceilings(db(), mdlTarvelo::session());
    EXPECT_EQ(ceilings.ceiling(ot::kEditorial), std::optional<double>(12.5));
    EXPECT_EQ(ceilings.ceiling(ot::kPress), std::nullopt);
}

// --- the list's rows
// ------------------------------------------------------------------

class OvertimeListRowsTest : public OvertimeStoreTest
{
protected:
    void SetUp() override
    {
        OvertimeStoreTest::SetUp();
        // Besides, entries dated before and after those of early June.
        ot::addJuneEntries();
        // Added to the June entries: one on 2026-06-20, the range's last day, and one dated
        // 2026-05-31 whose overtime day, 06-02, lies inside the range.
        ot::addOvertime(QStringLiteral("OQMTVM0000003"), it::kAnil, QDate(2026, 6, 20),
                        QDate(2026, 6, 20), 4);
        ot::addOvertime(QStringLiteral("OQMTVM0000001"), it::kAnil, QDate(2026, 5, 31),
                        QDate(2026, 6, 2), 8);
    }

    static QStringList serials(const inputs::OvertimeList &list)
    {
        QStringList s;
        // The serial is the ninth column, index 8.
        for (const QStringList &row : list.rows)
            s << row.value(8);
        return s;
    }
};

TEST_F(OvertimeListRowsTest, TheCompanysEntriesOfTheEntryDatesAreListedInDateOrder)
{
    // The range is inclusive of both ends and is judged by entry date, so the May 31 entry is left
    // out despite its June overtime day. Rows come in date order, and their hours add up to 7.75.
    const inputs::OvertimeList all = inputs::overtimeListRows(
        db(), QStringLiteral("QM"), QDate(2026, 6, 1), QDate(2026, 6, 20), QString());
    EXPECT_EQ(serials(all),
              (QStringList{"OQMCRP0000001", "OQMTVM0000002", "OQMTVM0000003"}));
    EXPECT_EQ(all.totalHours, 7.75);
    // Row layout: row number, entry date, unit, code, name, from and to times, hours and serial.
    EXPECT_EQ(all.rows.at(1),
              (QStringList{"2", "10-06-2026", "TVM", "E0001", "ANIL KUMAR", "09-06-2026 17:00",
                           "09-06-2026 19:30", "2.5", "OQMTVM0000002"}));
    EXPECT_EQ(all.rows.at(0).value(2), QStringLiteral("CRP"));

    const inputs::OvertimeList anil = inputs::overtimeListRows(
        db(), QStringLiteral("QM"), QDate(2026, 6, 1), QDate(2026, 6, 20), it::kAnil);
    // Anil's two entries give 2.5 + 4 = 6.5 hours, numbered again from 1.
    EXPECT_EQ(serials(anil), (QStringList{"OQMTVM0000002", "OQMTVM0000003"}));
    EXPECT_EQ(anil.totalHours, 6.5);
    EXPECT_EQ(anil.rows.at(0).value(0), QStringLiteral("1"));

    const inputs::OvertimeList none = inputs::overtimeListRows(
        db(), QStringLiteral("QM"), QDate(2026, 6, 2), QDate(2026, 6, 9), QString());
    // No entry falls from 06-02 to 06-09, so the list is empty with a total of 0.
    EXPECT_TRUE(none.rows.empty());
    EXPECT_EQ(none.totalHours, 0);
}

} // namespace
