#include "reports/employees/ui/registration.h"

#include "reports/employees/ui/frmrptEmployeeList.h"
#include "reports/employees/ui/frmrptEmployeeSummaryList.h"

#include "platform/ui/windows.h"

namespace reports::employees::ui {

void registerWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmrptEmployeeList"),
                                       [] { return new frmrptEmployeeList; });
    // Every use of its menu item shows a further head-count window.
    platform::Windows::registerEveryTimeNew(QStringLiteral("frmrptEmployeeSummaryList"),
                                            [] { return new frmrptEmployeeSummaryList; });
}

} // namespace reports::employees::ui
