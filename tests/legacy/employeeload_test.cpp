/*
 * Tests legacy::LoadEmployee and legacy::Discontinue against a database seeded with the masters
 * and one stored sample employee. The fixture sets the session to company QM, unit TVM and user 1,
 * and sets the notification server setting whose base the discontinue page address is expected to
 * use. Loading is checked field by field against sampleAsStored. Discontinuing is checked for its
 * refusals, for the single emp_disable change and for the page it returns.
 */
#include "legacy/employeeload.h"

#include "employees/employeestore.h"
#include "platform/settings.h"
#include "shell/session.h"
#include "support/employee_builders.h"
#include "support/testdb.h"

using employees::EmployeeRecord;
using namespace employeebuilders;

namespace {

const QDate kToday(2024, 1, 1);

class OlderEmployeeLoadTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        addMasters();
        resetEmployees();
        useSession(QStringLiteral("QM"), QStringLiteral("TVM"), QStringLiteral("1"));
        // Serial of the stored sample; both tests load or discontinue it.
        m_serial = storeEmployee(sampleEmployee());
        platform::Settings::setValue(QStringLiteral("Web"), QStringLiteral("NotificationServer"),
                                     QStringLiteral("https://notify.example.org/ignored"));
    }

    QString m_serial;
};

TEST_F(OlderEmployeeLoadTest, ReadsTheEmployeeWithTheMobileNumberOfItsOwnProvider)
{
    const struct
    {
        const char *provider;
        const char *shown;
    } cases[] = {{"PSPTVM0000002", "9400000002"}, {"PSPTVM0000012", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.provider);
        // Leaves at most one telephone row, tied to the stored employee, per case.
        db().exec(QStringLiteral("delete from tarvelo.acc_telnomaster"));
        db().exec(QStringLiteral("insert into tarvelo.acc_telnomaster (tel_no, tel_sub_code,"
                                 " tel_provider_code, tel_service_code, tel_status)"
                                 " values ('9400000002', ?, ?, 'PSRTVM0000001', 0)"),
                  {m_serial, QString::fromLatin1(c.provider)});
        const auto loaded = legacy::LoadEmployee(db(), m_serial, kToday);
        ASSERT_TRUE(loaded.has_value());
        EmployeeRecord expected = sampleAsStored(m_serial);
        // Age and mobile are the fields that differ from sampleAsStored; the age is worked out
        // against kToday.
        expected.age = QStringLiteral("34");
        expected.companyMobile = QString::fromLatin1(c.shown);
        EXPECT_EQ(describe(loaded->record), describe(expected));
    }
    // An unknown serial loads nothing.
    EXPECT_FALSE(legacy::LoadEmployee(db(), QStringLiteral("EQMTVM0000099"), kToday));
}

TEST_F(OlderEmployeeLoadTest, DiscontinueSetsTheFlagAloneAndGivesThePageAfterwards)
{
    struct Case
    {
        const char *name;
        const char *user;
        const char *serial; // nullptr: the stored employee
        QString problem;
    };
    // Cases run in order on the same employee: the user 16 case discontinues it, so the last case
    // is refused as already discontinued.
    const Case cases[] = {
        {"user 18", "18", nullptr, employees::kNotAllowedToDiscontinue},
        {"no such employee", "1", "EQMTVM0000099", employees::kNoSuchEmployee},
        {"user 16", "16", nullptr, QString()},
        {"discontinued already", "1", nullptr, employees::kAlreadyDiscontinued},
    };
    // Taken once before any case, so the row can be compared whole after the successful
    // discontinue.
    const auto before = employeeRow(m_serial);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        useSession(QStringLiteral("QM"), QStringLiteral("TVM"), QString::fromLatin1(c.user));
        EmployeeRecord shown = sampleAsStored(m_serial);
        if (c.serial)
            shown.serial = QString::fromLatin1(c.serial);
        const legacy::Discontinuation r = legacy::Discontinue(db(), shown);
        EXPECT_EQ(r.saved, c.problem.isEmpty());
        if (!c.problem.isEmpty()) {
            ASSERT_EQ(r.problems.size(), 1u);
            EXPECT_EQ(r.problems[0].text, c.problem);
            EXPECT_FALSE(r.notification);
            continue;
        }
        ASSERT_TRUE(r.notification);
        EXPECT_EQ(r.notification->toString(QUrl::FullyEncoded),
                  QStringLiteral("https://notify.example.org/quillpath/pemail.php?empcode=E0009"
                                 "&empname=ANIL%20KUMAR&unit=HEAD%20OFFICE&dept=EDITORIAL"
                                 "&des=SUB%20EDITOR&email=anil%40example.org&ph="));
        auto after = employeeRow(m_serial);
        EXPECT_EQ(after.at("emp_disable"), "1");
        // Copying the old flag back makes the map comparison prove that no other column changed.
        after["emp_disable"] = before.at("emp_disable");
        EXPECT_EQ(after, before);
    }
}

} // namespace
