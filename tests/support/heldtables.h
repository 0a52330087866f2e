#pragma once

#include "platform/db.h"

#include <QString>

#include <atomic>
#include <thread>

namespace testdb {

// Who holds a row of a table on the test server, apart from the shared connection.
enum class Holder {
    // Another workstation's transaction read the row for update and is still open.
    AnotherWorkstation,
    // The administrator locked the table for writing (LOCK TABLES ... WRITE).
    TableLock,
    // A backup holds every table (FLUSH TABLES WITH READ LOCK).
    Backup,
    // The administrator's change of the table (ALTER) waits for a transaction that read it,
    // and every statement on the table queues behind the change.
    TableChange,
};

struct HolderCase
{
    const char *name;
    Holder holder;
};

inline constexpr HolderCase kHolders[] = {
    {"another workstation's transaction", Holder::AnotherWorkstation},
    {"the administrator's table lock", Holder::TableLock},
    {"a backup", Holder::Backup},
    {"a change of the table", Holder::TableChange},
};

// Holds the row of `table` ("schema.table") whose `keyColumn` is `key`, as `holder` does, on
// connections of its own while it lives; once it is constructed, the shared connection's
// statements on the row wait.
class HeldElsewhere
{
public:
    HeldElsewhere(Holder holder, const QString &table, const QString &keyColumn,
                  const QString &key);
    ~HeldElsewhere();
    HeldElsewhere(const HeldElsewhere &) = delete;
    HeldElsewhere &operator=(const HeldElsewhere &) = delete;

private:
    // Runs the change of the table in a thread of its own, until it waits for the holder.
    void startChange(const QString &table);

    Holder m_holder;
    platform::Db m_session;
    std::thread m_change;
    std::atomic<qlonglong> m_changeConnection = 0;
};

// The shared connection waits a second, not the server's fifty (nor its day for a table), for a
// row or table that another session holds.
class ShortLockWaits
{
public:
    ShortLockWaits();
    ~ShortLockWaits();
    ShortLockWaits(const ShortLockWaits &) = delete;
    ShortLockWaits &operator=(const ShortLockWaits &) = delete;
};

} // namespace testdb
