/*
 * Database tests of EmployeeStore: inserting an employee with its detail rows, the serial counter
 * each insert draws from, duplicate and permission refusals, rollback after a late failure, two
 * connections racing for one counter, and discontinuing an employee. The fixture resets the test
 * database, adds the masters and fixes the store's clock, so stored timestamps are predictable.
 * Serials come from a counter row per company and unit. An insert takes the counter's value and
 * leaves the next one behind. useSession switches the company, unit and user between saves. Rows
 * are read back as column-to-text maps, where NULL appears as the text NULL.
 */
#include "employees/employeestore.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "support/employee_builders.h"
#include "support/testdb.h"

#include <QElapsedTimer>
#include <QThread>

#include <thread>

using employees::EmployeeRecord;
using employees::EmployeeStore;
using employees::InsertResult;
using employees::Tone;
using namespace employeebuilders;

namespace {

// A fixed moment, so the created date and time, and the off-status date, come out the same on
// every run.
const QDateTime kNow(QDate(2024, 3, 13), QTime(10, 15, 30));

class EmployeeInsertTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addMasters();
        // The clock is set before any insert, so every stored timestamp comes from kNow and not
        // from the machine clock.
        m_store.setClock([] { return kNow; });
    }

    // Sums the rows that hold one serial across the employee table and all four detail tables, so
    // a single number shows whether any part of an insert was left behind.
    int employeeRows(const QString &serial)
    {
        int n = 0;
        for (const char *table : {"hr_employee", "hr_emp_qual", "hr_emp_otheradditions",
                                  "hr_emp_otherdeductions", "hr_emp_det"}) {
            n += testdb::count(QString::fromLatin1(table), QStringLiteral("emp_slno=?"), {serial});
        }
        return n;
    }

    // The store uses the fixture's connection, the same one the tests read back from and, in the
    // race test, hold a transaction on.
    EmployeeStore m_store{db()};
};

using Row = std::map<std::string, std::string>;

