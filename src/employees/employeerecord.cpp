/*
 * Builds a new employee's blank record and turns Qt's Monday-first weekday numbers into the
 * Sunday-first weekly-off numbers and names.
 */
#include "employeerecord.h"

#include "platform/format.h"

namespace employees {

EmployeeRecord ClearEmployee(const QDate &today)
{
    EmployeeRecord r;
    r.dob = today;
    r.doj = today;
    r.scaleDate = today;
    const QString zero = platform::formatAmount(0);
    r.pfLimit = zero;
    r.da = zero;
    r.additionalPfRate = zero;
    r.basicPay = zero;
    r.interimRelief = zero;
    r.performanceAllowance = zero;
    return r;
}

int weekdayNumber(const QDate &date)
{
    // Qt numbers Monday 1 to Sunday 7; Sunday gives 7 % 7 + 1 = 1, Monday 1 % 7 + 1 = 2.
    return date.dayOfWeek() % 7 + 1;
}

QString weekdayName(int weekday)
{
    static const QStringList names = {
        QStringLiteral("Sunday"),   QStringLiteral("Monday"), QStringLiteral("Tuesday"),
        QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
        QStringLiteral("Saturday")};
    if (weekday < 1 || weekday > 7)
        return QString();
    return names.at(weekday - 1);
}

} // namespace employees
