#pragma once

#include "employees/employeerecord.h"
#include "employees/employeestore.h"
#include "platform/db.h"

#include <optional>

namespace legacy {

// The two saves of the older employee window `frmEmployee2`: `InsertEmployee` for a
// new employee and `UpdateEmployee` for the employee the window loaded. They are the
// employee form's saves (employees::EmployeeStore: same statements, same checks, one
// transaction each) with the older window's own forms of three things:
// - a qualification's, addition's or deduction's Sl No is its row in the grid, the
//   number the grid's "Sl No" column shows;
// - every update writes both leave credits back as the boxes hold them, for every
//   user (the boxes can be changed only by user 18; for anyone else they hold what
//   was loaded);
// - a new employee's created_date is the text "yyyy/mm/dd".
//
// What the window hands over, as an employees::EmployeeRecord:
// - the boxes' texts as typed (the saves trim and upper-case by column), the codes the
//   lookups put in the Tags, list positions (-1 none), ticks;
// - `serial`: for UpdateEmployee the serial the window loaded, kept by the window
//   rather than read back from TxCode; InsertEmployee ignores it and draws its own;
// - `offDay`: the chosen weekly-off option, 1 Sunday ... 7 Saturday, 0 none
//   (employees::weekdayNumber and employees::weekdayName use the same numbering);
// - `qualifications`, `additions`, `deductions`: the grids' data rows from row 1
//   down, blank rows left in their places; a row whose column 1 is blank is not
//   stored, every other row is, gaps or not; a null end date is an open-ended item,
//   stored as NULL so that the salary run keeps paying it;
// - `casual`, `earned`: the leave boxes' texts; `companyMobile`: the TxCug caption;
//   `unitName`, `deptName`, `desigName`, `email`: the texts the notification carries.
//
// What comes back: `saved`, and the messages to show in order (employees::Problem:
// text, icon, title, and for a duplicate the control to focus, "TxCode"). Nothing is
// written unless `saved`; a database error comes back with the server's text.
// InsertEmployee also gives the serial it stored (for TxCode) and the notification
// page, which the window opens through platform::Desktop now that the save has
// committed (none when the configured server is not an http or https address).
// UpdateEmployee also gives the name, pay and leave credits the row holds once saved (the
// name it kept for users other than 1, the pay it kept when the box was not changed), which
// the window shows in place of its own.
class EmployeeSaves
{
public:
    explicit EmployeeSaves(platform::Db &db);

    // The workstation's clock by default; tests set a fixed day and time.
    void setClock(employees::EmployeeStore::Clock clock);

    // The serial a new employee would get now, for TxCode on New; nothing when the
    // counter row is missing (the window shows mdlTarvelo::kNumberSetupMissing).
    std::optional<QString> nextSerial();

    // Stores a new employee under a serial drawn from the counter of the current
    // company and unit, with its qualifications, standing items and detail row.
    // Refuses users other than 1, 16 and 18, an employee whose name and code exist in
    // the current company and unit ("The Same Employee Already Exists.   "), and a
    // missing counter row.
    employees::InsertResult InsertEmployee(const employees::EmployeeRecord &record);

    // Writes the window back to the stored employee `record.serial` entered in the
    // current unit (emp_name only for user 1), marks the new weekly off in the
    // attendance from the last marked day up to today when it changed, and replaces
    // the three detail lists. Refuses users other than 1, 16 and 18, a serial that
    // names no employee of the current unit (nothing saved), and a new weekly off on
    // which the employee has attendance after today (one "Weekly Off Cannot Be
    // Changed" message per such day).
    employees::UpdateResult UpdateEmployee(const employees::EmployeeRecord &record);

    // The older window's forms of the fields listed above.
    static employees::StoreRules rules();

private:
    employees::EmployeeStore m_store;
};

} // namespace legacy
