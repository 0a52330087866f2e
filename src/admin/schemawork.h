#pragma once

#include "platform/db.h"

#include <QString>

namespace admin {

// The work of one command on the server's database, on one connection: it holds the lock of
// the schema work (shell::kSchemaWorkLock) on the connection that runs the statements, and the
// connection is pinned, never opened again. Should the connection end (the server ends the
// session, or the command is killed), the server lets the lock go and the work stops at its
// next statement: it never goes on in a session without the lock.
class SchemaWork
{
public:
    explicit SchemaWork(platform::Db &db);
    // Lets the lock go, so that the next command finds it free at once.
    ~SchemaWork();
    SchemaWork(const SchemaWork &) = delete;
    SchemaWork &operator=(const SchemaWork &) = delete;

    // Takes the lock at once, or false when another session holds it.
    bool lock();

    platform::Db &db() { return m_db; }

    // One statement of the work.
    void exec(const QString &sql, const platform::Params &params = {});
    // Each statement of a file of the build, in order.
    void execFile(const QString &path);

private:
    // The tests stop the command after a given statement of its work, as a kill or a lost
    // connection would stop it there: TARVELO_ADMIN_KILL_AFTER=N kills the command after its
    // Nth statement; TARVELO_ADMIN_WAIT_AFTER=N has it say so on standard error after its Nth
    // statement and wait for the end of its standard input before it goes on.
    void afterStatement();

    platform::Db &m_db;
    platform::Db::SessionPin m_pin;
    int m_statements = 0;
    bool m_locked = false;
};

} // namespace admin
