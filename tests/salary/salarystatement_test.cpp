/*
 * Checks how statement lines are summed into a salary statement and how a build writes that
 * statement to the database. sumStatement is tested on its own, on lists of lines.
 * BuildSalaryStatement runs against a test database that the fixture fills with four employees and
 * their salary lines for May 2026. request() gives each build the same period, user, date and
 * time. rows() reads the written rows back in serial order and checks the columns that are alike
 * in every row, and expectRow compares the rest field by field.
 */
#include "salary/salarystatement.h"

#include "support/salary_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace salary;
using namespace salarytest;

namespace {

QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

// The whole of May 2026, used as the period of every request and of most fixture lines.
const Period kMay{d(2026, 5, 1), d(2026, 5, 31), QString()};

// Builds a statement line from its type, its debit and its credit, in that order.
StatementLine line(const char *type, double dr, double cr)
{
    return {QString::fromLatin1(type), dr, cr};
}

// Writes one salary line straight into hr_emp_salary, so a build reads it like any other line;
// from and to are the line's own dates and may reach outside kMay.
void insertLine(const QString &serial, const QDate &from, const QDate &to, const char *type,
                double dr, double cr)
{
    testdb::connect().exec(
        QStringLiteral("insert into hr0910.hr_emp_salary (emp_slno,emp_sal_date_from,"
                       "emp_sal_date_to,emp_sal_dr,emp_sal_cr,emp_sal_type) values "
                       "(?,?,?,?,?,?)"),
        {serial, from, to, dr, cr, QString::fromLatin1(type)});
}

} // namespace

