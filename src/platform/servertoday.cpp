/*
 * Reads the server's current date through the given connection.
 */
#include "servertoday.h"

namespace platform {

namespace {

const QString kServerToday = QStringLiteral("Select CurDate()");

} // namespace

QDate serverToday(Db &db)
{
    return db.query(kServerToday).value(0).toDate();
}

} // namespace platform
