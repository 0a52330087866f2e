/*
 * Tests legacy::EmployeeSaves, whose InsertEmployee and UpdateEmployee write hr_employee together
 * with its detail tables: qualifications, standing additions and deductions, hr_emp_det and
 * attendance. The serial is drawn from the numbersetup counter. The checks cover the forms the
 * columns take, the serial drawn, the notification address, and the refusals and forced statement
 * failures that must leave every table and the counter as they were. LegacySavesTest pins the
 * saves' clock so that audit stamps are fixed. LegacyStoredEmployeeTest first inserts the sample
 * under an earlier clock and then runs updates on it. writtenRows and detailRows take the
 * snapshots that the "nothing written" and "rows as stored" checks compare.
 */
#include "legacy/employeesaves.h"

#include "employees/employeeloader.h"
#include "platform/format.h"
#include "salary/rulesets.h"
#include "salary/salaryrun.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "support/employee_builders.h"
#include "support/pinnedlocale.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <functional>

using employees::EmployeeRecord;
using employees::InsertResult;
using employees::Qualification;
using employees::SaveResult;
using employees::StandingItem;
using employees::Tone;
using legacy::EmployeeSaves;
using namespace employeebuilders;

namespace {

using Row = std::map<std::string, std::string>;

// Wednesday 13 March 2024.
const QDate kToday(2024, 3, 13);
// The audit checks read this time, e.g. created_time 10:15:30.
const QDateTime kNow(kToday, QTime(10, 15, 30));
// The first serial drawn after resetEmployees; the counter then holds the next one, EQMTVM0000002.
const QString kSerial = QStringLiteral("EQMTVM0000001");

std::string problemText(const std::vector<employees::Problem> &problems)
{
    // Gives the first problem's text, or an empty string, for failure messages.
    return problems.empty() ? std::string() : problems[0].text.toStdString();
}

class LegacySavesTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addMasters();
        // Pins the clock so created and modified dates and times are fixed.
        m_saves.setClock([] { return kNow; });
    }

    // The rows of every table an insert writes, for "nothing written".
    int writtenRows()
    {
        // Sums the rows of the six tables an insert touches; a refused or failed save must leave
        // this sum unchanged.
        int n = 0;
        for (const char *table : {"hr_employee", "hr_emp_qual", "hr_emp_otheradditions",
                                  "hr_emp_otherdeductions", "hr_emp_det", "hr_attendance"}) {
            n += testdb::count(QString::fromLatin1(table));
        }
        return n;
    }

    // The detail rows of employee kSerial, one text per row.
    std::vector<std::string> detailRows()
    {
        // Columns come in name order because Row is a std::map, which is why the expected texts
        // put emp_add_amt before emp_add_code. Rows are ordered by their row number within each
        // table.
        std::vector<std::string> rows;
        const auto add = [&](const QString &sql) {
            for (const Row &r : rowsOf(sql, {kSerial})) {
                std::string text;
                for (const auto &[column, value] : r)
                    text += column + "=" + value + " ";
                rows.push_back(text);
            }
        };
        add(QStringLiteral("select emp_qual, qual_slno from hr_emp_qual where emp_slno=? "
                           "order by qual_slno"));
        add(QStringLiteral("select emp_add_code, emp_add_amt, emp_end_date, emp_add_slno from "
                           "hr_emp_otheradditions where emp_slno=? order by emp_add_slno"));
        add(QStringLiteral("select emp_ded_code, emp_ded_amt, emp_end_date, emp_ded_slno from "
                           "hr_emp_otherdeductions where emp_slno=? order by emp_ded_slno"));
        return rows;
    }

    // Stores `e` as employee kSerial: as a new employee, or (`update`) by saving it over
    // the sample stored first.
    bool store(EmployeeRecord e, bool update)
    {
        // Resets the employees so the drawn serial is kSerial again.
        resetEmployees();
        if (update) {
            // An update needs a stored employee; the sample inserted here gets kSerial.
            const InsertResult first = m_saves.InsertEmployee(sampleEmployee());
            EXPECT_TRUE(first.saved) << problemText(first.problems);
            e.serial = kSerial;
            e.asLoaded.basicPay = sampleEmployee().basicPay; // the pay the window read
            const SaveResult r = m_saves.UpdateEmployee(e);
            EXPECT_TRUE(r.saved) << problemText(r.problems);
            return r.saved;
        }
        const InsertResult r = m_saves.InsertEmployee(e);
        EXPECT_TRUE(r.saved) << problemText(r.problems);
        // An insert counts as stored only if it also drew kSerial.
        return r.saved && r.serial == kSerial;
    }

    // Built on the shared connection; SetUp then sets its clock.
    EmployeeSaves m_saves{db()};
};

