#pragma once

#include "paylines.h"
#include "rules.h"

#include "platform/db.h"

#include <QDate>
#include <QString>

#include <functional>

namespace salary {

// What the window hands to a deletion.
struct DeletionRequest
{
    QString compCode;
    QString unitCode;
    int userId = 0;
    Period period;
    QDate today;
};

// Progress of a deletion as it goes, for the window to show. A deletion is one transaction,
// all or nothing, and the observer is told of its progress inside it: an observer that lets
// events through lets no input through, or a save the clerk made elsewhere meanwhile would
// join the deletion, and go back with it. The last employee is told of once the deletion is
// committed.
struct DeletionObserver
{
    std::function<void(int total)> started;
    std::function<void(int done, int total)> employeeDone;
};

struct DeletionOutcome
{
    bool completed = true;
    QString message; // the refusal, or what failed with the database's error, shown as it is
    int linesDeleted = 0;
};

// The message of a deletion that failed with the database's error.
QString deletionFailedMessage(const QString &error);

// Undoes the salary run of a company for a period: the lines that carry the company and lie within
// the period, of employees on the rolls (emp_flag 0, in every unit, disabled or not, whatever their
// company now), are removed, and what the run recorded it did to each one's basic pay is undone (an
// increment comes off the pay as it now stands, a wage-board raise goes back to the pay it
// replaced; a pay or held pay corrected since the run stays as corrected). An employee the run did
// not raise keeps his pay. For a run made before runs kept these records (a period of the lines
// without a record of its own), the company's rules tell from the row what that run put on, for
// its employees whose lines go and who have no pay record of that very period (one run alone
// since has one). The run's record of itself goes with the lines; snapshots and
// finalize markers stay. All of it is one transaction: an error leaves everything as it was.
// While another workstation generates or deletes the company's salary, the deletion is refused
// before anything is read or written (CompanyHold); so is a deletion that would leave a later
// paid period of the company (SalaryMonths: runs are deleted latest first).
class RunDeletion
{
public:
    // `rules` are the company's rules (none: nothing to put back).
    RunDeletion(platform::Db &db, RuleSet *rules);

    DeletionOutcome run(const DeletionRequest &request, const DeletionObserver &observer = {});

private:
    platform::Db &m_db;
    RuleSet *m_rules;
};

} // namespace salary
