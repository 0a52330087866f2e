/*
 * Checks how the month's items become salary lines. It first feeds the pure builders (additions,
 * deductions, phone recovery) and the schema-name check with tables of cases. It then runs
 * SalaryRun on the test database over employees given dated, standing and company-wide items and
 * phone shares, and compares what is stored. The stored check goes line by line, in order, on
 * head, Dr or Cr amount, print order and group. The last tests cover the accounts schema setting
 * and a server trigger that refuses one head, and check that the run rolls back and stops.
 */
#include "salary/monthlyitems.h"
#include "salary/phonerecovery.h"
#include "salary/rulesets.h"
#include "salary/salaryrun.h"

#include "platform/format.h"
#include "platform/settings.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace salary;
using namespace salarytest;

namespace {

const QString kComp = QStringLiteral("QX");
const QString kE1 = QStringLiteral("EQXTVM0000001");
const QString kE2 = QStringLiteral("EQXTVM0000002");
const QString kE3 = QStringLiteral("EQXTVM0000003");

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// Latin-1 is enough for the plain ASCII heads and names these tables use.
QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// A line as the tables below give it.
struct Line
{
    const char *head;
    double amount;
    // A double, since print orders such as 9.1 and 9.2 sit between the whole ones. In these tables
    // Dr lines carry group 1 or 3 and Cr lines group 2.
    double order;
    int group;
    Side side;
};

void expectLines(const SalaryLines &actual, const std::vector<Line> &expected)
{
    // Failing on size ends the function, so the loop never reads past either vector. Amounts are
    // then compared exactly, not within a tolerance.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].payHead, s(expected[i].head));
        EXPECT_EQ(actual[i].amount, expected[i].amount);
        EXPECT_EQ(actual[i].printOrder, expected[i].order);
        EXPECT_EQ(actual[i].group, expected[i].group);
        EXPECT_EQ(actual[i].side, expected[i].side);
    }
}

// Stored lines keep separate dr and cr columns. A Dr line expects its amount in dr and 0 in cr, a
// Cr line the reverse: {"OTH0000000024", 40, 9.2, 2, Cr} expects dr 0 and cr 40. A tolerance of
// 1e-9 allows for values read back from the database. Lines are matched by position, so the stored
// order must be the table's order.
void expectStored(const QString &serial, const std::vector<Line> &expected)
{
    const std::vector<StoredLine> stored = storedLines(serial);
    ASSERT_EQ(stored.size(), expected.size()) << serial.toStdString();
    for (size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(expected[i].head);
        EXPECT_EQ(stored[i].head, s(expected[i].head));
        const bool dr = expected[i].side == Side::Dr;
        EXPECT_NEAR(stored[i].dr, dr ? expected[i].amount : 0, 1e-9);
        EXPECT_NEAR(stored[i].cr, dr ? 0 : expected[i].amount, 1e-9);
        EXPECT_EQ(stored[i].printOrder, expected[i].order);
        EXPECT_EQ(stored[i].group, expected[i].group);
    }
}

// The basic-pay line every test employee gets before the month's items.
const Line kBasic{"OTH0000000002", 10000, 1, 1, Side::Dr};

} // namespace

