#include "../employees/employeewindow.h"

#include "legacy/ui/registration.h"
#include "platform/format.h"
#include "salary/salaryrun.h"
#include "support/salary_builders.h"

using namespace employeebuilders;

namespace {

// The month of the sample employee's scale date: the wage-board raise is due in it.
const salary::Period kAugust{QDate(2024, 8, 1), QDate(2024, 8, 31),
                             QStringLiteral("01-Aug-2024 To 31-Aug-2024")};

} // namespace

// Both employee windows, the employee form and its older twin: they save alike.
class StoredPayTest : public EmployeeWindowTest, public ::testing::WithParamInterface<const char *>
{
protected:
    StoredPayTest()
        : EmployeeWindowTest(QString::fromLatin1(GetParam()))
    {
    }

    void SetUp() override
    {
        EmployeeWindowTest::SetUp();
        legacy::ui::registerWindows();
        salarytest::insertPayrollSettings(QStringLiteral("TVM"), QStringLiteral("QM"), {});
        salarytest::insertUnitHra(QStringLiteral("TVM"), QStringLiteral("QM"), 10.0);
        salarytest::insertUnitTransport(QStringLiteral("TVM"), QStringLiteral("QM"), 5);
    }
};

// A salary run raises the pay of an employee whose form is open for an edit, and the clerk,
// who may not rename him, types a name and a new address and saves: the address is stored, and
// the form shows the pay and the name stored, not those it read or typed. A pay typed after
// that is stored as typed: the form compares it with the pay stored, which it now shows.
TEST_P(StoredPayTest, AfterASaveTheFormShowsThePayAndTheNameStored)
{
    const QString serial = storeEmployee(sampleEmployee());
    setEmployeeColumn(serial, QStringLiteral("emp_basic"), 46700);
    useUser(QStringLiteral("16"));
    open(serial);
    ASSERT_EQ(text("TxBasicPay"), platform::formatAmount(46700));
    press(Qt::Key_F3);
    box("TxName")->setText(QStringLiteral("ANIL KUMAR R"));
    box("TxAddress1")->setText(QStringLiteral("TC 12/346"));

    const salary::RunOutcome run =
        salarytest::runSalary(salarytest::runRequest(QStringLiteral("QM"), kAugust, serial));
    ASSERT_EQ(run.status, salary::RunOutcome::Status::Completed) << run.message.toStdString();
    ASSERT_EQ(salarytest::storedBasic(serial), 47867.5);

    press(Qt::Key_F5);
    ASSERT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(employeeRow(serial).at("emp_address"), "TC 12/346");
    EXPECT_EQ(employeeRow(serial).at("emp_basic"), "47867.5");
    EXPECT_EQ(text("TxBasicPay"), platform::formatAmount(47867.5));
    EXPECT_EQ(text("TxName"), QStringLiteral("ANIL KUMAR"));

    press(Qt::Key_F3);
    box("TxBasicPay")->setText(QStringLiteral("48000"));
    press(Qt::Key_F5);
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(employeeRow(serial).at("emp_basic"), "48000");
}

INSTANTIATE_TEST_SUITE_P(EmployeeWindows, StoredPayTest,
                         ::testing::Values("frmEmployee", "frmEmployee2"),
                         [](const ::testing::TestParamInfo<const char *> &window) {
                             return std::string(window.param);
                         });
