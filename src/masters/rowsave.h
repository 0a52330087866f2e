#pragma once

#include "masters/savestatus.h"
#include "platform/db.h"

#include <QString>

#include <functional>
#include <optional>

namespace masters {

// A statement that looks for a row, with its values.
struct RowQuery
{
    QString sql;
    platform::Params params;
};

// The duplicate test of rows that an owner may hold once (an employee's entries), whoever
// saves them under whichever counter. `lockOwner` locks the owner's row until the save ends:
// the saves of one owner queue up on it, and `duplicate`, read only after it, sees the row
// the save before committed while this one waited.
using LockOwner = std::function<void(platform::Db &db)>;
struct OwnedDuplicate
{
    LockOwner lockOwner;
    RowQuery duplicate;
};

// Adds a row to a master. It takes the next code of the counter under the counter row's
// lock, so that two workstations never get the same code; the row is then refused when
// `duplicate` finds one, also one that another save of the same counter committed while
// this one waited; otherwise `write` stores it under that code. Nothing stays written
// unless all of it succeeds; a server error comes back as Failed.
SaveResult insertUnderNextCode(
    platform::Db &db, const QString &counterId, const std::optional<RowQuery> &duplicate,
    const std::function<void(const QString &code, const AuditStamp &stamp)> &write);
// The same for a row of an owner: the owner's row is locked right after the counter.
SaveResult insertUnderNextCode(
    platform::Db &db, const QString &counterId, const OwnedDuplicate &duplicate,
    const std::function<void(const QString &code, const AuditStamp &stamp)> &write);

// Adds a row whose key the caller gives: refused when `duplicate` finds a row, inside
// the same transaction as the write; a server error comes back as Failed.
SaveResult insertRow(platform::Db &db, const RowQuery &duplicate,
                     const std::function<void(const AuditStamp &stamp)> &write);

// Changes the row with the code `key`: NothingSaved when `editable` does not find it
// (its "for update" locks the row it finds), Duplicate when `duplicate` finds a clash,
// otherwise `write` stores the change. A server error comes back as Failed.
SaveResult updateExistingRow(platform::Db &db, const QString &key, const RowQuery &editable,
                             const std::optional<RowQuery> &duplicate,
                             const std::function<void(const AuditStamp &stamp)> &write);
// The same for a row of an owner: the owner the row will belong to is locked right after
// the row itself, so that an edit that moves a row to another owner queues up with the
// saves of that owner's rows.
SaveResult updateExistingRow(platform::Db &db, const QString &key, const RowQuery &editable,
                             const OwnedDuplicate &duplicate,
                             const std::function<void(const AuditStamp &stamp)> &write);

} // namespace masters
