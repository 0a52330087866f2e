/*
 * Registers a factory for each of the two user windows with the platform registry, keyed by its
 * name, so each request by that name builds a new window.
 */
#include "shell/ui/registration.h"

#include "shell/ui/frmUserDetails.h"
#include "shell/ui/frmUserGroups.h"

#include "platform/ui/windows.h"

namespace shell::ui {

void registerWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmUserDetails"),
                                       [] { return new frmUserDetails(); });
    platform::Windows::registerFactory(QStringLiteral("frmUserGroups"),
                                       [] { return new frmUserGroups(); });
}

} // namespace shell::ui