// Company rows come first, then dated ones in the order given. Heads 26 and 44 go to print order 3
// and group 3, all others to order 6 and group 1. A zero amount still gives a line, and with the
// dated flag false the dated rows give none.
TEST(MonthlyAdditions, CompanyRowsThenDatedAdditionsWithThePaidApartHeadsInGroupThree)
{
    struct Case
    {
        const char *name;
        MonthlyAdditions in;
        std::vector<Line> expected;
    };
    const PayItems company{{s("OTH0000000036"), 300}, {s("OTH0000000040"), 45.5}};
    const PayItems dated{{s("OTH0000000023"), 150},
                         {s("OTH0000000026"), 500},
                         {s("OTH0000000043"), 0},
                         {s("OTH0000000044"), 120.25}};
    // The last case shows the paid-apart heads are matched case by case: lower-case oth0000000026
    // stays in order 6, group 1.
    const Case cases[] = {
        {"nothing", {}, {}},
        {"company rows only", {company, {}, true},
         {{"OTH0000000036", 300, 6, 1, Side::Dr}, {"OTH0000000040", 45.5, 6, 1, Side::Dr}}},
        {"both",
         {company, dated, true},
         {{"OTH0000000036", 300, 6, 1, Side::Dr},
          {"OTH0000000040", 45.5, 6, 1, Side::Dr},
          {"OTH0000000023", 150, 6, 1, Side::Dr},
          {"OTH0000000026", 500, 3, 3, Side::Dr},
          {"OTH0000000043", 0, 6, 1, Side::Dr},
          {"OTH0000000044", 120.25, 3, 3, Side::Dr}}},
        {"dated not wanted", {{}, dated, false}, {}},
        {"a head only like a paid-apart one", {{}, {{s("oth0000000026"), 10}}, true},
         {{"oth0000000026", 10, 6, 1, Side::Dr}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectLines(AddMonthlyAdditions(c.in), c.expected);
    }
}

// Standing items come first (order 9), then company-wide ones (9.1), then dated ones (9.2), all Cr
// in group 2. A zero standing amount still gives a line, and a head dated twice gives two lines.
// Company rows 11 and 29 show up only when the welfare or labour flag is set in these cases, and
// type EMPT000000002 gets no company rows at all.
TEST(MonthlyDeductions, CompanyRowsSkipVoucherPaidEmployeesAndFundHeadsOfNonMembers)
{
    const PayItems standing{{s("OTH0000000037"), 100}, {s("OTH0000000039"), 0}};
    const PayItems company{{s("OTH0000000011"), 15},
                           {s("OTH0000000029"), 5},
                           {s("OTH0000000035"), 20}};
    const PayItems dated{{s("OTH0000000024"), 40}, {s("OTH0000000024"), 60}};
    const Line st1{"OTH0000000037", 100, 9, 2, Side::Cr};
    const Line st2{"OTH0000000039", 0, 9, 2, Side::Cr};
    const Line welfare{"OTH0000000011", 15, 9.1, 2, Side::Cr};
    const Line labour{"OTH0000000029", 5, 9.1, 2, Side::Cr};
    const Line other{"OTH0000000035", 20, 9.1, 2, Side::Cr};
    const Line dt1{"OTH0000000024", 40, 9.2, 2, Side::Cr};
    const Line dt2{"OTH0000000024", 60, 9.2, 2, Side::Cr};
    struct Case
    {
        const char *type;
        bool welfare;
        bool labour;
        std::vector<Line> expected;
    };
    // For example, EMPT000000001 with both flags keeps all seven: two standing, welfare, labour,
    // other and two dated. An empty type is treated as EMPT000000003 with no flags.
    const Case cases[] = {
        {"EMPT000000003", false, false, {st1, st2, other, dt1, dt2}},
        {"EMPT000000003", true, false, {st1, st2, welfare, other, dt1, dt2}},
        {"EMPT000000001", false, true, {st1, st2, labour, other, dt1, dt2}},
        {"EMPT000000001", true, true, {st1, st2, welfare, labour, other, dt1, dt2}},
        {"EMPT000000002", true, true, {st1, st2, dt1, dt2}},
        {"", false, false, {st1, st2, other, dt1, dt2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.welfare ? " welfare" : "")
                     + (c.labour ? " labour" : ""));
        MonthlyDeductions in;
        in.empType = s(c.type);
        in.welfareFund = c.welfare;
        in.labourWelfareFund = c.labour;
        in.standing = standing;
        in.companyWide = company;
        in.dated = dated;
        expectLines(AddMonthlyDeductions(in), c.expected);
    }
}

// A positive total, even 0.01, gives one Cr line of head 18 with that amount, in order 10 and
// group 2. A total of 0 or -5 gives none.
TEST(PhoneRecovery, OneDeductionOfATotalAboveZero)
{
    struct Case
    {
        double total;
        bool line;
    };
    for (const Case &c : {Case{200, true}, Case{0.01, true}, Case{0, false}, Case{-5, false}}) {
        SCOPED_TRACE(c.total);
        const std::optional<SalaryLine> line = AddPhoneRecovery(c.total);
        ASSERT_EQ(line.has_value(), c.line);
        if (line)
            expectLines({*line}, {{"OTH0000000018", c.total, 10, 2, Side::Cr}});
    }
}

TEST(PhoneRecovery, OnlyAPlainNameIsTakenAsTheAccountsSchema)
{
    struct Case
    {
        const char *name;
        bool plain;
    };
    // Letters, digits and underscores are taken. A space, dot, backtick, semicolon, hyphen or
    // newline is refused, and so is the empty name. 21_22, which begins with a digit, is refused
    // while _accounts is taken.
    const Case cases[] = {
        {"accs_21_22", true},   {"ACCS_22_23", true},    {"_accounts", true},
        {"", false},            {"21_22", false},        {"accs 21", false},
        {"accs.acc", false},    {"accs`x", false},       {"accs_21_22;drop", false},
        {"a-b", false},         {"accs\n", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isPlainSchemaName(s(c.name)), c.plain);
    }
    // The length limit: 64 characters are taken, 65 are not.
    EXPECT_TRUE(isPlainSchemaName(QString(64, QLatin1Char('a'))));
    EXPECT_FALSE(isPlainSchemaName(QString(65, QLatin1Char('a'))));
}

// Only the payroll settings for unit TVM of QX are in place; each test adds its own employees and
// items.
class MonthlyItemsRunTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        insertPayrollSettings(QStringLiteral("TVM"), kComp, NewRates{});
    }

    void addEmployee(const QString &serial, const QString &code,
                     const QString &type = QStringLiteral("EMPT000000003"), int welfare = 0,
                     int labour = 0)
    {
        NewEmployee e;
        e.serial = serial;
        e.code = code;
        e.type = type;
        e.welfareFund = welfare;
        e.labourWelfareFund = labour;
        insertEmployee(e);
    }

    // The rule set is held only for the duration of the call, and a fresh SalaryRun is built each
    // time. With no serial the whole company is run; with one, only that employee. The period text
    // comes from platform::periodText.
    RunOutcome run(QDate from, QDate to, std::optional<QString> serial = std::nullopt)
    {
        const RunRequest r =
            runRequest(kComp, {from, to, platform::periodText(from, to)}, std::move(serial));
        const std::unique_ptr<RuleSet> rules = generalRules();
        return SalaryRun(db(), *rules).run(r);
    }

    RunOutcome runMay(std::optional<QString> serial = std::nullopt)
    {
        return run(d(2026, 5, 1), d(2026, 5, 31), std::move(serial));
    }

    int count(const char *table, const QString &where = QString(),
              const platform::Params &params = {})
    {
        // Table names are given without the schema, and hr0910 is put in front of them.
        return testdb::count(QStringLiteral("hr0910.") + s(table), where, params);
    }
};

