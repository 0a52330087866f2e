#include "registration.h"

#include "legacy/ui/frmEmployee2.h"
#include "platform/ui/windows.h"

namespace legacy {

void registerWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmEmployee2"),
                                       [] { return new frmEmployee2(); });
}

} // namespace legacy
