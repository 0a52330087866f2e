/*
 * Tests EmployeeStore::update, plus one discontinue and some insert checks, against a test
 * database seeded by the employee builders. Each test copies the employee stored in SetUp, changes
 * some fields, saves it, and reads back the hr_employee row and related tables as text maps. The
 * tests cover how written columns are formatted, who may rename or change leave credits, the check
 * of the pay against the one the form read, and marking or blocking weekly-off days. They also
 * cover replacing detail lists, refusing texts wider than their column, refusals before any write,
 * a failure partway through the save, and a record held by other work.
 */
#include "employees/employeestore.h"
#include "shell/session.h"
#include "support/employee_builders.h"
#include "support/heldtables.h"
#include "support/pinnedlocale.h"
#include "support/testdb.h"

#include <optional>

using employees::EmployeeRecord;
using employees::EmployeeStore;
using employees::SaveResult;
using employees::Tone;
using namespace employeebuilders;

namespace {

using Row = std::map<std::string, std::string>;

// Wednesday 13 March 2024.
const QDate kToday(2024, 3, 13);
// The clock every update sees after SetUp, so modified_date and modified_time are expected as
// 2024/03/13 and 16:45:05, and weekly-off marking stops at 13 March.
const QDateTime kNow(kToday, QTime(16, 45, 5));
// The helpers find the stored row by this constant, not by m_stored.serial, so they rely on the
// insert in SetUp drawing exactly this serial.
const QString kSerial = QStringLiteral("EQMTVM0000001");

// Each test starts from one stored sample employee inserted under a January clock, so created_date
// and emp_off_status_date read 2024-01-10 while updates are stamped kNow.
class EmployeeUpdateTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addMasters();
        // Set before the insert so the stored row carries 10 January, which the untouched-column
        // checks compare against.
        m_store.setClock([] { return QDateTime(QDate(2024, 1, 10), QTime(9, 0)); });
        m_stored = sampleEmployee();
        const auto inserted = m_store.insert(m_stored);
        // An assertion failing in SetUp ends the test before its body runs.
        ASSERT_TRUE(inserted.saved);
        // Copies of m_stored carry this serial, so their updates address the row just inserted.
        m_stored.serial = inserted.serial;
        // The pay as the form read it.
        m_stored.asLoaded.basicPay = m_stored.basicPay;
        // Switched only after the insert; every save the tests make from here on is stamped kNow.
        m_store.setClock([] { return kNow; });
    }

    // The store takes the saving user from the session, so this must be called before update to
    // take effect.
    void useUser(const QString &user) { mdlTarvelo::session().UserId = user; }

    // Values come back as text; a null column reads "NULL", as the refused-save checks expect.
    Row employeeRow() { return employeebuilders::employeeRow(kSerial); }

    // Writes straight to the row, bypassing the store, to stand for a change made elsewhere after
    // the form read the employee.
    void setStored(const QString &column, const QVariant &value)
    {
        setEmployeeColumn(kSerial, column, value);
    }

    // Weekly-off days are the hr_attendance rows of type L0007; ordering by date lets whole lists
    // be compared.
    std::vector<std::string> weeklyOffDays()
    {
        std::vector<std::string> days;
        for (const Row &r : rowsOf(QStringLiteral("select emp_date from hr_attendance where "
                                                  "emp_att_type='L0007' order by emp_date"))) {
            days.push_back(r.at("emp_date"));
        }
        return days;
    }

    // Pins a day-first locale for the whole fixture; the conflict messages below, such as
    // 18/03/2024, depend on it.
    testsupport::PinnedLocale m_locale{testsupport::dayFirst().locale};
    EmployeeStore m_store{db()};
    EmployeeRecord m_stored;
};

