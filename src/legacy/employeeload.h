#pragma once

#include "employees/employeeloader.h"
#include "employees/employeestore.h"
#include "platform/db.h"

#include <QUrl>

#include <optional>

namespace legacy {

// The older employee window shows the company mobile number of this provider's register.
inline const QString kMobileProvider = QStringLiteral("PSPTVM0000002");

// `LoadEmployee` of the older employee window: the employee form's reading of one
// stored employee (the row with the names of its codes, the state, the photo, whether
// a fingerprint template is stored, the three detail lists), with the older window's
// mobile number. Nothing when no employee has the serial.
std::optional<employees::LoadedEmployee> LoadEmployee(platform::Db &db, const QString &serial,
                                                      const QDate &today);

// What a discontinuation came to, and the page that announces it, to be opened now that
// it has committed (none when the configured server is not an http or https address).
struct Discontinuation : employees::SaveResult
{
    std::optional<QUrl> notification;
};

// Discontinue of the older window: sets the flag of the employee `shown.serial` (the
// serial the window loaded) and nothing else of the row. Refuses users other than 1
// and 16, a serial that names no employee and an employee discontinued already. The
// page carries the shown code, name, unit, department, designation, e-mail and mobile.
Discontinuation Discontinue(platform::Db &db, const employees::EmployeeRecord &shown);

} // namespace legacy
