#pragma once

#include "platform/db.h"
#include "shell/markers.h"

#include <QDate>
#include <QString>

// Finalizing the entries of one kind ("ADD", "DED", "NA") for one day of the
// current unit and company: a marker row that moves the day lists' default day
// on. A marker locks nothing; the entry windows go on taking entries of
// finalized days.
namespace inputs {

// The day offered for finalizing: the day after the unit and company's latest
// marker of the type, or after today when there is none. Holidays are not
// skipped here, only after a finalize (shell::firstOpenDayAfter).
QDate dayToFinalize(platform::Db &db, const QString &entryType, const QString &compCode,
                    const QString &unitCode, const QDate &today);

enum class FinalizeResult { Finalized, AlreadyFinalized };

// Writes the marker in a transaction of its own, unless the unit and company
// have one of the type on the day already. A server error is thrown (DbError)
// with nothing written.
FinalizeResult finalizeDay(platform::Db &db, const shell::FinalizeMarker &marker);

} // namespace inputs
