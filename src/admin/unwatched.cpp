#include "admin/statementwatch.h"

namespace admin {

// The programs the administrator runs go through their work whole: nothing stops it on purpose.
void statementDone(int, const QString &) {}

} // namespace admin
