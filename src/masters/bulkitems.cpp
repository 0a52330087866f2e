/*
 * Reads and rewrites a company's rows in hr_emp_bulk_update, keyed on the session's CompCode. list
 * joins onto hr_otherallowance. replace deletes every row of the company and then inserts one row
 * per item.
 */
#include "bulkitems.h"

#include "masters/savestatus.h"

namespace masters {

StandingItemStore::StandingItemStore(platform::Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db),
      m_session(session)
{}

// The inner join drops any stored item whose allowance code has no hr_otherallowance row.
static const QString kListSql = QStringLiteral(
    "Select * from hr_emp_bulk_update Inner join hr_otherallowance on "
    "allowance_code=emp_allowance_code where hr_emp_bulk_update.comp_code=?");

std::vector<StandingItem> StandingItemStore::list() const
{
    platform::Reader r = m_db.query(kListSql, {nonNull(m_session.CompCode)});
    std::vector<StandingItem> items;
    items.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next()) {
        items.push_back({r.text(QStringLiteral("emp_allowance_code")),
                         r.text(QStringLiteral("allowance_name")),
                         r.number(QStringLiteral("emp_dr")), r.number(QStringLiteral("emp_cr"))});
    }
    return items;
}

static const QString kDeleteSql =
    QStringLiteral("Delete from hr_emp_bulk_update where comp_code=?");
static const QString kInsertSql =
    QStringLiteral("Insert into hr_emp_bulk_update (unit_code, comp_code, emp_allowance_code, "
                   "emp_dr, emp_cr) values(?,?,?,?,?)");

// The delete and the inserts are separate statements. If an insert throws, the deleted rows stay
// gone unless the caller rolls back. An empty vector leaves the company with no items at all.
void StandingItemStore::replace(const std::vector<StandingItem> &items)
{
    const QString comp = nonNull(m_session.CompCode);
    m_db.exec(kDeleteSql, {comp});
    for (const StandingItem &item : items) {
        // The session's unit code is stored on each row, but the delete matches on company alone.
        m_db.exec(kInsertSql, {nonNull(m_session.UnitCode), comp, nonNull(item.code.trimmed()),
                               item.addition, item.deduction});
    }
}

} // namespace masters
