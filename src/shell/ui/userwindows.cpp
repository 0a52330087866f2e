/*
 * Registers factories with the platform window registry, by name, for the user details and user
 * groups windows; it sits outside any namespace.
 */
#include "userwindows.h"

#include "frmUserDetails.h"
#include "frmUserGroups.h"

#include "platform/ui/windows.h"

void registerUserWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmUserDetails"),
                                       [] { return new frmUserDetails(); });
    platform::Windows::registerFactory(QStringLiteral("frmUserGroups"),
                                       [] { return new frmUserGroups(); });
}
