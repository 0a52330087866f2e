#include "registration.h"

#include "attendance/ui/frmAttendenceList.h"
#include "attendance/ui/frmLeaveList.h"
#include "attendance/ui/frmLeaveMaster.h"
#include "attendance/ui/frmUpdateAttendance.h"
#include "attendance/ui/frmUpdateLeave.h"
#include "platform/ui/windows.h"

namespace attendance {

void registerWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmUpdateLeave"),
                                       [] { return new frmUpdateLeave; });
    platform::Windows::registerFactory(QStringLiteral("frmLeaveList"),
                                       [] { return new frmLeaveList; });
    platform::Windows::registerFactory(QStringLiteral("frmUpdateAttendance"),
                                       [] { return new frmUpdateAttendance; });
    // Its menu item is kept hidden; the window is reached by name.
    platform::Windows::registerFactory(QStringLiteral("frmAttendenceList"),
                                       [] { return new frmAttendenceList; });
    // Opened by the leave list only; no menu item shows it.
    platform::Windows::registerFactory(QStringLiteral("frmLeaveMaster"),
                                       [] { return new frmLeaveMaster; });
}

} // namespace attendance
