#pragma once

#include "platform/db.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace shell {

// Finalize markers (`hr_finalize`): "SAL" marks a salary period by its last day, "ADD",
// "DED" and "NA" a finalized day of additions, deductions and night allowance.

// The day of the company's latest marker of a type in any unit; invalid when none.
QDate latestMarker(platform::Db &db, const QString &entryType, const QString &compCode);

// The day of the latest marker of a type of every company and unit; invalid when none.
QDate latestMarkerOfAll(platform::Db &db, const QString &entryType);

// The day of the latest marker of a type of one unit and company; invalid when none.
QDate latestMarker(platform::Db &db, const QString &entryType, const QString &compCode,
                   const QString &unitCode);

// The first day after the latest marker of a type of one unit and company (after `today`
// when there is none yet) that is not a holiday (IsHoliday): the day on which the next
// entries of that kind are made.
QDate firstOpenDayAfterMarker(platform::Db &db, const QString &entryType,
                              const QString &compCode, const QString &unitCode,
                              const QDate &today);

// The first day after `day` that is not a holiday (IsHoliday).
QDate firstOpenDayAfter(const QDate &day);

// Whether the unit and company have a marker of the type on the day.
bool markerExists(platform::Db &db, const QString &entryType, const QDate &entryDate,
                  const QString &compCode, const QString &unitCode);

struct FinalizeMarker
{
    QString unitCode;
    QString compCode;
    QString entryType;
    QDate entryDate;
    std::optional<QString> entryPeriod; // the salary period of a run's markers only
    int createdBy = 0;
    QDate createdDate;
    QTime createdTime;
};

// Writes one marker row; the caller holds the transaction. Throws DbError.
void insertMarker(platform::Db &db, const FinalizeMarker &marker);

} // namespace shell
