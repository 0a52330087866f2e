#pragma once

#include "paylines.h"

#include "platform/db.h"

#include <QString>

#include <optional>
#include <vector>

namespace salary {

inline const QString kPeriodAlreadyGenerated = QStringLiteral(
    "Salary of this period is already generated for the company. Delete it before "
    "generating again.   ");

// The refusal of a whole run of a period that a run of the company began and never ended
// (the program or the server was lost): `paid` of the `employees` the run covers have their
// salary.
QString unfinishedRunMessage(int paid, int employees);

// What the company's salary lines of a period are.
enum class PeriodRun {
    None,            // there are none: the period may be generated
    Ended,           // a run that ended
    Stopped,         // a run that stopped before it ended
    OneEmployeeRuns, // runs of single employees only, the first in a period without lines
};

// The refusal of a whole run of a period that only runs of single employees paid: `paid` of
// the `employees` a whole run covers have their salary.
QString oneEmployeeRunsMessage(int paid, int employees);

// The refusal of a run whose period overlaps `paid`, a period of the company's lines that is
// not the run's own; `run` is what those lines are.
QString overlappingRunMessage(const Period &paid, PeriodRun run);

// The refusal of a run of a period without lines that comes before `paid`, the company's last
// period of lines; `run` is what those lines are.
QString earlierPeriodMessage(const Period &paid, PeriodRun run);

// The salary work of one company, one at a time on all workstations together, whatever period
// each clerk typed: a run of all employees or of one, or the deletion of a period's run. Two of
// them at once would pay the same employees twice, raise their pay twice, or delete what a run
// is committing, and two periods of one company can share their days.
//
// The company is held with a named lock of the server, taken on the connection that does the
// work and kept for the length of it. The server frees it when that connection ends, so a
// program or a server that is killed leaves no company held: nobody has to clear anything by
// hand, as a row kept in a table would need. The lock's name is built from the company as the
// server compares codes, so two spellings of one code are one company. While the company is
// held the connection is never opened again (Db::SessionPin): work whose connection was lost
// has lost its hold with it, and stops at its next statement.
//
// The hold also keeps the run's record of itself (hr_sal_run), one per company and period:
// begun before the first employee, ended with the period's markers, removed by the deletion.
// The markers never go once written, so only the record tells a run that ended from one that
// stopped after the period had been run and deleted before. The record also says whether a
// whole run began it or a one-employee run of a period without lines, which writes the
// period's markers as any run does but pays one employee. It is read for the period of the
// lines found, never for other periods inside it.
class CompanyHold
{
public:
    enum class Work { Generation, Deletion };

    // Takes the company for the work on `period`, or learns that another workstation works on
    // the company now (refusal()). Database errors are thrown as platform::DbError.
    CompanyHold(platform::Db &db, const QString &compCode, const Period &period, Work work);
    ~CompanyHold();
    CompanyHold(const CompanyHold &) = delete;
    CompanyHold &operator=(const CompanyHold &) = delete;

    // Why the work cannot go: another workstation is generating or deleting the company's
    // salary now. Nothing when the company is held for this work.
    const std::optional<QString> &refusal() const { return m_refusal; }

    // The refusal of a run whose period shares days with another period that the company's
    // lines were paid for (the run would pay those days twice), or that has no lines and
    // comes before the company's last period of lines: a company's months are paid in order,
    // since a pay raised in one month is paid on in the months after it, which were computed
    // without the raise. Only the periods that can reach the run's days are read, and the
    // company's last period.
    std::optional<QString> periodRefusal();
    // What the company's lines of the period are. Called after periodRefusal: the lines
    // inside the period are then the lines of the period itself.
    PeriodRun run();
    // Whether a run of the period keeps its record: its employees whose pay it left have no
    // pay record (SalaryRun), and what it did is never inferred from the rows.
    bool recorded();
    // The refusal of a whole run of a period that has lines (`run` is not None): a run that
    // stopped and a period of one-employee runs say how many employees have their salary.
    QString wholeRunRefusal(PeriodRun run);
    // The periods of the company's lines inside the period whose runs kept no record (made
    // before runs kept one): what the deletion puts back of them is inferred from the rows.
    std::vector<Period> unrecordedRunsInside();

    // The run's record: begun by the user before its first employee, by a whole run or by a
    // one-employee run; ended in the transaction that writes the period's markers; removed in
    // the deletion's transaction.
    void recordBegun(int userId, bool wholeRun);
    void recordEnded();
    void removeRecords();

private:
    // Takes the lock of the name at once: whether it was free.
    bool take(const QString &name);
    void release(const QString &name);
    bool recordedAt(const Period &period);
    // What the company's lines of a period that has them are.
    PeriodRun runAt(const Period &period);

    platform::Db &m_db;
    QString m_compCode;
    Period m_period;
    // The lock of the company and the lock of the work, while held.
    QString m_companyLock;
    QString m_workLock;
    std::optional<platform::Db::SessionPin> m_pin;
    std::optional<QString> m_refusal;
};

// The refusal of a run or a deletion while another workstation does `going` to the company.
QString companyHeldMessage(CompanyHold::Work going);

} // namespace salary
