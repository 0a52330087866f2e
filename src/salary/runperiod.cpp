/*
 * Checks a salary run's period against two limits: it lasts at most one month from its start, and
 * it ends no later than the last day of the month after today. runPeriodRefusal also says which
 * date box to retype and names the latest acceptable date.
 */
#include "runperiod.h"

#include "platform/format.h"

#include <algorithm>

namespace salary {

namespace {

const QString kLongerThanAMonth =
    QStringLiteral("The period %1 is longer than one month. Set To on or before %2.");
const QString kEndsTooLate = QStringLiteral(
    "The period %1 ends after %2, the last day of next month. Set To on or before %2.");
const QString kStartsTooLate =
    QStringLiteral("The period %1 ends after %2, the last day of next month. Set From and To "
                   "on or before %2.");

} // namespace

QDate lastRunDay(const QDate &today)
{
    // For example, with today 15 March 2024, 1 March plus two months is 1 May, and one day earlier
    // is 30 April.
    return QDate(today.year(), today.month(), 1).addMonths(2).addDays(-1);
}

std::optional<QString> runLengthRefusal(const QDate &from, const QDate &to)
{
    const QDate monthEnd = platform::wholeMonthEnd(from);
    if (to <= monthEnd)
        return std::nullopt;
    return kLongerThanAMonth.arg(platform::periodText(from, to), platform::longDate(monthEnd));
}

std::optional<PeriodRefusal> runPeriodRefusal(const QDate &from, const QDate &to,
                                              const QDate &today)
{
    const QDate lastDay = lastRunDay(today);
    const QDate monthEnd = platform::wholeMonthEnd(from);
    const QString period = platform::periodText(from, to);
    // A From past the last run day is reported first, because retyping To alone cannot put it
    // right.
    if (from > lastDay)
        return PeriodRefusal{kStartsTooLate.arg(period, platform::longDate(lastDay)),
                             PeriodBox::From};
    // The suggested latest To is the earlier of the month end and the last run day, so following
    // it satisfies both checks.
    const QString latestTo = platform::longDate(std::min(monthEnd, lastDay));
    // Length is checked first, so a period that is both too long and too late is refused as too
    // long.
    if (to > monthEnd)
        return PeriodRefusal{kLongerThanAMonth.arg(period, latestTo), PeriodBox::To};
    if (to > lastDay)
        return PeriodRefusal{kEndsTooLate.arg(period, latestTo), PeriodBox::To};
    return std::nullopt;
}

} // namespace salary
