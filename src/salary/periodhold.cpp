#include "periodhold.h"

#include "salaryrecords.h"

#include "platform/format.h"
#include "platform/workbook.h"

namespace salary {

using platform::Params;

namespace {

const QString kTakeLock = QStringLiteral("Select get_lock(?,0)");
const QString kReleaseLock = QStringLiteral("Select release_lock(?)");

const QString kRecordBegun = QStringLiteral(
    "Insert into hr0910.hr_sal_run (comp_code,emp_sal_date_from,emp_sal_date_to,begun_by,"
    "begun_at,ended_at) values (?,?,?,?,now(),null) on duplicate key update "
    "begun_by=values(begun_by), begun_at=now(), ended_at=null");
const QString kRecordEnded = QStringLiteral(
    "Update hr0910.hr_sal_run set ended_at=now() where comp_code=? and emp_sal_date_from=? and "
    "emp_sal_date_to=?");
// The records of the company's runs lying wholly inside the period, as its lines do.
const QString kRecordsOfPeriod = QStringLiteral(
    " from hr0910.hr_sal_run where comp_code=? and emp_sal_date_from>=? and emp_sal_date_to<=?");
const QString kRecordsState =
    QStringLiteral("Select count(*), coalesce(sum(ended_at is null),0)") + kRecordsOfPeriod;
const QString kRemoveRecords = QStringLiteral("Delete") + kRecordsOfPeriod;

QString lockName(const QString &compCode, const Period &period)
{
    return QStringLiteral("hr0910.salary.%1.%2.%3")
        .arg(platform::comparedKey(compCode), platform::sqlDate(period.from),
             platform::sqlDate(period.to));
}

} // namespace

QString periodHeldMessage(PeriodHold::Work going)
{
    return going == PeriodHold::Work::Generation
               ? QStringLiteral("The salary of this period is being generated at another "
                                "workstation now. Try again when it has ended.")
               : QStringLiteral("The salary of this period is being deleted at another "
                                "workstation now. Try again when it has ended.");
}

QString unfinishedRunMessage(int paid, int employees)
{
    const QString counted = QStringLiteral("#,##0");
    return QStringLiteral("The salary run of this period stopped before it ended: %1 of %2 "
                          "employees have their salary. Delete it before generating again.")
        .arg(platform::formatNumber(paid, counted), platform::formatNumber(employees, counted));
}

PeriodHold::PeriodHold(platform::Db &db, const QString &compCode, const Period &period,
                       Work work)
    : m_db(db)
    , m_compCode(compCode)
    , m_period(period)
{
    // The work's own lock first: whoever holds the period's lock then holds the other work's,
    // so a refusal names the work that goes. Two of the same work meet at the first lock.
    const QString periodLock = lockName(compCode, period);
    const QString workLock = periodLock
                             + (work == Work::Generation ? QStringLiteral(".generation")
                                                         : QStringLiteral(".deletion"));
    if (!take(workLock)) {
        m_refusal = periodHeldMessage(work);
        return;
    }
    m_workLock = workLock;
    if (!take(periodLock)) {
        m_refusal = periodHeldMessage(work == Work::Generation ? Work::Deletion : Work::Generation);
        return;
    }
    m_periodLock = periodLock;
}

PeriodHold::~PeriodHold()
{
    // The period before the work: a second one of the same work meanwhile is still told
    // which work goes.
    release(m_periodLock);
    release(m_workLock);
}

bool PeriodHold::take(const QString &name)
{
    return m_db.singleValue(kTakeLock, {name}) == QStringLiteral("1");
}

void PeriodHold::release(const QString &name)
{
    if (name.isEmpty())
        return;
    try {
        m_db.singleValue(kReleaseLock, {name});
    } catch (const platform::DbError &) {
        // The connection is gone, and the server freed its locks with it.
    }
}

PeriodRun PeriodHold::run()
{
    SalaryRecords records(m_db);
    if (!records.companyHasLines(m_compCode, m_period))
        return PeriodRun::None;
    const platform::Reader r =
        m_db.query(kRecordsState, {m_compCode, m_period.from, m_period.to});
    if (r.value(1).toInt() > 0)
        return PeriodRun::Stopped;
    if (r.value(0).toInt() > 0)
        return PeriodRun::Ended;
    // Run before runs kept their record: the markers are written once every employee is done.
    return records.markerExists(kSalaryMarker, m_period.to, m_compCode) ? PeriodRun::Ended
                                                                        : PeriodRun::Stopped;
}

bool PeriodHold::recorded()
{
    return m_db.query(kRecordsState, {m_compCode, m_period.from, m_period.to}).value(0).toInt()
           > 0;
}

QString PeriodHold::wholeRunRefusal(PeriodRun run)
{
    if (run != PeriodRun::Stopped)
        return kPeriodAlreadyGenerated;
    const RunCoverage coverage = SalaryRecords(m_db).companyRunCoverage(m_compCode, m_period);
    return unfinishedRunMessage(coverage.paid, coverage.employees);
}

void PeriodHold::recordBegun(int userId)
{
    m_db.exec(kRecordBegun, {m_compCode, m_period.from, m_period.to, userId});
}

void PeriodHold::recordEnded()
{
    m_db.exec(kRecordEnded, {m_compCode, m_period.from, m_period.to});
}

void PeriodHold::removeRecords()
{
    m_db.exec(kRemoveRecords, {m_compCode, m_period.from, m_period.to});
}

} // namespace salary