TEST(SalaryStatementSums, LinesGoToTheirTypeElseToOtherAdditionsOrDeductions)
{
    struct Expected
    {
        double basic, vda, interim, pi, pf, vpf, otherAdd, gross, otherDed, net;
    };
    struct Case
    {
        const char *name;
        std::vector<StatementLine> lines;
        Expected e;
    };
    // Named types read one column only: BP, VDA, IR, PI and CP read their debit, and CPF and VPF
    // read their credit, so the other side of such a line is dropped. Types match exactly, so "bp"
    // and "BP " count as others. In the pay-head case, 8550 + 125.5 = 8675.5 are additions. The
    // line of −50 and the one with neither amount add nothing, and 657 + 657 = 1314 are
    // deductions. Net is gross less other deductions, 8675.5 − 1314 = 7361.5, and PF and VPF are
    // not taken off it.
    const Case cases[] = {
        {"no lines", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"every named type",
         {line("BP", 5000, 0), line("VDA", 700, 0), line("IR", 100, 0), line("PI", 200, 0),
          line("CP", 300, 0), line("CPF", 0, 600), line("VPF", 0, 100), line("BP", 250, 0)},
         // gross = 5250 + 300 + 200 + 100; the VDA is left out
         {5250, 700, 100, 200, 600, 100, 0, 5850, 0, 5850}},
        {"pay-head codes of a run",
         {line("OTH0000000002", 8550, 0), line("OTH0000000014", 0, 657),
          line("OTH0000000032", 0, 657), line("OTH0000000023", 0, 0),
          line("OTH0000000024", -50, 0), line("OTH0000000026", 125.5, 0)},
         {0, 0, 0, 0, 0, 0, 8675.5, 8675.5, 1314, 7361.5}},
        {"a named type takes only its own column",
         {line("CPF", 100, 50), line("BP", 0, 30), line("VPF", 20, 0), line("CP", 0, 40)},
         {0, 0, 0, 0, 50, 0, 0, 0, 0, 0}},
        {"types compare exactly",
         {line("bp", 1000, 0), line("BP ", 10, 0), line("cpf", 0, 60)},
         {0, 0, 0, 0, 0, 0, 1010, 1010, 60, 950}},
        {"an other line with both amounts is an addition",
         {line("OTH0000000040", 80, 30)},
         {0, 0, 0, 0, 0, 0, 80, 80, 0, 80}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const StatementSums s = sumStatement(c.lines);
        EXPECT_DOUBLE_EQ(s.basic, c.e.basic);
        EXPECT_DOUBLE_EQ(s.vda, c.e.vda);
        EXPECT_DOUBLE_EQ(s.interim, c.e.interim);
        EXPECT_DOUBLE_EQ(s.performanceIncentive, c.e.pi);
        EXPECT_DOUBLE_EQ(s.pf, c.e.pf);
        EXPECT_DOUBLE_EQ(s.vpfAmount, c.e.vpf);
        EXPECT_DOUBLE_EQ(s.otherAdditions, c.e.otherAdd);
        EXPECT_DOUBLE_EQ(s.gross, c.e.gross);
        EXPECT_DOUBLE_EQ(s.otherDeductions, c.e.otherDed);
        EXPECT_DOUBLE_EQ(s.net, c.e.net);
    }
}

class SalaryStatementTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Three employees of QX in TVM and one of QY in CRP. The third is disabled, so no build
        // writes a row for him, and only the first has an additional PF rate, 2.5, which the
        // statement reports as emp_vpf_per.
        const struct
        {
            const char *serial, *comp, *unit, *code;
            int disable;
            double vpf;
        } employees[] = {
            {"EQXTVM0000001", "QX", "TVM", "0001", 0, 2.5},
            {"EQYCRP0000002", "QY", "CRP", "0002", 0, 0},
            {"EQXTVM0000003", "QX", "TVM", "0003", 1, 0},
            {"EQXTVM0000004", "QX", "TVM", "0004", 0, 0},
        };
        for (const auto &row : employees) {
            NewEmployee e;
            e.serial = QString::fromLatin1(row.serial);
            e.compCode = QString::fromLatin1(row.comp);
            e.unitCode = QString::fromLatin1(row.unit);
            e.postingUnit = QStringLiteral("MID");
            e.code = QString::fromLatin1(row.code);
            e.disable = row.disable;
            e.addPfRate = row.vpf;
            insertEmployee(e);
        }
        // Only lines whose period lies inside May count. The 150 of 1 to 15 May is taken, but the
        // two 7777 lines, one starting in April and one ending in June, are left out, so E1's
        // other additions come to 9000 + 150 = 9150.
        insertLine(kE1, kMay.from, kMay.to, "OTH0000000002", 9000, 0);
        insertLine(kE1, kMay.from, kMay.to, "OTH0000000014", 0, 600);
        insertLine(kE1, d(2026, 5, 1), d(2026, 5, 15), "OTH0000000023", 150, 0);
        insertLine(kE1, d(2026, 4, 1), d(2026, 5, 31), "OTH0000000023", 7777, 0);
        insertLine(kE1, d(2026, 5, 1), d(2026, 6, 30), "OTH0000000023", 7777, 0);
        insertLine(kE2, kMay.from, kMay.to, "BP", 4000, 0);
        insertLine(kE2, kMay.from, kMay.to, "CPF", 0, 480);
        insertLine(kE3, kMay.from, kMay.to, "OTH0000000002", 5000, 0);
    }

    // A May request for one employee, or for all of them when serial is empty, with a fixed user
    // 7, date and time that rows() checks back.
    StatementRequest request(std::optional<QString> serial = std::nullopt)
    {
        StatementRequest r;
        r.serial = std::move(serial);
        r.period = kMay;
        r.userId = 7;
        r.today = d(2026, 6, 3);
        r.now = QTime(14, 5, 9);
        return r;
    }

    // The statement columns that differ from row to row; the ones every row shares are checked
    // inside rows().
    struct Row
    {
        QString unit, comp, serial, code;
        double basic, pf, vpfPer, otherAdd, gross, otherDed, net;
    };

    // Ordering by serial puts QX's E1 and E4 ahead of QY's E2. On each row this checks the
    // request's period, creator 7, date as 2026/06/03 text, time as 14:05:09 text, and six amount
    // columns that stay 0 with this fixture.
    std::vector<Row> rows()
    {
        std::vector<Row> out;
        for (platform::Reader r = testdb::connect().query(QStringLiteral(
                 "select * from hr0910.hr_emp_sal_statement order by emp_slno"));
             !r.eof(); r.next()) {
            EXPECT_EQ(r.value(QStringLiteral("emp_date_from")).toDate(), kMay.from);
            EXPECT_EQ(r.value(QStringLiteral("emp_date_to")).toDate(), kMay.to);
            EXPECT_EQ(r.integer(QStringLiteral("created_by")), 7);
            EXPECT_EQ(r.text(QStringLiteral("created_date")), QStringLiteral("2026/06/03"));
            EXPECT_EQ(r.text(QStringLiteral("created_time")), QStringLiteral("14:05:09"));
            for (const char *zero : {"emp_vda", "emp_interim", "emp_hra", "emp_cca",
                                     "emp_performance_incentive", "emp_vpf_amt"})
                EXPECT_EQ(r.number(QString::fromLatin1(zero)), 0) << zero;
            out.push_back({r.text(QStringLiteral("unit_code")),
                           r.text(QStringLiteral("comp_code")),
                           r.text(QStringLiteral("emp_slno")),
                           r.text(QStringLiteral("emp_code")),
                           r.number(QStringLiteral("emp_basic")),
                           r.number(QStringLiteral("emp_PF")),
                           r.number(QStringLiteral("emp_vpf_per")),
                           r.number(QStringLiteral("emp_oth_additions")),
                           r.number(QStringLiteral("emp_gross")),
                           r.number(QStringLiteral("emp_other_deductions")),
                           r.number(QStringLiteral("emp_net"))});
        }
        return out;
    }

    // The amounts are compared exactly; every expected sum here is a whole number that a double
    // holds without error.
    void expectRow(const Row &actual, const Row &expected)
    {
        SCOPED_TRACE(expected.serial.toStdString());
        EXPECT_EQ(actual.unit, expected.unit);
        EXPECT_EQ(actual.comp, expected.comp);
        EXPECT_EQ(actual.serial, expected.serial);
        EXPECT_EQ(actual.code, expected.code);
        EXPECT_EQ(actual.basic, expected.basic);
        EXPECT_EQ(actual.pf, expected.pf);
        EXPECT_EQ(actual.vpfPer, expected.vpfPer);
        EXPECT_EQ(actual.otherAdd, expected.otherAdd);
        EXPECT_EQ(actual.gross, expected.gross);
        EXPECT_EQ(actual.otherDed, expected.otherDed);
        EXPECT_EQ(actual.net, expected.net);
    }

    const QString kE1 = QStringLiteral("EQXTVM0000001");
    const QString kE2 = QStringLiteral("EQYCRP0000002");
    const QString kE3 = QStringLiteral("EQXTVM0000003");
    const QString kE4 = QStringLiteral("EQXTVM0000004");
};

