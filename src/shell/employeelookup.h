#pragma once

#include "shell/lookup.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

// How the list shares its width between designation and unit: most windows give the
// designation 3000 twips and the unit 2500, the additions report and the pay split-up
// summary the other way round.
enum class EmployeeColumns { WideDesignation, WideUnit };

// The employee lookup of the entry windows: the active employees (neither disabled nor out
// of service) of a company, in every unit, with seven columns: displayed code, name,
// designation, department, unit, company and serial ("Code" to "Serial No"). A typed text
// keeps the rows whose displayed code or name holds it (trimmed, in capitals).
//
// `extraFields` are selected after the serial as hidden columns 8 onward (a window that
// needs the class or the type of the chosen employee); `orderBy` is the sort expression.
// Without `activeOnly` the disabled and out-of-service employees are listed too (a slip of
// a past period is asked for an employee who has left since); without `inServiceOnly` only
// the disabled ones are left out (`emp_flag` is not looked at); with `disabledToo` only
// those out of service are. With `units`, only the employees posted in those units are
// listed (none when the list is empty).
struct EmployeeLookup
{
    QString compCode;
    QString typed;
    QString orderBy = QStringLiteral("emp_name");
    QStringList extraFields;
    bool activeOnly = true;
    bool inServiceOnly = true;
    bool disabledToo = false;
    std::optional<QStringList> units;
    // The employees of every company (the day-by-day report): `compCode` then only chooses
    // the company whose designation and department masters give the names.
    bool anyCompany = false;
    EmployeeColumns columns = EmployeeColumns::WideDesignation;

    LookupQuery query() const;
};

// Which employees a list holds: the active ones, those in service whether disabled or not,
// those not disabled whatever their service state (the fill-in run covers them), or
// everyone of the company (the pay slip of a past period is asked for employees who have
// left since).
enum class Listed { Active, InService, NotDisabled, Everyone };
// The order of the list: the report windows and the lists of entries by name, the runs and
// the slips by displayed code.
enum class ListedBy { Name, Code };

// The employees of a company that a code box lists, in every unit; the box gives the
// company and its text.
EmployeeLookup listedEmployees(Listed listed, ListedBy by);

} // namespace shell
