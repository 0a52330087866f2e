#pragma once

#include "benchoptions.h"

#include "platform/db.h"

#include <QStringList>

namespace bench {

// The head-count summary of every unit by department, as its Show builds it into a sheet
// on screen, in the count kind and in the Gross kind over the month's lines, each against
// the bare grouped SELECT of the same kind: medians of `runs` timings, said with their
// ratio (target at most 2).
void timeHeadCount(platform::Db &db, const Period &period, const QStringList &units, qint64 runs);

} // namespace bench