TEST_F(EmployeeUpdateTest, WritesTheFormBackInTheFormatsOfTheUpdate)
{
    EmployeeRecord e = m_stored;
    // Padding around the serial still reaches the stored row, since the row read back is the one
    // keyed by kSerial.
    e.serial = QStringLiteral(" EQMTVM0000001 ");
    e.name = QStringLiteral("  anil kumar r ");
    e.codeChar = QStringLiteral("e ");
    e.address1 = QStringLiteral(" flat 3b ");
    e.compCode = QStringLiteral("QM ");
    e.scaleDate = QDate(2024, 2, 17);
    e.category = 2;
    // The trailing letter is dropped and 13000 is written. The stored pay still equals
    // asLoaded.basicPay, so a typed pay is allowed through.
    e.basicPay = QStringLiteral("13000x");
    e.pension = false;
    e.bloodGroup = QStringLiteral(" B+VE ");
    const SaveResult r = m_store.update(e);
    ASSERT_TRUE(r.saved);
    const Row row = employeeRow();
    const Row expected = {
        {"emp_name", "  anil kumar r "}, // the administrator's name, as typed
        {"emp_code_char", "e "},         {"emp_address", "FLAT 3B"},
        {"comp_code", "QM "},            {"emp_scale_date", "2024-02-17"},
        {"emp_cat_code", "2"},           {"emp_basic", "13000"},
        {"emp_pension", "0"},            {"emp_blood_group", "B+VE"},
        {"modified_by", "1"},            {"modified_date", "2024/03/13"},
        {"modified_time", "16:45:05"},   {"emp_off_day", "4"},
        // Untouched by the update.
        {"emp_off_status_date", "2024-01-10"}, {"created_date", "2024-01-10"},
        {"unit_code", "TVM"},            {"emp_disable", "0"},
    };
    // SCOPED_TRACE names the column in any failure message, since all columns share one EXPECT.
    for (const auto &[column, value] : expected) {
        SCOPED_TRACE(column);
        EXPECT_EQ(row.at(column), value);
    }
    // The weekly-off day is unchanged at 4, so no attendance row is written.
    EXPECT_EQ(testdb::count(QStringLiteral("hr_attendance")), 0);
}

