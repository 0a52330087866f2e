#include "reports/salary/ui/registration.h"

#include "reports/salary/ui/frmrptSalarySplitupII.h"

#include "platform/ui/windows.h"

namespace reports::salary {

void registerWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmrptSalarySplitupII"),
                                       [] { return new frmrptSalarySplitupII; });
}

} // namespace reports::salary
