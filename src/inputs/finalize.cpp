/*
 * Proposes and writes day-finalize markers. dayToFinalize reads the latest marker to offer the
 * following day, and finalizeDay checks for an existing marker before inserting one.
 */
#include "finalize.h"

namespace inputs {

QDate dayToFinalize(platform::Db &db, const QString &entryType, const QString &compCode,
                    const QString &unitCode, const QDate &today)
{
    const QDate latest = shell::latestMarker(db, entryType, compCode, unitCode);
    // With the latest marker on the 10th, the 11th is offered.
    return (latest.isValid() ? latest : today).addDays(1);
}

FinalizeResult finalizeDay(platform::Db &db, const shell::FinalizeMarker &marker)
{
    if (shell::markerExists(db, marker.entryType, marker.entryDate, marker.compCode,
                            marker.unitCode))
        return FinalizeResult::AlreadyFinalized;
    // If the insert throws, the transaction is left uncommitted.
    platform::Transaction transaction(db);
    shell::insertMarker(db, marker);
    transaction.commit();
    return FinalizeResult::Finalized;
}

} // namespace inputs
