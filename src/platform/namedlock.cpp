#include "namedlock.h"

namespace platform {

namespace {

const QString kTakeLockSql = QStringLiteral("SELECT GET_LOCK(?, 0)");
const QString kReleaseLockSql = QStringLiteral("SELECT RELEASE_LOCK(?)");

} // namespace

NamedLock::NamedLock(Db &db, QString name)
    : m_db(db)
    , m_name(std::move(name))
{
}

NamedLock::~NamedLock()
{
    release();
}

bool NamedLock::take()
{
    if (held())
        return true;
    if (m_db.singleValue(kTakeLockSql, {m_name}) != QStringLiteral("1"))
        return false;
    m_pin.emplace(m_db);
    return true;
}

void NamedLock::release()
{
    if (!held())
        return;
    // Still pinned: a lost session is not opened again only to let go what it no longer holds.
    try {
        m_db.singleValue(kReleaseLockSql, {m_name});
    } catch (const DbError &) {
        // The session is gone, and the server let its locks go with it.
    }
    m_pin.reset();
}

} // namespace platform