// Grids whose third data row is blank in column 1 while the fourth is filled.
void fillRowsOneTwoAndFour(EmployeeRecord &e)
{
    // The third qualification has no name, so only rows 1, 2 and 4 are expected in the table.
    e.qualifications = {{QStringLiteral("SSLC"), QStringLiteral("2005"), QStringLiteral("Board")},
                        {QStringLiteral("B.A"), QStringLiteral("2008"), QStringLiteral("MG")},
                        {QString(), QStringLiteral("2009"), QStringLiteral("left over")},
                        {QStringLiteral("M.A"), QStringLiteral("2010"), QStringLiteral("MG")}};
    // A head of one blank counts as an empty grid row.
    const StandingItem blank{QStringLiteral(" "), QString(), QDate(), QString()};
    const auto item = [](const char *amount, const char *code) {
        return StandingItem{QStringLiteral("HEAD"), QString::fromLatin1(amount), QDate(),
                            QString::fromLatin1(code)};
    };
    e.additions = {item("10", "OTH0000000006"), item("20", "OTH0000000023"), blank,
                   item("40", "OTH0000000026")};
    e.deductions = {item("1", "OTH0000000018"), item("2", "OTH0000000011"), blank,
                    item("4", "OTH0000000037")};
}

TEST_F(LegacySavesTest, ANewEmployeeReadsBackEqualWithItsDetailRows)
{
    // nextSerial shows the counter's value without drawing it; only the insert moves the counter
    // on.
    EXPECT_EQ(m_saves.nextSerial(), kSerial);
    const InsertResult r = m_saves.InsertEmployee(sampleEmployee());
    ASSERT_TRUE(r.saved) << problemText(r.problems);
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(r.serial, kSerial);
    EXPECT_EQ(counterValue(), QStringLiteral("EQMTVM0000002"));

    employees::EmployeeLoader loader(db());
    // Read back through the newer loader, which must see what the older save wrote.
    const auto loaded = loader.LoadEmployee(kSerial, QDate(2024, 1, 1));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(describe(loaded->record), describe(sampleAsStored(kSerial)));

    // The columns the form does not show back, in the older window's forms.
    const Row row = rowsOf(QStringLiteral("select * from hr_employee")).at(0);
    // Audit columns in the older forms: the creation date with slashes, no modifier yet.
    const Row audit = {
        {"unit_code", "TVM"},         {"emp_flag", "0"},
        {"emp_disable", "0"},         {"emp_off_status_date", "2024-03-13"},
        {"created_by", "1"},          {"created_date", "2024/03/13"},
        {"created_time", "10:15:30"}, {"modified_by", "NULL"},
    };
    for (const auto &[column, value] : audit) {
        SCOPED_TRACE(column);
        EXPECT_EQ(row.at(column), value);
    }
    // One hr_emp_det row with an empty photo and fingerprint; no attendance is written for a new
    // employee.
    const std::vector<Row> detail = {
        {{"emp_slno", "EQMTVM0000001"}, {"emp_photo", ""}, {"emp_fp_val", ""}}};
    EXPECT_EQ(rowsOf(QStringLiteral("select * from hr_emp_det")), detail);
    EXPECT_EQ(testdb::count(QStringLiteral("hr_attendance")), 0);
}