// User 1 renames, users 16 and 18 do not, and only user 18 writes the changed casual leave. Every
// user writes the PF account and is recorded as modified_by.
TEST_F(EmployeeUpdateTest, OnlyTheAdministratorRenamesAndOnlyUser18ChangesTheLeaveCredits)
{
    const struct
    {
        const char *user;
        const char *storedName;
        const char *storedCasual;
    } cases[] = {
        {"1", "RAMESH", "1.5"},
        {"16", "ANIL KUMAR", "1.5"},
        {"18", "ANIL KUMAR", "4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user);
        // The stored name and credits are reset on each pass, because the previous case's save may
        // have changed them.
        setStored(QStringLiteral("emp_name"), QStringLiteral("ANIL KUMAR"));
        setStored(QStringLiteral("emp_casual_leave"), 1.5);
        setStored(QStringLiteral("emp_earned_leave"), 10.0);
        useUser(QString::fromLatin1(c.user));
        EmployeeRecord e = m_stored;
        e.name = QStringLiteral("RAMESH");
        // The credit the form read equals the stored 1.5, so only the typed 4 counts as a change.
        e.asLoaded.casual = QStringLiteral("1.5");
        e.casual = QStringLiteral("4");
        e.earned = e.asLoaded.earned = QStringLiteral("10");
        e.pfAccount = QStringLiteral("KR/9999/01");
        ASSERT_TRUE(m_store.update(e).saved);
        const Row row = employeeRow();
        EXPECT_EQ(row.at("emp_name"), c.storedName);
        EXPECT_EQ(row.at("emp_casual_leave"), c.storedCasual);
        EXPECT_EQ(row.at("emp_earned_leave"), "10");
        EXPECT_EQ(row.at("emp_pf"), "KR/9999/01");
        EXPECT_EQ(row.at("modified_by"), c.user);
    }
}

// A leave entry charged since the form was loaded stays charged when user 18 saves
// without touching the credits.
TEST_F(EmployeeUpdateTest, UnchangedLeaveCreditsDoNotUndoEntriesMadeSinceTheLoad)
{
    useUser(QStringLiteral("18"));
    EmployeeRecord e = m_stored;
    // Typed equals read (6) while the store now holds 5. The unchanged credit is not written, so
    // the 5 from the entry charged meanwhile survives.
    e.casual = e.asLoaded.casual = QStringLiteral("6");
    e.earned = e.asLoaded.earned = QStringLiteral("20");
    setStored(QStringLiteral("emp_casual_leave"), 5.0);
    setStored(QStringLiteral("emp_earned_leave"), 20.0);
    // Earned leave does change, from a read 20 to 22.5, and that new value is written.
    e.earned = QStringLiteral("22.5");
    ASSERT_TRUE(m_store.update(e).saved);
    const Row row = employeeRow();
    EXPECT_EQ(row.at("emp_casual_leave"), "5");
    EXPECT_EQ(row.at("emp_earned_leave"), "22.5");
}

// A pay that changed since the form read it (a salary run raised it, another workstation
// corrected it) is never written over by the form: not when the clerk left the pay alone, and
// not unseen when the clerk typed one.
TEST_F(EmployeeUpdateTest, ThePayIsWrittenOnlyWhenTypedAndOnlyOverThePayTheFormRead)
{
    // The form read 12500 in every case. A typed pay is compared with that read pay, and the
    // stored pay with it too. A refusal stores nothing, not even the address.
    const struct
    {
        const char *name;
        std::optional<double> storedSince; // the pay stored after the form read 12500
        const char *typed;                 // what the pay box holds at the save
        bool saved;
        const char *storedAfter;
    } cases[] = {
        {"pay left alone, raised since", 13000.0, "12500.00", true, "13000"},
        {"pay typed over the pay read", std::nullopt, "12800", true, "12800"},
        {"pay typed, raised since", 12800.0, "12600", false, "12800"},
        {"the same pay typed, raised since", 12800.0, "12800", false, "12800"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The pay and address are reset to their read values on every pass, so each case starts
        // from a pay of 12500.
        setStored(QStringLiteral("emp_basic"), 12500.0);
        setStored(QStringLiteral("emp_address"), QStringLiteral("FLAT 3B"));
        // Stands for the later salary run or other workstation: the stored pay moves away from the
        // 12500 the form read.
        if (c.storedSince)
            setStored(QStringLiteral("emp_basic"), *c.storedSince);
        EmployeeRecord e = m_stored;
        e.address1 = QStringLiteral("flat 9c");
        e.basicPay = QString::fromLatin1(c.typed);
        const SaveResult r = m_store.update(e);
        EXPECT_EQ(r.saved, c.saved);
        const Row row = employeeRow();
        EXPECT_EQ(row.at("emp_basic"), c.storedAfter);
        // The address changes only when the save goes through, showing that a refused pay stops
        // the whole save.
        EXPECT_EQ(row.at("emp_address"), c.saved ? "FLAT 9C" : "FLAT 3B");
        if (!c.saved) {
            ASSERT_EQ(r.problems.size(), 1u);
            EXPECT_EQ(r.problems[0].text,
                      QStringLiteral("The basic pay of this employee was changed to 12,800.00 "
                                     "since this window read it. Read him again before "
                                     "changing it."));
            EXPECT_EQ(r.problems[0].focus, QStringLiteral("TxBasicPay"));
        }
    }
}

// When the day changes, each date on the new weekly-off day from the status date up to today gets
// an L0007 row, unless an uncancelled row exists. The status date then becomes today. For Monday
// after 22 Feb: 26 Feb, 4 Mar and 11 Mar qualify, but 4 Mar is recorded, so two rows result.
TEST_F(EmployeeUpdateTest, AChangedWeeklyOffMarksItsDaysUpToToday)
{
    struct Case
    {
        const char *name;
        int storedDay;
        QVariant statusDate;
        int newDay;
        std::vector<std::pair<QDate, int>> attendance; // day, cancelled
        std::vector<std::string> weeklyOff;
        const char *statusAfter;
    };
    // Days are numbered from Sunday as 1, so 2 is Monday, 4 Wednesday (kToday) and 5 Thursday. The
    // Thursday case includes the status date 22 Feb itself.
    const Case cases[] = {
        {"unchanged: nothing marked, status date kept", 4, QStringLiteral("2024-02-01"), 4,
         {},
         {},
         "2024-02-01"},
        {"to Monday from 20 days back, one Monday recorded", 4, QStringLiteral("2024-02-22"), 2,
         {{QDate(2024, 3, 4), 0}},
         {"2024-02-26", "2024-03-11"},
         "2024-03-13"},
        {"to Thursday from 20 days back", 4, QStringLiteral("2024-02-22"), 5,
         {},
         {"2024-02-22", "2024-02-29", "2024-03-07"},
         "2024-03-13"},
        {"no status date: only today", 1, QVariant(), 4, {}, {"2024-03-13"}, "2024-03-13"},
        {"no status date, today recorded", 1, QVariant(), 4, {{kToday, 0}}, {}, "2024-03-13"},
        {"no status date, today's row cancelled", 1, QVariant(), 4, {{kToday, 1}},
         {"2024-03-13"}, "2024-03-13"},
        {"status date after today", 1, QStringLiteral("2024-03-20"), 4, {}, {}, "2024-03-13"},
        {"weekly off taken away", 4, QStringLiteral("2024-02-01"), 0, {}, {}, "2024-03-13"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Attendance is emptied per case so the counts and lists cover only this case's rows.
        testdb::reset({QStringLiteral("hr0910.hr_attendance")});
        setStored(QStringLiteral("emp_off_day"), c.storedDay);
        setStored(QStringLiteral("emp_off_status_date"), c.statusDate);
        for (const auto &[day, cancelled] : c.attendance)
            addAttendance(kSerial, day, QString(), cancelled);
        EmployeeRecord e = m_stored;
        e.offDay = c.newDay;
        const SaveResult r = m_store.update(e);
        ASSERT_TRUE(r.saved) << (r.problems.empty() ? "" : r.problems[0].text.toStdString());
        EXPECT_EQ(weeklyOffDays(), c.weeklyOff);
        const Row row = employeeRow();
        EXPECT_EQ(row.at("emp_off_status_date"), c.statusAfter);
        EXPECT_EQ(row.at("emp_off_day"), std::to_string(c.newDay));
        // Seeded rows plus marked rows: none removed, none added twice.
        EXPECT_EQ(testdb::count(QStringLiteral("hr_attendance")),
                  int(c.attendance.size() + c.weeklyOff.size()));
    }
}

// With no status date and the day moving from 0 to Wednesday, only today is marked. The row takes
// unit, company and code from the form, with emp_code as codeChar followed by code.
TEST_F(EmployeeUpdateTest, AWeeklyOffRowCarriesTheFormsUnitCompanyAndCode)
{
    setStored(QStringLiteral("emp_off_status_date"), QVariant());
    EmployeeRecord e = m_stored;
    e.offDay = 4;
    // Setting the stored day to 0 makes the form's 4 a change, so a row is written.
    setStored(QStringLiteral("emp_off_day"), 0);
    e.unitCode = QStringLiteral("CRP");
    e.compCode = QStringLiteral("QN");
    e.codeChar = QStringLiteral("E");
    e.code = QStringLiteral("0009");
    ASSERT_TRUE(m_store.update(e).saved);
    const std::vector<Row> expected = {
        {{"unit_code", "CRP"}, {"comp_code", "QN"}, {"emp_slno", "EQMTVM0000001"},
         {"emp_code", "E0009"}, {"emp_date", "2024-03-13"}, {"emp_in_time", ""},
         {"emp_out_time", ""}, {"emp_att_type", "L0007"}, {"emp_leave_code", ""},
         {"emp_sys_flag", "0"}, {"emp_cancel_flag", "0"}}};
    EXPECT_EQ(rowsOf(QStringLiteral("select unit_code,comp_code,emp_slno,emp_code,emp_date,"
                                    "emp_in_time,emp_out_time,emp_att_type,emp_leave_code,"
                                    "emp_sys_flag,emp_cancel_flag from hr_attendance")),
              expected);
}

// No database is needed. eachLocale runs the check once per pinned locale, and the index picks
// that locale's expected short date.
TEST(WeeklyOffConflict, NamesTheDayInTheWorkstationsShortDate)
{
    const char *const texts[] = {"Leave applied for 18/03/2024 [ Monday]",
                                 "Leave applied for 3/18/24 [ Monday]"};
    testsupport::eachLocale([&](size_t i) {
        EXPECT_EQ(employees::weeklyOffConflict(QDate(2024, 3, 18), 2).text,
                  QString::fromLatin1(texts[i]));
    });
}

// Uncancelled rows after today on the new day each yield one critical message, in date order. Here
// 18 Mar comes before 25 Mar although it was added second. A blocked save writes nothing.
TEST_F(EmployeeUpdateTest, LaterRowsOnTheNewWeeklyOffBlockTheChange)
{
    struct Case
    {
        const char *name;
        int newDay;
        std::vector<std::pair<QDate, int>> attendance;
        std::vector<QString> messages;
    };
    // 4 - 1 is Tuesday; 12 March is a Tuesday but before today, so it does not block.
    const Case cases[] = {
        {"two later Mondays", 2,
         {{QDate(2024, 3, 25), 0}, {QDate(2024, 3, 18), 0}, {QDate(2024, 3, 19), 0}},
         {QStringLiteral("Leave applied for 18/03/2024 [ Monday]"),
          QStringLiteral("Leave applied for 25/03/2024 [ Monday]")}},
        {"a present mark on a later Saturday", 7, {{QDate(2024, 3, 16), 0}},
         {QStringLiteral("Leave applied for 16/03/2024 [ Saturday]")}},
        {"a row today does not block", 4 - 1, {{QDate(2024, 3, 12), 0}, {kToday, 0}}, {}},
        {"a cancelled later row does not block", 1, {{QDate(2024, 3, 17), 1}}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_store.update(m_stored).saved); // puts the stored day back to Wednesday
        // The reset comes after the restoring save, so any rows that save marked are cleared too.
        testdb::reset({QStringLiteral("hr0910.hr_attendance")});
        // Nulled so the check below can show that a blocked save did not even stamp modified_by.
        setStored(QStringLiteral("modified_by"), QVariant());
        for (const auto &[day, cancelled] : c.attendance)
            addAttendance(kSerial, day, QStringLiteral("L0003"), cancelled);
        EmployeeRecord e = m_stored;
        e.offDay = c.newDay;
        e.address1 = QStringLiteral("changed");
        const SaveResult r = m_store.update(e);
        EXPECT_EQ(r.saved, c.messages.empty());
        std::vector<QString> shown;
        for (const auto &p : r.problems) {
            shown.push_back(p.text);
            EXPECT_EQ(p.tone, Tone::Critical);
            EXPECT_EQ(p.title, QStringLiteral("Weekly Off Cannot Be Changed"));
        }
        EXPECT_EQ(shown, c.messages);
        const Row row = employeeRow();
        if (!c.messages.empty()) {
            EXPECT_EQ(row.at("emp_off_day"), "4");
            // TC 12/345 is the builder's address; it is unchanged, so the blocked weekly off
            // stopped the address change as well.
            EXPECT_EQ(row.at("emp_address"), "TC 12/345");
            EXPECT_EQ(row.at("modified_by"), "NULL");
            EXPECT_EQ(weeklyOffDays(), std::vector<std::string>{});
        } else {
            EXPECT_EQ(row.at("emp_off_day"), std::to_string(c.newDay));
        }
    }
}

// The blank qualification row is dropped, and the rest are numbered 1 and 2 in list order. The
// earlier rows are gone. Additions store the code, not the name, and an empty end date is stored
// as null.
TEST_F(EmployeeUpdateTest, TheDetailListsAreReplacedByEveryFilledRow)
{
    EmployeeRecord e = m_stored;
    e.qualifications = {{QStringLiteral("SSLC"), QStringLiteral("2005"), QStringLiteral("Board")},
                        {QString(), QString(), QString()},
                        {QStringLiteral("Ph.D"), QStringLiteral("2020"), QStringLiteral("IIT")}};
    e.additions = {{QStringLiteral("ARREARS"), QStringLiteral("1500"), QDate(2024, 12, 31),
                    QStringLiteral("OTH0000000026")}};
    e.deductions.clear();
    for (int i = 1; i <= 4; ++i) {
        e.deductions.push_back({QStringLiteral("TELEPHONE RECOVERY"), QString::number(i * 10),
                                QDate(), QStringLiteral("OTH0000000018")});
    }
    ASSERT_TRUE(m_store.update(e).saved);
    const std::vector<Row> quals = {
        {{"emp_qual", "SSLC"}, {"qual_slno", "1"}},
        {{"emp_qual", "Ph.D"}, {"qual_slno", "2"}},
    };
    EXPECT_EQ(rowsOf(QStringLiteral("select emp_qual, qual_slno from hr_emp_qual order by "
                                    "qual_slno")),
              quals);
    const std::vector<Row> additions = {{{"emp_add_code", "OTH0000000026"},
                                         {"emp_add_amt", "1500"},
                                         {"emp_end_date", "2024-12-31"},
                                         {"emp_add_slno", "1"}}};
    EXPECT_EQ(rowsOf(QStringLiteral("select emp_add_code, emp_add_amt, emp_end_date, "
                                    "emp_add_slno from hr_emp_otheradditions")),
              additions);
    const std::vector<Row> deductions = {
        {{"emp_ded_amt", "10"}, {"emp_ded_slno", "1"}, {"emp_end_date", "NULL"}},
        {{"emp_ded_amt", "20"}, {"emp_ded_slno", "2"}, {"emp_end_date", "NULL"}},
        {{"emp_ded_amt", "30"}, {"emp_ded_slno", "3"}, {"emp_end_date", "NULL"}},
        {{"emp_ded_amt", "40"}, {"emp_ded_slno", "4"}, {"emp_end_date", "NULL"}},
    };
    EXPECT_EQ(rowsOf(QStringLiteral("select emp_ded_amt, emp_ded_slno, emp_end_date from "
                                    "hr_emp_otherdeductions order by emp_ded_slno")),
              deductions);
}

// The server would cut a longer text to its column without a word: the store refuses it, in
// a new employee and in a change, counted by characters as the column counts them.
TEST_F(EmployeeUpdateTest, ATextLongerThanItsColumnIsStoredNeitherNewNorChanged)
{
    useUser(QStringLiteral("1")); // who may rename: the name is written by a change too
    using Set = void (*)(EmployeeRecord &, const QString &);
    const struct
    {
        const char *what;
        const char *column;
        Set set;
    } texts[] = {
        {"name", "hr_employee.emp_name", [](EmployeeRecord &e, const QString &t) { e.name = t; }},
        {"third line of the permanent address", "hr_employee.emp_p_address3",
         [](EmployeeRecord &e, const QString &t) { e.pAddress3 = t; }},
        {"membership number", "hr_employee.emp_member_no",
         [](EmployeeRecord &e, const QString &t) { e.membershipNo = t; }},
        {"university of a qualification", "hr_emp_qual.emp_uty",
         [](EmployeeRecord &e, const QString &t) { e.qualifications.at(0).university = t; }},
    };
    // Employee rows, qualification rows and the serial counter are snapshotted, so refusals can be
    // shown to write nothing and draw no serial.
    const auto state = [] {
        return std::tuple(rowsOf(QStringLiteral("select * from hr_employee")),
                          rowsOf(QStringLiteral("select * from hr_emp_qual")), counterValue());
    };
    // One character outside the 16-bit range, taking two QString units. A column of width n
    // accepting n of them shows the limit counts characters, not units.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    int code = 10;
    for (const auto &t : texts) {
        SCOPED_TRACE(t.what);
        // The width is asked of the server, so the test follows the real column definition.
        const int width = testdb::serverColumnWidth(QString::fromLatin1(t.column));
        ASSERT_GT(width, 0);
        // The message begins with the refused length, width + 1; for a 40-wide column it reads "A
        // text of 41 characters".
        const auto expectTooLong = [width](const SaveResult &r) {
            EXPECT_FALSE(r.saved);
            ASSERT_EQ(r.problems.size(), 1u);
            EXPECT_TRUE(r.problems[0].text.startsWith(
                QStringLiteral("A text of %1 characters").arg(width + 1)))
                << r.problems[0].text.toStdString();
        };
        EmployeeRecord added = m_stored;
        added.serial.clear();
        added.code = QString::number(code++); // no duplicate of an employee saved before
        EmployeeRecord changed = m_stored;
        const auto before = state();
        // The same over-long text goes into a new employee and into a change of the stored one;
        // both must be refused.
        t.set(added, QString(width + 1, QLatin1Char('A')));
        expectTooLong(m_store.insert(added));
        t.set(changed, QString(width + 1, QLatin1Char('A')));
        expectTooLong(m_store.update(changed));
        // Compared with the snapshot taken before either save, so a partial write by either would
        // show.
        EXPECT_EQ(state(), before);

        // As many characters as the column holds are stored, an emoji counting as one.
        t.set(added, emoji.repeated(width));
        const auto inserted = m_store.insert(added);
        ASSERT_TRUE(inserted.saved) << inserted.problems.at(0).text.toStdString();
        t.set(changed, emoji.repeated(width));
        const SaveResult updated = m_store.update(changed);
        ASSERT_TRUE(updated.saved) << updated.problems.at(0).text.toStdString();
    }
}

// Three kinds of refusal each give a single message, while the address, qualifications and
// attendance are left as they were. The changed weekly-off day writes no row.
TEST_F(EmployeeUpdateTest, AnEmployeeThatCannotBeChangedHereIsRefusedBeforeAnythingIsWritten)
{
    const struct
    {
        const char *name;
        const char *unit;
        const char *user;
        const char *serial;
        const char *problem;
    } cases[] = {
        {"entered in another unit", "CRP", "1", "EQMTVM0000001",
         "Nothing was saved: this employee was entered in another unit and can be changed "
         "there only.   "},
        {"no stored employee", "TVM", "1", "EQMTVM0000002",
         "Nothing was saved: no employee has this Serial No.   "},
        {"a user who may not edit employees", "TVM", "7", "EQMTVM0000001",
         "You are Not Allowed to do this task.   "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The session unit is set on every pass, so a case never inherits the previous one's unit.
        mdlTarvelo::session().UnitCode = QString::fromLatin1(c.unit);
        useUser(QString::fromLatin1(c.user));
        EmployeeRecord e = m_stored;
        e.serial = QString::fromLatin1(c.serial);
        e.offDay = 2;
        e.qualifications.clear();
        e.address1 = QStringLiteral("changed");
        const SaveResult r = m_store.update(e);
        EXPECT_FALSE(r.saved);
        ASSERT_EQ(r.problems.size(), 1u);
        EXPECT_EQ(r.problems[0].text, QString::fromLatin1(c.problem));
        EXPECT_EQ(employeeRow().at("emp_address"), "TC 12/345");
        EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_qual")), 2);
        // An unknown serial must not get qualification rows of its own; the stored employee keeps
        // his two.
        EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_qual"), QStringLiteral("emp_slno=?"),
                                {QString::fromLatin1(c.serial)}),
                  QString::fromLatin1(c.serial) == kSerial ? 2 : 0);
        EXPECT_EQ(testdb::count(QStringLiteral("hr_attendance")), 0);
    }
}

// Statements on the deductions table are made to fail while the guard is in scope. Everything
// written before that point (address, weekly off, qualifications, attendance) reads back as before
// the save.
TEST_F(EmployeeUpdateTest, AFailureAfterTheEmployeeRowLeavesNothingOfTheSave)
{
    setStored(QStringLiteral("emp_off_status_date"), QStringLiteral("2024-02-22"));
    EmployeeRecord e = m_stored;
    e.address1 = QStringLiteral("changed");
    e.offDay = 2;
    e.qualifications = {{QStringLiteral("NEW"), QString(), QString()}};
    SaveResult r;
    {
        testdb::FailingStatements failing(QStringLiteral("hr0910.hr_emp_otherdeductions"));
        r = m_store.update(e);
    }
    EXPECT_FALSE(r.saved);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_TRUE(r.problems[0].text.contains(QStringLiteral("forced failure")))
        << r.problems[0].text.toStdString();
    // The failure is reported with the information tone, not as critical.
    EXPECT_EQ(r.problems[0].tone, Tone::Information);
    const Row row = employeeRow();
    EXPECT_EQ(row.at("emp_address"), "TC 12/345");
    EXPECT_EQ(row.at("emp_off_day"), "4");
    EXPECT_EQ(row.at("emp_off_status_date"), "2024-02-22");
    EXPECT_EQ(row.at("modified_by"), "NULL");
    EXPECT_EQ(testdb::count(QStringLiteral("hr_attendance")), 0);
    // B.A is a qualification from the stored sample; it survives although the save tried to
    // replace the list with NEW.
    EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_qual"), QStringLiteral("emp_qual='B.A'")), 1);
    EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_otherdeductions")), 2);
}

// Whoever holds his row, another workstation's work or the administrator's (his table locked,
// a backup, a change of the table), an update or a discontinuation that waits for it in vain
// names him and says whose work may hold him; nothing of it is stored.
TEST_F(EmployeeUpdateTest, ASaveThatWaitsInVainForHisRecordSaysWhoseWorkMayHoldIt)
{
    // %1 is filled with the employee code for an update (E0009 from the form) but with the serial
    // for a discontinuation, as the two checks below expect.
    const QString held = QStringLiteral(
        "Employee %1 was not saved: the work of another workstation, or the administrator's (a "
        "change of the database or a backup, say), holds his record and has not let it go. Save "
        "him again when that work has ended.");
    EmployeeRecord e = m_stored;
    e.codeChar = QStringLiteral("E");
    e.code = QStringLiteral("0009");
    e.address1 = QStringLiteral("changed");
    // One pass for each kind of holder the test database can set up.
    for (const testdb::HolderCase &c : testdb::kHolders) {
        SCOPED_TRACE(c.name);
        SaveResult updated;
        SaveResult discontinued;
        {
            // Both guards live only inside this block, so the reads after it run with the row
            // released.
            const testdb::HeldElsewhere holding(c.holder, QStringLiteral("hr0910.hr_employee"),
                                                QStringLiteral("emp_slno"), kSerial);
            const testdb::ShortLockWaits wait;
            updated = m_store.update(e);
            discontinued = m_store.discontinue(kSerial, kToday);
        }
        EXPECT_FALSE(updated.saved);
        ASSERT_EQ(updated.problems.size(), 1u);
        EXPECT_EQ(updated.problems[0].text, held.arg(QStringLiteral("E0009")));
        EXPECT_FALSE(discontinued.saved);
        ASSERT_EQ(discontinued.problems.size(), 1u);
        EXPECT_EQ(discontinued.problems[0].text, held.arg(kSerial));
    }
    // After every holder case, the address and the disable flag show that neither save wrote
    // anything.
    const Row row = employeeRow();
    EXPECT_EQ(row.at("emp_address"), "TC 12/345");
    EXPECT_EQ(row.at("emp_disable"), "0");
}

} // namespace
