#include "registration.h"

#include "employees/ui/Enrollment.h"
#include "employees/ui/frmEmployee.h"
#include "platform/ui/windows.h"

void registerEmployeeWindows()
{
    // showByName loads what the factory builds.
    platform::Windows::registerFactory(QStringLiteral("frmEmployee"),
                                       [] { return new frmEmployee(); });
    platform::Windows::registerFactory(QStringLiteral("Enrollment"),
                                       [] { return new Enrollment(); });
}