TEST_F(LegacySavesTest, InsertedColumnsTakeTheFormsOfTheOlderWindow)
{
    struct Case
    {
        const char *name;
        std::function<void(EmployeeRecord &)> edit;
        const char *column;
        const char *stored;
    };
    // Expected forms: the scale date becomes the first of its month; an empty or "0.00" allowance
    // becomes 0; " 750.5 rs" keeps its leading number 750.5; "1500.50" becomes 1500.5; a name is
    // trimmed and upper-cased with the quote and ampersand kept; an off day of 0 and a marital
    // status of -1 are stored as given.
    const Case cases[] = {
        {"scale chosen in April 2014", [](EmployeeRecord &e) { e.scaleDate = QDate(2014, 4, 17); },
         "emp_scale_date", "2014-04-01"},
        {"performance allowance box emptied",
         [](EmployeeRecord &e) { e.performanceAllowance.clear(); }, "emp_performance_allowance",
         "0"},
        {"performance allowance as cleared",
         [](EmployeeRecord &e) { e.performanceAllowance = QStringLiteral("0.00"); },
         "emp_performance_allowance", "0"},
        {"performance allowance with letters after the number",
         [](EmployeeRecord &e) { e.performanceAllowance = QStringLiteral(" 750.5 rs"); },
         "emp_performance_allowance", "750.5"},
        {"a basic pay of 1500.50", [](EmployeeRecord &e) { e.basicPay = QStringLiteral("1500.50"); },
         "emp_basic", "1500.5"},
        {"a name with a quote and an ampersand",
         [](EmployeeRecord &e) { e.name = QStringLiteral(" O'Brien & Sons "); }, "emp_name",
         "O'BRIEN & SONS"},
        {"Saturday off", [](EmployeeRecord &e) { e.offDay = 7; }, "emp_off_day", "7"},
        {"no weekly off chosen", [](EmployeeRecord &e) { e.offDay = 0; }, "emp_off_day", "0"},
        {"no marital status chosen", [](EmployeeRecord &e) { e.maritalStatus = -1; },
         "emp_m_status", "-1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Resets each case so the one employee row is at(0).
        resetEmployees();
        EmployeeRecord e = sampleEmployee();
        c.edit(e);
        const InsertResult r = m_saves.InsertEmployee(e);
        ASSERT_TRUE(r.saved) << problemText(r.problems);
        EXPECT_EQ(rowsOf(QStringLiteral("select * from hr_employee")).at(0).at(c.column),
                  c.stored);
    }
}

TEST_F(LegacySavesTest, TheNotificationCarriesTheNameAsTypedPercentEncoded)
{
    EmployeeRecord e = sampleEmployee();
    e.name = QStringLiteral("O'Brien & Sons");
    // With no company mobile, the query is expected to end in an empty ph=.
    e.companyMobile.clear();
    const InsertResult r = m_saves.InsertEmployee(e);
    ASSERT_TRUE(r.saved) << problemText(r.problems);
    ASSERT_TRUE(r.notification.has_value());
    EXPECT_EQ(r.notification->scheme(), QStringLiteral("http"));
    EXPECT_EQ(r.notification->path(), QStringLiteral("/quillpath/jemail.php"));
    const QString query = r.notification->query(QUrl::FullyEncoded);
    // The address carries the name as typed, percent-encoded (%27 for the quote, %26 for the
    // ampersand), while the column holds it upper-cased.
    EXPECT_TRUE(query.contains(QStringLiteral("&empname=O%27Brien%20%26%20Sons&unit=")))
        << query.toStdString();
    EXPECT_TRUE(query.endsWith(QStringLiteral("&ph="))) << query.toStdString();
    EXPECT_EQ(rowsOf(QStringLiteral("select emp_name from hr_employee")).at(0).at("emp_name"),
              "O'BRIEN & SONS");
}

TEST_F(LegacySavesTest, TheSameEmployeeOfTheCompanyAndUnitIsRefusedWithNothingWritten)
{
    ASSERT_TRUE(m_saves.InsertEmployee(sampleEmployee()).saved);
    struct Case
    {
        const char *name;
        std::function<void(EmployeeRecord &)> edit;
        bool refused;
    };
    // The duplicate check ignores letter case in the name and blanks around the code; the same
    // name with another code is a new employee.
    const Case cases[] = {
        {"same name and code", [](EmployeeRecord &) {}, true},
        {"same name in small letters, code with blanks",
         [](EmployeeRecord &e) {
             e.name = QStringLiteral("anil kumar");
             e.code = QStringLiteral(" 0009 ");
         },
         true},
        {"same name, another code", [](EmployeeRecord &e) { e.code = QStringLiteral("0010"); },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Snapshots taken before the insert: a refusal must draw no serial and write no row.
        const int before = writtenRows();
        const QString counterBefore = counterValue();
        EmployeeRecord e = sampleEmployee();
        e.name = QStringLiteral("ANIL KUMAR");
        c.edit(e);
        const InsertResult r = m_saves.InsertEmployee(e);
        EXPECT_EQ(r.saved, !c.refused);
        if (c.refused) {
            ASSERT_EQ(r.problems.size(), 1u);
            EXPECT_EQ(r.problems[0].text, QStringLiteral("The Same Employee Already Exists.   "));
            EXPECT_EQ(r.problems[0].tone, Tone::Information);
            EXPECT_EQ(r.problems[0].focus, QStringLiteral("TxCode"));
            EXPECT_FALSE(r.notification.has_value());
            EXPECT_EQ(writtenRows(), before);
            EXPECT_EQ(counterValue(), counterBefore);
        } else {
            // The accepted case must write at least one row.
            EXPECT_GT(writtenRows(), before);
        }
    }
}

// Two windows showed the same serial since New; each save draws its own.
TEST_F(LegacySavesTest, TwoInsertsDrawingOneCounterValueGetTwoSerials)
{
    EmployeeSaves other(db());
    other.setClock([] { return kNow; });
    // Both stores show the same next serial before either inserts.
    ASSERT_EQ(m_saves.nextSerial(), other.nextSerial());
    EmployeeRecord second = sampleEmployee();
    second.name = QStringLiteral("second employee");
    const InsertResult a = m_saves.InsertEmployee(sampleEmployee());
    const InsertResult b = other.InsertEmployee(second);
    ASSERT_TRUE(a.saved && b.saved);
    EXPECT_EQ(a.serial, kSerial);
    // The second insert draws its own serial instead of reusing the one it showed, and the counter
    // ends two steps on.
    EXPECT_EQ(b.serial, QStringLiteral("EQMTVM0000002"));
    EXPECT_EQ(counterValue(), QStringLiteral("EQMTVM0000003"));
    EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_det")), 2);
}

TEST_F(LegacySavesTest, AFailureAtAnyStatementOfTheInsertLeavesNothingAndOpensNoPage)
{
    const struct
    {
        const char *table;
        const char *event;
    } cases[] = {
        {"hr0910.numbersetup", "update"},        {"hr0910.hr_employee", "insert"},
        {"hr0910.hr_emp_qual", "insert"},        {"hr0910.hr_emp_otheradditions", "insert"},
        {"hr0910.hr_emp_otherdeductions", "insert"}, {"hr0910.hr_emp_det", "insert"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        InsertResult r;
        {
            // While this object lives, the named statement on the table fails; the inner block
            // ends it before the checks and before the final insert.
            testdb::FailingStatements failing(QString::fromLatin1(c.table),
                                              QString::fromLatin1(c.event));
            r = m_saves.InsertEmployee(sampleEmployee());
        }
        EXPECT_FALSE(r.saved);
        ASSERT_EQ(r.problems.size(), 1u);
        EXPECT_TRUE(r.problems[0].text.contains(QStringLiteral("forced failure")))
            << r.problems[0].text.toStdString();
        EXPECT_EQ(r.problems[0].tone, Tone::Information);
        EXPECT_FALSE(r.notification.has_value());
        EXPECT_EQ(writtenRows(), 0);
        // Even when the counter update has already succeeded, the counter reads kSerial again
        // afterwards, so the failure rolls back the draw along with the rows.
        EXPECT_EQ(counterValue(), kSerial);
    }
    // After all the forced failures, a plain insert still succeeds.
    EXPECT_TRUE(m_saves.InsertEmployee(sampleEmployee()).saved);
}

TEST_F(LegacySavesTest, AMissingCounterRowRefusesTheInsert)
{
    // Removes the counter row of the session's company and unit, so no serial can be drawn.
    db().exec(QStringLiteral("delete from numbersetup where no_id='EMP_QM_TVM'"));
    EXPECT_FALSE(m_saves.nextSerial().has_value());
    const InsertResult r = m_saves.InsertEmployee(sampleEmployee());
    EXPECT_FALSE(r.saved);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0].text, mdlTarvelo::kNumberSetupMissing);
    EXPECT_TRUE(r.serial.isEmpty());
    EXPECT_FALSE(r.notification.has_value());
    EXPECT_EQ(writtenRows(), 0);
}

TEST_F(LegacySavesTest, EachFilledGridRowIsStoredUnderItsRowNumber)
{
    // The filled rows keep their grid numbers 1, 2 and 4: the blank third row is skipped, not
    // renumbered. No end date is stored as NULL.
    const std::vector<std::string> expected = {
        "emp_qual=SSLC qual_slno=1 ",
        "emp_qual=B.A qual_slno=2 ",
        "emp_qual=M.A qual_slno=4 ",
        "emp_add_amt=10 emp_add_code=OTH0000000006 emp_add_slno=1 emp_end_date=NULL ",
        "emp_add_amt=20 emp_add_code=OTH0000000023 emp_add_slno=2 emp_end_date=NULL ",
        "emp_add_amt=40 emp_add_code=OTH0000000026 emp_add_slno=4 emp_end_date=NULL ",
        "emp_ded_amt=1 emp_ded_code=OTH0000000018 emp_ded_slno=1 emp_end_date=NULL ",
        "emp_ded_amt=2 emp_ded_code=OTH0000000011 emp_ded_slno=2 emp_end_date=NULL ",
        "emp_ded_amt=4 emp_ded_code=OTH0000000037 emp_ded_slno=4 emp_end_date=NULL ",
    };
    // The update must replace the sample's detail rows with the same rows an insert writes.
    for (const bool update : {false, true}) {
        SCOPED_TRACE(update ? "update" : "insert");
        EmployeeRecord e = sampleEmployee();
        fillRowsOneTwoAndFour(e);
        ASSERT_TRUE(store(e, update));
        EXPECT_EQ(detailRows(), expected);
    }
}

// An item without an end date stays open, whichever save stored it last: the salary run
// of a later month pays it.
TEST_F(LegacySavesTest, AnItemWithoutAnEndDateIsPaidByALaterSalaryRun)
{
    const salary::Period may{QDate(2026, 5, 1), QDate(2026, 5, 31),
                             platform::periodText(QDate(2026, 5, 1), QDate(2026, 5, 31))};
    for (const bool update : {false, true}) {
        SCOPED_TRACE(update ? "update" : "insert");
        // Resets all tables on each pass, because the salary run stores its own lines.
        testdb::resetAll();
        addMasters();
        salarytest::insertPayrollSettings(QStringLiteral("TVM"), QStringLiteral("QM"), {});
        // The sample's addition ended in March 2024: an update takes its end date away.
        EmployeeRecord e = sampleEmployee();
        // Clears the first addition's end date, which the sample sets.
        e.additions[0].endDate = QDate();
        ASSERT_TRUE(store(e, update));
        EXPECT_EQ(testdb::count(QStringLiteral("hr_emp_otheradditions"),
                                QStringLiteral("emp_end_date is null")),
                  1);
        const auto rules = salary::generalRules();
        // Runs the salary of the later month for this employee alone; its stored lines are then
        // read per head.
        const salary::RunOutcome run =
            salary::SalaryRun(db(), *rules)
                .run(salarytest::runRequest(QStringLiteral("QM"), may, kSerial));
        ASSERT_EQ(run.status, salary::RunOutcome::Status::Completed) << run.message.toStdString();
        std::map<QString, std::pair<double, double>> paid;
        for (const salarytest::StoredLine &line : salarytest::storedLines(kSerial))
            paid[line.head] = {line.dr, line.cr};
        // The open addition is paid as a debit and the deduction as a credit; the deduction that
        // has already ended is not paid.
        EXPECT_EQ(paid[QStringLiteral("OTH0000000006")], std::make_pair(250.0, 0.0));
        EXPECT_EQ(paid[QStringLiteral("OTH0000000018")], std::make_pair(0.0, 120.75));
        EXPECT_EQ(paid.count(QStringLiteral("OTH0000000011")), 0u); // ended in January 2025
    }
}

class LegacyStoredEmployeeTest : public LegacySavesTest
{
protected:
    void SetUp() override
    {
        LegacySavesTest::SetUp();
        // Inserts under an earlier clock so that created_date differs from the modified_date that
        // updates write.
        m_saves.setClock([] { return QDateTime(QDate(2024, 1, 10), QTime(9, 0)); });
        const InsertResult r = m_saves.InsertEmployee(sampleEmployee());
        ASSERT_TRUE(r.saved) << problemText(r.problems);
        // The employee as the window shows it once loaded.
        m_stored = sampleAsStored(r.serial);
        m_saves.setClock([] { return kNow; });
    }

    void useUser(const QString &user) { mdlTarvelo::session().UserId = user; }

    Row employeeRow() { return employeebuilders::employeeRow(kSerial); }

    void setStored(const QString &column, const QVariant &value)
    {
        setEmployeeColumn(kSerial, column, value);
    }

    // Pins a day-first locale for dates formatted as text, e.g. the 18/03/2024 in the weekly-off
    // refusals.
    testsupport::PinnedLocale m_locale{testsupport::dayFirst().locale};
    EmployeeRecord m_stored;
};

TEST_F(LegacyStoredEmployeeTest, TheNameIsTheAdministratorsAndTheLeaveCreditsAreWrittenAsShown)
{
    // User 1's save writes the name as typed, trailing blank included; users 16 and 18 keep the
    // stored upper-case name.
    const struct
    {
        const char *user;
        const char *storedName;
    } cases[] = {{"1", "O'Brien & Sons "}, {"16", "ANIL KUMAR"}, {"18", "ANIL KUMAR"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user);
        // Restores the name, since the user 1 case changes it.
        setStored(QStringLiteral("emp_name"), QStringLiteral("ANIL KUMAR"));
        // A leave entry made since the window loaded the credits of 2 and 12.
        setStored(QStringLiteral("emp_casual_leave"), 1.0);
        setStored(QStringLiteral("emp_earned_leave"), 10.0);
        useUser(QString::fromLatin1(c.user));
        EmployeeRecord e = m_stored;
        e.name = QStringLiteral("O'Brien & Sons ");
        e.casual = e.asLoaded.casual = QStringLiteral("2");
        e.earned = e.asLoaded.earned = QStringLiteral("12.5");
        e.pfAccount = QStringLiteral("KR/9999/01");
        e.address1 = QStringLiteral(" flat 3b ");
        const SaveResult r = m_saves.UpdateEmployee(e);
        ASSERT_TRUE(r.saved) << problemText(r.problems);
        const Row row = employeeRow();
        EXPECT_EQ(row.at("emp_name"), c.storedName);
        EXPECT_EQ(row.at("emp_casual_leave"), "2");
        EXPECT_EQ(row.at("emp_earned_leave"), "12.5");
        EXPECT_EQ(row.at("emp_pf"), "KR/9999/01");
        // The address is trimmed and upper-cased on update too.
        EXPECT_EQ(row.at("emp_address"), "FLAT 3B");
        EXPECT_EQ(row.at("modified_by"), c.user);
        EXPECT_EQ(row.at("modified_date"), "2024/03/13");
        EXPECT_EQ(row.at("created_date"), "2024/01/10");
    }
}

TEST_F(LegacyStoredEmployeeTest, ANewWeeklyOffIsMarkedOnItsFreeDaysUpToToday)
{
    // Mondays since 22 February: the 26th, 4 March (present) and 11 March.
    setStored(QStringLiteral("emp_off_status_date"), QStringLiteral("2024-02-22"));
    // The present Monday must stay unmarked; the Monday with an L0003 entry whose last argument is
    // 1 is still marked L0007.
    addAttendance(kSerial, QDate(2024, 3, 4));
    addAttendance(kSerial, QDate(2024, 2, 26), QStringLiteral("L0003"), 1);
    EmployeeRecord e = m_stored;
    e.offDay = 2;
    const SaveResult r = m_saves.UpdateEmployee(e);
    ASSERT_TRUE(r.saved) << problemText(r.problems);
    const std::vector<Row> marked = {
        {{"emp_date", "2024-02-26"}, {"emp_code", "E0009"}, {"unit_code", "TVM"}},
        {{"emp_date", "2024-03-11"}, {"emp_code", "E0009"}, {"unit_code", "TVM"}},
    };
    EXPECT_EQ(rowsOf(QStringLiteral("select emp_date, emp_code, unit_code from hr_attendance "
                                    "where emp_att_type='L0007' order by emp_date")),
              marked);
    const Row row = employeeRow();
    EXPECT_EQ(row.at("emp_off_day"), "2");
    // The off-status date moves to the clock's day.
    EXPECT_EQ(row.at("emp_off_status_date"), "2024-03-13");
}

TEST_F(LegacyStoredEmployeeTest, ANewWeeklyOffHoldingLaterLeaveIsRefusedWithNothingWritten)
{
    // Leave on two Mondays after the clock's day makes the new off day refused; the Monday whose
    // entry has last argument 1 is not listed.
    addAttendance(kSerial, QDate(2024, 3, 25), QStringLiteral("L0003"));
    addAttendance(kSerial, QDate(2024, 3, 18), QStringLiteral("L0002"));
    addAttendance(kSerial, QDate(2024, 4, 1), QStringLiteral("L0003"), 1);
    setStored(QStringLiteral("emp_off_status_date"), QStringLiteral("2024-02-22"));
    const Row before = employeeRow();
    const std::vector<std::string> detailsBefore = detailRows();
    EmployeeRecord e = m_stored;
    e.offDay = 2;
    e.address1 = QStringLiteral("changed");
    e.qualifications.clear();
    const SaveResult r = m_saves.UpdateEmployee(e);
    EXPECT_FALSE(r.saved);
    std::vector<QString> shown;
    for (const auto &p : r.problems) {
        shown.push_back(p.text);
        EXPECT_EQ(p.tone, Tone::Critical);
        EXPECT_EQ(p.title, QStringLiteral("Weekly Off Cannot Be Changed"));
    }
    // One problem per leave day, in date order, each Critical under the same title.
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("Leave applied for 18/03/2024 [ Monday]"),
                                           QStringLiteral("Leave applied for 25/03/2024 [ Monday]")}));
    EXPECT_EQ(employeeRow(), before);
    EXPECT_EQ(detailRows(), detailsBefore);
    // Only the three attendance rows added above remain.
    EXPECT_EQ(testdb::count(QStringLiteral("hr_attendance")), 3);
}

