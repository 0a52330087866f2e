#include "rowsave.h"

#include "shell/procedures.h"

namespace masters {

namespace {

bool finds(platform::Db &db, const RowQuery &query)
{
    return !db.query(query.sql, query.params).eof();
}

} // namespace

SaveResult insertUnderNextCode(
    platform::Db &db, const QString &counterId, const std::optional<RowQuery> &duplicate,
    const std::function<void(const QString &code, const AuditStamp &stamp)> &write)
{
    try {
        platform::Transaction t(db);
        const std::optional<QString> allocated = mdlTarvelo::allocateCode(db, counterId);
        if (!allocated)
            return {Outcome::CounterMissing, {}, {}};
        // Looked for only now: a save that waited for the counter row sees the row the
        // save before it committed meanwhile (the transaction's first plain read takes its
        // view of the table at this point, after the wait).
        if (duplicate && finds(db, *duplicate))
            return {Outcome::Duplicate, {}, {}};
        const QString code = allocated->trimmed();
        write(code, AuditStamp::now());
        t.commit();
        return {Outcome::Saved, code, {}};
    } catch (const platform::DbError &e) {
        return {Outcome::Failed, {}, e.text()};
    }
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
    try {
        platform::Transaction t(db);
        if (!finds(db, editable))
            return {Outcome::NothingSaved, key, {}};
        if (duplicate && finds(db, *duplicate))
            return {Outcome::Duplicate, key, {}};
        write(AuditStamp::now());
        t.commit();
        return {Outcome::Saved, key, {}};
    } catch (const platform::DbError &e) {
        return {Outcome::Failed, {}, e.text()};
    }
}

} // namespace masters