TEST_F(EmployeeInsertTest, StoresEveryColumnInItsFormatWithDetailRowsAndAdvancesTheCounter)
{
    // The sample is saved in the fixture's session of company QM and unit TVM, so it takes the
    // first serial of that pair's counter.
    const InsertResult r = m_store.insert(sampleEmployee());
    // On failure, prints the first problem's text to show why the save was refused.
    ASSERT_TRUE(r.saved) << (r.problems.empty() ? "" : r.problems[0].text.toStdString());
    EXPECT_EQ(r.serial, QStringLiteral("EQMTVM0000001"));
    // The counter holds the serial for the next insert, so it stands one ahead of the serial just
    // used.
    EXPECT_EQ(counterValue(), QStringLiteral("EQMTVM0000002"));

    const auto rows = rowsOf(QStringLiteral("select * from hr_employee"));
    ASSERT_EQ(rows.size(), 1u);
    // Every column of the table is compared, including those left to the table defaults, so adding
    // or dropping a column fails here.
    const Row expected = {
        {"unit_code", "TVM"}, {"comp_code", "QM"}, {"emp_slno", "EQMTVM0000001"},
        {"emp_name", "ANIL KUMAR"}, {"emp_code_char", "E"}, {"emp_code", "0009"},
        {"emp_dept_code", "DPTQMTVM0001"}, {"emp_desig_code", "DESQMTVM0001"},
        {"emp_gender", "0"}, {"emp_blood_group", "O+VE"}, {"emp_class_code", "CLS0001"},
        {"emp_sal_code", "WB0001"}, {"emp_scale_date", "2023-08-01"},
        {"emp_worktime_code", "SFT0001"}, {"emp_cat_code", "1"}, {"emp_group_code", "EGRP0001"},
        {"emp_doj", "2015-06-01"}, {"emp_dob", "1990-12-31"}, {"emp_address", "TC 12/345"},
        {"emp_address2", "MARKET ROAD"}, {"emp_address3", "KOCHI"}, {"emp_pin", "682001"},
        {"emp_phone", "0484 2345678"}, {"emp_mobile", "9847000001"},
        {"emp_p_address", "HOUSE 7"}, {"emp_p_address2", "TEMPLE LANE"},
        {"emp_p_address3", "THRISSUR"}, {"emp_p_pin", "680001"},
        {"emp_p_phone", "0487 2333444"}, {"emp_p_mobile", "9847000002"},
        {"emp_type", "EMPT000000001"}, {"emp_mail", "anil@example.org"},
        {"emp_alt_mail", "anil.k@example.net"}, {"emp_m_status", "1"},
        {"emp_unit_code", "TVM"}, {"emp_flag", "0"}, {"emp_disable", "0"},
        {"emp_product_code", "DLY"}, {"emp_father_name", "Krishnan"},
        {"emp_mother_name", "Devi"}, {"emp_spouse_name", "Lakshmi"}, {"emp_child1", "Arjun"},
        {"emp_child2", "Meera"}, {"emp_child3", ""}, {"emp_e_name", "Lakshmi"},
        {"emp_e_relation", "Wife"}, {"emp_e_address", "house 7, thrissur"},
        {"emp_e_phone", "0487 2333445"}, {"emp_e_mobile", "9847000003"},
        {"emp_pan", "ABCDE1234F"}, {"emp_pf", "KR/1234/99"}, {"emp_esi", "ESI-77"},
        {"emp_bank", "001234567890"}, {"emp_add_pf_flag", "1"}, {"emp_add_pf_rate", "2.5"},
        {"emp_pension", "1"}, {"emp_pf_flag", "1"}, {"emp_pf_limit", "6500"},
        {"emp_esi_flag", "1"}, {"emp_empr_esi_flag", "1"}, {"emp_da", "0"},
        {"emp_basic", "12500"}, {"emp_performance_allowance", "1000"},
        {"emp_interim_relief", "250.5"}, {"emp_member_no", "SOC-42"}, {"emp_off_day", "4"},
        {"emp_off_status_date", "2024-03-13"}, {"emp_wel_fund", "1"}, {"emp_lw_fund", "0"},
        {"created_by", "1"}, {"created_date", "2024-03-13"}, {"created_time", "10:15:30"},
        // Left to the table's defaults.
        {"emp_casual_leave", "0"}, {"emp_earned_leave", "0"}, {"emp_doe", "NULL"},
        {"emp_card_no", ""}, {"emp_essl_no", "NULL"}, {"emp_old_bp", "0"},
        {"emp_pf_basic", "0"}, {"modified_by", "NULL"}, {"modified_date", "NULL"},
        {"modified_time", "NULL"},
    };
    EXPECT_EQ(rows[0], expected);

    // Qualification rows are numbered from 1 in grid order, and each repeats the unit and the
    // employee serial.
    const std::vector<Row> qualifications = {
        {{"unit_code", "TVM"}, {"emp_slno", "EQMTVM0000001"}, {"emp_qual", "B.A"},
         {"emp_year", "2011"}, {"emp_uty", "Kerala University"}, {"qual_slno", "1"}},
        {{"unit_code", "TVM"}, {"emp_slno", "EQMTVM0000001"}, {"emp_qual", "M.A"},
         {"emp_year", "2013"}, {"emp_uty", "Calicut University"}, {"qual_slno", "2"}},
    };
    EXPECT_EQ(rowsOf(QStringLiteral("select * from hr_emp_qual order by qual_slno")),
              qualifications);
    // Additions and deductions also carry the company. Their end date is optional: the first
    // deduction has none and is stored as NULL.
    const std::vector<Row> additions = {
        {{"unit_code", "TVM"}, {"comp_code", "QM"}, {"emp_slno", "EQMTVM0000001"},
         {"emp_add_code", "OTH0000000006"}, {"emp_add_amt", "250"},
         {"emp_end_date", "2024-03-31"}, {"emp_add_slno", "1"}},
    };
    EXPECT_EQ(rowsOf(QStringLiteral("select * from hr_emp_otheradditions")), additions);
    const std::vector<Row> deductions = {
        {{"unit_code", "TVM"}, {"comp_code", "QM"}, {"emp_slno", "EQMTVM0000001"},
         {"emp_ded_code", "OTH0000000018"}, {"emp_ded_amt", "120.75"}, {"emp_end_date", "NULL"},
         {"emp_ded_slno", "1"}},
        {{"unit_code", "TVM"}, {"comp_code", "QM"}, {"emp_slno", "EQMTVM0000001"},
         {"emp_ded_code", "OTH0000000011"}, {"emp_ded_amt", "50"},
         {"emp_end_date", "2025-01-12"}, {"emp_ded_slno", "2"}},
    };
    EXPECT_EQ(rowsOf(QStringLiteral("select * from hr_emp_otherdeductions order by emp_ded_slno")),
              deductions);
    // Exactly one detail row is written per employee, with both of its other columns empty.
    const std::vector<Row> detail = {
        {{"emp_slno", "EQMTVM0000001"}, {"emp_photo", ""}, {"emp_fp_val", ""}}};
    EXPECT_EQ(rowsOf(QStringLiteral("select * from hr_emp_det")), detail);
}

