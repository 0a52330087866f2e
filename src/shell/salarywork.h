#pragma once

#include "platform/db.h"

#include <QString>

namespace shell {

// The name of the server's lock that holds a company's salary work (a run or a deletion) on
// every workstation, built from the company as the server compares codes.
QString salaryWorkLock(const QString &compCode);

// Whether a session other than this connection's holds the company's salary work now.
bool salaryWorkGoesElsewhere(platform::Db &db, const QString &compCode);

} // namespace shell
