#pragma once

#include "employees/employeelist.h"
#include "platform/db.h"
#include "shell/lookup.h"

#include <QString>

#include <array>
#include <vector>

namespace legacy {

// The filters of the older employee list: the code of the entry each lookup box names (the
// window reads what the box shows); a filter applies when it is not empty.
struct OlderListFilter
{
    QString unitCode;
    QString compCode;
    QString deptCode;
    QString desigCode;
    QString typeCode;
    QString search;
    int item = -1; // "Photo", "Finger Print"; -1 for no choice
    int option = -1; // "Yes", "No", "Both"; -1 for no choice
    bool active = false;
    bool inactive = false;
};

inline constexpr int kOlderListColumns = 11;
inline constexpr int kOlderSerialColumn = 10;

// Columns 1 to 11 ([0] is not used), in the employee list's form.
const std::array<employees::EmployeeListColumn, kOlderListColumns + 1> &olderListColumns();

// Cells 1 to 11 of one listed employee ([0] is not used; [1] is left for the row number).
using OlderListCells = std::array<QString, kOlderListColumns + 1>;

// The employees of every company under the filters, ordered by name, one row each.
class OlderEmployeeList
{
public:
    struct Statement
    {
        QString sql;
        platform::Params params;
    };
    static Statement statement(const OlderListFilter &filter);

    // The cells of each listed employee, row numbers included. Throws DbError.
    static std::vector<OlderListCells> rows(platform::Db &db, const OlderListFilter &filter);

    // The company lookup of the list (shown under the heading "Department").
    static shell::LookupQuery companyLookup(const QString &typed);
};

} // namespace legacy