TEST_F(EmployeeInsertTest, EditedFieldsAreStoredByTheRulesOfTheirColumns)
{
    struct Case
    {
        const char *name;
        std::function<void(EmployeeRecord &)> edit;
        const char *column;
        const char *stored;
    };
    // An unchosen box's -1 is stored as it is. Amount text is read only as far as it forms a
    // number, so ' 12.5.7x' gives 12.5, while 'abc' and an empty box give 0. Names are upper-cased
    // with their quotes kept, and family names are only trimmed.
    const Case cases[] = {
        {"no weekly off chosen", [](EmployeeRecord &e) { e.offDay = 0; }, "emp_off_day", "0"},
        {"no gender chosen", [](EmployeeRecord &e) { e.gender = -1; }, "emp_gender", "-1"},
        {"no category chosen", [](EmployeeRecord &e) { e.category = -1; }, "emp_cat_code", "-1"},
        {"no marital status chosen", [](EmployeeRecord &e) { e.maritalStatus = -1; },
         "emp_m_status", "-1"},
        {"letters in an amount box",
         [](EmployeeRecord &e) { e.basicPay = QStringLiteral("abc"); }, "emp_basic", "0"},
        {"an amount box read up to its first letter",
         [](EmployeeRecord &e) { e.basicPay = QStringLiteral(" 12.5.7x"); }, "emp_basic",
         "12.5"},
        {"an empty amount box", [](EmployeeRecord &e) { e.pfLimit.clear(); }, "emp_pf_limit",
         "0"},
        {"a scale date late in the month",
         [](EmployeeRecord &e) { e.scaleDate = QDate(2023, 12, 31); }, "emp_scale_date",
         "2023-12-01"},
        {"a name with a quote",
         [](EmployeeRecord &e) { e.name = QStringLiteral("o'brien d'souza"); }, "emp_name",
         "O'BRIEN D'SOUZA"},
        {"the company box is stored untrimmed",
         [](EmployeeRecord &e) { e.compCode = QStringLiteral("QM "); }, "comp_code", "QM "},
        {"family names are trimmed, not upper-cased",
         [](EmployeeRecord &e) { e.fatherName = QStringLiteral("  k. raman  "); },
         "emp_father_name", "k. raman"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty employee table, so the single row read back is the one
        // this case saved.
        resetEmployees();
        EmployeeRecord e = sampleEmployee();
        c.edit(e);
        const InsertResult r = m_store.insert(e);
        ASSERT_TRUE(r.saved);
        const auto rows = rowsOf(QStringLiteral("select * from hr_employee"));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].at(c.column), c.stored);
    }
}

