/*
 * Maps each legacy window's name to a factory that creates a new parentless instance of it. The
 * names must be registered before any of them is looked up.
 */
#include "registration.h"

#include "legacy/ui/frmCompanyMaster.h"
#include "legacy/ui/frmEmployee2.h"
#include "legacy/ui/frmEmployeeList.h"
#include "legacy/ui/frmUploadImage.h"
#include "legacy/ui/frmrptContributionList.h"
#include "legacy/ui/frmrptEmployeeSummaryGroup.h"
#include "legacy/ui/frmrptSalarySplitupSummary.h"
#include "platform/ui/windows.h"

namespace legacy::ui {

void registerWindows()
{
    // Each registered name matches the object name the window sets on itself; the shown windows
    // set the same strings in their constructors.
    platform::Windows::registerFactory(QStringLiteral("frmEmployee2"),
                                       [] { return new frmEmployee2(); });
    platform::Windows::registerFactory(QStringLiteral("frmUploadImage"),
                                       [] { return new frmUploadImage(); });
    platform::Windows::registerFactory(QStringLiteral("frmCompanyMaster"),
                                       [] { return new frmCompanyMaster(); });
    platform::Windows::registerFactory(QStringLiteral("frmEmployeeList"),
                                       [] { return new frmEmployeeList(); });
    platform::Windows::registerFactory(QStringLiteral("frmrptContributionList"),
                                       [] { return new frmrptContributionList(); });
    platform::Windows::registerFactory(QStringLiteral("frmrptEmployeeSummaryGroup"),
                                       [] { return new frmrptEmployeeSummaryGroup(); });
    platform::Windows::registerFactory(QStringLiteral("frmrptSalarySplitupSummary"),
                                       [] { return new frmrptSalarySplitupSummary(); });
}

} // namespace legacy::ui
