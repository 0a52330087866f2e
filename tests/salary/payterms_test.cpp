#include "salary/salaryrun.h"

#include "payheads.h"
#include "platform/format.h"
#include "support/salary_builders.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace salary;
using namespace salarytest;

namespace {

const Period kMarch{QDate(2026, 3, 1), QDate(2026, 3, 31),
                    platform::periodText(QDate(2026, 3, 1), QDate(2026, 3, 31))};

// Each rule set with the PF it takes at 12 % of the wage it counts: basic pay and DA
// (12,700), or the whole wage with the performance allowance (12,950).
struct RuleSetCase
{
    const char *name;
    QString comp;
    double pf;
};

class PayTermsTest : public DbTest
{
protected:
    // A contract employee of the company with every term of the row set apart from its
    // default.
    static NewEmployee withTerms(const QString &comp)
    {
        NewEmployee e;
        e.serial = QStringLiteral("E%1TVM0000001").arg(comp);
        e.compCode = comp;
        e.type = kContract;
        e.basic = 12000;
        e.fixedDa = 700;
        e.performanceAllowance = 250;
        e.pfFlag = 1;
        e.pfBasic = 1; // the employer's PF on the ceiling
        e.pfLimit = 10000; // the PF on the pay above it apart
        e.addPfRate = 2;
        e.esiFlag = 1;
        e.employerEsiFlag = 0;
        return e;
    }
};

TEST_F(PayTermsTest, EveryRuleSetPaysTheTermsOfTheEmployeeRowForTheRunsPeriod)
{
    const RuleSetCase cases[] = {
        {"general", QStringLiteral("QX"), 1524},
        {"wage board", QStringLiteral("QM"), 1524},
        {"plain", QStringLiteral("QN"), 1554},
    };
    for (const RuleSetCase &c : cases) {
        SCOPED_TRACE(c.name);
        NewRates rates;
        rates.pf = 12;
        rates.pfCeiling = 15000;
        rates.esiEmployee = 0.75;
        rates.esiEmployer = 3.25;
        insertPayrollSettings(QStringLiteral("TVM"), c.comp, rates);
        const NewEmployee e = withTerms(c.comp);
        insertEmployee(e);

        const RunOutcome outcome = runSalary(runRequest(c.comp, kMarch, e.serial));
        ASSERT_EQ(outcome.status, RunOutcome::Status::Completed) << outcome.message.toStdString();

        const std::vector<StoredLine> lines = storedLines(e.serial);
        ASSERT_FALSE(lines.empty());
        for (const StoredLine &l : lines) {
            SCOPED_TRACE(l.head.toStdString());
            EXPECT_EQ(l.from, kMarch.from);
            EXPECT_EQ(l.to, kMarch.to);
        }
        const auto amounts = [&lines](const QString &head) {
            std::vector<double> found;
            for (const StoredLine &l : lines) {
                if (l.head == head)
                    found.push_back(l.dr + l.cr);
            }
            return found;
        };
        // Not scale-paid, no scale: the other basic pay, whole for a month without marks.
        EXPECT_EQ(amounts(kOtherBasicHead), std::vector<double>{12000});
        EXPECT_EQ(amounts(kDaHead), std::vector<double>{700});
        EXPECT_EQ(amounts(kPaHead), std::vector<double>{250});
        EXPECT_EQ(amounts(kPfHead), std::vector<double>{c.pf});
        EXPECT_EQ(amounts(kPfEmployerHead), std::vector<double>{1800});
        // Above the limit 12 % of 2,700; then 2 % of 12,700.
        EXPECT_EQ(amounts(kAddPfHead), (std::vector<double>{324, 254}));
        EXPECT_EQ(amounts(kEsiHead).size(), 1u);
        EXPECT_TRUE(amounts(kEsiEmployerHead).empty());
    }
}

} // namespace