TEST_F(EmployeeInsertTest, EveryFilledGridRowIsStoredWhateverTheGapsBeforeIt)
{
    EmployeeRecord e = sampleEmployee();
    // Qualification rows with an empty or blank first column are skipped whatever their other
    // cells hold. The kept rows are numbered without gaps, so SSLC becomes 1 and B.Sc 2.
    e.qualifications = {{QString(), QStringLiteral("2001"), QStringLiteral("orphan year")},
                        {QStringLiteral("SSLC"), QStringLiteral("2005"), QStringLiteral("Board")},
                        {QStringLiteral("  "), QString(), QString()},
                        {QStringLiteral("B.Sc"), QStringLiteral("2010"), QStringLiteral("MG")}};
    // The empty first deduction row is dropped, and the coded row is stored as row 1 under its
    // code.
    e.deductions = {{QString(), QString(), QDate(), QString()},
                    {QStringLiteral("WELFARE FUND"), QStringLiteral("50"), QDate(),
                     QStringLiteral("OTH0000000011")}};
    ASSERT_TRUE(m_store.insert(e).saved);
    const auto quals =
        rowsOf(QStringLiteral("select emp_qual, qual_slno from hr_emp_qual order by qual_slno"));
    const std::vector<Row> expected = {{{"emp_qual", "SSLC"}, {"qual_slno", "1"}},
                                       {{"emp_qual", "B.Sc"}, {"qual_slno", "2"}}};
    EXPECT_EQ(quals, expected);
    const auto deductions =
        rowsOf(QStringLiteral("select emp_ded_code, emp_ded_slno from hr_emp_otherdeductions"));
    const std::vector<Row> expectedDeductions = {
        {{"emp_ded_code", "OTH0000000011"}, {"emp_ded_slno", "1"}}};
    EXPECT_EQ(deductions, expectedDeductions);
}

