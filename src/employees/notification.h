#pragma once

#include "employees/employeerecord.h"

#include <QUrl>

#include <optional>

namespace employees {

// The pages of the notification server: a new employee, a discontinued employee.
inline const QString kNewEmployeePage = QStringLiteral("jemail.php");
inline const QString kDiscontinuedPage = QStringLiteral("pemail.php");

// The notification server's `page` under "quillpath" (by default the announcement of
// a new employee), with the keys empcode, empname, unit, dept, des, email and ph in
// that order. Only the scheme and host of `server` are used. The values are
// percent-encoded, so a name with "&", "#" or "+" reaches the page as typed.
// Nothing when the server is not an http or https address.
std::optional<QUrl> notificationUrl(const EmployeeRecord &record, const QString &server,
                                    const QString &page = kNewEmployeePage);

// The new employee's page on the notification server of the settings.
std::optional<QUrl> notificationUrl(const EmployeeRecord &record);

} // namespace employees
