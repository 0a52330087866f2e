#include "salary/companyrules.h"
#include "salary/generalrules.h"
#include "salary/periodinputs.h"

#include <gtest/gtest.h>

using namespace salary;

namespace {

EmployeeRow rowWithTerms()
{
    EmployeeRow row;
    row.type = QStringLiteral("EMPT000000001");
    row.basic = 12345.5;
    row.fixedDa = 700;
    row.performanceAllowance = 250.25;
    row.pfFlag = 2;
    row.addPfRate = 1.5;
    row.scaleCode = QStringLiteral("SCL0000000003");
    row.esiFlag = 1;
    row.employerEsiFlag = 0;
    row.pfLimit = 15000;
    row.pfBasic = 1;
    return row;
}

template <class Input>
class PayTermsTest : public ::testing::Test
{
};

using RuleInputs = ::testing::Types<GeneralInput, CompanyInput>;
TYPED_TEST_SUITE(PayTermsTest, RuleInputs);

TYPED_TEST(PayTermsTest, EveryRuleSetTakesTheRowsPayTermsAndTheRunsPeriod)
{
    RunScope scope;
    scope.period.from = QDate(2026, 5, 1);
    scope.period.to = QDate(2026, 5, 31);
    const EmployeeRow row = rowWithTerms();
    TypeParam in;
    takePayTerms(row, scope, in);
    EXPECT_EQ(in.empType, row.type);
    EXPECT_EQ(in.periodFrom, QDate(2026, 5, 1));
    EXPECT_EQ(in.periodTo, QDate(2026, 5, 31));
    EXPECT_EQ(in.basic, 12345.5);
    EXPECT_EQ(in.fixedDa, 700);
    EXPECT_EQ(in.performanceAllowance, 250.25);
    EXPECT_EQ(in.pfFlag, 2);
    EXPECT_EQ(in.addPfRate, 1.5);
    EXPECT_EQ(in.scaleCode, row.scaleCode);
    EXPECT_TRUE(in.esiFlag);
    EXPECT_FALSE(in.employerEsiFlag);
    EXPECT_EQ(in.pfLimit, 15000);
    EXPECT_EQ(in.pfBasic, 1);
}

} // namespace
