#include "salarywork.h"

namespace shell {

namespace {
// NULL, and so no row's "1", when nobody holds it.
const QString kHeldElsewhere = QStringLiteral("Select is_used_lock(?)<>connection_id()");
}

QString salaryWorkLock(const QString &compCode)
{
    return QStringLiteral("hr0910.salary.%1").arg(platform::comparedKey(compCode));
}

bool salaryWorkGoesElsewhere(platform::Db &db, const QString &compCode)
{
    return db.singleValue(kHeldElsewhere, {salaryWorkLock(compCode)}) == QStringLiteral("1");
}

} // namespace shell
