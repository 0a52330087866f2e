#include "usergroups.h"

#include "platform/columnwidth.h"
#include "shell/procedures.h"

#include <QDateTime>

namespace shell {

UserGroupStore::UserGroupStore(platform::Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db),
      m_session(session)
{}

QString UserGroupStore::counterId(const QString &unitCode)
{
    return QStringLiteral("GRP_") + unitCode;
}

static const QString kListSql = QStringLiteral("Select * from tarvelo.usergroups");

std::vector<UserGroup> UserGroupStore::list() const
{
    platform::Reader r = m_db.query(kListSql);
    std::vector<UserGroup> rows;
    rows.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next()) {
        rows.push_back({r.text(QStringLiteral("unit_code")), r.text(QStringLiteral("user_group_code")),
                        r.text(QStringLiteral("user_group_name"))});
    }
    return rows;
}

static const QString kCounterSql =
    QStringLiteral("Select no_value from tarvelo.numbersetup Where no_id=?");

std::optional<QString> UserGroupStore::nextCode() const
{
    platform::Reader r = m_db.query(kCounterSql, {counterId(m_session.UnitCode)});
    if (r.eof())
        return std::nullopt;
    return r.text(0);
}

namespace {

struct Stamp
{
    QString date;
    QString time;
};

// Names are stored without outer blanks, and never as NULL (the columns are NOT NULL and
// an empty QString binds as NULL).
QString stored(const QString &typed)
{
    const QString t = typed.trimmed();
    return t.isNull() ? QString::fromLatin1("") : t;
}

Stamp now()
{
    const QDateTime t = QDateTime::currentDateTime();
    return {t.toString(QStringLiteral("yyyy/MM/dd")), t.toString(QStringLiteral("HH:mm:ss"))};
}

} // namespace

// Never cut to the column without a word.
static const QString kNameColumn = QStringLiteral("tarvelo.usergroups.user_group_name");

// Read after the counter row is locked, so it sees the groups that another workstation
// of the unit committed while this save waited for the row.
static const QString kDuplicateSql = QStringLiteral(
    "Select user_group_code from tarvelo.usergroups where user_group_name=? and unit_code=?");
static const QString kInsertSql = QStringLiteral(
    "Insert into tarvelo.usergroups(unit_code,user_group_code,user_group_name,created_by,"
    "created_date,created_time) Values(?,?,?,?,?,?)");

GroupSaveResult UserGroupStore::insert(const QString &typedName)
{
    // Names are compared as they are stored: without outer blanks.
    const QString name = stored(typedName);
    if (name.isEmpty())
        return {GroupOutcome::EmptyName, {}, {}};
    const QString unit = m_session.UnitCode;
    try {
        platform::requireFits(m_db, kNameColumn, name);
        platform::Transaction t(m_db);
        // The counter row stays locked until commit, so two saves of one unit take turns.
        const std::optional<QString> code =
            mdlTarvelo::allocateCode(m_db, counterId(unit), QStringLiteral("tarvelo.numbersetup"));
        if (!code)
            return {GroupOutcome::CounterMissing, {}, {}};
        if (!m_db.query(kDuplicateSql, {name, unit}).eof())
            return {GroupOutcome::Duplicate, {}, {}};
        const Stamp stamp = now();
        m_db.exec(kInsertSql,
                  {unit, code->trimmed(), name, m_session.userIdNumber(), stamp.date, stamp.time});
        t.commit();
        return {GroupOutcome::Saved, code->trimmed(), {}};
    } catch (const platform::DbError &e) {
        return {GroupOutcome::Failed, {}, e.text()};
    }
}

static const QString kExistsSql = QStringLiteral(
    "Select user_group_name from tarvelo.usergroups where unit_code=? and user_group_code=? "
    "for update");
static const QString kRenameTakenSql = QStringLiteral(
    "Select user_group_code from tarvelo.usergroups where unit_code=? and user_group_name=? "
    "and user_group_code<>?");
static const QString kUpdateSql = QStringLiteral(
    "Update tarvelo.usergroups set user_group_name=?,modified_by=?,modified_date=?,"
    "modified_time=? where unit_code=? and user_group_code=?");

GroupSaveResult UserGroupStore::rename(const QString &code, const QString &typedName)
{
    const QString name = stored(typedName);
    const QString key = stored(code);
    const QString unit = m_session.UnitCode;
    try {
        platform::requireFits(m_db, kNameColumn, name);
        platform::Transaction t(m_db);
        // The list shows every unit's groups; only the current unit's can be renamed.
        if (key.isEmpty() || m_db.query(kExistsSql, {unit, key}).eof())
            return {GroupOutcome::NothingSaved, key, {}};
        // The group's own name may be kept.
        if (!m_db.query(kRenameTakenSql, {unit, name, key}).eof())
            return {GroupOutcome::Duplicate, key, {}};
        const Stamp stamp = now();
        m_db.exec(kUpdateSql, {name, m_session.userIdNumber(), stamp.date, stamp.time, unit, key});
        t.commit();
        return {GroupOutcome::Saved, key, {}};
    } catch (const platform::DbError &e) {
        return {GroupOutcome::Failed, {}, e.text()};
    }
}

} // namespace shell
