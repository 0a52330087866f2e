#pragma once

namespace bench {

// Times the slips' print file of a company of `employees` (about twenty pay lines each) from its
// built slip sheet against the floor of writing the same bytes to the file in one write, `runs`
// pairs run in turn; says min, median and max of the wall time and of the thread's CPU time.
// Needs no database.
void timeSlipPrint(int employees, int runs);

// The same for the bank statement's print file of `employees` made-up employees.
void timeBankPrint(int employees, int runs);

} // namespace bench
