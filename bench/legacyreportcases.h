#pragma once

#include "platform/db.h"

namespace bench {

// Times the contribution list and the head count by group over every employee of every
// unit, each built into a sheet on screen, against the bare SELECT of the same rows (the
// grouped SELECT for the head count); the medians of `runs` runs.
void timeLegacyReports(platform::Db &db, int runs);

} // namespace bench
