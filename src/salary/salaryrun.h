#pragma once

#include "companyhold.h"
#include "employeerow.h"
#include "rules.h"
#include "runscope.h"

#include "platform/db.h"

#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

namespace salary {

class SalaryMonths;
class SalaryRecords;

// What the window hands to a run.
struct RunRequest
{
    QString compCode;
    QString unitCode;
    int userId = 0;
    Period period;
    std::optional<QString> serial; // the employee chosen for a one-employee run
    QDate today;
    QTime now;
};

// Progress of a run as it goes, for the window to show. The run tells of each employee as it
// reaches him and once he is committed, with his transaction or the next one's open: the
// window shows that and lets no event through. Only at the end of a slice of employees (see
// SalaryRun) is none of its work open on the connection: a window may let events through
// there, and another window's save then commits on its own.
struct RunObserver
{
    std::function<void(int total)> started;
    // The run computes this employee now.
    std::function<void(const EmployeeRow &employee)> employeeStarting;
    // `done` of the `total` employees are through and committed.
    std::function<void(int done, int total)> employeeDone;
    // A slice has ended with `done` of the `total` employees: nothing of the run is open on
    // the connection.
    std::function<void(int done, int total)> sliceDone;
};

// Where a run ends a slice of employees: after `employees` of them, or once a slice has
// worked for `work`, whichever comes first; a window that shows the progress between slices
// then moves about ten times a second.
struct RunSlices
{
    int employees = 100;
    std::chrono::milliseconds work{100};
};

struct RunOutcome
{
    enum class Status { Completed, Refused, Failed };
    Status status = Status::Completed;
    // The refusal or the error, or what a completed run has to tell, to be shown as it is.
    QString message;
    int employeesDone = 0;
};

// The run of a company's salary for a period, for all its active employees (of every
// unit) or for one. A period longer than one month, or whose From is after its To, is refused
// before anything is read or written. The company is held for the run (CompanyHold): while
// another workstation generates or deletes its salary, whatever the period, the run is refused
// before anything is read or written, and so is a run that the company's months refuse
// (SalaryMonths): one whose period shares days with another paid period, comes after a run that
// stopped or after a period paid for single employees only that some employees lack, or has no
// lines and comes before the company's last paid period, and a whole run of a paid period,
// saying whether its run ended, stopped before it ended, or paid single employees only (a
// one-employee run of a period without lines writes its markers too, and then how many
// employees have their salary is what the clerk needs to know). A run that loses
// its connection stops there, as it has lost the hold with it. A run that goes ends the
// records of the periods of single employees before it that hold nothing (SalaryMonths::
// completeBefore): complete when it went, they stay complete. Each employee's snapshot, lines,
// basic-pay change and the record of that change are written in one transaction: an error
// rolls back that employee and stops the run, and the employees before it stay. The employees
// go in slices: within a slice each employee's commit begins the next one's transaction in the
// same round trip, and the slice ends with a plain commit, before the observer hears of it. The
// period's markers are written once every employee is done, and with them the end of the run's
// record of a whole run. A one-employee run undoes what the earlier run of the period recorded for the
// employee and writes him again in one transaction, so that stopped anywhere he keeps what he
// had; an employee no longer on the rolls keeps nothing of the period. A one-employee run
// leaves the period of a stopped run stopped, and its outcome says so.
//
// A period's run keeps a record of its own (CompanyHold), so it writes a pay record only of a
// pay it changes: an employee of the run without one kept his pay. In a period run before runs
// kept that record, an employee run alone gets a pay record whatever the run does to his pay,
// as the employees of that earlier run have, so the deletion tells him from them.
//
// Every employee is paid from his row as it stands when the run reaches him. The run selects
// the employees at its start, in the one consistent read that its months are judged by (an
// employee saved meanwhile is in both or in neither), and what it stores of an employee
// replaces only the pay and held pay it read: an employee whose pay another workstation changed
// meanwhile is read again and computed from his row as it stands, so a correction is never
// written over or paid on the pay before it.
class SalaryRun
{
public:
    SalaryRun(platform::Db &db, RuleSet &rules, RunSlices slices = {});

    RunOutcome run(const RunRequest &request, const RunObserver &observer = {});

private:
    // The employees a run covers, in the order the server returns them.
    std::vector<EmployeeRow> selectEmployees(const RunScope &scope);
    // Whether any of the run's employees has a snapshot of the period (left by a deleted
    // run or one of his own), which the run replaces employee by employee.
    bool snapshotsLeft(const RunScope &scope);
    // What the run learns of the period before its first employee.
    struct PeriodState
    {
        bool staleSnapshots = true; // see snapshotsLeft
        bool recorded = false;      // the period's run keeps its record (CompanyHold::recorded)
    };

    // The employee's lines, snapshot and basic-pay change of the period, undone in the open
    // transaction before a one-employee run writes him. `recorded`: the period's run keeps its
    // record, so an employee without a pay record kept his pay.
    void takeBackEarlierRun(SalaryRecords &records, const RunScope &scope, bool recorded);
    // The one employee's row once his earlier run is taken back, held until the commit; an
    // empty row when he is no longer one of the run's employees.
    EmployeeRow rowAfterTakingBack(SalaryRecords &records, const RunScope &scope,
                                   const PeriodState &period, const EmployeeRow &row);
    // The employee of the serial if he is still one of the run's employees, read as
    // committed and held until the open transaction ends.
    std::optional<EmployeeRow> selectAgain(const RunScope &scope, const QString &serial);
    // The employee's snapshot, lines, pay record and raised pay, in the open transaction.
    // `row` becomes the employee's row as it stands when his pay was changed elsewhere
    // since the run selected him.
    void writeEmployee(SalaryRecords &records, const RunScope &scope, const PeriodState &period,
                       EmployeeRow &row);
    // The employee's snapshot and what the run does to his pay, only while his row holds the
    // pays he was read with: false, with nothing written, when it no longer does.
    bool writePay(SalaryRecords &records, const RunScope &scope, const PeriodState &period,
                  const EmployeeRow &row, const EmployeeSalary &salary);
    // What the run's record of the period needs before its first employee: the records of the
    // periods of single employees before it that `months` finds complete end, and a run of a
    // period without lines begins its record, the stale snapshots of the period going first.
    // Whether the period keeps its record (CompanyHold::recorded) then.
    bool beginRecord(SalaryRecords &records, CompanyHold &hold, const RunScope &scope,
                     const SalaryMonths &months);
    // The period's markers, and the end of the run's record when the run ends it.
    void writeMarkers(const RunScope &scope, CompanyHold *endsRecord);

    platform::Db &m_db;
    RuleSet &m_rules;
    RunSlices m_slices;
};

// The message of a run stopped by an error at an employee.
QString runStoppedMessage(const EmployeeRow &employee, const QString &error);

// The message naming the employees of a run whom the bank statement leaves out: those whose
// pay is not above zero, and those with nothing to pay, whose salary wrote no line; their
// codes, as many as a message box shows of each.
QString unpaidEmployeesMessage(const QStringList &notAboveZero,
                               const QStringList &nothingToPay = {});

} // namespace salary
