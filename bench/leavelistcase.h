#pragma once

#include "benchoptions.h"

#include "platform/db.h"

namespace bench {

// Times the leave list window's fill over the month's entry dates (every company, shown)
// against the floor of its bare SELECT, every row fetched; the medians of `runs` runs.
void timeLeaveList(platform::Db &db, const Period &period, int runs);

} // namespace bench
