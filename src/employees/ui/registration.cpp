/*
 * Lets platform::Windows build each employee window by name. A factory is registered under each
 * window's name, and each call of a factory makes a new window.
 */
#include "employees/ui/registration.h"

#include "employees/ui/Enrollment.h"
#include "employees/ui/frmEmpServiceHistory.h"
#include "employees/ui/frmEmployee.h"
#include "employees/ui/frmEmployeeList2.h"

#include "platform/ui/windows.h"

namespace employees::ui {

// Only registers the factories; no window is built until one is asked for by its name.
void registerWindows()
{
    // showByName loads what the factory builds.
    platform::Windows::registerFactory(QStringLiteral("frmEmployee"),
                                       [] { return new frmEmployee(); });
    platform::Windows::registerFactory(QStringLiteral("Enrollment"),
                                       [] { return new Enrollment(); });
    platform::Windows::registerFactory(QStringLiteral("frmEmployeeList2"),
                                       [] { return new frmEmployeeList2(); });
    platform::Windows::registerFactory(QStringLiteral("frmEmpServiceHistory"),
                                       [] { return new frmEmpServiceHistory(); });
}

} // namespace employees::ui
