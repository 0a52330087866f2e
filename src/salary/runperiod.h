#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace salary {

// The date box a clerk types again to put a refused period right.
enum class PeriodBox { From, To };

struct PeriodRefusal
{
    QString message; // names the period and says what to type
    PeriodBox retype;
};

// The last day a salary run's period may reach: the last day of the month after `today`.
QDate lastRunDay(const QDate &today);

// Why a run does not take the period `from` to `to` (From on or before To), whatever the day:
// it is longer than one month (To after platform::wholeMonthEnd of From). The run refuses it
// itself, before anything is read or written: the check of the periods a run may share days
// with reaches back no further than one month.
std::optional<QString> runLengthRefusal(const QDate &from, const QDate &to);

// Why the run window does not take the period `from` to `to` (From on or before To), given
// the server's today; nothing when it takes it. A period is at most one month (To no later
// than platform::wholeMonthEnd of From: 31 January to 28 February is one month) and ends no
// later than lastRunDay(today). The run's
// markers are never taken back, so a period typed wrong would close the company's months
// for good.
std::optional<PeriodRefusal> runPeriodRefusal(const QDate &from, const QDate &to,
                                              const QDate &today);

} // namespace salary
