/*
 * Runs one command's statements on one connection that holds the schema-work lock, checks for an
 * asked end before each statement or commit, and numbers each finished one for statementDone.
 */
#include "schemawork.h"

#include "admin/interruption.h"
#include "admin/sqlfiles.h"
#include "admin/statementwatch.h"

namespace admin {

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
    Interruption::throwIfAsked();
    m_db.exec(sql, params);
    // Reported only once the server has done it, so a statement that throws is never counted or
    // passed to the watcher.
    done(sql);
}

void SchemaWork::execFile(const QString &path)
{
    for (const QString &statement : statementsOf(path))
        exec(statement);
}

void SchemaWork::commit(platform::Transaction &rows)
{
    Interruption::throwIfAsked();
    rows.commit();
    done(QStringLiteral("COMMIT"));
}

void SchemaWork::done(const QString &statement)
{
    ++m_statements;
    statementDone(m_statements, statement);
}

} // namespace admin