// Only items dated 1 May through 31 May count; those of 30 April and 1 June give no lines. Kumar's
// additions on head 23 (100 and 50) come out as one line of 150, while his deductions of 40 and 60
// stay two lines, 40 first although 60 was inserted first. The 0 and -10 deductions give no line.
// Beena gets only her 999.
TEST_F(MonthlyItemsRunTest, DatedItemsCountFromThePeriodsFirstDayToItsLastDayInclusive)
{
    addEmployee(kE1, QStringLiteral("0001"));
    addEmployee(kE2, QStringLiteral("0002"));
    const QString head = QStringLiteral("OTH0000000023");
    const QString apart = QStringLiteral("OTH0000000026");
    const QString ded = QStringLiteral("OTH0000000024");
    insertDatedAddition(kE1, d(2026, 4, 30), head, 1000);
    insertDatedAddition(kE1, d(2026, 5, 1), head, 100);
    insertDatedAddition(kE1, d(2026, 5, 15), head, 50);
    insertDatedAddition(kE1, d(2026, 5, 31), apart, 25);
    insertDatedAddition(kE1, d(2026, 6, 1), head, 1000);
    insertDatedAddition(kE2, d(2026, 5, 10), head, 999);
    insertDatedDeduction(kE1, d(2026, 4, 30), ded, 1000);
    insertDatedDeduction(kE1, d(2026, 5, 31), ded, 60);
    insertDatedDeduction(kE1, d(2026, 5, 1), ded, 40);
    insertDatedDeduction(kE1, d(2026, 5, 20), ded, 0);
    insertDatedDeduction(kE1, d(2026, 5, 21), ded, -10);
    insertDatedDeduction(kE1, d(2026, 6, 1), ded, 1000);

    ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
    const std::vector<Line> e1 = {kBasic,
                                  {"OTH0000000023", 150, 6, 1, Side::Dr},
                                  {"OTH0000000026", 25, 3, 3, Side::Dr},
                                  {"OTH0000000024", 40, 9.2, 2, Side::Cr},
                                  {"OTH0000000024", 60, 9.2, 2, Side::Cr}};
    expectStored(kE1, e1);
    expectStored(kE2, {kBasic, {"OTH0000000023", 999, 6, 1, Side::Dr}});

    // A one-employee run replaces the employee's lines, the month's items included.
    ASSERT_EQ(runMay(kE1).status, RunOutcome::Status::Completed);
    expectStored(kE1, e1);
}

