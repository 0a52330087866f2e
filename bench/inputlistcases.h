#pragma once

#include "benchoptions.h"

#include "platform/db.h"

namespace bench {

// Times FillList of the overtime list of each company over the month's entry dates, and
// FillCugList of the mobile-number list (every company at once), each shown, against the
// bare SELECT of the same rows; medians of `runs` runs. False when the month holds no
// overtime entry.
bool timeOvertimeAndMobileLists(platform::Db &db, const Period &month, qint64 runs);

} // namespace bench
