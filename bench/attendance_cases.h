#pragma once

#include "benchoptions.h"

#include "platform/db.h"

namespace bench {

// The attendance fill-in run of every company over the month after `month` (a month
// without rows, so every employee gets a row a day) against the floor of inserting the
// same rows with one multi-row insert per employee; the rows are removed after each.
// Then the attendance register of `month`, every employee of every company, filled into
// its window's sheet against the bare SELECT of its employees and rows; and the day-by-day
// report of `month` the same way. Medians of `runs`.
void timeAttendanceCases(platform::Db &db, const Period &month, qint64 runs);

} // namespace bench
