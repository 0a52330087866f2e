#include "schemawork.h"

#include "admin/sqlfiles.h"

namespace admin {

namespace {

SchemaWork::AfterStatement g_afterStatement = nullptr;

} // namespace

SchemaWork::SchemaWork(platform::Db &db)
    : m_db(db)
    , m_lock(db)
{
}

bool SchemaWork::lock()
{
    return m_lock.take();
}

void SchemaWork::exec(const QString &sql, const platform::Params &params)
{
    m_db.exec(sql, params);
    done(sql);
}

void SchemaWork::execFile(const QString &path)
{
    for (const QString &statement : statementsOf(path))
        exec(statement);
}

void SchemaWork::commit(platform::Transaction &rows)
{
    rows.commit();
    done(QStringLiteral("COMMIT"));
}

void SchemaWork::watchStatements(AfterStatement watch)
{
    g_afterStatement = watch;
}

void SchemaWork::done(const QString &statement)
{
    ++m_statements;
    if (g_afterStatement)
        g_afterStatement(m_statements, statement);
}

} // namespace admin
