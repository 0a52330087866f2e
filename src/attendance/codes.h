#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// Attendance and leave: the codes of the attendance rows (`hr_attendance`) and of the
// leave entries (`hr_leave`), the weekly off, and the rules by which every reader takes
// the rows. Each writer and reader of the two tables works through these names.
namespace attendance {

// Codes of `emp_att_type` and `leave_type`. They are rows of the leave-type table, whose
// names and short codes the reports show; the program tests them by value, exactly.
inline const QString kPresent;                                       // "": a present day
inline const QString kDutyLeave = QStringLiteral("L0001");           // every day, no balance
inline const QString kEarnedLeave = QStringLiteral("L0002");         // 1 earned day a row
inline const QString kCasualLeave = QStringLiteral("L0003");         // 1 casual day a row
inline const QString kHalfDayCasualLeave = QStringLiteral("L0004");  // 0.5 casual day a row
inline const QString kHalfDayWithoutPay = QStringLiteral("L0005");   // half a day lost
inline const QString kDayWithoutPay = QStringLiteral("L0006");       // one day lost
inline const QString kWeeklyOff = QStringLiteral("L0007");           // fill-in run, employee form
inline const QString kOtherHalfDay = QStringLiteral("L0008");        // beside an L0004/L0005 day

// Earned leave is granted only for these lengths in calendar days.
inline constexpr int kEarnedLeaveLengths[] = {7, 8, 15, 21, 30};

// One of the eight codes above. A leave entry of any other code writes no attendance rows.
bool isAttendanceCode(const QString &code);

// The weekly off of an employee: the weekday 1 = Sunday ... 7 = Saturday, the numbering
// of the server's DAYOFWEEK; nothing means no weekly off.
using WeeklyOff = std::optional<int>;

// The weekly off that a stored `emp_off_day` names. Null, 0 and any value outside 1 to 7
// (text included) is no weekly off, so no employee stops a rule or a run.
WeeklyOff weeklyOff(const QVariant &offDay);

// Whether the day falls on the weekly off.
bool isWeeklyOff(const QDate &day, WeeklyOff off);

// The reading rules of the rows, shared by every reader:
// 1. A cancelled row (`emp_cancel_flag` 1) does not exist. Readers keep the live rows with
//    kLiveRow; only the count of days worked and the station's look-up of the day's rows
//    take cancelled rows too.
inline const QString kLiveRow = QStringLiteral("emp_cancel_flag=0");
// 2. A row typed with the empty text is a present day; any other type is that leave.
bool isPresent(const QString &attType);
// 3. Loss of pay counts rows, not dates: 1 day for each live L0006 row, 0.5 for each live
//    L0005 row (exact codes); every other row, and a day without a row, is paid (rule 5).
//    The count over a period is countUnpaidMarks (attendancerows.h).
double lossOfPay(const QString &attType);
// 4. Days worked over a period are the distinct dates holding a present row, cancelled or
//    not: countDaysWorked (attendancerows.h).
// 5. A day without a row is a paid day, and no day worked.
// 6. The register and the day-by-day report show one row of each employee and day.
// 7. New leave refuses a period holding any live row; the leave edit and the fill-in run
//    write only on days without a live row (the fill-in run's other half aside):
//    liveDays (attendancerows.h).

} // namespace attendance
