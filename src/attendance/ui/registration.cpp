#include "registration.h"

#include "attendance/ui/frmUpdateLeave.h"
#include "platform/ui/windows.h"

namespace attendance {

void registerWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmUpdateLeave"),
                                       [] { return new frmUpdateLeave; });
}

} // namespace attendance
