/*
 * Registers the four split-up windows with platform::Windows, each under its name, so they can be
 * opened by name. Each factory makes a new window without a parent.
 */
#include "reports/salary/ui/registration.h"

#include "reports/salary/ui/frmrptPaySplitup.h"
#include "reports/salary/ui/frmrptPaySplitupEmp.h"
#include "reports/salary/ui/frmrptSalarySplitup.h"
#include "reports/salary/ui/frmrptSalarySplitupII.h"

#include "platform/ui/windows.h"

namespace reports::salary::ui {

void registerWindows()
{
    // Each registered name equals the object name that window's pieces set.
    platform::Windows::registerFactory(QStringLiteral("frmrptSalarySplitupII"),
                                       [] { return new frmrptSalarySplitupII; });
    platform::Windows::registerFactory(QStringLiteral("frmrptPaySplitup"),
                                       [] { return new frmrptPaySplitup; });
    platform::Windows::registerFactory(QStringLiteral("frmrptPaySplitupEmp"),
                                       [] { return new frmrptPaySplitupEmp; });
    // Opened only by the head-count summary's double-click.
    platform::Windows::registerFactory(QStringLiteral("frmrptSalarySplitup"),
                                       [] { return new frmrptSalarySplitup; });
}

} // namespace reports::salary::ui
