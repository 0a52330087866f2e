#include "companyhold.h"

#include "salaryrecords.h"

#include "platform/format.h"
#include "platform/workbook.h"
#include "shell/salarywork.h"

namespace salary {

namespace {

const QString kTakeLock = QStringLiteral("Select get_lock(?,0)");
const QString kReleaseLock = QStringLiteral("Select release_lock(?)");

const QString kRecordBegun = QStringLiteral(
    "Insert into hr0910.hr_sal_run (comp_code,emp_sal_date_from,emp_sal_date_to,whole_run,"
    "begun_by,begun_at,ended_at) values (?,?,?,?,?,now(),null) on duplicate key update "
    "whole_run=values(whole_run), begun_by=values(begun_by), begun_at=now(), ended_at=null");
const QString kRecordEnded = QStringLiteral(
    "Update hr0910.hr_sal_run set ended_at=now() where comp_code=? and emp_sal_date_from=? and "
    "emp_sal_date_to=?");
// The record of the company's run of exactly the period.
const QString kRecordState = QStringLiteral(
    "Select ended_at is null, whole_run from hr0910.hr_sal_run where comp_code=? and "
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

namespace {

// "502 of 5,403 employees have their salary"
QString salaryCount(int paid, int employees)
{
    const QString counted = QStringLiteral("#,##0");
    return QStringLiteral("%1 of %2 employees have their salary")
        .arg(platform::formatNumber(paid, counted), platform::formatNumber(employees, counted));
}

// What the company's lines of another period are, the start of a refusal that names it.
QString paidPeriod(const Period &paid, PeriodRun run)
{
    const QString period = platform::periodText(paid.from, paid.to);
    return run == PeriodRun::Stopped
               ? QStringLiteral("The salary run of %1 stopped before it ended").arg(period)
               : QStringLiteral("The salary of %1 is generated for the company").arg(period);
}

} // namespace

QString unfinishedRunMessage(int paid, int employees)
{
    return QStringLiteral("The salary run of this period stopped before it ended: %1. Delete it "
                          "before generating again.")
        .arg(salaryCount(paid, employees));
}

QString oneEmployeeRunsMessage(int paid, int employees)
{
    return QStringLiteral("The salary of this period was generated for single employees only: "
                          "%1. Delete it before generating it for the whole company.")
        .arg(salaryCount(paid, employees));
}

QString overlappingRunMessage(const Period &paid, PeriodRun run)
{
    return paidPeriod(paid, run)
           + QStringLiteral(", and that period shares days with this one. Delete it before "
                            "generating this period.");
}

QString earlierPeriodMessage(const Period &paid, PeriodRun run)
{
    return paidPeriod(paid, run)
           + QStringLiteral(", and this period comes before it. A company's months are paid in "
                            "order: delete the salary of the later periods before generating "
                            "this one.");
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
    const QString workLock = companyLock
                             + (work == Work::Generation ? QStringLiteral(".generation")
                                                         : QStringLiteral(".deletion"));
    if (!take(workLock)) {
        m_refusal = companyHeldMessage(work);
        return;
    }
    m_workLock = workLock;
    if (!take(companyLock)) {
        m_refusal =
            companyHeldMessage(work == Work::Generation ? Work::Deletion : Work::Generation);
        return;
    }
    m_companyLock = companyLock;
    m_pin.emplace(db);
}

CompanyHold::~CompanyHold()
{
    // The company before the work: a second one of the same work meanwhile is still told
    // which work goes.
    release(m_companyLock);
    release(m_workLock);
}

bool CompanyHold::take(const QString &name)
{
    return m_db.singleValue(kTakeLock, {name}) == QStringLiteral("1");
}

void CompanyHold::release(const QString &name)
{
    if (name.isEmpty())
        return;
    try {
        m_db.singleValue(kReleaseLock, {name});
    } catch (const platform::DbError &) {
        // The connection is gone, and the server freed its locks with it.
    }
}

std::optional<QString> CompanyHold::periodRefusal()
{
    SalaryRecords records(m_db);
    bool paidItself = false;
    for (const Period &paid : records.companyLinePeriods(
             m_compCode, m_period, SalaryRecords::PeriodsMeeting::Overlapping)) {
        if (!sameDays(paid, m_period))
            return overlappingRunMessage(paid, runAt(paid));
        paidItself = true;
    }
    // A period of lines keeps its own rules whatever comes after it: "already generated" for
    // a whole run, replacement for one employee.
    if (paidItself)
        return std::nullopt;
    if (const std::optional<Period> last = records.lastCompanyLinePeriod(m_compCode, m_period.to))
        return earlierPeriodMessage(*last, runAt(*last));
    return std::nullopt;
}

PeriodRun CompanyHold::run()
{
    if (!SalaryRecords(m_db).companyHasLines(m_compCode, m_period))
        return PeriodRun::None;
    return runAt(m_period);
}

PeriodRun CompanyHold::runAt(const Period &period)
{
    const platform::Reader r = m_db.query(kRecordState, {m_compCode, period.from, period.to});
    if (!r.eof()) {
        if (r.value(1).toInt() == 0)
            return PeriodRun::OneEmployeeRuns;
        return r.value(0).toInt() ? PeriodRun::Stopped : PeriodRun::Ended;
    }
    // Run before runs kept their record: the markers are written once every employee is done.
    return SalaryRecords(m_db).markerExists(kSalaryMarker, period.to, m_compCode)
               ? PeriodRun::Ended
               : PeriodRun::Stopped;
}

bool CompanyHold::recorded()
{
    return recordedAt(m_period);
}

bool CompanyHold::recordedAt(const Period &period)
{
    return !m_db.query(kRecordState, {m_compCode, period.from, period.to}).eof();
}

QString CompanyHold::wholeRunRefusal(PeriodRun run)
{
    if (run != PeriodRun::Stopped && run != PeriodRun::OneEmployeeRuns)
        return kPeriodAlreadyGenerated;
    const RunCoverage coverage = SalaryRecords(m_db).companyRunCoverage(m_compCode, m_period);
    return run == PeriodRun::Stopped ? unfinishedRunMessage(coverage.paid, coverage.employees)
                                     : oneEmployeeRunsMessage(coverage.paid, coverage.employees);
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
    m_db.exec(kRecordEnded, {m_compCode, m_period.from, m_period.to});
}

void CompanyHold::removeRecords()
{
    m_db.exec(kRemoveRecords, {m_compCode, m_period.from, m_period.to});
}

} // namespace salary