TEST_F(LegacyStoredEmployeeTest, AnEmployeeOfAnotherUnitIsNotSavedAndKeepsItsDetailRows)
{
    // The session's unit differs from the stored employee's, so the update must be refused as a
    // whole.
    useSession(QStringLiteral("QM"), QStringLiteral("CRP"), QStringLiteral("1"));
    const Row before = employeeRow();
    const std::vector<std::string> detailsBefore = detailRows();
    EmployeeRecord e = m_stored;
    e.offDay = 2;
    e.address1 = QStringLiteral("changed");
    fillRowsOneTwoAndFour(e);
    const SaveResult r = m_saves.UpdateEmployee(e);
    EXPECT_FALSE(r.saved);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_TRUE(r.problems[0].text.startsWith(QStringLiteral("Nothing was saved")))
        << r.problems[0].text.toStdString();
    EXPECT_EQ(employeeRow(), before);
    EXPECT_EQ(detailRows(), detailsBefore);
    EXPECT_EQ(testdb::count(QStringLiteral("hr_attendance")), 0);
}

TEST_F(LegacyStoredEmployeeTest, AFailureAtAnyStatementOfTheUpdateLeavesTheEmployeeAsItWas)
{
    setStored(QStringLiteral("emp_off_status_date"), QStringLiteral("2024-02-22"));
    const Row before = employeeRow();
    const std::vector<std::string> detailsBefore = detailRows();
    // Covers the row update, the weekly-off attendance insert, and the delete and insert of the
    // detail rows; each failure must leave the employee, its details and attendance unchanged.
    const struct
    {
        const char *table;
        const char *event;
    } cases[] = {
        {"hr0910.hr_employee", "update"},        {"hr0910.hr_attendance", "insert"},
        {"hr0910.hr_emp_qual", "delete"},        {"hr0910.hr_emp_qual", "insert"},
        {"hr0910.hr_emp_otheradditions", "insert"}, {"hr0910.hr_emp_otherdeductions", "insert"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.table);
        EmployeeRecord e = m_stored;
        e.offDay = 2;
        e.address1 = QStringLiteral("changed");
        fillRowsOneTwoAndFour(e);
        SaveResult r;
        {
            testdb::FailingStatements failing(QString::fromLatin1(c.table),
                                              QString::fromLatin1(c.event));
            r = m_saves.UpdateEmployee(e);
        }
        EXPECT_FALSE(r.saved);
        ASSERT_EQ(r.problems.size(), 1u);
        EXPECT_TRUE(r.problems[0].text.contains(QStringLiteral("forced failure")))
            << r.problems[0].text.toStdString();
        EXPECT_EQ(r.problems[0].tone, Tone::Information);
        EXPECT_EQ(employeeRow(), before);
        EXPECT_EQ(detailRows(), detailsBefore);
        EXPECT_EQ(testdb::count(QStringLiteral("hr_attendance")), 0);
    }
}

