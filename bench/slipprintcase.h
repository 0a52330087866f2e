#pragma once

namespace bench {

// Times the slips' print file of a company of `employees` (about twenty pay lines each) from its
// built slip sheet against the floor of writing the same bytes to the file in one write; the
// medians of `runs` runs. Needs no database.
void timeSlipPrint(int employees, int runs);

} // namespace bench
