/*
 * Maps each attendance window's name to a factory that builds it, so platform::Windows can create
 * these windows by name. It must run before any menu item or caller asks for one of them. For
 * every window whose constructor is shown, the key matches the object name that constructor sets.
 */
#include "registration.h"

#include "attendance/ui/frmAttendence.h"
#include "attendance/ui/frmAttendenceList.h"
#include "attendance/ui/frmLeaveList.h"
#include "attendance/ui/frmLeaveMaster.h"
#include "attendance/ui/frmMissingList.h"
#include "attendance/ui/frmMissingUpdate.h"
#include "attendance/ui/frmUpdateAttendance.h"
#include "attendance/ui/frmUpdateLeave.h"
#include "platform/ui/windows.h"

namespace attendance::ui {

void registerWindows()
{
    // Each call of a factory builds a new window with no parent.
    platform::Windows::registerFactory(QStringLiteral("frmUpdateLeave"),
                                       [] { return new frmUpdateLeave; });
    platform::Windows::registerFactory(QStringLiteral("frmLeaveList"),
                                       [] { return new frmLeaveList; });
    platform::Windows::registerFactory(QStringLiteral("frmUpdateAttendance"),
                                       [] { return new frmUpdateAttendance; });
    // Their menu items are kept hidden; the windows are reached by name.
    platform::Windows::registerFactory(QStringLiteral("frmAttendenceList"),
                                       [] { return new frmAttendenceList; });
    platform::Windows::registerFactory(QStringLiteral("frmAttendence"),
                                       [] { return new frmAttendence; });
    platform::Windows::registerFactory(QStringLiteral("frmMissingList"),
                                       [] { return new frmMissingList; });
    // Opened by the day-by-day report only.
    platform::Windows::registerFactory(QStringLiteral("frmMissingUpdate"),
                                       [] { return new frmMissingUpdate; });
    // Opened by the leave list only; no menu item shows it.
    platform::Windows::registerFactory(QStringLiteral("frmLeaveMaster"),
                                       [] { return new frmLeaveMaster; });
}

} // namespace attendance::ui
