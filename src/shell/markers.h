#pragma once

#include "platform/db.h"

#include <QDate>
#include <QString>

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

} // namespace shell