TEST_F(EmployeeInsertTest, TheSameEmployeeOfTheCurrentCompanyAndUnitIsRefused)
{
    struct Case
    {
        const char *name;
        const char *company;
        const char *unit;
        std::function<void(EmployeeRecord &)> edit;
        bool refused;
    };
    // An employee counts as the same one only when company, unit, name and code all match. Letter
    // case and trailing blanks in the name, and leading blanks in the code letter, are ignored
    // when matching.
    const Case cases[] = {
        {"same name in other letters, same code", "QM", "TVM",
         [](EmployeeRecord &e) { e.name = QStringLiteral("Anil Kumar"); }, true},
        {"same name with trailing blanks, code with blanks", "QM", "TVM",
         [](EmployeeRecord &e) {
             e.name = QStringLiteral("ANIL KUMAR   ");
             e.codeChar = QStringLiteral("  E");
         },
         true},
        {"another name, same displayed code", "QM", "TVM",
         [](EmployeeRecord &e) { e.name = QStringLiteral("ANIL KUMAR R"); }, false},
        {"same name, another code number", "QM", "TVM",
         [](EmployeeRecord &e) {
             e.name = QStringLiteral("ANIL KUMAR");
             e.code = QStringLiteral("0010");
         },
         false},
        {"same name and code entered in another unit", "QM", "CRP",
         [](EmployeeRecord &e) { e.name = QStringLiteral("ANIL KUMAR"); }, false},
        {"same name and code in another company", "QN", "TVM",
         [](EmployeeRecord &e) { e.name = QStringLiteral("ANIL KUMAR"); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The whole database is reset for each case, so the first insert always takes serial 1 and
        // the counts below start from one employee.
        testdb::resetAll();
        addMasters();
        useSession(QStringLiteral("QM"), QStringLiteral("TVM"), QStringLiteral("1"));
        ASSERT_TRUE(m_store.insert(sampleEmployee()).saved);
        useSession(QString::fromLatin1(c.company), QString::fromLatin1(c.unit),
                   QStringLiteral("1"));
        // Read before the second insert, so that a refusal can be shown to leave the counter where
        // it was.
        const QString counterBefore = counterValue(c.company, c.unit);
        EmployeeRecord e = sampleEmployee();
        c.edit(e);
        const InsertResult r = m_store.insert(e);
        EXPECT_EQ(r.saved, !c.refused);
        EXPECT_EQ(testdb::count(QStringLiteral("hr_employee")), c.refused ? 1 : 2);
        if (c.refused) {
            ASSERT_EQ(r.problems.size(), 1u);
            EXPECT_EQ(r.problems[0].text, QStringLiteral("The Same Employee Already Exists.   "));
            EXPECT_EQ(r.problems[0].tone, Tone::Information);
            EXPECT_EQ(r.problems[0].focus, QStringLiteral("TxCode"));
            EXPECT_EQ(counterValue(c.company, c.unit), counterBefore);
            // After a refusal, the detail tables still hold only the first employee's two
            // qualifications and one detail row.
            EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_qual")), 2);
            EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_det")), 1);
        }
    }
}

TEST_F(EmployeeInsertTest, AFailureAfterTheEmployeeRowLeavesNothingAndTheCounterUnchanged)
{
    // The detail row is the last statement: a row already holding the serial makes it
    // fail after the employee, qualification and standing rows have been written.
    db().exec(QStringLiteral("insert into hr_emp_det (emp_slno) values ('EQMTVM0000001')"));
    const InsertResult r = m_store.insert(sampleEmployee());
    EXPECT_FALSE(r.saved);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_TRUE(r.problems[0].text.contains(QStringLiteral("Duplicate")))
        << r.problems[0].text.toStdString();
    EXPECT_EQ(r.problems[0].tone, Tone::Information);
    EXPECT_FALSE(r.notification.has_value());
    // Only the planted row remains: the employee, qualification and standing rows written before
    // the failure were all rolled back.
    EXPECT_EQ(employeeRows(QStringLiteral("EQMTVM0000001")), 1); // the row planted above
    EXPECT_EQ(testdb::count(QStringLiteral("hr_employee")), 0);
    // The counter was not advanced, so the failed serial is drawn again below.
    EXPECT_EQ(counterValue(), QStringLiteral("EQMTVM0000001"));

    // The next save draws the same serial again and succeeds once the way is clear.
    db().exec(QStringLiteral("delete from hr_emp_det"));
    const InsertResult again = m_store.insert(sampleEmployee());
    EXPECT_TRUE(again.saved);
    EXPECT_EQ(again.serial, QStringLiteral("EQMTVM0000001"));
}

TEST_F(EmployeeInsertTest, AMissingCounterRowIsReportedAndNothingIsWritten)
{
    // The counter row's id is built from the company and the unit; removing it leaves the insert
    // nothing to draw from.
    db().exec(QStringLiteral("delete from numbersetup where no_id='EMP_QM_TVM'"));
    // With the counter row gone, nextSerial has no value, and insert reports the number-setup
    // message instead of writing anything.
    EXPECT_FALSE(m_store.nextSerial().has_value());
    const InsertResult r = m_store.insert(sampleEmployee());
    EXPECT_FALSE(r.saved);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0].text, mdlTarvelo::kNumberSetupMissing);
    EXPECT_EQ(testdb::count(QStringLiteral("hr_employee")), 0);
    EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_qual")), 0);
    EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_det")), 0);
}

