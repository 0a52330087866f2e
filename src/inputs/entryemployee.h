#pragma once

#include "platform/db.h"

#include <QString>

#include <optional>

namespace inputs {

// Whether the serial and the displayed code name one active employee (neither disabled nor
// out of service) of the company, as the employee lookup offers them. The entry windows
// ask it again at save, so that a code typed without the lookup, or a serial typed beside
// another employee's code, is never stored.
bool isChosenEmployee(platform::Db &db, const QString &compCode, const QString &serial,
                      const QString &code);

// The unit of posting of that employee, read as the row is saved, so that an entry never
// takes the unit of an employee chosen before; nothing when they are not such an employee.
std::optional<QString> chosenEmployeeUnit(platform::Db &db, const QString &compCode,
                                          const QString &serial, const QString &code);

} // namespace inputs
