#pragma once

#include <QString>
#include <QStringList>

namespace shell::rights {

// The program's rights are tied to fixed user ids. They are kept here, in one
// table, so that every window asks the same place and the ids can later give way to
// role data without touching the windows.
enum class Right {
    CreateUser,
    DisableUser,
    RestoreToDevice,
    UpdateLeave,
    UpdateAttendance,
    SaveDepartment,
    SaveClass,
    SaveBloodGroup,
    SaveLeaveType,
    SaveShift,
    SavePayHead,
    SaveSalaryDeductionHead,
    SaveEmployeeGroup,
    EnterEmployee,
    NewEmployeeFromList,
    EditEmployee,
    DiscontinueEmployee,
    RenameEmployee,
    ChangeLeaveBalance,
    EditNightAllowance,
    CancelNightAllowanceAfterRun,
    DeleteSalaryRun,
    PostSalaryRun,
    SaveCompany,
};

inline constexpr int kAdministrator = 1;

bool allowed(Right right, int userId);
// The signed-in user's right (the session's user id as a number).
bool allowed(Right right);

// The menu items (object names) that the main window hides for a user; empty for
// users without a restricted menu.
QStringList hiddenMenuItems(int userId);

// Whether a menu item may act for the user: `path` is the item's object name after
// the names of the menus that hold it. An item under a hidden menu is refused too,
// so a shortcut cannot reach what the menu hides.
bool menuItemAllowed(const QStringList &path, int userId);

} // namespace shell::rights
