/*
 * Lists every company's pay heads and adds new ones under codes from the OTH_CODE counter; heads
 * are never renamed or deleted here. Adding needs the SavePayHead right. It goes through the
 * shared insert helper, which opens the transaction, draws the code, runs the duplicate query and
 * reports a DbError as Failed.
 */
#include "payheadstore.h"

#include "masters/rowsave.h"
#include "platform/columnwidth.h"
#include "shell/rights.h"

namespace masters {

PayHeadStore::PayHeadStore(platform::Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db),
      m_session(session)
{}

bool PayHeadStore::mayChange() const
{
    return shell::rights::allowed(shell::rights::Right::SavePayHead, m_session.userIdNumber());
}

static const QString kListSql = QStringLiteral(
    "Select allowance_code, allowance_name, allowance_flag from hr0910.hr_otherallowance  "
    "order by allowance_code");

std::vector<PayHead> PayHeadStore::list() const
{
    platform::Reader r = m_db.query(kListSql);
    std::vector<PayHead> rows;
    rows.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next())
        rows.push_back({r.text(0), r.text(1), r.value(2).toInt()});
    return rows;
}

static const QString kDuplicateSql = QStringLiteral(
    "Select allowance_code from hr0910.hr_otherallowance Where allowance_name=? and comp_code=?");
static const QString kInsertSql = QStringLiteral(
    "Insert into hr0910.hr_otherallowance(unit_code, comp_code, allowance_code, allowance_name, "
    "allowance_flag, created_by, created_date, created_time) Values(?,?,?,?,?,?,?,?)");

SaveResult PayHeadStore::insert(const QString &typedName, bool addition)
{
    // Quotes and backslashes stay in the name: the values are bound, never quoted by hand.
    const QString name = upperTrimmed(typedName);
    // A refusal returns before any database work, so no code is drawn for it.
    if (const auto refused = refusal(mayChange(), name))
        return *refused;
    // A name clashes only within the current company, so another company may hold the same name.
    const RowQuery duplicate{kDuplicateSql, {name, nonNull(m_session.CompCode)}};
    return insertUnderNextCode(
        m_db, counterId(), duplicate, [&](const QString &code, const AuditStamp &stamp) {
            platform::requireFits(m_db, QStringLiteral("hr_otherallowance.allowance_name"), name);
            // The flag is 0 for an addition and 1 for a deduction, which matches how PayHead reads
            // it.
            m_db.exec(kInsertSql,
                      {nonNull(m_session.UnitCode), nonNull(m_session.CompCode), code, name,
                       addition ? 0 : 1, m_session.userIdNumber(), stamp.date, stamp.time});
        });
}

} // namespace masters
