#pragma once

#include "benchoptions.h"

#include "platform/db.h"

namespace bench {

// Times the employee particulars list of every unit on sheets per unit (the rows read and
// written into the window's book, shown) against the floor of the bare SELECT of the same
// rows and columns; the medians of `runs` runs.
void timeEmployeeList(platform::Db &db, int runs);

} // namespace bench
