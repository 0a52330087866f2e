/*
 * Reads and writes the monthly overtime ceilings, one per department. Listing joins the
 * departments so that only the current company's ceilings are kept. Looking up one ceiling and
 * saving go by department code alone. Saving opens its own transaction and reports a DbError as
 * Failed, carrying the server's text.
 */
#include "overtimesettings.h"

#include "masters/savestatus.h"

namespace masters {

OvertimeStore::OvertimeStore(platform::Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db),
      m_session(session)
{}

// The table has no company: a ceiling is the company's through its department.
static const QString kListSql = QStringLiteral(
    "Select hr_ot_settings.*,dept_name from hr_ot_settings Inner join hr_department on "
    "dept_code=ot_dept_code Where comp_code=?  order by ot_dept_code");

std::vector<OvertimeCeiling> OvertimeStore::list() const
{
    // The department name comes from an inner join, so a ceiling whose department row is gone is
    // left out of the list.
    platform::Reader r = m_db.query(kListSql, {nonNull(m_session.CompCode)});
    std::vector<OvertimeCeiling> rows;
    for (; !r.eof(); r.next()) {
        rows.push_back({r.text(QStringLiteral("ot_dept_code")),
                        r.text(QStringLiteral("dept_name")),
                        r.number(QStringLiteral("ot_hours"))});
    }
    return rows;
}

static const QString kCeilingSql =
    QStringLiteral("Select ot_hours from hr0910.hr_ot_settings where ot_dept_code=?");

std::optional<double> OvertimeStore::ceiling(const QString &departmentCode) const
{
    std::optional<double> hours;
    // The last row read stands, should a department ever have more than one.
    for (platform::Reader r = m_db.query(kCeilingSql, {nonNull(departmentCode)}); !r.eof();
         r.next())
        hours = r.number(QStringLiteral("ot_hours"));
    return hours;
}

static const QString kFindSql =
    QStringLiteral("Select * from hr0910.hr_ot_settings where ot_dept_code=? for update");
static const QString kInsertSql = QStringLiteral(
    "Insert into hr0910.hr_ot_settings (ot_dept_code, ot_hours, created_by, created_date, "
    "created_time)values(?,?,?,?,?)");
static const QString kUpdateSql = QStringLiteral(
    "Update hr0910.hr_ot_settings set ot_hours= ?,modified_by=?,modified_date=?,"
    "modified_time=? where ot_dept_code=?");

OvertimeSaveResult OvertimeStore::save(const QString &departmentCode, double hours)
{
    // Only outer blanks are removed. A blank code returns before any transaction opens.
    const QString dept = departmentCode.trimmed();
    if (dept.isEmpty())
        return {OvertimeOutcome::NoDepartment, {}};
    try {
        platform::Transaction t(m_db);
        const AuditStamp stamp = AuditStamp::now();
        const int user = m_session.userIdNumber();
        // The locking read chooses between insert and update inside the transaction. An existing
        // row stays locked until commit, so a second save for the same department waits for it.
        if (m_db.query(kFindSql, {dept}).eof())
            m_db.exec(kInsertSql, {dept, hours, user, stamp.date, stamp.time});
        else
            m_db.exec(kUpdateSql, {hours, user, stamp.date, stamp.time, dept});
        t.commit();
        return {OvertimeOutcome::Saved, {}};
    } catch (const platform::DbError &e) {
        // A DbError raised by the read, the insert, the update or the commit all end here.
        return {OvertimeOutcome::Failed, e.text()};
    }
}

} // namespace masters
