/*
 * Shared fixture for the salary run tests: a fixed company, serials and scale, builders for
 * employees and requests, row counts over the salary tables, and a step that fails on demand.
 * SalaryRunTest seeds TVM payroll settings for QX before each test, and its run helpers build a
 * fresh general rule set for every run.
 */
#pragma once

#include "salary/rules.h"
#include "salary/rulesets.h"
#include "salary/salaryrun.h"

#include "platform/format.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

// The salary run of a company QX under the general rules, with the PF rates of unit TVM.
namespace runtest {

using namespace salary;
using namespace salarytest;

const QString kComp = QStringLiteral("QX");
const QString kScale = QStringLiteral("SQXTVM0001");
const QString kE1 = QStringLiteral("EQXTVM0000001");
const QString kE2 = QStringLiteral("EQXTVM0000002");
const QString kE3 = QStringLiteral("EQXTVM0000003");

inline QDate d(int y, int m, int day)
{
    return QDate(y, m, day);
}

inline NewEmployee employee(const QString &serial, const QString &code, double basic)
{
    NewEmployee e;
    e.serial = serial;
    e.code = code;
    e.basic = basic;
    e.type = QStringLiteral("EMPT000000003");
    return e;
}

inline int lineCount(const QString &where = QString(), const platform::Params &params = {})
{
    return testdb::count(QStringLiteral("hr0910.hr_emp_salary"), where, params);
}

inline int snapshotCount(const QString &where = QString(), const platform::Params &params = {})
{
    return testdb::count(QStringLiteral("hr0910.hr_emp_sal_det"), where, params);
}

inline int markerCount()
{
    return testdb::count(QStringLiteral("hr0910.hr_finalize"));
}

// Returns dr plus cr of the first line with that head, or -1 when the employee has none.
inline double amountOf(const QString &serial, const QString &head)
{
    for (const StoredLine &l : storedLines(serial)) {
        if (l.head == head)
            return l.dr + l.cr;
    }
    return -1;
}

// A step that fails at one employee with a real error of the server.
class FailingStep : public EmployeeStep
{
public:
    explicit FailingStep(QString serial)
        : m_serial(std::move(serial))
    {
    }
    // Other employees pass through untouched; for the chosen one, the insert into a missing table
    // raises a server error naming no_such_table.
    void apply(platform::Db &db, const RunScope &, EmployeeRow &row, EmployeeSalary &) override
    {
        if (row.serial == m_serial)
            db.exec(QStringLiteral("insert into hr0910.no_such_table values (1)"));
    }

private:
    QString m_serial;
};

// For n from 1 to 9 this gives 13-character serials shaped like kE1.
inline QString serialNo(int n)
{
    return QStringLiteral("EQXTVM000000") + QString::number(n);
}

class SalaryRunTest : public DbTest
{
protected:
    // PF 12 with a 6500 ceiling for unit TVM of QX; tests needing other rates delete hr_master
    // first.
    void SetUp() override
    {
        DbTest::SetUp();
        NewRates rates;
        rates.pf = 12;
        rates.pfCeiling = 6500;
        insertPayrollSettings(QStringLiteral("TVM"), kComp, rates);
    }

    // The period text is padded with two blanks on each side; stored marker periods come out
    // without them.
    RunRequest request(QDate from, QDate to, std::optional<QString> serial = std::nullopt)
    {
        return runRequest(kComp,
                          {from, to, QStringLiteral("  ") + platform::periodText(from, to) + "  "},
                          std::move(serial));
    }

    RunOutcome run(const RunRequest &r, const RunObserver &observer = {},
                   const RunSlices &slices = {})
    {
        // A new rule set on each call; the slices default to RunSlices' own defaults.
        const std::unique_ptr<RuleSet> rules = generalRules();
        return SalaryRun(db(), *rules, slices).run(r, observer);
    }

    RunOutcome runMay(std::optional<QString> serial = std::nullopt)
    {
        return run(request(d(2026, 5, 1), d(2026, 5, 31), std::move(serial)));
    }

    // An employee raised in April: scale 5000-100-6000-..., scale date in March.
    void raisedEmployee(const QString &serial, double basic)
    {
        // The scale is inserted only once per test, so several raised employees share it.
        if (testdb::count(QStringLiteral("hr0910.hr_sal_scale")) == 0)
            insertScale(kScale, kComp, {5000, 100, 6000, 150, 7500, 200, 9000, 250, 11000});
        // The employee code is the serial's last four characters.
        NewEmployee e = employee(serial, serial.right(4), basic);
        e.scaleCode = kScale;
        e.scaleDate = d(2025, 3, 15);
        insertEmployee(e);
    }
};

} // namespace runtest
