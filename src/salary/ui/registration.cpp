/*
 * Registers under the name frmGenerateSalary a factory that builds a new salary-generation window
 * each time it is asked.
 */
#include "salary/ui/registration.h"

#include "salary/ui/frmGenerateSalary.h"

#include "platform/ui/windows.h"

namespace salary::ui {

void registerWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmGenerateSalary"),
                                       [] { return new frmGenerateSalary; });
}

} // namespace salary::ui
