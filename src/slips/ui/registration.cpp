#include "slips/ui/registration.h"

#include "slips/ui/frmrptPFContribution.h"

#include "platform/ui/windows.h"

namespace slips {

void registerWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmrptPFContribution"),
                                       [] { return new frmrptPFContribution; });
}

} // namespace slips