TEST_F(LegacyStoredEmployeeTest, OnlyUsersWhoEnterEmployeesMaySave)
{
    const struct
    {
        const char *user;
        bool allowed;
    } cases[] = {{"1", true}, {"16", true}, {"18", true}, {"5", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user);
        useUser(QString::fromLatin1(c.user));
        EmployeeRecord e = sampleEmployee();
        // A code per user keeps the inserts clear of the duplicate check.
        e.code = QStringLiteral("10") + QString::fromLatin1(c.user);
        const InsertResult inserted = m_saves.InsertEmployee(e);
        EmployeeRecord changed = m_stored;
        changed.pan = QStringLiteral("PAN-") + QString::fromLatin1(c.user);
        const SaveResult updated = m_saves.UpdateEmployee(changed);
        EXPECT_EQ(inserted.saved, c.allowed);
        EXPECT_EQ(updated.saved, c.allowed);
        for (const auto *problems : {&inserted.problems, &updated.problems}) {
            if (c.allowed)
                continue;
            ASSERT_EQ(problems->size(), 1u);
            EXPECT_EQ(problems->at(0).text,
                      QStringLiteral("You are Not Allowed to do this task.   "));
        }
    }
    // The fixture's employee plus the three allowed inserts; the last allowed update, by user 18,
    // leaves its PAN.
    EXPECT_EQ(testdb::count(QStringLiteral("hr_employee")), 4);
    EXPECT_EQ(employeeRow().at("emp_pan"), "PAN-18");
}

} // namespace
