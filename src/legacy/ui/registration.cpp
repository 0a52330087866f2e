#include "registration.h"

#include "legacy/ui/frmCompanyMaster.h"
#include "legacy/ui/frmEmployee2.h"
#include "legacy/ui/frmEmployeeList.h"
#include "legacy/ui/frmUploadImage.h"
#include "platform/ui/windows.h"

namespace legacy {

void registerWindows()
{
    platform::Windows::registerFactory(QStringLiteral("frmEmployee2"),
                                       [] { return new frmEmployee2(); });
    platform::Windows::registerFactory(QStringLiteral("frmUploadImage"),
                                       [] { return new frmUploadImage(); });
    platform::Windows::registerFactory(QStringLiteral("frmCompanyMaster"),
                                       [] { return new frmCompanyMaster(); });
    platform::Windows::registerFactory(QStringLiteral("frmEmployeeList"),
                                       [] { return new frmEmployeeList(); });
}

} // namespace legacy
