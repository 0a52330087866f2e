#pragma once

#include "benchoptions.h"

#include "platform/db.h"
#include "salary/salaryrun.h"

#include <QString>

namespace bench {

struct RunOutcome
{
    bool available = false;
    QString note;       // why there is no figure
    double seconds = 0; // the run of every company, from first statement to last commit
};

// The whole-company salary run of the period, every company in turn (QM, QN, QVR),
// as the salary window starts it for all employees: the session of the company (unit
// TVM, user 1), its rule set, and the run on the program's one connection. Only the
// runs are timed, together; the caller counts what they wrote.
RunOutcome runSalary(platform::Db &db, const Period &period);

// Deletes the period's run of every company as the program does, so the basic pay that a
// run recorded raising is put back, then removes the rest of the period's salary records
// (clearPeriod). Another run then starts from the same pay.
void removeRuns(platform::Db &db, const Period &period);

// The run of all the company's employees as the salary window starts it: the session of the
// company (unit TVM, user 1) set, and the request it makes.
salary::RunRequest companyRunRequest(const QString &comp, const Period &period);

// Deletes the company's run of the period as the program does (what the run recorded doing
// to the basic pay is put back); a deletion that fails throws its message.
void deleteCompanyRun(platform::Db &db, const QString &comp, const Period &period);

// The salary lines of the period, of every company.
qint64 linesOfPeriod(platform::Db &db, const Period &period);

} // namespace bench
