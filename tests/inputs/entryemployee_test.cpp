#include "inputs/entryemployee.h"
#include "inputstest.h"

#include <gtest/gtest.h>

namespace it = inputstest;

namespace {

class EntryEmployeeTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        it::addOrganisation();
    }
};

// The night-allowance and overtime windows take the type and the department of the
// employee chosen, whatever his state: a disabled employee's entry is still opened.
TEST_F(EntryEmployeeTest, EmployeeCodesAreTheCodesBehindTheNamesAndTheTypeName)
{
    employeebuilders::setEmployeeColumn(it::kGone, QStringLiteral("emp_type"),
                                        QStringLiteral("EMPT000000003"));
    const struct
    {
        const char *name;
        QString serial;
        std::optional<inputs::EmployeeCodes> codes;
    } cases[] = {
        {"typed with blanks", QStringLiteral(" eqmcrp0000001 "),
         inputs::EmployeeCodes{QStringLiteral("DPTQMTVM0001"), QStringLiteral("DESQMTVM0001"),
                               QStringLiteral("QM"), QStringLiteral("CRP"), QString(),
                               QString()}},
        {"disabled, of a type", it::kGone,
         inputs::EmployeeCodes{QStringLiteral("DPTQMTVM0001"), QStringLiteral("DESQMTVM0001"),
                               QStringLiteral("QM"), QStringLiteral("TVM"),
                               QStringLiteral("EMPT000000003"), QStringLiteral("CONTRACT")}},
        {"no such employee", QStringLiteral("EQMTVM0000099"), std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<inputs::EmployeeCodes> codes = inputs::employeeCodes(db(), c.serial);
        ASSERT_EQ(codes.has_value(), c.codes.has_value());
        if (!codes)
            continue;
        EXPECT_EQ(codes->department, c.codes->department);
        EXPECT_EQ(codes->designation, c.codes->designation);
        EXPECT_EQ(codes->company, c.codes->company);
        EXPECT_EQ(codes->unit, c.codes->unit);
        EXPECT_EQ(codes->type, c.codes->type);
        EXPECT_EQ(codes->typeName, c.codes->typeName);
    }
}

} // namespace