// A standing deduction that ended on 30 April is dropped, while the one ending on 1 May is kept.
// So is one with no end date, and the zero one ending in 2027. Company items of QY never appear,
// and the one entered with both amounts 0 gives no line. The EMPT000000002 employee gets the
// company addition but no company deductions, despite both fund flags.
TEST_F(MonthlyItemsRunTest, StandingAndCompanyWideItemsFollowEndDatesTypesAndFunds)
{
    addEmployee(kE1, QStringLiteral("0001"), QStringLiteral("EMPT000000003"), 1, 0);
    addEmployee(kE2, QStringLiteral("0002"), QStringLiteral("EMPT000000002"), 1, 1);
    addEmployee(kE3, QStringLiteral("0003"), QStringLiteral("EMPT000000001"), 0, 1);
    insertCompanyItem(kComp, QStringLiteral("OTH0000000036"), 300, 0);
    insertCompanyItem(kComp, QStringLiteral("OTH0000000011"), 0, 15);
    insertCompanyItem(kComp, QStringLiteral("OTH0000000029"), 0, 5);
    insertCompanyItem(kComp, QStringLiteral("OTH0000000035"), 0, 20);
    insertCompanyItem(kComp, QStringLiteral("OTH0000000045"), 0, 0);
    insertCompanyItem(QStringLiteral("QY"), QStringLiteral("OTH0000000046"), 70, 0);
    insertCompanyItem(QStringLiteral("QY"), QStringLiteral("OTH0000000047"), 0, 70);
    insertStandingDeduction(kE1, QStringLiteral("OTH0000000037"), 500, d(2026, 4, 30));
    insertStandingDeduction(kE1, QStringLiteral("OTH0000000038"), 100, d(2026, 5, 1));
    insertStandingDeduction(kE1, QStringLiteral("OTH0000000039"), 200);
    insertStandingDeduction(kE1, QStringLiteral("OTH0000000040"), 0, d(2027, 1, 31));
    insertStandingDeduction(kE2, QStringLiteral("OTH0000000038"), 75);

    ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
    const Line addition{"OTH0000000036", 300, 6, 1, Side::Dr};
    const Line other{"OTH0000000035", 20, 9.1, 2, Side::Cr};
    expectStored(kE1, {kBasic,
                       addition,
                       {"OTH0000000038", 100, 9, 2, Side::Cr},
                       {"OTH0000000039", 200, 9, 2, Side::Cr},
                       {"OTH0000000040", 0, 9, 2, Side::Cr},
                       {"OTH0000000011", 15, 9.1, 2, Side::Cr},
                       other});
    expectStored(kE2, {kBasic, addition, {"OTH0000000038", 75, 9, 2, Side::Cr}});
    // A scale-paid type: its basic pay has a head of its own.
    expectStored(kE3, {{"OTH0000000001", 10000, 1, 1, Side::Dr},
                       addition,
                       {"OTH0000000029", 5, 9.1, 2, Side::Cr},
                       other});
}

