/*
 * Registers the employee list and service history windows under the names by which other code
 * shows them.
 */
#include "employeelistwindows.h"

#include "employees/ui/frmEmpServiceHistory.h"
#include "employees/ui/frmEmployeeList2.h"
#include "platform/ui/windows.h"

void registerEmployeeListWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmEmployeeList2"),
                                       [] { return new frmEmployeeList2(); });
    platform::Windows::registerFactory(QStringLiteral("frmEmpServiceHistory"),
                                       [] { return new frmEmpServiceHistory(); });
}
