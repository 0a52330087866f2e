#include "reports/employees/ui/registration.h"

#include "reports/employees/ui/frmrptEmployeeList.h"

#include "platform/ui/windows.h"

namespace reports::employees {

void registerWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmrptEmployeeList"),
                                       [] { return new frmrptEmployeeList; });
}

} // namespace reports::employees
