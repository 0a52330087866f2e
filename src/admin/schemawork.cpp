#include "schemawork.h"

#include "admin/secrets.h"
#include "admin/sqlfiles.h"
#include "shell/schemastate.h"

#include <csignal>
#include <cstdio>

namespace admin {

namespace {

const QString kTakeLockSql = QStringLiteral("SELECT GET_LOCK(?, 0)");
const QString kReleaseLockSql = QStringLiteral("SELECT RELEASE_LOCK(?)");

} // namespace

SchemaWork::SchemaWork(platform::Db &db)
    : m_db(db)
    , m_pin(db)
{
}

SchemaWork::~SchemaWork()
{
    if (!m_locked)
        return;
    try {
        m_db.singleValue(kReleaseLockSql, {shell::kSchemaWorkLock});
    } catch (const platform::DbError &) {
        // A session that is gone holds no lock.
    }
}

bool SchemaWork::lock()
{
    m_locked = m_db.singleValue(kTakeLockSql, {shell::kSchemaWorkLock}) == QStringLiteral("1");
    return m_locked;
}

void SchemaWork::exec(const QString &sql, const platform::Params &params)
{
    m_db.exec(sql, params);
    afterStatement();
}

void SchemaWork::execFile(const QString &path)
{
    for (const QString &statement : statementsOf(path))
        exec(statement);
}

void SchemaWork::afterStatement()
{
    ++m_statements;
    if (qEnvironmentVariableIntValue("TARVELO_ADMIN_KILL_AFTER") == m_statements)
        std::raise(SIGKILL);
    if (qEnvironmentVariableIntValue("TARVELO_ADMIN_WAIT_AFTER") == m_statements) {
        std::fprintf(stderr, "waiting after statement %d\n", m_statements);
        std::fflush(stderr);
        Secrets::readToEnd();
    }
}

} // namespace admin
