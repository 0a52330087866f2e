#pragma once

#include "paylines.h"
#include "salaryrecords.h"

#include "platform/db.h"

#include <QString>

#include <optional>
#include <vector>

namespace salary {

// What the company's salary lines of a period are.
enum class PeriodRun {
    None,            // there are none: the period may be generated
    Ended,           // a run that ended
    Stopped,         // a run that stopped before it ended
    OneEmployeeRuns, // runs of single employees only, the first in a period without lines
};

// A period that the company's lines were paid for, and what they are.
struct PaidPeriod
{
    Period period;
    PeriodRun run = PeriodRun::Ended;
    // How many employees have their salary of a run that stopped, or of a period of single
    // employees' runs; not counted for a run that ended.
    RunCoverage coverage;
    // The period's record has ended: its run ended, or, of a period of single employees, a
    // later run found it complete.
    bool ended = false;
};

// Whether the period holds the company's later months: its run stopped, or it was paid for
// single employees only, some of its employees lack their salary of it, and no later run has
// found it complete (once one has, it stays complete, whoever joins the rolls after).
bool holdsLaterMonths(const PaidPeriod &paid);

enum class RunKind { Whole, OneEmployee };

// A company's salary months: the periods its lines were paid for, what each one's lines are,
// and which run or deletion of a period they allow. The months are paid in order, since a pay
// raised in one month is paid on in the months after it, which were computed without the raise:
// - no day is paid twice: a run whose period shares days with another paid period is refused;
// - while a period holds the company's later months (holdsLaterMonths), a run of a later
//   period is refused: the employees who lack their salary of it would be paid their later
//   months before it. One-employee runs of a period of single employees complete it; the
//   first later run that goes then ends its record (completeBefore), and it holds nothing
//   again;
// - a paid period keeps its own rules: a whole run of it is refused (its run ended, stopped or
//   paid single employees only), a run of one employee replaces his lines;
// - a run of a period without lines that comes before the company's last paid period is refused;
// - runs are deleted latest first, as they were made: a deletion is refused while a paid period
//   that starts after its own does not go with it.
// Each refusal names the period that refuses and what its lines are, and when it asks for a
// deletion that the clerk may not make, who may. A deletion it asks for can be made as asked:
// where later paid periods would refuse it, the refusal names the company's last paid period
// to be deleted first and the periods before it back to that one after it.
class SalaryMonths
{
public:
    // The paid periods, in any order.
    explicit SalaryMonths(std::vector<PaidPeriod> paid);

    // As much of the company's months as a run or a deletion of `period` needs: the paid periods
    // that share days with it, the periods before it that their runs' records tell of (whether
    // each holds later months is holdsLaterMonths'), and the last paid period when it starts
    // after the first day of the period or of the earliest that holds. The lines of the company
    // are read in a few steps whatever its history, the records before the period at once.
    // What each period's lines are is read from the run's record of exactly that period, never
    // of another period inside it; the employees are counted only of a period whose run stopped
    // or paid single employees. Database errors are thrown as platform::DbError.
    static SalaryMonths read(platform::Db &db, const QString &compCode, const Period &period);

    // What the lines of exactly the period are.
    PeriodRun runOf(const Period &period) const;
    // The periods of single employees before `period` that hold nothing: a run of `period`
    // that goes ends their records (one that has ended stays as it ended).
    std::vector<Period> completeBefore(const Period &period) const;

    // Why a run of the period cannot go, for the user `userId`; nothing when it can.
    std::optional<QString> runRefusal(const Period &period, RunKind kind, int userId) const;
    // Why the deletion of the period cannot go; nothing when it can.
    std::optional<QString> deletionRefusal(const Period &period, int userId) const;

private:
    const PaidPeriod *paid(const Period &period) const;
    // The paid period that starts last.
    const PaidPeriod *last() const;
    // The paid period whose deletion goes before that of `period`: the last one, when it
    // starts after `period` and does not lie inside it.
    std::optional<Period> deletedBefore(const Period &period) const;

    std::vector<PaidPeriod> m_paid; // in the order of their days
};

// The refusals' texts. `mayDelete`: the clerk may delete a run; otherwise a refusal that asks
// for a deletion asks him to have the administrator delete it. `deletedFirst`: the company's
// last paid period, when it comes after the period whose deletion the refusal asks for, which
// then waits for it and the periods between.

// A whole run of a period whose run ended.
QString alreadyGeneratedMessage(bool mayDelete,
                                const std::optional<Period> &deletedFirst = std::nullopt);
// A whole run of a period whose run stopped before it ended (the program or the server was
// lost), or that runs of single employees paid: `coverage` says how many have their salary.
QString unfinishedRunMessage(const RunCoverage &coverage, bool mayDelete,
                             const std::optional<Period> &deletedFirst = std::nullopt);
// Of a period that runs of single employees paid every employee of, it says so: nothing is
// left to generate, and no deletion is asked for.
QString oneEmployeeRunsMessage(const RunCoverage &coverage, bool mayDelete,
                               const std::optional<Period> &deletedFirst = std::nullopt);
// A run whose period shares days with `paid`, another paid period.
QString overlappingRunMessage(const PaidPeriod &paid, bool mayDelete,
                              const std::optional<Period> &deletedFirst = std::nullopt);
// A run of a period without lines that comes before `last`, the company's last paid period.
QString earlierPeriodMessage(const PaidPeriod &last, bool mayDelete);
// A run of a period that comes after `stopped`, a run of the company that stopped.
QString afterStoppedRunMessage(const PaidPeriod &stopped, bool mayDelete,
                               const std::optional<Period> &deletedFirst = std::nullopt);
// A run of a period that comes after `singles`, a period paid for single employees only that
// some of the company's employees lack.
QString afterSingleEmployeesMessage(const PaidPeriod &singles, bool mayDelete,
                                    const std::optional<Period> &deletedFirst = std::nullopt);
// What a run of one employee of a period whose run stopped tells the user `userId` once it
// went: `coverage` says how many have their salary now; the period stays stopped all the same.
QString stoppedPeriodNotice(const RunCoverage &coverage, int userId);
// A deletion of a period that comes before `last`, the company's last paid period.
QString earlierDeletionMessage(const PaidPeriod &last, bool mayDelete);

} // namespace salary
