#pragma once

#include "employees/employeerecord.h"

#include <QUrl>

#include <optional>

namespace employees {

// The page that announces a new employee: the notification server's "jemail.php"
// under "quillpath", with the keys empcode, empname, unit, dept, des, email and ph in
// that order. Only the scheme and host of `server` are used. The values are
// percent-encoded, so a name with "&", "#" or "+" reaches the page as typed.
// Nothing when the server is not an http or https address.
std::optional<QUrl> notificationUrl(const EmployeeRecord &record, const QString &server);

// The same for the notification server of the settings.
std::optional<QUrl> notificationUrl(const EmployeeRecord &record);

} // namespace employees