// Shares of bills dated 1 May and 31 May count; bills of 30 April and 1 June do not. Kumar's
// shares add up to 120 + 80.5 + 0 = 200.5 in one line, after his dated deduction. Beena's only
// share is 0, so she gets no line. Employee 3's share of -40 is left out, so the line is 30, not
// -10. The share for serial 99, who has no employee row, does not stop the run.
TEST_F(MonthlyItemsRunTest, PhoneSharesOfBillsEnteredWithinThePeriodAreRecoveredInOneLine)
{
    addEmployee(kE1, QStringLiteral("0001"));
    addEmployee(kE2, QStringLiteral("0002"));
    addEmployee(kE3, QStringLiteral("0003"));
    insertPhoneBill(QStringLiteral("B1"), d(2026, 5, 1));
    insertPhoneBill(QStringLiteral("B2"), d(2026, 5, 31));
    insertPhoneBill(QStringLiteral("B3"), d(2026, 4, 30));
    insertPhoneBill(QStringLiteral("B4"), d(2026, 6, 1));
    insertPhoneShare(QStringLiteral("B1"), kE1, 120);
    insertPhoneShare(QStringLiteral("B2"), kE1, 80.5);
    insertPhoneShare(QStringLiteral("B2"), kE1, 0);
    insertPhoneShare(QStringLiteral("B3"), kE1, 1000);
    insertPhoneShare(QStringLiteral("B4"), kE1, 1000);
    insertPhoneShare(QStringLiteral("B1"), kE2, 0);
    insertPhoneShare(QStringLiteral("B1"), kE3, -40);
    insertPhoneShare(QStringLiteral("B2"), kE3, 30);
    insertPhoneShare(QStringLiteral("B2"), QStringLiteral("EQXTVM0000099"), 500);
    insertDatedDeduction(kE1, d(2026, 5, 5), QStringLiteral("OTH0000000024"), 10);

    ASSERT_EQ(runMay().status, RunOutcome::Status::Completed);
    expectStored(kE1, {kBasic,
                       {"OTH0000000024", 10, 9.2, 2, Side::Cr},
                       {"OTH0000000018", 200.5, 10, 2, Side::Cr}});
    expectStored(kE2, {kBasic});
    expectStored(kE3, {kBasic, {"OTH0000000018", 30, 10, 2, Side::Cr}});
}

TEST_F(MonthlyItemsRunTest, TheAccountsSchemaIsTheOneOfTheSettings)
{
    addEmployee(kE1, QStringLiteral("0001"));
    struct Case
    {
        const char *schema;
        RunOutcome::Status status;
        QString message; // a text the message holds
    };
    // A plain name that does not exist gets as far as the server and fails, and the message names
    // it. A name that is not plain is refused with invalidAccountsSchemaMessage.
    const Case cases[] = {
        {"accs_none_such", RunOutcome::Status::Failed, QStringLiteral("accs_none_such")},
        {"accs_21_22`; drop table x", RunOutcome::Status::Refused,
         invalidAccountsSchemaMessage(QStringLiteral("accs_21_22`; drop table x"))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.schema);
        // The setting stays stored across cases, so each case overwrites it before its run.
        platform::Settings::setValue(QStringLiteral("Accounts"), QStringLiteral("Schema"),
                                     s(c.schema));
        const RunOutcome outcome = runMay();
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_TRUE(outcome.message.contains(c.message)) << outcome.message.toStdString();
        // Whether refused or failed, nothing is left in the salary, detail or finalize tables.
        EXPECT_EQ(count("hr_emp_salary"), 0);
        EXPECT_EQ(count("hr_emp_sal_det"), 0);
        EXPECT_EQ(count("hr_finalize"), 0);
    }
}

