/*
 * Adapts the employee loader and store to the older employee window. LoadEmployee reads with
 * kMobileProvider's register, and Discontinue runs the store's discontinue.
 */
#include "employeeload.h"

#include "employees/notification.h"
#include "platform/settings.h"

namespace legacy {

std::optional<employees::LoadedEmployee> LoadEmployee(platform::Db &db, const QString &serial,
                                                      const QDate &today)
{
    employees::EmployeeLoader loader(db, kMobileProvider);
    return loader.LoadEmployee(serial, today);
}

Discontinuation Discontinue(platform::Db &db, const employees::EmployeeRecord &shown)
{
    Discontinuation result;
    employees::EmployeeStore store(db);
    // Assigning into the SaveResult base keeps notification unset, so a refused save returns no
    // page.
    static_cast<employees::SaveResult &>(result) = store.discontinue(shown.serial, std::nullopt);
    if (result.saved)
        result.notification = employees::notificationUrl(
            shown, platform::Settings::notificationServer(), employees::kDiscontinuedPage);
    return result;
}

} // namespace legacy
