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

QDate firstDate(const platform::Reader &r)
{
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
    return firstDate(db.query(kLatestOfUnit, {unitCode, compCode, entryType}));
}

QDate firstOpenDayAfterMarker(platform::Db &db, const QString &entryType,
                              const QString &compCode, const QString &unitCode,
                              const QDate &today)
{
    const QDate latest = latestMarker(db, entryType, compCode, unitCode);
    QDate day = (latest.isValid() ? latest : today).addDays(1);
    while (mdlTarvelo::IsHoliday(day, QString()))
        day = day.addDays(1);
    return day;
}

} // namespace shell