// The server refuses the lines of one deduction head, as it would refuse any bad line.
class RefusedDeductionHead
{
public:
    // Dropping first clears a trigger that an earlier aborted test may have left, which would
    // otherwise make the create fail. The trigger goes through its own testdb connection and
    // raises SQLSTATE 45000 for any row of head OTH0000000099.
    RefusedDeductionHead()
    {
        drop();
        testdb::connect().exec(QStringLiteral(
            "create trigger hr0910.test_refused_head before insert on hr0910.hr_emp_salary "
            "for each row begin if new.emp_sal_type = 'OTH0000000099' then signal sqlstate "
            "'45000' set message_text = 'deduction head OTH0000000099 refused'; end if; end"));
    }
    // Dropping again on destruction keeps the refusal from reaching any later test.
    ~RefusedDeductionHead() { drop(); }

private:
    static void drop()
    {
        testdb::connect().exec(
            QStringLiteral("drop trigger if exists hr0910.test_refused_head"));
    }
};

// All three employees are scale-paid from 5950 and have an April addition; only Beena also has a
// deduction of the refused head. The run should finish Kumar, fail on Beena and not go on to
// employee 3, with the message naming Beena and quoting the server's text. Kumar's lines and
// single detail row stay, and his stored basic is 6050. Beena and employee 3 keep 5950 with no
// rows at all, and nothing is finalized.
TEST_F(MonthlyItemsRunTest, AFailedDeductionRollsBackThatEmployeeAndStopsTheRun)
{
    insertScale(QStringLiteral("SQXTVM0001"), kComp,
                {5000, 100, 6000, 150, 7500, 200, 9000, 250, 11000});
    for (const QString &serial : {kE1, kE2, kE3}) {
        NewEmployee e;
        e.serial = serial;
        e.code = serial.right(4);
        e.type = QStringLiteral("EMPT000000003");
        e.basic = 5950;
        e.scaleCode = QStringLiteral("SQXTVM0001");
        e.scaleDate = d(2025, 3, 15);
        insertEmployee(e);
        insertDatedAddition(serial, d(2026, 4, 10), QStringLiteral("OTH0000000023"), 100);
    }
    insertDatedDeduction(kE2, d(2026, 4, 10), QStringLiteral("OTH0000000099"), 50);
    // Created after the inserts, so only the run's own inserts into hr_emp_salary meet the
    // trigger.
    const RefusedDeductionHead refused;

    const RunOutcome outcome = run(d(2026, 4, 1), d(2026, 4, 30));

    EXPECT_EQ(outcome.status, RunOutcome::Status::Failed);
    EXPECT_EQ(outcome.employeesDone, 1);
    for (const char *part : {"E0002", "EQXTVM0000002", "deduction head OTH0000000099 refused"})
        EXPECT_TRUE(outcome.message.contains(s(part))) << outcome.message.toStdString();
    EXPECT_GT(count("hr_emp_salary", QStringLiteral("emp_slno=?"), {kE1}), 0);
    EXPECT_EQ(count("hr_emp_sal_det", QStringLiteral("emp_slno=?"), {kE1}), 1);
    EXPECT_EQ(storedBasic(kE1), 6050);
    EXPECT_EQ(count("hr_emp_salary", QStringLiteral("emp_slno<>?"), {kE1}), 0);
    EXPECT_EQ(count("hr_emp_sal_det", QStringLiteral("emp_slno<>?"), {kE1}), 0);
    EXPECT_EQ(storedBasic(kE2), 5950);
    EXPECT_EQ(storedBasic(kE3), 5950);
    EXPECT_EQ(count("hr_finalize"), 0);
}
