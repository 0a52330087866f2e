/*
 * Keeps the leave master, which is one list of leave types for every unit and company, with codes
 * taken from the LEAVE_CODE counter. Adding and updating both need the SaveLeaveType right,
 * checked through mayChange. Both run through the shared row-save helpers, which own the
 * transaction and report a DbError as Failed. Names pass through upperTrimmed, while short codes
 * are only trimmed.
 */
#include "leavetypestore.h"

#include "masters/rowsave.h"
#include "platform/columnwidth.h"
#include "shell/rights.h"

namespace masters {

LeaveTypeStore::LeaveTypeStore(platform::Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db),
      m_session(session)
{}

bool LeaveTypeStore::mayChange() const
{
    // The right is looked up for the session's user number on every call; nothing is cached.
    return shell::rights::allowed(shell::rights::Right::SaveLeaveType, m_session.userIdNumber());
}

static const QString kListSql =
    QStringLiteral("Select leave_code, leave_name, leave_short_code from hr0910.hr_leavemaster "
                   "order by leave_name, leave_code");

std::vector<LeaveType> LeaveTypeStore::list() const
{
    platform::Reader r = m_db.query(kListSql);
    std::vector<LeaveType> rows;
    rows.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next())
        rows.push_back({r.text(0), r.text(1), r.text(2)}); // a null short code shows empty
    return rows;
}

static const QString kDuplicateSql =
    QStringLiteral("Select leave_code from hr0910.hr_leavemaster Where leave_name=?");

// Name and short code longer than their columns are refused, never cut.
static const QString kNameColumn = QStringLiteral("hr_leavemaster.leave_name");
static const QString kShortCodeColumn = QStringLiteral("hr_leavemaster.leave_short_code");
static const QString kInsertSql = QStringLiteral(
    "Insert into hr0910.hr_leavemaster(unit_code,leave_code,leave_name,leave_short_code,"
    "created_by, created_date, created_time) Values(?,?,?,?,?,?,?)");

SaveResult LeaveTypeStore::insert(const QString &typedName, const QString &typedShortCode)
{
    const QString name = upperTrimmed(typedName);
    // refusal builds an early result from the right and the name. When it returns one, nothing
    // touches the database and no code is drawn.
    if (const auto refused = refusal(mayChange(), name))
        return *refused;
    // Names clash over the whole table, whatever unit created the row.
    const RowQuery duplicate{kDuplicateSql, {name}};
    return insertUnderNextCode(
        m_db, counterId(), duplicate, [&](const QString &code, const AuditStamp &stamp) {
            platform::requireFits(m_db, kNameColumn, name);
            // The short code is checked in its trimmed form, which is the same text the insert
            // stores.
            platform::requireFits(m_db, kShortCodeColumn, typedShortCode.trimmed());
            m_db.exec(kInsertSql, {nonNull(m_session.UnitCode), code, name,
                                   nonNull(typedShortCode.trimmed()), m_session.userIdNumber(),
                                   stamp.date, stamp.time});
        });
}

static const QString kEditableSql = QStringLiteral(
    "Select leave_code from hr0910.hr_leavemaster Where leave_code=? and unit_code=? "
    "for update");
static const QString kUpdateSql = QStringLiteral(
    "Update hr0910.hr_leavemaster Set leave_name=?,leave_short_code=?, modified_by=?,"
    "modified_date=?,modified_time=? Where  leave_code=? and unit_code=?");

SaveResult LeaveTypeStore::update(const QString &code, const QString &typedName,
                                  const QString &typedShortCode)
{
    const QString name = upperTrimmed(typedName);
    if (const auto refused = refusal(mayChange(), name))
        return *refused;
    const QString key = nonNull(code.trimmed());
    // A leave type created in another unit is listed but not ours to change.
    const RowQuery editable{kEditableSql, {key, nonNull(m_session.UnitCode)}};
    // No duplicate-name query is passed, so the update runs as soon as the row is found.
    return updateExistingRow(m_db, key, editable, std::nullopt, [&](const AuditStamp &stamp) {
        platform::requireFits(m_db, kNameColumn, name);
        platform::requireFits(m_db, kShortCodeColumn, typedShortCode.trimmed());
        m_db.exec(kUpdateSql, {name, nonNull(typedShortCode.trimmed()), m_session.userIdNumber(),
                               stamp.date, stamp.time, key, nonNull(m_session.UnitCode)});
    });
}

} // namespace masters
