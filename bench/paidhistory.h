#pragma once

#include "benchoptions.h"

#include "platform/db.h"

namespace bench {

// Years of a company's salary history before the benchmark month: every company is run whole
// for the month before it, as the salary window runs it, and what that run wrote (its lines,
// snapshots, its record of itself and the period's markers) is written again for each of the
// `months` - 1 months before, as though each had been run the same way. The pay records of the
// month's raises are not copied: they say what the run did to a pay, which happened once.
// Months that were run already are left as they are, so a second call adds nothing.
// Returns the number of salary lines of the history.
qint64 fillPaidHistory(platform::Db &db, const Period &month, int months);

} // namespace bench
