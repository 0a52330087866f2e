#include "employeecheck.h"

#include <functional>
#include <span>

namespace employees {

namespace {

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// A code box left empty, or holding a typed code that its list does not offer. The code is
// stored as the box holds it, so it is one of the list's as it stands: "qm" is not "QM".
bool unlisted(const QString &code, const QStringList &listed)
{
    return blank(code) || !listed.contains(code);
}

struct Test
{
    std::function<bool(const EmployeeRecord &)> fails;
    QString text;
    Tone tone;
    int tab;
    const char *focus;
};

// A standing item needs the pay head the lookup chose: a name typed by hand has no
// code, and the row would be stored under an empty head and then lost.
bool itemWithoutCode(const std::vector<StandingItem> &items)
{
    for (const StandingItem &item : items) {
        if (!blank(item.name) && blank(item.code))
            return true;
    }
    return false;
}

// The first of the tests that the record fails, as the form shows it.
std::optional<Problem> firstFailure(std::span<const Test> tests, const EmployeeRecord &r)
{
    for (const Test &t : tests) {
        if (t.fails(r))
            return Problem{t.text, t.tone, QString(), t.tab, QString::fromLatin1(t.focus)};
    }
    return std::nullopt;
}

} // namespace

std::optional<Problem> checkEmployee(const EmployeeRecord &r, const PlacementLists &lists)
{
    static const Test tests[] = {
        {[](const EmployeeRecord &e) { return blank(e.codeChar); },
         QStringLiteral("Please Enter the Employee Code.   "), Tone::Critical, 0, "TxEmpCodeChar"},
        {[](const EmployeeRecord &e) { return blank(e.code); },
         QStringLiteral("Please Enter the Employee Code.   "), Tone::Critical, 0, "TxEmpCode"},
        {[](const EmployeeRecord &e) { return blank(e.name); },
         QStringLiteral("Please Enter the Employee Name.  "), Tone::Information, 0, "TxName"},
        {[](const EmployeeRecord &e) { return blank(e.deptName); },
         QStringLiteral("Please Enter the Department.  "), Tone::Information, 0, "TxDeptCode"},
        {[](const EmployeeRecord &e) { return blank(e.desigName); },
         QStringLiteral("Please Enter the Designation.  "), Tone::Information, 0, "TxDesigCode"},
        {[](const EmployeeRecord &e) { return blank(e.typeCode); },
         QStringLiteral("Please Select the Employee Type.   "), Tone::Critical, 0, "TxEmpType"},
        {[](const EmployeeRecord &e) { return blank(e.address1); },
         QStringLiteral("Please Enter the Address.  "), Tone::Information, 1, "TxAddress1"},
        {[](const EmployeeRecord &e) { return blank(e.address2); },
         QStringLiteral("Please Enter the Address.  "), Tone::Information, 1, "TxAddress2"},
        {[](const EmployeeRecord &e) { return blank(e.address3); },
         QStringLiteral("Please Enter the Address.  "), Tone::Information, 1, "TxAddress3"},
        {[](const EmployeeRecord &e) {
             return e.typeCode.trimmed() == kScalePaidType && blank(e.className);
         },
         QStringLiteral("Please Select the Clas.  "), Tone::Information, 0, "TxClass"},
        {[](const EmployeeRecord &e) { return e.category < 0; },
         QStringLiteral("Please Select the Employee Category.   "), Tone::Critical, 0,
         "CbCategory"},
        {[](const EmployeeRecord &e) { return e.maritalStatus < 0; },
         QStringLiteral("Please Select the Employee Marital Status.   "), Tone::Critical, 1,
         "CmMStatus"},
        {[](const EmployeeRecord &e) { return e.groupCode.isEmpty(); },
         QStringLiteral("Please Select Group.   "), Tone::Critical, 0, "TxGroup"},
    };
    if (std::optional<Problem> failed = firstFailure(tests, r))
        return failed;
    return checkPlacementAndPayHeads(r, lists);
}

std::optional<Problem> checkPlacementAndPayHeads(const EmployeeRecord &r,
                                                 const PlacementLists &lists)
{
    const Test tests[] = {
        {[&lists](const EmployeeRecord &e) { return unlisted(e.unitCode, lists.units); },
         kUnitMissing, Tone::Information, 0, "TxUnitCode"},
        {[&lists](const EmployeeRecord &e) { return unlisted(e.compCode, lists.companies); },
         kCompanyMissing, Tone::Information, 0, "TxCompCode"},
        {[](const EmployeeRecord &e) { return itemWithoutCode(e.additions); },
         kItemWithoutPayHead, Tone::Critical, 3, "GrAdditions"},
        {[](const EmployeeRecord &e) { return itemWithoutCode(e.deductions); },
         kItemWithoutPayHead, Tone::Critical, 3, "GrDeductions"},
    };
    return firstFailure(tests, r);
}

} // namespace employees
