#pragma once

#include "platform/db.h"

#include <QString>

namespace employees {

// Locks the employee's row until the transaction ends. The saves of what an employee may
// hold once (an entry of a pay head, a night allowance, a day of leave) take it before they
// look for what he holds: two of them then run one after the other, whatever unit or
// counter each saves under, and the later one sees what the earlier one stored. For that it
// must come before the transaction's first plain read, which fixes the view of the tables
// that the transaction's reads see.
void lockEmployee(platform::Db &db, const QString &serial);

} // namespace employees
