/*
 * Keeps the holiday master, which allows one row per date and company, under codes from the
 * HOL_TVM counter. Listing reads every company's rows. Adding checks the date against the current
 * company's rows, and updating changes only a current-company row matched by both code and date.
 * Both writes run through the shared row-save helpers, which hold the transaction and report a
 * DbError as Failed.
 */
#include "holidaystore.h"

#include "masters/rowsave.h"
#include "platform/columnwidth.h"

namespace masters {

HolidayStore::HolidayStore(platform::Db &db, const mdlTarvelo::SessionState &session)
    : m_db(db),
      m_session(session)
{}

static const QString kListSql =
    QStringLiteral("Select holiday_code, holiday_date, holiday_desc from hr0910.hr_holiday_master "
                   "order by holiday_date, holiday_code");

std::vector<Holiday> HolidayStore::list() const
{
    platform::Reader r = m_db.query(kListSql);
    std::vector<Holiday> rows;
    rows.reserve(size_t(r.rowCount()));
    for (; !r.eof(); r.next())
        rows.push_back({r.text(0), r.value(1).toDate(), r.text(2)});
    return rows;
}

static const QString kDuplicateSql = QStringLiteral(
    "Select holiday_code from hr0910.hr_holiday_master Where holiday_date=? and comp_code=?");
static const QString kInsertSql = QStringLiteral(
    "Insert into hr0910.hr_holiday_master(comp_code, holiday_code, holiday_date, holiday_desc, "
    "created_by, created_date, created_time) Values(?,?,?,?,?,?,?)");
static const QString kDescriptionColumn = QStringLiteral("hr_holiday_master.holiday_desc");

SaveResult HolidayStore::insert(const QDate &date, const QString &typedDescription)
{
    // The description is refused before the date is looked at, so a blank description with an
    // invalid date reports EmptyName.
    const QString description = upperTrimmed(typedDescription);
    if (description.isEmpty())
        return {Outcome::EmptyName, {}, {}};
    // An invalid date gives NothingSaved and draws no code.
    if (!date.isValid())
        return {Outcome::NothingSaved, {}, {}};
    // The clash test is on date and company, not on the description. Two companies may share a
    // date, but one company cannot have two holidays on the same day.
    const RowQuery duplicate{kDuplicateSql, {date, nonNull(m_session.CompCode)}};
    return insertUnderNextCode(
        m_db, counterId(), duplicate, [&](const QString &code, const AuditStamp &stamp) {
            platform::requireFits(m_db, kDescriptionColumn, description);
            m_db.exec(kInsertSql, {nonNull(m_session.CompCode), code, date, description,
                                   m_session.userIdNumber(), stamp.date, stamp.time});
        });
}

static const QString kEditableSql =
    QStringLiteral("Select holiday_code from hr0910.hr_holiday_master Where holiday_code=? and "
                   "holiday_date=? and comp_code=? for update");
static const QString kUpdateSql = QStringLiteral(
    "Update hr0910.hr_holiday_master Set holiday_desc=?, modified_by=?,modified_date=?,"
    "modified_time=? Where  holiday_code=? and holiday_date=? and comp_code=?");

SaveResult HolidayStore::update(const QString &code, const QDate &date,
                                const QString &typedDescription)
{
    const QString description = upperTrimmed(typedDescription);
    if (description.isEmpty())
        return {Outcome::EmptyName, {}, {}};
    const QString key = nonNull(code.trimmed());
    // Another company's holiday is listed but not ours to change.
    const RowQuery editable{kEditableSql, {key, date, nonNull(m_session.CompCode)}};
    // No duplicate query is passed because the date is part of the key and is never changed here.
    // Passing a date other than the stored one finds no row and returns NothingSaved.
    return updateExistingRow(m_db, key, editable, std::nullopt, [&](const AuditStamp &stamp) {
        platform::requireFits(m_db, kDescriptionColumn, description);
        m_db.exec(kUpdateSql, {description, m_session.userIdNumber(), stamp.date, stamp.time, key,
                               date, nonNull(m_session.CompCode)});
    });
}

} // namespace masters
