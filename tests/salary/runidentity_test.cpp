#include "salary/rundeletion.h"
#include "salary/salaryrun.h"

#include "bench/companygenerator.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <memory>

using namespace salary;

// The run reads a period's inputs for the whole company in a few set-based queries;
// a one-employee run reads the same inputs for that employee alone. Both must write
// the same salary, line for line: on a small generated company (every kind of
// employee and input) the whole-company run is set against one run per employee.
namespace {

const QDate kToday(2026, 5, 5);
const QTime kNow(10, 30, 0);

struct Company
{
    const char *code;
    bool raisesPay; // the generated month holds yearly raises of this company
};

const Company kCompanies[] = {{"QM", true}, {"QN", false}, {"QVR", true}};

const QString kLines = QStringLiteral(
    "select * from hr0910.hr_emp_salary where emp_sal_date_from=? and emp_sal_date_to=? "
    "and emp_slno in (select emp_slno from hr0910.hr_employee where comp_code=?)");
const QString kSnapshots = QStringLiteral(
    "select * from hr0910.hr_emp_sal_det where emp_sal_date_from=? and emp_sal_date_to=? "
    "and emp_slno in (select emp_slno from hr0910.hr_employee where comp_code=?)");
// The held pay is where the two part by the rules: a run of one employee of QM outside his
// raise month lets it go, which a whole run never does.
const QString kPays =
    QStringLiteral("select emp_slno, emp_basic from hr0910.hr_employee where comp_code=?");
const QString kRunEmployees = QStringLiteral(
    "select distinct s.emp_slno from hr0910.hr_emp_sal_det s join hr0910.hr_employee e "
    "on e.emp_slno=s.emp_slno where e.comp_code=? and s.emp_sal_date_from=? "
    "and s.emp_sal_date_to=? order by s.emp_slno");

// Every row of a query, all columns joined, sorted: the order of writing is no part of
// the result.
QStringList rowsOf(platform::Db &db, const QString &sql, const platform::Params &params)
{
    const platform::Reader r = db.query(sql, params);
    QStringList rows;
    for (const QVariantList &row : r.rows()) {
        QStringList fields;
        for (int i = 0; i < r.fieldCount(); ++i)
            fields << r.fieldName(i) + QLatin1Char('=') + row.value(i).toString();
        rows << fields.join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
}

// The rows of one side missing from the other, to name a difference precisely.
QString difference(const QStringList &whole, const QStringList &single)
{
    QStringList onlyWhole, onlySingle;
    std::set_difference(whole.begin(), whole.end(), single.begin(), single.end(),
                        std::back_inserter(onlyWhole));
    std::set_difference(single.begin(), single.end(), whole.begin(), whole.end(),
                        std::back_inserter(onlySingle));
    return QStringLiteral("only in the whole-company run:\n  %1\nonly in the one-employee "
                          "runs:\n  %2")
        .arg(onlyWhole.mid(0, 20).join(QStringLiteral("\n  ")),
             onlySingle.mid(0, 20).join(QStringLiteral("\n  ")));
}

struct RunResult
{
    QStringList lines;
    QStringList snapshots;
    QStringList pays;
};

} // namespace

class RunIdentityTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        bench::GeneratorOptions options;
        options.employees = 60;
        options.seed = 7;
        options.period = *bench::monthPeriod(QStringLiteral("2026-04"));
        bench::CompanyGenerator(db(), options).generate();
        m_period = {options.period.first, options.period.last, options.period.text()};
    }

    RunOutcome run(const QString &comp, std::optional<QString> serial = std::nullopt)
    {
        RunRequest r = salarytest::runRequest(comp, m_period, std::move(serial));
        r.today = kToday;
        r.now = kNow;
        return salarytest::runSalary(r);
    }

    DeletionOutcome deleteRun(const QString &comp)
    {
        return salarytest::deleteRun(comp, m_period, kToday);
    }

    RunResult result(const QString &comp)
    {
        const platform::Params params{m_period.from, m_period.to, comp};
        return {rowsOf(db(), kLines, params), rowsOf(db(), kSnapshots, params),
                rowsOf(db(), kPays, {comp})};
    }

    QStringList runEmployees(const QString &comp)
    {
        QStringList serials;
        for (platform::Reader r = db().query(kRunEmployees, {comp, m_period.from, m_period.to});
             !r.eof(); r.next())
            serials << r.text(0);
        return serials;
    }

    Period m_period;
};

TEST_F(RunIdentityTest, OneEmployeeRunsWriteWhatTheWholeCompanyRunWrites)
{
    for (const Company &c : kCompanies) {
        const QString comp = QString::fromLatin1(c.code);
        SCOPED_TRACE(comp.toStdString());

        const QStringList paysBefore = result(comp).pays;
        const RunOutcome whole = run(comp);
        ASSERT_EQ(whole.status, RunOutcome::Status::Completed) << whole.message.toStdString();
        const QStringList serials = runEmployees(comp);
        const RunResult wholeResult = result(comp);
        // A company of a few employees at least, with lines of every one of them.
        ASSERT_GE(serials.size(), 5);
        ASSERT_EQ(whole.employeesDone, serials.size());
        ASSERT_GT(wholeResult.lines.size(), serials.size());
        // The raised pays are what a deletion puts back and a one-employee run raises again.
        ASSERT_EQ(wholeResult.pays != paysBefore, c.raisesPay);

        const DeletionOutcome deleted = deleteRun(comp);
        ASSERT_TRUE(deleted.completed) << deleted.message.toStdString();
        ASSERT_EQ(deleted.linesDeleted, wholeResult.lines.size());

        for (const QString &serial : serials) {
            SCOPED_TRACE(serial.toStdString());
            const RunOutcome single = run(comp, serial);
            ASSERT_EQ(single.status, RunOutcome::Status::Completed)
                << single.message.toStdString();
            ASSERT_EQ(single.employeesDone, 1);
        }
        const RunResult singleResult = result(comp);

        EXPECT_EQ(singleResult.lines, wholeResult.lines)
            << difference(wholeResult.lines, singleResult.lines).toStdString();
        EXPECT_EQ(singleResult.snapshots, wholeResult.snapshots)
            << difference(wholeResult.snapshots, singleResult.snapshots).toStdString();
        EXPECT_EQ(singleResult.pays, wholeResult.pays)
            << difference(wholeResult.pays, singleResult.pays).toStdString();
    }
}
