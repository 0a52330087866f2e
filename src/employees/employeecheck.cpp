#include "employeecheck.h"

#include <functional>

namespace employees {

namespace {

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

struct Test
{
    std::function<bool(const EmployeeRecord &)> fails;
    const char *text;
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

} // namespace

std::optional<Problem> checkEmployee(const EmployeeRecord &r)
{
    static const Test tests[] = {
        {[](const EmployeeRecord &e) { return blank(e.codeChar); },
         "Please Enter the Employee Code.   ", Tone::Critical, 0, "TxEmpCodeChar"},
        {[](const EmployeeRecord &e) { return blank(e.code); },
         "Please Enter the Employee Code.   ", Tone::Critical, 0, "TxEmpCode"},
        {[](const EmployeeRecord &e) { return blank(e.name); },
         "Please Enter the Employee Name.  ", Tone::Information, 0, "TxName"},
        {[](const EmployeeRecord &e) { return blank(e.deptName); },
         "Please Enter the Department.  ", Tone::Information, 0, "TxDeptCode"},
        {[](const EmployeeRecord &e) { return blank(e.desigName); },
         "Please Enter the Designation.  ", Tone::Information, 0, "TxDesigCode"},
        {[](const EmployeeRecord &e) { return blank(e.typeCode); },
         "Please Select the Employee Type.   ", Tone::Critical, 0, "TxEmpType"},
        {[](const EmployeeRecord &e) { return blank(e.address1); },
         "Please Enter the Address.  ", Tone::Information, 1, "TxAddress1"},
        {[](const EmployeeRecord &e) { return blank(e.address2); },
         "Please Enter the Address.  ", Tone::Information, 1, "TxAddress2"},
        {[](const EmployeeRecord &e) { return blank(e.address3); },
         "Please Enter the Address.  ", Tone::Information, 1, "TxAddress3"},
        {[](const EmployeeRecord &e) {
             return e.typeCode.trimmed() == kScalePaidType && blank(e.className);
         },
         "Please Select the Clas.  ", Tone::Information, 0, "TxClass"},
        {[](const EmployeeRecord &e) { return e.category < 0; },
         "Please Select the Employee Category.   ", Tone::Critical, 0, "CbCategory"},
        {[](const EmployeeRecord &e) { return e.maritalStatus < 0; },
         "Please Select the Employee Marital Status.   ", Tone::Critical, 1, "CmMStatus"},
        {[](const EmployeeRecord &e) { return e.groupCode.isEmpty(); },
         "Please Select Group.   ", Tone::Critical, 0, "TxGroup"},
    };
    for (const Test &t : tests) {
        if (t.fails(r)) {
            return Problem{QString::fromLatin1(t.text), t.tone, QString(), t.tab,
                           QString::fromLatin1(t.focus)};
        }
    }
    return checkPayHeads(r);
}

std::optional<Problem> checkPayHeads(const EmployeeRecord &r)
{
    if (itemWithoutCode(r.additions))
        return Problem{kItemWithoutPayHead, Tone::Critical, QString(), 3,
                       QStringLiteral("GrAdditions")};
    if (itemWithoutCode(r.deductions))
        return Problem{kItemWithoutPayHead, Tone::Critical, QString(), 3,
                       QStringLiteral("GrDeductions")};
    return std::nullopt;
}

} // namespace employees
