/*
 * Ties each right to fixed user ids: allowed switches over the rights and answers by a test
 * against kAdministrator, a short id list through oneOf, or a single id. The one-argument form
 * takes the id from the session. The menu is narrowed for two ids only, and menuItemAllowed
 * refuses a path when any name on it is hidden.
 */
#include "rights.h"

#include "shell/session.h"

#include <initializer_list>

namespace shell::rights {

namespace {

bool oneOf(int userId, std::initializer_list<int> ids)
{
    for (int id : ids) {
        if (id == userId)
            return true;
    }
    return false;
}

} // namespace

bool allowed(Right right, int userId)
{
    switch (right) {
    case Right::CreateUser:
    case Right::DisableUser:
    case Right::RestoreToDevice:
    case Right::UpdateLeave:
    case Right::SaveDepartment:
    case Right::SaveClass:
    case Right::SaveBloodGroup:
    case Right::SaveLeaveType:
    case Right::SaveShift:
    case Right::SavePayHead:
    case Right::SaveSalaryDeductionHead:
    case Right::RenameEmployee:
    case Right::EditNightAllowance:
    case Right::CancelNightAllowanceAfterRun:
    case Right::DeleteSalaryRun:
    case Right::PostSalaryRun:
    case Right::SaveCompany:
        return userId == kAdministrator;
    case Right::UpdateAttendance:
    case Right::DiscontinueEmployee:
    // The employee list's New is the form's entry less user 18.
    case Right::NewEmployeeFromList:
        // The administrator passes here as id 1 in the list.
        return oneOf(userId, {1, 16});
    case Right::EnterEmployee:
    case Right::EditEmployee:
        return oneOf(userId, {1, 16, 18});
    // Employee groups belong to user 16 alone; the administrator is refused too.
    case Right::SaveEmployeeGroup:
        return userId == 16;
    case Right::ChangeLeaveBalance:
        // Only user 18; the administrator is refused.
        return userId == 18;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

bool allowed(Right right)
{
    // A user id that is not a number converts to 0, which no case grants.
    return allowed(right, mdlTarvelo::session().userIdNumber());
}

QStringList hiddenMenuItems(int userId)
{
    static const QStringList transactionItems = {
        QStringLiteral("mnuSalaryAdditions"), QStringLiteral("mnuSalaryDeductions"),
        QStringLiteral("mnuVoucherPayment"),  QStringLiteral("mnuOvertimeList"),
        QStringLiteral("mnuNightAllowance"),  QStringLiteral("mnuFinalize"),
        QStringLiteral("mnuTRDash"),          QStringLiteral("mnuTRDash1"),
        QStringLiteral("mnuTRDas2"),
    };
    // User 389 loses reports and leave too; user 18 below keeps those but loses salary reports and
    // attendance.
    if (userId == 389) {
        return QStringList{QStringLiteral("mnuMasterS"), QStringLiteral("mnuReports"),
                           QStringLiteral("mnuMis"),     QStringLiteral("mnuAdmin"),
                           QStringLiteral("mnuTools"),   QStringLiteral("mnuLeave")}
               + transactionItems;
    }
    if (userId == 18) {
        return QStringList{QStringLiteral("mnuMasterS"), QStringLiteral("mnuMis"),
                           QStringLiteral("mnuAdmin"),   QStringLiteral("mnuTools"),
                           QStringLiteral("mnuSalaryReports"), QStringLiteral("mnuAttendence")}
               + transactionItems;
    }
    // Every other user sees the whole menu.
    return {};
}

bool menuItemAllowed(const QStringList &path, int userId)
{
    const QStringList hidden = hiddenMenuItems(userId);
    for (const QString &name : path) {
        if (hidden.contains(name))
            return false;
    }
    return true;
}

} // namespace shell::rights
