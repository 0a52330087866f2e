/*
 * Reads and writes the employee types, which are listed and checked for clashes over the whole
 * table, whatever the unit. Adding and renaming hand their checks and their write to the shared
 * row-save helpers, which open the transaction, run the lookups in order and turn a DbError into a
 * Failed result. The callbacks here only check the name's width and run the statement, stamped
 * with the user and the time the helper supplies.
 */
#include "employeetypestore.h"

#include "masters/rowsave.h"
#include "platform/columnwidth.h"

namespace masters {

EmployeeTypeStore::EmployeeTypeStore(platform::Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db),
      m_session(session)
{}

static const QString kListSql =
    QStringLiteral("Select emp_type_code, emp_type_name from hr_emptype order by emp_type_code");

std::vector<EmployeeType> EmployeeTypeStore::list() const
{
    platform::Reader r = m_db.query(kListSql);
    std::vector<EmployeeType> rows;
    rows.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next())
        rows.push_back({r.text(0), r.text(1)});
    return rows;
}

static const QString kDuplicateSql =
    QStringLiteral("Select emp_type_code from hr_emptype Where emp_type_name=?");
static const QString kNameColumn = QStringLiteral("hr_emptype.emp_type_name");
static const QString kInsertSql = QStringLiteral(
    "Insert into hr_emptype(unit_code, emp_type_code, emp_type_name, created_by, created_date, "
    "created_time) Values(?,?,?,?,?,?)");

SaveResult EmployeeTypeStore::insert(const QString &typedName)
{
    // Only outer blanks are removed and the typed letter case is kept. An empty name returns
    // before any database work, so it draws no code from the counter.
    const QString name = nonNull(typedName.trimmed());
    if (name.isEmpty())
        return {Outcome::EmptyName, {}, {}};
    // The name is looked up over the whole table, even though the new row records the session's
    // unit.
    const RowQuery duplicate{kDuplicateSql, {name}};
    return insertUnderNextCode(
        m_db, counterId(), duplicate, [&](const QString &code, const AuditStamp &stamp) {
            platform::requireFits(m_db, kNameColumn, name);
            m_db.exec(kInsertSql, {nonNull(m_session.UnitCode), code, name,
                                   m_session.userIdNumber(), stamp.date, stamp.time});
        });
}

// Another type's name is taken; the type's own name may be kept.
static const QString kRenameTakenSql = QStringLiteral(
    "Select emp_type_code from hr_emptype Where emp_type_name=? and emp_type_code<>?");
static const QString kExistsSql =
    QStringLiteral("Select emp_type_code from hr_emptype Where emp_type_code=? for update");
static const QString kUpdateSql = QStringLiteral(
    "Update hr_emptype Set emp_type_name=?,modified_by=?,modified_date=?,modified_time=? "
    "Where emp_type_code=?");

SaveResult EmployeeTypeStore::rename(const QString &code, const QString &typedName)
{
    const QString name = nonNull(typedName.trimmed());
    const QString key = nonNull(code.trimmed());
    const RowQuery exists{kExistsSql, {key}};
    // The row's own code is excluded, so renaming a type to its current name finds no clash and
    // saves.
    const RowQuery taken{kRenameTakenSql, {name, key}};
    // The code is first looked for with a locking read, before the name is tested. An unknown code
    // returns NothingSaved with the key.
    return updateExistingRow(m_db, key, exists, taken, [&](const AuditStamp &stamp) {
        platform::requireFits(m_db, kNameColumn, name);
        m_db.exec(kUpdateSql, {name, m_session.userIdNumber(), stamp.date, stamp.time, key});
    });
}

} // namespace masters
