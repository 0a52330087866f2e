#include "typedboxes.h"

#include "leaveguard.h"

#include <QLineEdit>
#include <QStackedWidget>

namespace platform {

namespace {

// Whether `box` is in use in `scope`: enabled, writable and not put out of sight. A tab page
// that is not the current one hides its boxes only for now (a save reads the boxes of every
// page), and neither does a page not shown yet.
bool inUse(const QLineEdit *box, const QWidget *scope)
{
    if (!box->isEnabled() || box->isReadOnly())
        return false;
    for (const QWidget *w = box; w && w != scope; w = w->parentWidget()) {
        const bool putAway = w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        if (putAway && !qobject_cast<const QStackedWidget *>(w->parentWidget()))
            return false;
    }
    return true;
}

} // namespace

bool typedValuesHold(QWidget *scope)
{
    const auto guards = scope->findChildren<LeaveGuard *>();
    for (LeaveGuard *guard : guards) {
        if (inUse(guard->box(), scope) && !guard->read())
            return false;
    }
    return true;
}

} // namespace platform