TEST_F(EmployeeInsertTest, SuccessiveInsertsTakeSuccessiveSerialsOfTheCurrentCounter)
{
    // nextSerial only reads the counter, so the first insert still takes serial 1, and after two
    // inserts it shows serial 3.
    EXPECT_EQ(m_store.nextSerial(), QStringLiteral("EQMTVM0000001"));
    EmployeeRecord second = sampleEmployee();
    second.name = QStringLiteral("second employee");
    EXPECT_EQ(m_store.insert(sampleEmployee()).serial, QStringLiteral("EQMTVM0000001"));
    EXPECT_EQ(m_store.insert(second).serial, QStringLiteral("EQMTVM0000002"));
    EXPECT_EQ(m_store.nextSerial(), QStringLiteral("EQMTVM0000003"));

    useSession(QStringLiteral("QVR"), QStringLiteral("CRP"), QStringLiteral("16"));
    // Another company and unit draw from their own counter. The serial keeps a total length of 13
    // characters, so after the seven letters EQVRCRP only six digits remain, against seven after
    // EQMTVM.
    EXPECT_EQ(m_store.insert(sampleEmployee()).serial, QStringLiteral("EQVRCRP000001"));
    EXPECT_EQ(counterValue(QStringLiteral("QVR"), QStringLiteral("CRP")),
              QStringLiteral("EQVRCRP000002"));
}

// Two workstations save at once: the second waits for the first one's counter row and
// then draws the serial after it.
TEST_F(EmployeeInsertTest, TwoSavesDrawingTheSameCounterAtOnceGetDifferentSerials)
{
    InsertResult first;
    InsertResult second;
    std::thread other;
    {
        // The first save runs inside a transaction held open on the fixture's connection, so its
        // lock on the counter row lasts until held commits.
        platform::Transaction held(db());
        first = m_store.insert(sampleEmployee());
        ASSERT_TRUE(first.saved);

        other = std::thread([&second] {
            // The second workstation needs its own named connection. An open failure becomes a
            // problem on second, so the assertion below can report it instead of the thread
            // throwing.
            platform::Db connection(QStringLiteral("employees-second-workstation"));
            try {
                connection.open(testdb::params());
            } catch (const platform::DbError &e) {
                second.problems.push_back({e.text(), Tone::Information, {}, -1, {}});
                return;
            }
            EmployeeStore store(connection);
            // The same fixed clock means both saved rows carry the same timestamps.
            store.setClock([] { return kNow; });
            EmployeeRecord e = sampleEmployee();
            e.name = QStringLiteral("other workstation");
            second = store.insert(e);
        });
        // Wait until the other save stands at the locked counter row, then let it go.
        QElapsedTimer waited;
        waited.start();
        bool blocked = false;
        // Polls the server's process list every 20 ms for another connection's locking read of the
        // counter row, giving up after 30 seconds.
        while (!blocked && waited.elapsed() < 30000) {
            // The other save's locking read of the counter cannot end before we commit.
            blocked = db().singleValue(QStringLiteral(
                                           "select count(*) from information_schema.processlist "
                                           "where id<>connection_id() and info like ?"),
                                       {QStringLiteral("Select no_value from hr0910.numbersetup%"
                                                       "for update")})
                          .toInt()
                      > 0;
            if (!blocked)
                QThread::msleep(20);
        }
        EXPECT_TRUE(blocked) << "the second save never waited for the counter row";
        // Committing releases the counter row. Only then can the other save read the advanced
        // value and take serial 2.
        held.commit();
    }
    // The thread writes second, so it must be joined before second is read.
    other.join();
    ASSERT_TRUE(second.saved) << (second.problems.empty() ? ""
                                                          : second.problems[0].text.toStdString());
    EXPECT_EQ(first.serial, QStringLiteral("EQMTVM0000001"));
    EXPECT_EQ(second.serial, QStringLiteral("EQMTVM0000002"));
    EXPECT_EQ(testdb::count(QStringLiteral("hr_employee")), 2);
    // Two saves advanced the counter twice, from 1 to 3.
    EXPECT_EQ(counterValue(), QStringLiteral("EQMTVM0000003"));
}

