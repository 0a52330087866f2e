#pragma once

#include "db.h"

#include <QDate>

namespace platform {

// The server's date: the today that the rules of every workstation agree on, whatever the
// workstation's clock says.
QDate serverToday(Db &db);

} // namespace platform
