#include "salarymonths.h"

#include "platform/format.h"
#include "platform/workbook.h"
#include "shell/rights.h"

#include <algorithm>

namespace salary {

namespace {

// A count of employees as a refusal writes it: "5,403".
QString counted(int employees)
{
    return platform::formatNumber(employees, QStringLiteral("#,##0"));
}

// "502 of 5,403 employees have their salary"
QString salaryCount(const RunCoverage &coverage)
{
    return QStringLiteral("%1 of %2 employees have their salary")
        .arg(counted(coverage.paid), counted(coverage.employees));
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

// The deletion a refusal asks for of a period that it calls `it`, and what it goes before
// (`before`, if anything): alone, or, when the company has paid later periods, which the
// deletion of it waits for, the last of them first and then each one before it back to that
// period (`backTo`).
QString deleteThat(const QString &it, const QString &backTo,
                   const std::optional<Period> &deletedFirst, const QString &before = QString())
{
    QString asked = QStringLiteral("delete ") + it;
    QString joint = QStringLiteral(" ");
    if (deletedFirst) {
        asked = QStringLiteral("delete the salary of %1 first, then of each period before it "
                               "back to %2")
                    .arg(platform::periodText(deletedFirst->from, deletedFirst->to), backTo);
        joint = QStringLiteral(", ");
    }
    return before.isEmpty() ? asked : asked + joint + before;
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

// What a period's lines are, by the run's record of the period (`record`, none when its run
// kept none): a period run before runs kept that record ended when it has its "SAL" marker,
// which the run writes once every employee is done. Of a stopped run and a period of single
// employees, how many have their salary.
PaidPeriod monthOf(SalaryRecords &records, const QString &compCode, const Period &period,
                   const std::optional<SalaryRecords::RunRecord> &record)
{
    PaidPeriod month{period, PeriodRun::Stopped, {}};
    if (record) {
        month.run = !record->wholeRun ? PeriodRun::OneEmployeeRuns
                    : record->ended   ? PeriodRun::Ended
                                      : PeriodRun::Stopped;
        month.ended = record->ended;
    } else if (records.markerExists(kSalaryMarker, period.to, compCode)) {
        month.run = PeriodRun::Ended;
    }
    if (month.run != PeriodRun::Ended)
        month.coverage = records.companyRunCoverage(compCode, period);
    return month;
}

bool mayDeleteRuns(int userId)
{
    return shell::rights::allowed(shell::rights::Right::DeleteSalaryRun, userId);
}

} // namespace

QString alreadyGeneratedMessage(bool mayDelete, const std::optional<Period> &deletedFirst)
{
    if (mayDelete && !deletedFirst)
        return QStringLiteral("Salary of this period is already generated for the company. "
                              "Delete it before generating again.   ");
    return QStringLiteral("Salary of this period is already generated for the company. %1.   ")
        .arg(deletionSentence(deleteThat(QStringLiteral("it"), QStringLiteral("this one"),
                                         deletedFirst,
                                         QStringLiteral("before generating again")),
                              mayDelete));
}

QString unfinishedRunMessage(const RunCoverage &coverage, bool mayDelete,
                             const std::optional<Period> &deletedFirst)
{
    return QStringLiteral("The salary run of this period stopped before it ended: %1. %2.")
        .arg(salaryCount(coverage),
             deletionSentence(deleteThat(QStringLiteral("it"), QStringLiteral("this one"),
                                         deletedFirst,
                                         QStringLiteral("before generating again")),
                              mayDelete));
}

QString oneEmployeeRunsMessage(const RunCoverage &coverage, bool mayDelete,
                               const std::optional<Period> &deletedFirst)
{
    // Nothing is left to generate: a deletion would only compute the month again.
    if (coverage.paid >= coverage.employees)
        return QStringLiteral("The salary of this period was generated for single employees "
                              "only, and every one of its %1 employees has his salary of it: "
                              "nothing is left to generate for the whole company.")
            .arg(counted(coverage.employees));
    return QStringLiteral("The salary of this period was generated for single employees only: "
                          "%1. %2.")
        .arg(salaryCount(coverage),
             deletionSentence(
                 deleteThat(QStringLiteral("it"), QStringLiteral("this one"), deletedFirst,
                            QStringLiteral("before generating it for the whole company")),
                 mayDelete));
}

QString overlappingRunMessage(const PaidPeriod &paid, bool mayDelete,
                              const std::optional<Period> &deletedFirst)
{
    return paidPeriodText(paid)
           + QStringLiteral(", and that period shares days with this one. %1.")
                 .arg(deletionSentence(deleteThat(QStringLiteral("it"), QStringLiteral("that one"),
                                                  deletedFirst,
                                                  QStringLiteral("before generating this period")),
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

QString afterStoppedRunMessage(const PaidPeriod &stopped, bool mayDelete,
                               const std::optional<Period> &deletedFirst)
{
    return paidPeriodText(stopped)
           + QStringLiteral(", and this period comes after it. A company's months are paid in "
                            "order: %1, and generate it again before generating this period.")
                 .arg(deletion(deleteThat(QStringLiteral("that run"), QStringLiteral("that run"),
                                          deletedFirst),
                               mayDelete));
}

QString afterSingleEmployeesMessage(const PaidPeriod &singles, bool mayDelete,
                                    const std::optional<Period> &deletedFirst)
{
    // Its other employees paid alone, even under a later paid month, complete it; deleted, the
    // later months go first, as they were paid on pays their own salary of this one may raise.
    const QString generateWhole =
        deletedFirst ? QStringLiteral("and generate that one for the whole company")
                     : QStringLiteral("and generate it for the whole company");
    return paidPeriodText(singles)
           + QStringLiteral(", and this period comes after it. A company's months are paid in "
                            "order: generate the salary of that period for each of its other "
                            "employees, or %1, before generating this period.")
                 .arg(deletion(deleteThat(QStringLiteral("it"), QStringLiteral("that one"),
                                          deletedFirst, generateWhole),
                               mayDelete));
}

QString stoppedPeriodNotice(const RunCoverage &coverage, int userId)
{
    return QStringLiteral("The salary of this employee is generated. The salary run of this "
                          "period stopped before it ended (%1), and runs of single employees "
                          "leave it stopped: to generate a later period, %2, and generate it "
                          "again for the whole company.")
        .arg(salaryCount(coverage),
             deletion(QStringLiteral("delete it"), mayDeleteRuns(userId)));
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

bool holdsLaterMonths(const PaidPeriod &paid)
{
    switch (paid.run) {
    case PeriodRun::Stopped:
        return true;
    case PeriodRun::OneEmployeeRuns:
        return !paid.ended && paid.coverage.paid < paid.coverage.employees;
    case PeriodRun::None:
    case PeriodRun::Ended:
        break;
    }
    return false;
}

SalaryMonths SalaryMonths::read(platform::Db &db, const QString &compCode, const Period &period)
{
    SalaryRecords records(db);
    // The periods before it that may hold later months are found by their records, a row a
    // period since runs kept them, read at once: the stopped runs and the periods of single
    // employees, whose employees are counted. A run made before runs kept records is judged by
    // its marker only where it is read for its days or as the last period. A record that nobody
    // has his salary of (its run stopped before its first employee was committed) is no paid
    // period.
    std::vector<PaidPeriod> paid;
    QDate earliest = period.from;
    for (const SalaryRecords::PeriodRecord &before : records.runRecordsBefore(compCode,
                                                                               period.from)) {
        PaidPeriod month = monthOf(records, compCode, before.period, before.record);
        if (month.run != PeriodRun::Ended && month.coverage.paid == 0)
            continue;
        if (holdsLaterMonths(month))
            earliest = std::min(earliest, before.period.from);
        paid.push_back(std::move(month));
    }
    std::vector<Period> periods = records.companyLinePeriods(
        compCode, period, SalaryRecords::PeriodsMeeting::Overlapping);
    // The last paid period, when it starts after the period or after one that holds it: a
    // refusal that asks for the deletion of either names the period to be deleted first.
    if (const std::optional<Period> last = records.lastCompanyLinePeriod(compCode, earliest))
        periods.push_back(*last);
    inDayOrder(periods);
    for (const Period &p : periods) {
        if (std::none_of(paid.begin(), paid.end(),
                         [&](const PaidPeriod &known) { return sameDays(known.period, p); }))
            paid.push_back(monthOf(records, compCode, p, records.runRecord(compCode, p)));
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

std::vector<Period> SalaryMonths::completeBefore(const Period &period) const
{
    std::vector<Period> complete;
    for (const PaidPeriod &p : m_paid) {
        if (p.period.to < period.from && p.run == PeriodRun::OneEmployeeRuns
            && !holdsLaterMonths(p))
            complete.push_back(p.period);
    }
    return complete;
}

std::optional<Period> SalaryMonths::deletedBefore(const Period &period) const
{
    // The last paid period goes with the deletion when it lies wholly inside its period.
    const PaidPeriod *latest = last();
    if (latest && latest->period.from > period.from && latest->period.to > period.to)
        return latest->period;
    return std::nullopt;
}

std::optional<QString> SalaryMonths::runRefusal(const Period &period, RunKind kind,
                                                int userId) const
{
    const bool mayDelete = mayDeleteRuns(userId);
    for (const PaidPeriod &p : m_paid) {
        if (!sameDays(p.period, period) && shareDays(p.period, period))
            return overlappingRunMessage(p, mayDelete, deletedBefore(p.period));
    }
    for (const PaidPeriod &p : m_paid) {
        if (p.period.to >= period.from || !holdsLaterMonths(p))
            continue;
        if (p.run == PeriodRun::Stopped)
            return afterStoppedRunMessage(p, mayDelete, deletedBefore(p.period));
        return afterSingleEmployeesMessage(p, mayDelete, deletedBefore(p.period));
    }
    if (const PaidPeriod *own = paid(period)) {
        // One employee's run replaces his lines of the period, whatever its run did.
        if (kind == RunKind::OneEmployee)
            return std::nullopt;
        switch (own->run) {
        case PeriodRun::Stopped:
            return unfinishedRunMessage(own->coverage, mayDelete, deletedBefore(period));
        case PeriodRun::OneEmployeeRuns:
            return oneEmployeeRunsMessage(own->coverage, mayDelete, deletedBefore(period));
        case PeriodRun::None:
        case PeriodRun::Ended:
            break;
        }
        return alreadyGeneratedMessage(mayDelete, deletedBefore(period));
    }
    if (const PaidPeriod *latest = last(); latest && latest->period.from > period.to)
        return earlierPeriodMessage(*latest, mayDelete);
    return std::nullopt;
}

std::optional<QString> SalaryMonths::deletionRefusal(const Period &period, int userId) const
{
    if (deletedBefore(period))
        return earlierDeletionMessage(*last(), mayDeleteRuns(userId));
    return std::nullopt;
}

} // namespace salary
