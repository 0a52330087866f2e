#include "reports/inputs/ui/registration.h"

#include "reports/inputs/ui/frmrptControl.h"

#include "platform/ui/windows.h"

namespace reports::inputs {

void registerWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmrptControl"),
                                       [] { return new frmrptControl; });
}

} // namespace reports::inputs
