#pragma once

#include "platform/db.h"
#include "platform/workbook.h"
#include "shell/employeelookup.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <vector>

// The day-by-day attendance report: employee by employee, every day of a period and what
// the attendance rows say of it, a day without a row classified as a holiday, a weekly off
// or an absent day. It tests no company.
namespace attendance {

inline const QString kDayPresent = QStringLiteral("Present");
inline const QString kDayHoliday = QStringLiteral("HOLIDAY");
inline const QString kDayOff = QStringLiteral("OFF");
inline const QString kDayAbsent = QStringLiteral("ABSENT");

// The columns of the sheet: four shown, and the serial of an absent day beyond them.
inline constexpr int kDayDateColumn = 2;
inline constexpr int kDayDescriptionColumn = 3;
inline constexpr int kAbsentSerialColumn = 5;
inline constexpr int kFirstBlockRow = 4;

// The selection: a code takes part when given (the trimmed code its box keeps). With an
// employee, only that one is listed, disabled or not; otherwise every employee that is not
// disabled, of every company, by unit.
struct DayByDayFilter
{
    QDate from;
    QDate to;
    std::optional<QString> employeeSerial;
    std::optional<QString> unitCode;
    std::optional<QString> deptCode;
    std::optional<QString> desigCode;
};

enum class DayKind { Recorded, Holiday, Off, Absent };

struct DayLine
{
    QDate day;
    QString description;
    DayKind kind = DayKind::Recorded;
};

struct EmployeeDays
{
    QString serial;
    QString code; // displayed code
    QString name;
    std::vector<DayLine> days; // every day from From to To, both included
};

// The report's employee lookup: employees of every company, active or not, by displayed
// code; the designation and department names are those of the lookup's `compCode`'s masters.
shell::EmployeeLookup dayByDayEmployees();

// The report's rows, read in a few statements for all employees at once. Throws DbError.
std::vector<EmployeeDays> dayByDayReport(platform::Db &db, const DayByDayFilter &filter);

// The empty sheet (BuildReportHeader): the company heading (`organisation` when the
// company's name is empty) and the unit's name in rows 1 and 2, the four captions in row 3.
void writeDayByDayHeadings(platform::Worksheet &sheet, const QString &companyName,
                           const QString &unitName, const QString &organisation);

// The employee and the day of an absent day's row.
struct AbsentDay
{
    QString serial;
    QDate day;
};
// The absent days by sheet row. The day shows in the workstation's short date, which does
// not read back safely, so the mark takes the date kept here and never the cell's text.
using AbsentDays = std::map<int, AbsentDay>;

// The blocks under the headings: an empty row, the employee's heading row, a row per day,
// its date in the workstation's short date; an absent day's row keeps the serial in
// kAbsentSerialColumn, beyond the four columns shown and exported. Gives the absent days.
AbsentDays writeDayByDayReport(platform::Worksheet &sheet,
                               const std::vector<EmployeeDays> &report);

// The statements of the report with their bound values, for those who time them.
struct DayByDayStatement
{
    QString sql;
    platform::Params params;
};
DayByDayStatement dayByDayEmployeesStatement(const DayByDayFilter &filter);
DayByDayStatement dayByDayRowsStatement(const DayByDayFilter &filter);

// The employee an absent day's mark is for: the serial as the employee row holds it, and the
// name; none when no employee has `serial`. Throws DbError.
struct MarkEmployee
{
    QString serial;
    QString name;
};
std::optional<MarkEmployee> markEmployee(platform::Db &db, const QString &serial);

// The manual present mark: a present row of the day in one transaction, with the current
// unit and company and the system flag 1; the report hands the serial over as the code, and
// the mark writes it so. Throws DbError after rolling back.
void markPresent(platform::Db &db, const QString &unitCode, const QString &compCode,
                 const QString &serial, const QString &code, const QDate &day);

} // namespace attendance
