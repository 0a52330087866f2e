/*
 * Reads and writes a user's rows in unitaccess, with names and priorities taken from unitmaster.
 * All three reads go through units(), which maps each result row to a Unit by column name. Each of
 * the two writes opens a platform::Transaction and commits it after its last statement.
 */
#include "unitaccess.h"

namespace shell {

UnitAccess::UnitAccess(platform::Db &db)
    : m_db(db)
{}

std::vector<Unit> UnitAccess::units(const QString &sql, const platform::Params &params) const
{
    platform::Reader r = m_db.query(sql, params);
    std::vector<Unit> rows;
    // Space is reserved for the reported row count before the reader is walked row by row.
    rows.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next()) {
        // Fields are read by column name, so the column order of each query does not matter; only
        // ambiguous names need an explicit select list.
        rows.push_back({r.text(QStringLiteral("unit_code")), r.text(QStringLiteral("unit_name")),
                        r.integer(QStringLiteral("unit_priority"))});
    }
    return rows;
}

static const QString kAllSql =
    QStringLiteral("Select * from tarvelo.unitmaster  order by unit_priority");

std::vector<Unit> UnitAccess::allUnits() const
{
    return units(kAllSql, {});
}

// The unit's own columns are named: userdetails has a unit_code of its own (the unit the
// user was created in), which "Select *" would give first.
static const QString kAssignedSql = QStringLiteral(
    "Select unitmaster.unit_code,unit_name,unit_priority from tarvelo.userdetails Inner join "
    "tarvelo.unitaccess on userdetails.user_id=unitaccess.user_id Inner join  tarvelo.unitmaster "
    "on unitmaster.unit_code=unitaccess.unit_code where userdetails.user_id=? order by "
    "unit_priority");

std::vector<Unit> UnitAccess::assigned(int userId) const
{
    // The inner joins drop a unitaccess row when the user has no userdetails row or its unit is
    // missing from unitmaster.
    return units(kAssignedSql, {userId});
}

static const QString kAvailableSql = QStringLiteral(
    "Select * from tarvelo.unitmaster where unit_code not in (select unit_code from "
    "tarvelo.unitaccess where user_id=?) order by unit_priority");

std::vector<Unit> UnitAccess::available(int userId) const
{
    // A unit counts as available when no unitaccess row for this user names it; a user with no
    // rows sees every unit.
    return units(kAvailableSql, {userId});
}

static const QString kDeleteAllSql =
    QStringLiteral("Delete from tarvelo.unitaccess where user_id=?");
static const QString kInsertSql =
    QStringLiteral("Insert into tarvelo.unitaccess (user_id,unit_code)values (?,?)");

void UnitAccess::rewrite(int userId, const QStringList &unitCodes)
{
    platform::Transaction t(m_db);
    // Every row is deleted and the list is inserted again, so the stored set equals unitCodes; an
    // empty list leaves the user with no units.
    m_db.exec(kDeleteAllSql, {userId});
    for (const QString &code : unitCodes)
        m_db.exec(kInsertSql, {userId, code});
    t.commit();
}

static const QString kDeleteOneSql =
    QStringLiteral("Delete from tarvelo.unitaccess where user_id =? and unit_code=?");

int UnitAccess::remove(int userId, const QStringList &unitCodes)
{
    platform::Transaction t(m_db);
    int deleted = 0;
    for (const QString &code : unitCodes)
        deleted += m_db.exec(kDeleteOneSql, {userId, code});
    t.commit();
    return deleted;
}

} // namespace shell
