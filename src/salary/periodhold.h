#pragma once

#include "paylines.h"

#include "platform/db.h"

#include <QString>

#include <optional>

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
    None,    // there are none: the period may be generated
    Ended,   // a run that ended
    Stopped, // a run that stopped before it ended
};

// The salary work of one company's period, one at a time on all workstations together: a run
// of all employees or of one, or the deletion of the period's run. Two of them at once would
// pay the same employees twice, raise their pay twice, or delete what a run is committing.
//
// The period is held with a named lock of the server, taken on the connection that does the
// work and kept for the length of it. The server frees it when that connection ends, so a
// program or a server that is killed leaves no period held: nobody has to clear anything by
// hand, as a row kept in a table would need. The lock is per company and period, and its name
// is built from the company as the server compares codes, so two spellings of one code are one
// company.
//
// The hold also keeps the run's record of itself (hr_sal_run): begun before the first
// employee, ended with the period's markers, removed by the deletion. The markers never go
// once written, so only the record tells a run that ended from one that stopped after the
// period had been run and deleted before.
class PeriodHold
{
public:
    enum class Work { Generation, Deletion };

    // Takes the company's period for the work, or learns that another workstation works on
    // it now (refusal()). Database errors are thrown as platform::DbError.
    PeriodHold(platform::Db &db, const QString &compCode, const Period &period, Work work);
    ~PeriodHold();
    PeriodHold(const PeriodHold &) = delete;
    PeriodHold &operator=(const PeriodHold &) = delete;

    // Why the work cannot go: another workstation is generating or deleting the period now.
    // Nothing when the period is held for this work.
    const std::optional<QString> &refusal() const { return m_refusal; }

    // What the company's lines of the period are.
    PeriodRun run();
    // Whether a run of the period keeps its record: its employees whose pay it left have no
    // pay record (SalaryRun), and what it did is never inferred from the rows.
    bool recorded();
    // The refusal of a whole run of a period that has lines (`run` is not None).
    QString wholeRunRefusal(PeriodRun run);

    // The run's record: begun by the user before its first employee; ended in the
    // transaction that writes the period's markers; removed in the deletion's transaction.
    void recordBegun(int userId);
    void recordEnded();
    void removeRecords();

private:
    // Takes the lock of the name at once: whether it was free.
    bool take(const QString &name);
    void release(const QString &name);

    platform::Db &m_db;
    QString m_compCode;
    Period m_period;
    // The lock of the period and the lock of the work, while held.
    QString m_periodLock;
    QString m_workLock;
    std::optional<QString> m_refusal;
};

// The refusal of a run or a deletion while another workstation does `going` to the period.
QString periodHeldMessage(PeriodHold::Work going);

} // namespace salary
