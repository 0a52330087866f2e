#pragma once

#include "paylines.h"

#include "platform/db.h"
#include "platform/namedlock.h"

#include <QString>

#include <optional>
#include <vector>

namespace salary {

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
// period's markers as any run does but pays one employee. Such a period of single employees'
// runs holds the company's later months while some of its employees lack their salary, until
// a later run goes while it is complete and ends its record. What the records say of
// the company's periods, and the runs and deletions they allow, is SalaryMonths'.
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

    // Whether a run of the period keeps its record: its employees whose pay it left have no
    // pay record (SalaryRun), and what it did is never inferred from the rows.
    bool recorded();
    // The periods of the company's lines inside the period whose runs kept no record (made
    // before runs kept one): what the deletion puts back of them is inferred from the rows.
    std::vector<Period> unrecordedRunsInside();

    // The run's record: begun by the user before its first employee, by a whole run or by a
    // one-employee run; ended in the transaction that writes a whole run's markers (of a period
    // of single employees, by a later run that finds it complete); removed in the deletion's
    // transaction.
    void recordBegun(int userId, bool wholeRun);
    void recordEnded();
    // Ends the record of another period of the company, with the company held.
    void recordEnded(const Period &period);
    void removeRecords();

private:
    bool recordedAt(const Period &period);

    platform::Db &m_db;
    QString m_compCode;
    Period m_period;
    // The lock of the work and the lock of the company.
    std::optional<platform::NamedLock> m_workLock;
    std::optional<platform::NamedLock> m_companyLock;
    std::optional<QString> m_refusal;
};

// The refusal of a run or a deletion while another workstation does `going` to the company.
QString companyHeldMessage(CompanyHold::Work going);

} // namespace salary
