#include "companyhold.h"

#include "salaryrecords.h"

#include "shell/salarywork.h"

namespace salary {

namespace {

const QString kRecordBegun = QStringLiteral(
    "Insert into hr0910.hr_sal_run (comp_code,emp_sal_date_from,emp_sal_date_to,whole_run,"
    "begun_by,begun_at,ended_at) values (?,?,?,?,?,now(),null) on duplicate key update "
    "whole_run=values(whole_run), begun_by=values(begun_by), begun_at=now(), ended_at=null");
// A record that has ended keeps the moment it ended.
const QString kRecordEnded = QStringLiteral(
    "Update hr0910.hr_sal_run set ended_at=coalesce(ended_at,now()) where comp_code=? and "
    "emp_sal_date_from=? and emp_sal_date_to=?");
// The deletion takes the records of the company's runs lying wholly inside its period, as it
// takes their lines.
const QString kRemoveRecords = QStringLiteral(
    "Delete from hr0910.hr_sal_run where comp_code=? and emp_sal_date_from>=? and "
    "emp_sal_date_to<=?");

} // namespace

QString companyHeldMessage(CompanyHold::Work going)
{
    return going == CompanyHold::Work::Generation
               ? QStringLiteral("Another workstation is generating the salary of this company "
                                "now. Try again when it has ended.")
               : QStringLiteral("Another workstation is deleting the salary of this company "
                                "now. Try again when it has ended.");
}

CompanyHold::CompanyHold(platform::Db &db, const QString &compCode, const Period &period,
                         Work work)
    : m_db(db)
    , m_compCode(compCode)
    , m_period(period)
{
    // The work's own lock first: whoever holds the company's lock then holds the other work's,
    // so a refusal names the work that goes. Two of the same work meet at the first lock.
    const QString companyLock = shell::salaryWorkLock(compCode);
    m_workLock.emplace(db, companyLock
                               + (work == Work::Generation ? QStringLiteral(".generation")
                                                           : QStringLiteral(".deletion")));
    if (!m_workLock->take()) {
        m_refusal = companyHeldMessage(work);
        return;
    }
    m_companyLock.emplace(db, companyLock);
    if (!m_companyLock->take())
        m_refusal =
            companyHeldMessage(work == Work::Generation ? Work::Deletion : Work::Generation);
}

CompanyHold::~CompanyHold()
{
    // The company before the work: a second one of the same work meanwhile is still told
    // which work goes.
    m_companyLock.reset();
    m_workLock.reset();
}

bool CompanyHold::recorded()
{
    return recordedAt(m_period);
}

bool CompanyHold::recordedAt(const Period &period)
{
    return SalaryRecords(m_db).runRecord(m_compCode, period).has_value();
}

std::vector<Period> CompanyHold::unrecordedRunsInside()
{
    std::vector<Period> runs;
    for (const Period &paid : SalaryRecords(m_db).companyLinePeriods(
             m_compCode, m_period, SalaryRecords::PeriodsMeeting::Inside)) {
        if (!recordedAt(paid))
            runs.push_back(paid);
    }
    return runs;
}

void CompanyHold::recordBegun(int userId, bool wholeRun)
{
    m_db.exec(kRecordBegun, {m_compCode, m_period.from, m_period.to, wholeRun ? 1 : 0, userId});
}

void CompanyHold::recordEnded()
{
    recordEnded(m_period);
}

void CompanyHold::recordEnded(const Period &period)
{
    m_db.exec(kRecordEnded, {m_compCode, period.from, period.to});
}

void CompanyHold::removeRecords()
{
    m_db.exec(kRemoveRecords, {m_compCode, m_period.from, m_period.to});
}

} // namespace salary