TEST_F(SalaryStatementTest, EachActiveEmployeeOfEveryCompanyGetsARowOfHisOwnLines)
{
    int total = -1;
    // The callback receives the count of employees and is expected to give 3, the same as the rows
    // written. Starting total at −1 shows whether it was called at all.
    EXPECT_EQ(BuildSalaryStatement(db(), request(), [&](int n) { total = n; }), 3);
    EXPECT_EQ(total, 3);
    const std::vector<Row> r = rows();
    ASSERT_EQ(r.size(), 3u);
    // E1 has 9150 of other additions less 600 deducted, leaving 8550, and carries his 2.5 as
    // vpfPer. E4 has no lines yet still gets a row of zeros. E2's 4000 basic is both gross and
    // net, and his 480 PF is reported but not deducted.
    expectRow(r[0], {"TVM", "QX", kE1, "0001", 0, 0, 2.5, 9150, 9150, 600, 8550});
    expectRow(r[1], {"TVM", "QX", kE4, "0004", 0, 0, 0, 0, 0, 0, 0});
    expectRow(r[2], {"CRP", "QY", kE2, "0002", 4000, 480, 0, 0, 4000, 0, 4000});
}

TEST_F(SalaryStatementTest, EveryBuildAddsRowsAndOneEmployeeGetsOneRow)
{
    struct Case
    {
        std::optional<QString> serial;
        int written;
        int rows;
    };
    // The builds run one after another on the same data, and each adds rows to those already
    // written: 3, then 6. A single employee's build adds one row, and a disabled employee's build
    // adds none.
    const Case cases[] = {
        {std::nullopt, 3, 3},
        {std::nullopt, 3, 6},
        {QStringLiteral("EQYCRP0000002"), 1, 7},
        {QStringLiteral("EQXTVM0000003"), 0, 7}, // disabled
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serial.value_or(QStringLiteral("all")).toStdString());
        EXPECT_EQ(BuildSalaryStatement(db(), request(c.serial)), c.written);
        EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_sal_statement")), c.rows);
    }
    // E2 was written by all three builds that ran, each time with the same 4000 gross.
    EXPECT_EQ(testdb::count(QStringLiteral("hr0910.hr_emp_sal_statement"),
                            QStringLiteral("emp_slno=? and emp_gross=4000"), {kE2}),
              3);
}
