#pragma once

#include "benchoptions.h"

#include "platform/db.h"

#include <QtGlobal>

namespace bench {

// Times the input reports of each company over the month (deductions, voucher payments,
// additions, night allowance), each built into a sheet on screen as its Show builds it, against the
// bare SELECT of the same rows; says the medians of `runs` and their ratios.
void timeInputReports(platform::Db &db, const Period &month, qint64 runs);

} // namespace bench
