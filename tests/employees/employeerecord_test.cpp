/*
 * Tests the employee-record helpers that need no database: weekday numbering, clearing a record
 * for a new entry, the ordered validation that reports only its first failure, and the building of
 * the notification address. Each validation case starts from the builders' complete sample
 * employee and breaks one thing, so the expected problem is the one that check alone raises. Where
 * a case breaks two things, the result shows which check runs first. kListed supplies the lists
 * that the unit and company codes must match.
 */
#include "employees/employeecheck.h"
#include "employees/employeerecord.h"
#include "employees/notification.h"
#include "support/employee_builders.h"

#include <gtest/gtest.h>

#include <functional>

using employees::EmployeeRecord;
using employees::Problem;
using employees::Tone;

namespace {

// The Unit and Company boxes' lists of the employee builders' masters.
const employees::PlacementLists kListed{
    {QStringLiteral("TVM"), QStringLiteral("CRP")},
    {QStringLiteral("QM"), QStringLiteral("QN"), QStringLiteral("QVR")}};

// Days are numbered from Sunday as 1 to Saturday as 7, and weekdayName turns a number back into
// the English day name.
TEST(EmployeeWeekdays, AreCountedFromSunday)
{
    const struct
    {
        QDate date;
        int number;
        const char *name;
    } cases[] = {
        {QDate(2024, 3, 10), 1, "Sunday"},   {QDate(2024, 3, 11), 2, "Monday"},
        {QDate(2024, 3, 13), 4, "Wednesday"}, {QDate(2024, 3, 14), 5, "Thursday"},
        {QDate(2024, 3, 16), 7, "Saturday"},
    };
    for (const auto &c : cases) {
        // Labels any failure with the day name, so the failing row can be told apart from the
        // others.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(employees::weekdayNumber(c.date), c.number);
        EXPECT_EQ(employees::weekdayName(c.number), QString::fromLatin1(c.name));
    }
    // Both neighbours of the valid range, 0 and 8, give an empty name instead of wrapping round to
    // Saturday or Sunday.
    EXPECT_EQ(employees::weekdayName(0), QString());
    EXPECT_EQ(employees::weekdayName(8), QString());
}

// A new employee started on a form that showed another one inherits nothing of it.
TEST(ClearEmployee, LeavesNothingOfTheEmployeeShownBefore)
{
    // ClearEmployee takes today's date from its caller, so this test does not depend on the
    // machine clock.
    const QDate today(2024, 3, 13);
    const EmployeeRecord cleared = employees::ClearEmployee(today);
    EmployeeRecord expected;
    // In the expected record, the three date fields get today and the six amount fields the text
    // 0.00, and every other field keeps its default.
    expected.dob = expected.doj = expected.scaleDate = today;
    expected.pfLimit = expected.da = expected.additionalPfRate = QStringLiteral("0.00");
    expected.basicPay = expected.interimRelief = expected.performanceAllowance =
        QStringLiteral("0.00");
    // Comparing the described text first prints a readable difference on failure, and the == check
    // then confirms that the records themselves are equal.
    EXPECT_EQ(employeebuilders::describe(cleared), employeebuilders::describe(expected));
    EXPECT_TRUE(cleared == expected);
    // These checks pin down the defaults that the expected record relies on: empty codes, no off
    // day, welfare fund off, -1 for nothing chosen in each of the three choice boxes, and no
    // qualification rows.
    EXPECT_EQ(cleared.classCode, QString());
    EXPECT_EQ(cleared.typeCode, QString());
    EXPECT_EQ(cleared.offDay, 0);
    EXPECT_FALSE(cleared.welfareFund);
    EXPECT_EQ(cleared.gender, -1);
    EXPECT_EQ(cleared.category, -1);
    EXPECT_EQ(cleared.maritalStatus, -1);
    EXPECT_TRUE(cleared.qualifications.empty());
}

TEST(EmployeeCheck, TheFirstFailingTestComesBackWithItsMessageTabAndControl)
{
    // Each case pairs a single edit of the sample with the one problem that the edit must produce.
    struct Case
    {
        const char *name;
        std::function<void(EmployeeRecord &)> edit;
        Problem problem;
    };
    // Builds an expected Problem; its third member is left empty and is never compared below.
    const auto p = [](const char *text, Tone tone, int tab, const char *focus) {
        return Problem{QString::fromLatin1(text), tone, QString(), tab, QString::fromLatin1(focus)};
    };
    // Messages keep their trailing blanks and are compared exactly. Unit and company codes must
    // match a list entry exactly, so blanks, a code off the list, lower case and a trailing space
    // all fail, even though TVM and QM are listed.
    const Case cases[] = {
        {"every box empty", [](EmployeeRecord &e) { e = EmployeeRecord(); },
         p("Please Enter the Employee Code.   ", Tone::Critical, 0, "TxEmpCodeChar")},
        {"code number blank", [](EmployeeRecord &e) { e.code = QStringLiteral("  "); },
         p("Please Enter the Employee Code.   ", Tone::Critical, 0, "TxEmpCode")},
        {"name empty", [](EmployeeRecord &e) { e.name.clear(); },
         p("Please Enter the Employee Name.  ", Tone::Information, 0, "TxName")},
        {"department name empty", [](EmployeeRecord &e) { e.deptName.clear(); },
         p("Please Enter the Department.  ", Tone::Information, 0, "TxDeptCode")},
        {"designation name empty", [](EmployeeRecord &e) { e.desigName.clear(); },
         p("Please Enter the Designation.  ", Tone::Information, 0, "TxDesigCode")},
        {"type shown but no type code",
         [](EmployeeRecord &e) { e.typeCode.clear(); },
         p("Please Select the Employee Type.   ", Tone::Critical, 0, "TxEmpType")},
        {"first address line empty", [](EmployeeRecord &e) { e.address1.clear(); },
         p("Please Enter the Address.  ", Tone::Information, 1, "TxAddress1")},
        {"second address line only blanks",
         [](EmployeeRecord &e) { e.address2 = QStringLiteral("   "); },
         p("Please Enter the Address.  ", Tone::Information, 1, "TxAddress2")},
        {"third address line empty", [](EmployeeRecord &e) { e.address3.clear(); },
         p("Please Enter the Address.  ", Tone::Information, 1, "TxAddress3")},
        {"scale-paid type without a class", [](EmployeeRecord &e) { e.className.clear(); },
         p("Please Select the Clas.  ", Tone::Information, 0, "TxClass")},
        {"no category", [](EmployeeRecord &e) { e.category = -1; },
         p("Please Select the Employee Category.   ", Tone::Critical, 0, "CbCategory")},
        {"no marital status", [](EmployeeRecord &e) { e.maritalStatus = -1; },
         p("Please Select the Employee Marital Status.   ", Tone::Critical, 1, "CmMStatus")},
        {"no group code", [](EmployeeRecord &e) { e.groupCode.clear(); },
         p("Please Select Group.   ", Tone::Critical, 0, "TxGroup")},
        {"no unit", [](EmployeeRecord &e) { e.unitCode.clear(); },
         p("Please Select the Unit.   ", Tone::Information, 0, "TxUnitCode")},
        {"unit code of blanks, its name shown", [](EmployeeRecord &e) { e.unitCode = "  "; },
         p("Please Select the Unit.   ", Tone::Information, 0, "TxUnitCode")},
        {"a unit typed that is not on its list",
         [](EmployeeRecord &e) { e.unitCode = QStringLiteral("ZZ"); },
         p("Please Select the Unit.   ", Tone::Information, 0, "TxUnitCode")},
        {"a unit of the list typed in small letters",
         [](EmployeeRecord &e) { e.unitCode = QStringLiteral("tvm"); },
         p("Please Select the Unit.   ", Tone::Information, 0, "TxUnitCode")},
        {"no company", [](EmployeeRecord &e) { e.compCode.clear(); },
         p("Please Select the Company.   ", Tone::Information, 0, "TxCompCode")},
        {"a company typed that is not on its list",
         [](EmployeeRecord &e) { e.compCode = QStringLiteral("ZZ"); },
         p("Please Select the Company.   ", Tone::Information, 0, "TxCompCode")},
        {"a company of the list with a blank after it",
         [](EmployeeRecord &e) { e.compCode = QStringLiteral("QM "); },
         p("Please Select the Company.   ", Tone::Information, 0, "TxCompCode")},
        {"neither unit nor company on its list",
         [](EmployeeRecord &e) {
             // With both codes off their lists, the unit check is reached first, so only its
             // problem comes back.
             e.unitCode = QStringLiteral("ZZ");
             e.compCode = QStringLiteral("ZZ");
         },
         p("Please Select the Unit.   ", Tone::Information, 0, "TxUnitCode")},
        {"a company typed that is not on its list, and a pay head typed",
         [](EmployeeRecord &e) {
             e.compCode = QStringLiteral("ZZ");
             // The company check comes before the pay-head check, so this broken addition is never
             // reported.
             e.additions[0].code.clear();
         },
         p("Please Select the Company.   ", Tone::Information, 0, "TxCompCode")},
        {"neither unit nor company",
         [](EmployeeRecord &e) {
             e.unitCode.clear();
             e.compCode.clear();
         },
         p("Please Select the Unit.   ", Tone::Information, 0, "TxUnitCode")},
        {"an addition typed without its pay head",
         [](EmployeeRecord &e) { e.additions[0].code.clear(); },
         p("Please Select the Pay Head of every Addition and Deduction from the list.   ",
           Tone::Critical, 3, "GrAdditions")},
        {"a deduction typed without its pay head",
         [](EmployeeRecord &e) {
             // A deduction with a name and an amount but an empty code counts as typed, so its
             // missing pay head is reported against the deductions grid on tab 3.
             e.deductions.push_back({QStringLiteral("TYPED"), QStringLiteral("5"), QDate(), {}});
         },
         p("Please Select the Pay Head of every Addition and Deduction from the list.   ",
           Tone::Critical, 3, "GrDeductions")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh sample, so edits never carry over from one case to the next.
        EmployeeRecord e = employeebuilders::sampleEmployee();
        c.edit(e);
        const std::optional<Problem> found = employees::checkEmployee(e, kListed);
        // ASSERT ends this case if no problem came back, because found would be empty when
        // dereferenced below.
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->text, c.problem.text);
        EXPECT_EQ(found->tone, c.problem.tone);
        EXPECT_EQ(found->tab, c.problem.tab);
        EXPECT_EQ(found->focus, c.problem.focus);
    }
}

TEST(EmployeeCheck, ACompleteRecordPassesAndOnlyTheScalePaidTypeNeedsAClass)
{
    EmployeeRecord e = employeebuilders::sampleEmployee();
    // The untouched sample must pass, which shows that each failure above comes from its single
    // edit.
    EXPECT_FALSE(employees::checkEmployee(e, kListed).has_value());
    // With another type code, clearing the class no longer fails, so only the sample's own type
    // demands a class.
    e.typeCode = QStringLiteral("EMPT000000003");
    e.className.clear();
    EXPECT_FALSE(employees::checkEmployee(e, kListed).has_value());
    // A blank grid row is no item at all.
    e.additions.push_back({QString(), QString(), QDate(), QString()});
    EXPECT_FALSE(employees::checkEmployee(e, kListed).has_value());
}

TEST(EmployeeNotification, ThePageCarriesTheSevenKeysInOrderPercentEncoded)
{
    EmployeeRecord e;
    // codeChar and code are joined with nothing between them, so E and 0009 give the empcode value
    // E0009.
    e.codeChar = QStringLiteral("E");
    e.code = QStringLiteral("0009");
    // The name and email hold &, +, #, spaces, = and @, so the expected query shows each of them
    // percent-encoded.
    e.name = QStringLiteral("A&B + C#1");
    e.unitName = QStringLiteral("HEAD OFFICE");
    e.deptName = QStringLiteral("EDITORIAL");
    e.desigName = QStringLiteral("SUB EDITOR");
    e.email = QStringLiteral("a=b@example.org");
    // Any path on the server address is dropped: only scheme, host and port are kept in front of
    // the fixed page path. The phone is left unset, so the last key, ph, stays empty.
    const struct
    {
        const char *server;
        const char *address;
    } cases[] = {
        {"http://192.168.1.10/hr/newemployee.php",
         "http://192.168.1.10/quillpath/jemail.php?empcode=E0009&empname=A%26B%20%2B%20C%231"
         "&unit=HEAD%20OFFICE&dept=EDITORIAL&des=SUB%20EDITOR&email=a%3Db%40example.org&ph="},
        {"https://news.example.org:8443",
         "https://news.example.org:8443/quillpath/jemail.php?empcode=E0009&empname=A%26B%20%2B"
         "%20C%231&unit=HEAD%20OFFICE&dept=EDITORIAL&des=SUB%20EDITOR&email=a%3Db%40example.org"
         "&ph="},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.server);
        const std::optional<QUrl> url =
            employees::notificationUrl(e, QString::fromLatin1(c.server));
        // A null expected address marks a server that must give no URL: a scheme other than http
        // or https, or an empty string.
        if (!c.address) {
            EXPECT_FALSE(url.has_value());
            continue;
        }
        ASSERT_TRUE(url.has_value());
        // toEncoded gives the fully encoded form, so the comparison sees every percent escape
        // exactly.
        EXPECT_EQ(QString::fromLatin1(url->toEncoded()), QString::fromLatin1(c.address));
    }
}

} // namespace
