/*
 * Returns false at the first in-use LeaveGuard under scope whose read fails, and true when none
 * fails.
 */
#include "typedboxes.h"

#include "leaveguard.h"

#include <QWidget>

namespace platform {

bool typedValuesHold(QWidget *scope)
{
    const auto guards = scope->findChildren<LeaveGuard *>();
    for (LeaveGuard *guard : guards) {
        if (guard->inUse(scope) && !guard->read())
            return false;
    }
    return true;
}

} // namespace platform
