#pragma once

#include "db.h"

#include <QString>

#include <optional>

namespace platform {

// A named lock of the server, held by the session of one connection for as long as the work it
// guards goes on: no other session takes it meanwhile, on any workstation. It is taken at once
// or not at all, never waited for. While it is held the connection is pinned (Db::SessionPin):
// never opened again, so work whose session was lost has lost the lock with it and stops at its
// next statement instead of going on without it. The server lets the lock go when the session
// ends, so a program or a server that is killed leaves nothing to clear by hand.
class NamedLock
{
public:
    NamedLock(Db &db, QString name);
    // Lets the lock go, when held.
    ~NamedLock();
    NamedLock(const NamedLock &) = delete;
    NamedLock &operator=(const NamedLock &) = delete;

    // Takes the lock at once: false when another session holds it.
    bool take();
    bool held() const { return m_pin.has_value(); }
    // Lets the lock go; a session that is gone holds none, so that is no error.
    void release();

private:
    Db &m_db;
    QString m_name;
    std::optional<Db::SessionPin> m_pin;
};

} // namespace platform
