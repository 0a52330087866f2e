#include "rowsave.h"

#include "shell/procedures.h"

namespace masters {

namespace {

bool finds(platform::Db &db, const RowQuery &query)
{
    return !db.query(query.sql, query.params).eof();
}

// Whether `duplicate` finds a row, looked for only after the locks: after the counter's or
// the edited row's, then the owner's, all of them locking reads. A save that waited for one
// of them sees the row the save before it committed meanwhile, because the transaction's
// first plain read takes its view of the tables at this point, after the wait. A plain read
// before the locks would fix that view before the wait.
bool clashes(platform::Db &db, const LockOwner &lockOwner, const std::optional<RowQuery> &duplicate)
{
    if (lockOwner)
        lockOwner(db);
    return duplicate && finds(db, *duplicate);
}

SaveResult insertLocked(
    platform::Db &db, const QString &counterId, const LockOwner &lockOwner,
    const std::optional<RowQuery> &duplicate,
    const std::function<void(const QString &code, const AuditStamp &stamp)> &write)
{
    try {
        platform::Transaction t(db);
        const std::optional<QString> allocated = mdlTarvelo::allocateCode(db, counterId);
        if (!allocated)
            return {Outcome::CounterMissing, {}, {}};
        if (clashes(db, lockOwner, duplicate))
            return {Outcome::Duplicate, {}, {}};
        const QString code = allocated->trimmed();
        write(code, AuditStamp::now());
        t.commit();
        return {Outcome::Saved, code, {}};
    } catch (const platform::DbError &e) {
        return {Outcome::Failed, {}, e.text()};
    }
}

SaveResult updateLocked(platform::Db &db, const QString &key, const RowQuery &editable,
                        const LockOwner &lockOwner, const std::optional<RowQuery> &duplicate,
                        const std::function<void(const AuditStamp &stamp)> &write)
{
    try {
        platform::Transaction t(db);
        if (!finds(db, editable))
            return {Outcome::NothingSaved, key, {}};
        if (clashes(db, lockOwner, duplicate))
            return {Outcome::Duplicate, key, {}};
        write(AuditStamp::now());
        t.commit();
        return {Outcome::Saved, key, {}};
    } catch (const platform::DbError &e) {
        return {Outcome::Failed, {}, e.text()};
    }
}

} // namespace

SaveResult insertUnderNextCode(
    platform::Db &db, const QString &counterId, const std::optional<RowQuery> &duplicate,
    const std::function<void(const QString &code, const AuditStamp &stamp)> &write)
{
    return insertLocked(db, counterId, {}, duplicate, write);
}

SaveResult insertUnderNextCode(
    platform::Db &db, const QString &counterId, const OwnedDuplicate &duplicate,
    const std::function<void(const QString &code, const AuditStamp &stamp)> &write)
{
    return insertLocked(db, counterId, duplicate.lockOwner, duplicate.duplicate, write);
}

SaveResult insertRow(platform::Db &db, const RowQuery &duplicate,
                     const std::function<void(const AuditStamp &stamp)> &write)
{
    try {
        platform::Transaction t(db);
        if (finds(db, duplicate))
            return {Outcome::Duplicate, {}, {}};
        write(AuditStamp::now());
        t.commit();
        return {Outcome::Saved, {}, {}};
    } catch (const platform::DbError &e) {
        return {Outcome::Failed, {}, e.text()};
    }
}

SaveResult updateExistingRow(platform::Db &db, const QString &key, const RowQuery &editable,
                             const std::optional<RowQuery> &duplicate,
                             const std::function<void(const AuditStamp &stamp)> &write)
{
    return updateLocked(db, key, editable, {}, duplicate, write);
}

SaveResult updateExistingRow(platform::Db &db, const QString &key, const RowQuery &editable,
                             const OwnedDuplicate &duplicate,
                             const std::function<void(const AuditStamp &stamp)> &write)
{
    return updateLocked(db, key, editable, duplicate.lockOwner, duplicate.duplicate, write);
}

} // namespace masters
