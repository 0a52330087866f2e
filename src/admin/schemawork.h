#pragma once

#include "platform/db.h"
#include "dbstate/schemastate.h"

#include <QString>

namespace admin {

// The work of one command on the server's database, on one connection: it holds the lock of
// the schema work (dbstate::kSchemaWorkLock) on the connection that runs the statements, which
// is pinned while it is held, never opened again. Should the connection end (the server ends
// the session, or the command is killed), the server lets the lock go and the work stops at its
// next statement: it never goes on in a session without the lock.
class SchemaWork
{
public:
    explicit SchemaWork(platform::Db &db);

    // Takes the lock at once, or false when another session holds it.
    bool lock();

    platform::Db &db() { return m_db; }

    // One statement of the work. Once the command was asked to end (see Interruption), no
    // statement is sent: Interrupted is thrown instead.
    void exec(const QString &sql, const platform::Params &params = {});
    // Each statement of a file of the build, in order.
    void execFile(const QString &path);
    // Commits the transaction of the work's rows: a statement of the work as any other.
    void commit(platform::Transaction &rows);

private:
    void done(const QString &statement);

    platform::Db &m_db;
    dbstate::SchemaWorkLock m_lock;
    int m_statements = 0;
};

} // namespace admin
