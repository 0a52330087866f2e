#pragma once

namespace bench {

// Times the slips' print file of a company of 10,000 employees (about twenty pay lines each) from
// its built slip sheet, `runs` times; says min, median and max of the wall time and of the
// thread's CPU time, and whether the median wall time keeps the budget of 0.5 s. Needs no
// database.
void timeSlipPrint(int runs);

// The same for the bank statement's print file of `employees` made-up employees.
void timeBankPrint(int employees, int runs);

} // namespace bench
