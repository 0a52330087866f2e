#pragma once

#include "platform/db.h"
#include "shell/lookup.h"

#include <QString>

#include <array>
#include <vector>

namespace employees {

// The particulars of the presence filter, in the order of the list's "Select" box.
enum class Particular { Photo, FingerPrint, PfNo, EsiNo, BankAc, Scale, Basic };
inline constexpr int kParticularCount = 7;

// The answers of the presence filter, in the order of the box beside it.
enum class Presence { Yes, No, Both };

// The filters of the employee list: the code of the entry each lookup box names (the
// window reads what the box shows); a filter applies when it is not empty.
struct EmployeeListFilter
{
    QString unitCode;
    QString deptCode;
    QString desigCode;
    QString typeCode;
    QString bloodGroup; // the name, which is what the employee row stores
    QString search;
    int particular = -1; // position in the "Select" box, -1 for no choice
    int presence = -1;   // position in the Yes/No/Both box, -1 for no choice
    bool active = false;
    bool inactive = false;
};

// One listed employee, each column as the list shows it.
struct EmployeeListRow
{
    QString code; // code letters and number, as the employee is known
    QString name;
    QString designation;
    QString department;
    QString unit;
    QString cug; // the company mobile number
    QString mobile;
    QString email;
    QString serial;
    QString phone;
    QString joined;
    QString pf;
    QString esi;
    QString bank;
    QString scaleDate;
    QString gender;
    QString bloodGroup;
    QString born;
    QString exited; // only for a discontinued employee
};

struct EmployeeListColumn
{
    QString heading;
    int width; // in characters of the sheet; 0 hides the column
};

inline constexpr int kEmployeeListColumns = 20;
inline constexpr int kSerialColumn = 10;

// The list's columns 1 to 20 ([0] is not used).
const std::array<EmployeeListColumn, kEmployeeListColumns + 1> &employeeListColumns();

// The texts of columns 1 to 20 of the n-th listed employee ([0] is not used).
std::array<QString, kEmployeeListColumns + 1> employeeListCells(const EmployeeListRow &row, int n);

// The employees of a company as the employee list finds them. Reads only.
class EmployeeList
{
public:
    explicit EmployeeList(platform::Db &db);

    struct Statement
    {
        QString sql;
        platform::Params params;
    };
    // The one statement of a refresh: the filters become conditions with bound values.
    static Statement statement(const EmployeeListFilter &filter, const QString &company);

    // The company's employees under the filters, ordered by their code. Throws DbError.
    std::vector<EmployeeListRow> rows(const EmployeeListFilter &filter, const QString &company);

    // The lookups of the filter boxes; unit, department and designation find the names
    // holding the box's text (all of them for an empty box).
    static shell::LookupQuery unitLookup(const QString &typed);
    static shell::LookupQuery departmentLookup(const QString &typed);
    static shell::LookupQuery designationLookup(const QString &typed);
    // The departments and the designations of one company, among which a name that several
    // companies share is looked for in a list of that company's employees.
    static shell::LookupQuery companyDepartments(const QString &company);
    static shell::LookupQuery companyDesignations(const QString &company);
    static shell::LookupQuery employeeTypeLookup();
    static shell::LookupQuery bloodGroupLookup();

private:
    platform::Db &m_db;
};

} // namespace employees
