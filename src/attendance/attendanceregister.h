#pragma once

#include "platform/db.h"
#include "platform/workbook.h"

#include <QDate>
#include <QString>

#include <optional>

// The attendance register: one row per employee, one column per day of a period, each day
// cell saying what the employee's attendance rows say of that day. It tests no company and
// no service state: employees of every company are listed.
namespace attendance {

// The first five columns; the day columns follow from kFirstDayColumn on.
inline constexpr int kRegisterSerialColumn = 2; // hidden
inline constexpr int kFirstDayColumn = 6;

inline const QString kRegisterPresent = QStringLiteral("P");
inline const QString kRegisterOff = QStringLiteral("OFF");
inline const QString kRegisterHoliday = QStringLiteral("H");

// A day column's heading, "DD-MMM-YY" (05-Mar-09).
QString registerDayHeading(const QDate &day);

// The selection of a fill. A filter takes part when it holds a code (the code its box
// keeps behind the name; an empty code selects nobody, as a name typed without the lookup
// does).
struct RegisterFilter
{
    QDate from;
    QDate to;
    std::optional<QString> unitCode;
    std::optional<QString> deptCode;
    std::optional<QString> desigCode;
    bool presentOnly = false; // only employees with a row in the period, cancelled or not
};

// The heading row of a period (BuildSheetHeader): the first row and five columns frozen,
// the widths, a "DD-MMM-YY" column for each day from `from` to `to`, the heading look, and
// every employee row emptied. A period whose From lies after To has no day column, and the
// previous period's day columns go.
void buildRegisterHeader(platform::Worksheet &sheet, const QDate &from, const QDate &to);

// The employee rows under the heading (FillSheet): the listed employees in serial order,
// and in each day cell "P" for a present row, the leave type's short code for a leave row,
// "OFF" on the weekly off, with the holiday look on holidays and weekly offs. When no
// employee has a row in the period, the holiday columns show "H" instead. Five empty rows
// end the sheet. Returns the number of employees listed; throws DbError, leaving the rows
// emptied.
int fillRegister(platform::Db &db, platform::Worksheet &sheet, const RegisterFilter &filter);

// The statements of a fill with their bound values, for those who time them.
struct RegisterStatement
{
    QString sql;
    platform::Params params;
};
RegisterStatement registerEmployeesStatement(const RegisterFilter &filter);
RegisterStatement registerRowsStatement(const RegisterFilter &filter);

} // namespace attendance
