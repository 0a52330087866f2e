#include "registration.h"

#include "platform/ui/windows.h"

namespace legacy {

void registerWindows()
{
    // The older employee window joins here once it is built over EmployeeSaves.
}

} // namespace legacy
