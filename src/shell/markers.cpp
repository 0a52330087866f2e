/*
 * Reads and writes the finalize markers of hr_finalize with bound statements. Three
 * max(entry_date) queries, at company, all and unit scope, each become a date through firstDate,
 * which gives an invalid QDate when the server finds no marker. firstOpenDayAfterMarker feeds the
 * unit-scope lookup into firstOpenDayAfter, which asks IsHoliday one day at a time. insertMarker
 * picks one of two insert statements by whether the marker carries a period.
 */
#include "shell/markers.h"

#include "shell/procedures.h"

namespace shell {

namespace {

const QString kLatestOfCompany = QStringLiteral(
    "Select max(entry_date) as entry_date from hr_finalize where comp_code=? and entry_type=?");
const QString kLatestOfAll =
    QStringLiteral("Select max(entry_date) as entry_date from hr_finalize where entry_type=?");
const QString kLatestOfUnit = QStringLiteral(
    "Select max(entry_date) as entry_date from hr_finalize where unit_code=? and comp_code=? "
    "and entry_type=?");

const QString kMarkerOfDay = QStringLiteral(
    "Select * from hr_finalize where entry_date=? and entry_type=? and comp_code=? and "
    "unit_code=?");
// A finalized day carries no period; a run's markers carry the run's.
const QString kInsertDay = QStringLiteral(
    "Insert into hr_finalize(unit_code,comp_code,entry_type,entry_date,created_by,created_date,"
    "created_time )values(?,?,?,?,?,?,?)");
const QString kInsertPeriod = QStringLiteral(
    "Insert into hr_finalize(unit_code,comp_code,entry_type,entry_date,entry_period,created_by,"
    "created_date,created_time )values(?,?,?,?,?,?,?,?)");

// A text value: an empty field is written as an empty text, never as NULL.
QString text(const QString &value)
{
    return value.isNull() ? QStringLiteral("") : value;
}

QDate firstDate(const platform::Reader &r)
{
    // An aggregate without grouping returns one row even when nothing matches, with max() NULL, so
    // the NULL test is what yields the invalid date.
    if (r.eof() || r.isNull(QStringLiteral("entry_date")))
        return QDate();
    return r.value(QStringLiteral("entry_date")).toDate();
}

} // namespace

QDate latestMarker(platform::Db &db, const QString &entryType, const QString &compCode)
{
    return firstDate(db.query(kLatestOfCompany, {compCode, entryType}));
}

QDate latestMarkerOfAll(platform::Db &db, const QString &entryType)
{
    return firstDate(db.query(kLatestOfAll, {entryType}));
}

QDate latestMarker(platform::Db &db, const QString &entryType, const QString &compCode,
                   const QString &unitCode)
{
    // Bound in the placeholders' order, unit before company, not in the order of the arguments.
    return firstDate(db.query(kLatestOfUnit, {unitCode, compCode, entryType}));
}

QDate firstOpenDayAfterMarker(platform::Db &db, const QString &entryType,
                              const QString &compCode, const QString &unitCode,
                              const QDate &today)
{
    const QDate latest = latestMarker(db, entryType, compCode, unitCode);
    // With no marker yet the search starts from today, so the result is the first open day after
    // today, never today itself.
    return firstOpenDayAfter(latest.isValid() ? latest : today);
}

QDate firstOpenDayAfter(const QDate &day)
{
    // The day itself is skipped: a marker on day 10 with day 11 a holiday gives day 12. Each
    // holiday passed costs one query.
    QDate next = day.addDays(1);
    while (mdlTarvelo::IsHoliday(next, QString()))
        next = next.addDays(1);
    return next;
}

bool markerExists(platform::Db &db, const QString &entryType, const QDate &entryDate,
                  const QString &compCode, const QString &unitCode)
{
    return !db.query(kMarkerOfDay, {entryDate, entryType, compCode, unitCode}).eof();
}

void insertMarker(platform::Db &db, const FinalizeMarker &m)
{
    platform::Params params{text(m.unitCode), text(m.compCode), text(m.entryType), m.entryDate};
    // The period goes between entry_date and created_by, as in kInsertPeriod's column list, so it
    // must be added before them.
    if (m.entryPeriod)
        params << text(*m.entryPeriod);
    params << m.createdBy << m.createdDate.toString(QStringLiteral("yyyy-MM-dd"))
           << m.createdTime.toString(QStringLiteral("HH:mm:ss"));
    // The same test picks the statement, so its 7 or 8 placeholders match the values given.
    db.exec(m.entryPeriod ? kInsertPeriod : kInsertDay, params);
}

} // namespace shell
