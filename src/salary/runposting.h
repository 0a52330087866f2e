#pragma once

#include "paylines.h"

#include "platform/db.h"

namespace salary {

// Post: every employee who has salary lines of exactly the period (any company, any
// unit, whoever wrote them) and no snapshot of that period yet gets one, taken from
// the employee row as it stands now. An employee that already has a snapshot of the
// period (every run writes one) is left alone, so a period never holds two snapshots
// of one employee through Post and the readers that join lines to snapshots meet each
// line once. A posted snapshot leaves the company column at its default, like the posted
// rows already stored, so readers that select snapshots by company do not find it.
// Returns the number of snapshots written; throws DbError.
int postSnapshots(platform::Db &db, const Period &period);

} // namespace salary
