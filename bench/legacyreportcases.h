#pragma once

#include "benchoptions.h"

#include "platform/db.h"

namespace bench {

// Times the contribution list and the head count by group over every employee of every
// unit, each built into a sheet on screen, against the bare SELECT of the same rows (the
// grouped SELECT for the head count); the medians of `runs` runs.
void timeLegacyReports(platform::Db &db, int runs);

// Times the pay split-up summary over the month, every unit covered, as its Show builds it
// into a sheet on screen, against the bare SELECT of the month's lines summed per employee
// and short name; the medians of `runs` runs. The month must hold salary lines.
void timeSplitupSummary(platform::Db &db, const Period &period, int runs);

} // namespace bench