TEST_F(EmployeeInsertTest, OnlyUsersWhoEnterEmployeesMayInsert)
{
    const struct
    {
        const char *user;
        bool allowed;
    } cases[] = {{"1", true}, {"16", true}, {"18", true}, {"5", false}, {"389", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user);
        // Resetting the employees for each case makes the expected count of 1 or 0 depend on this
        // case alone.
        resetEmployees();
        useSession(QStringLiteral("QM"), QStringLiteral("TVM"), QString::fromLatin1(c.user));
        const InsertResult r = m_store.insert(sampleEmployee());
        EXPECT_EQ(r.saved, c.allowed);
        EXPECT_EQ(testdb::count(QStringLiteral("hr_employee")), c.allowed ? 1 : 0);
        if (!c.allowed) {
            ASSERT_EQ(r.problems.size(), 1u);
            EXPECT_EQ(r.problems[0].text,
                      QStringLiteral("You are Not Allowed to do this task.   "));
            EXPECT_EQ(r.problems[0].tone, Tone::Critical);
        }
    }
}

TEST_F(EmployeeInsertTest, TheNotificationNamesTheNewEmployeeOnceSaved)
{
    const InsertResult r = m_store.insert(sampleEmployee());
    ASSERT_TRUE(r.notification.has_value());
    EXPECT_EQ(r.notification->path(), QStringLiteral("/quillpath/jemail.php"));
    const QString query = r.notification->query(QUrl::FullyEncoded);
    // The query shows the saved values as they reached it: lower-cased, with blanks around and
    // inside the code and in front of the name, each blank encoded as %20.
    EXPECT_TRUE(query.startsWith(QStringLiteral("empcode=%20e%200009%20&empname=%20%20anil")))
        << query.toStdString();
}

// Reuses the insert fixture unchanged, so the discontinue cases start from the same masters and
// clock.
class EmployeeDiscontinueTest : public EmployeeInsertTest
{
};

TEST_F(EmployeeDiscontinueTest, MarksTheEmployeeWithItsExitDateForUsersWhoMay)
{
    const struct
    {
        const char *name;
        const char *user;
        const char *serial;
        const char *problem;
    } cases[] = {
        {"administrator", "1", "EQMTVM0000001", nullptr},
        {"user 16, serial with blanks", "16", " EQMTVM0000001 ", nullptr},
        {"user 18 may enter but not discontinue", "18", "EQMTVM0000001",
         "You Are Not Allowed to Perform this Task.   "},
        {"no employee with the serial", "1", "EQMTVM0000099",
         "Nothing was saved: no employee has this Serial No.   "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetEmployees();
        // The employee is always entered by user 1 in unit TVM. The discontinue then runs in unit
        // CRP, so finding the employee by serial does not depend on the session's unit.
        useSession(QStringLiteral("QM"), QStringLiteral("TVM"), QStringLiteral("1"));
        ASSERT_TRUE(m_store.insert(sampleEmployee()).saved);
        useSession(QStringLiteral("QM"), QStringLiteral("CRP"), QString::fromLatin1(c.user));
        // Users 1 and 16 may discontinue, but user 18 may not, although it may insert. The serial
        // is matched with its surrounding blanks ignored.
        const employees::SaveResult r =
            m_store.discontinue(QString::fromLatin1(c.serial), QDate(2024, 2, 29));
        EXPECT_EQ(r.saved, c.problem == nullptr);
        const Row row = rowsOf(QStringLiteral("select emp_disable, emp_doe, emp_name from "
                                              "hr_employee"))
                            .at(0);
        // A refusal or an unknown serial leaves the flag at 0 and the exit date NULL. Success sets
        // the flag to 1 and stores the given date, leaving the name as it was saved.
        if (c.problem) {
            ASSERT_EQ(r.problems.size(), 1u);
            EXPECT_EQ(r.problems[0].text, QString::fromLatin1(c.problem));
            EXPECT_EQ(row.at("emp_disable"), "0");
            EXPECT_EQ(row.at("emp_doe"), "NULL");
        } else {
            EXPECT_EQ(row.at("emp_disable"), "1");
            EXPECT_EQ(row.at("emp_doe"), "2024-02-29");
            EXPECT_EQ(row.at("emp_name"), "ANIL KUMAR");
        }
    }
}

} // namespace
