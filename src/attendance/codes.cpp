/*
 * Tests attendance codes by exact value, reads a stored weekly-off day as a weekday number, and
 * turns a row's type into its loss of pay.
 */
#include "codes.h"

#include "employees/employeerecord.h"

namespace attendance {

bool isAttendanceCode(const QString &code)
{
    // The present code, the empty text, is not in this list, so it gives false.
    for (const QString *known :
         {&kDutyLeave, &kEarnedLeave, &kCasualLeave, &kHalfDayCasualLeave, &kHalfDayWithoutPay,
          &kDayWithoutPay, &kWeeklyOff, &kOtherHalfDay}) {
        if (code == *known)
            return true;
    }
    return false;
}

WeeklyOff weeklyOff(const QVariant &offDay)
{
    if (offDay.isNull())
        return std::nullopt;
    bool ok = false;
    const int day = offDay.toInt(&ok);
    // Example: 0 or 8 gives no weekly off; 7 gives Saturday.
    if (!ok || day < 1 || day > 7)
        return std::nullopt;
    return day;
}

bool isWeeklyOff(const QDate &day, WeeklyOff off)
{
    return off && employees::weekdayNumber(day) == *off;
}

// Empty, null or all-blank text counts as present; " L0001" does not.
bool isPresent(const QString &attType)
{
    // The server compares text without its trailing blanks, and so do the readers.
    return attType.count(QLatin1Char(' ')) == attType.size();
}

double lossOfPay(const QString &attType)
{
    if (attType == kDayWithoutPay)
        return 1;
    if (attType == kHalfDayWithoutPay)
        return 0.5;
    return 0;
}

} // namespace attendance
