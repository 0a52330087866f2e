#include "salarymonths.h"

#include "platform/format.h"
#include "platform/workbook.h"
#include "shell/rights.h"

#include <algorithm>

namespace salary {

namespace {

// "502 of 5,403 employees have their salary"
QString salaryCount(const RunCoverage &coverage)
{
    const QString counted = QStringLiteral("#,##0");
    return QStringLiteral("%1 of %2 employees have their salary")
        .arg(platform::formatNumber(coverage.paid, counted),
             platform::formatNumber(coverage.employees, counted));
}

// The deletion a refusal asks for, to a clerk who may delete a run; any other clerk is asked
// to have the administrator, who alone may, delete it.
QString deletion(const QString &asked, bool mayDelete)
{
    if (mayDelete)
        return asked;
    return QStringLiteral("ask the administrator (user %1), who alone may delete salary, to %2")
        .arg(QString::number(shell::rights::kAdministrator), asked);
}

// The same as a sentence of its own.
QString deletionSentence(const QString &asked, bool mayDelete)
{
    QString text = deletion(asked, mayDelete);
    text[0] = text[0].toUpper();
    return text;
}

// What the company's lines of a paid period are, the start of a refusal that names it.
QString paidPeriodText(const PaidPeriod &paid)
{
    const QString period = platform::periodText(paid.period.from, paid.period.to);
    switch (paid.run) {
    case PeriodRun::Stopped:
        return QStringLiteral("The salary run of %1 stopped before it ended (%2)")
            .arg(period, salaryCount(paid.coverage));
    case PeriodRun::OneEmployeeRuns:
        return QStringLiteral("The salary of %1 was generated for single employees only (%2)")
            .arg(period, salaryCount(paid.coverage));
    case PeriodRun::None:
    case PeriodRun::Ended:
        break;
    }
    return QStringLiteral("The salary of %1 is generated for the company").arg(period);
}

bool shareDays(const Period &a, const Period &b)
{
    return a.from <= b.to && b.from <= a.to;
}

bool daysBefore(const Period &a, const Period &b)
{
    return a.from != b.from ? a.from < b.from : a.to < b.to;
}

void inDayOrder(std::vector<Period> &periods)
{
    std::sort(periods.begin(), periods.end(), daysBefore);
    periods.erase(std::unique(periods.begin(), periods.end(), sameDays), periods.end());
}

// What a period's lines are, by the run's record of the period; a period run before runs kept
// that record ended when it has its "SAL" marker, which the run writes once every employee is
// done.
PeriodRun runAt(SalaryRecords &records, const QString &compCode, const Period &period)
{
    if (const std::optional<SalaryRecords::RunRecord> record =
            records.runRecord(compCode, period)) {
        if (!record->wholeRun)
            return PeriodRun::OneEmployeeRuns;
        return record->ended ? PeriodRun::Ended : PeriodRun::Stopped;
    }
    return records.markerExists(kSalaryMarker, period.to, compCode) ? PeriodRun::Ended
                                                                     : PeriodRun::Stopped;
}

bool mayDeleteRuns(int userId)
{
    return shell::rights::allowed(shell::rights::Right::DeleteSalaryRun, userId);
}

} // namespace

QString alreadyGeneratedMessage(bool mayDelete)
{
    if (mayDelete)
        return QStringLiteral("Salary of this period is already generated for the company. "
                              "Delete it before generating again.   ");
    return QStringLiteral("Salary of this period is already generated for the company. %1.   ")
        .arg(deletionSentence(QStringLiteral("delete it before generating again"), false));
}

QString unfinishedRunMessage(const RunCoverage &coverage, bool mayDelete)
{
    return QStringLiteral("The salary run of this period stopped before it ended: %1. %2.")
        .arg(salaryCount(coverage),
             deletionSentence(QStringLiteral("delete it before generating again"), mayDelete));
}

QString oneEmployeeRunsMessage(const RunCoverage &coverage, bool mayDelete)
{
    return QStringLiteral("The salary of this period was generated for single employees only: "
                          "%1. %2.")
        .arg(salaryCount(coverage),
             deletionSentence(
                 QStringLiteral("delete it before generating it for the whole company"),
                 mayDelete));
}

QString overlappingRunMessage(const PaidPeriod &paid, bool mayDelete)
{
    return paidPeriodText(paid)
           + QStringLiteral(", and that period shares days with this one. %1.")
                 .arg(deletionSentence(QStringLiteral("delete it before generating this period"),
                                       mayDelete));
}

QString earlierPeriodMessage(const PaidPeriod &last, bool mayDelete)
{
    return paidPeriodText(last)
           + QStringLiteral(", and this period comes before it. A company's months are paid in "
                            "order: %1.")
                 .arg(deletion(QStringLiteral("delete the salary of the later periods before "
                                              "generating this one"),
                               mayDelete));
}

QString afterStoppedRunMessage(const PaidPeriod &stopped, bool mayDelete)
{
    return paidPeriodText(stopped)
           + QStringLiteral(", and this period comes after it. A company's months are paid in "
                            "order: %1, and generate it again before generating this period.")
                 .arg(deletion(QStringLiteral("delete that run"), mayDelete));
}

QString earlierDeletionMessage(const PaidPeriod &last, bool mayDelete)
{
    return paidPeriodText(last)
           + QStringLiteral(", and this period comes before it. Salary runs are deleted latest "
                            "first, as they were made: %1.")
                 .arg(deletion(QStringLiteral("delete the salary of the later periods before "
                                              "deleting this one"),
                               mayDelete));
}

SalaryMonths::SalaryMonths(std::vector<PaidPeriod> paid)
    : m_paid(std::move(paid))
{
    std::sort(m_paid.begin(), m_paid.end(), [](const PaidPeriod &a, const PaidPeriod &b) {
        return daysBefore(a.period, b.period);
    });
}

SalaryMonths SalaryMonths::read(platform::Db &db, const QString &compCode, const Period &period)
{
    SalaryRecords records(db);
    std::vector<Period> periods = records.companyLinePeriods(
        compCode, period, SalaryRecords::PeriodsMeeting::Overlapping);
    if (const std::optional<Period> last = records.lastCompanyLinePeriod(compCode, period.from))
        periods.push_back(*last);
    // The stopped runs before the period are found by their records, a handful of rows; a run
    // made before runs kept records is judged by its marker only where it is read for its days
    // or as the last period. A record without lines (its run stopped before its first employee
    // was committed) is no paid period.
    for (const Period &unended : records.unendedWholeRuns(compCode, period.from)) {
        if (records.paidOnTheRolls(compCode, unended))
            periods.push_back(unended);
    }
    inDayOrder(periods);

    std::vector<PaidPeriod> paid;
    for (const Period &p : periods) {
        PaidPeriod month{p, runAt(records, compCode, p), {}};
        if (month.run == PeriodRun::Stopped || month.run == PeriodRun::OneEmployeeRuns)
            month.coverage = records.companyRunCoverage(compCode, p);
        paid.push_back(month);
    }
    return SalaryMonths(std::move(paid));
}

const PaidPeriod *SalaryMonths::paid(const Period &period) const
{
    const auto it = std::find_if(m_paid.begin(), m_paid.end(), [&](const PaidPeriod &p) {
        return sameDays(p.period, period);
    });
    return it == m_paid.end() ? nullptr : &*it;
}

const PaidPeriod *SalaryMonths::last() const
{
    return m_paid.empty() ? nullptr : &m_paid.back();
}

PeriodRun SalaryMonths::runOf(const Period &period) const
{
    const PaidPeriod *own = paid(period);
    return own ? own->run : PeriodRun::None;
}

std::optional<QString> SalaryMonths::runRefusal(const Period &period, RunKind kind,
                                                int userId) const
{
    const bool mayDelete = mayDeleteRuns(userId);
    for (const PaidPeriod &p : m_paid) {
        if (!sameDays(p.period, period) && shareDays(p.period, period))
            return overlappingRunMessage(p, mayDelete);
    }
    for (const PaidPeriod &p : m_paid) {
        if (p.run == PeriodRun::Stopped && p.period.to < period.from)
            return afterStoppedRunMessage(p, mayDelete);
    }
    if (const PaidPeriod *own = paid(period)) {
        // One employee's run replaces his lines of the period, whatever its run did.
        if (kind == RunKind::OneEmployee)
            return std::nullopt;
        switch (own->run) {
        case PeriodRun::Stopped:
            return unfinishedRunMessage(own->coverage, mayDelete);
        case PeriodRun::OneEmployeeRuns:
            return oneEmployeeRunsMessage(own->coverage, mayDelete);
        case PeriodRun::None:
        case PeriodRun::Ended:
            break;
        }
        return alreadyGeneratedMessage(mayDelete);
    }
    if (const PaidPeriod *latest = last(); latest && latest->period.from > period.to)
        return earlierPeriodMessage(*latest, mayDelete);
    return std::nullopt;
}

std::optional<QString> SalaryMonths::deletionRefusal(const Period &period, int userId) const
{
    // The last paid period goes with the deletion when it lies wholly inside its period.
    const PaidPeriod *latest = last();
    if (latest && latest->period.from > period.from && latest->period.to > period.to)
        return earlierDeletionMessage(*latest, mayDeleteRuns(userId));
    return std::nullopt;
}

} // namespace salary
