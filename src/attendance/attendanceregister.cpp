/*
 * Builds the attendance register sheet in two stages. buildRegisterHeader lays out the heading row
 * and one column per day of a period. fillRegister then queries the employees, their live
 * attendance rows, the leave short codes and the holidays, and writes one row per employee. Both
 * stages take their day columns from the same daysOf list, so the headings line up with the cells
 * only when both get the same From and To. The statement builders put the SQL and its positional
 * parameters together in matching order, and fillRegister uses them as well.
 */
#include "attendanceregister.h"

#include "attendance/attendancerows.h"
#include "attendance/codes.h"
#include "platform/format.h"
#include "shell/procedures.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <vector>

namespace attendance {

namespace {

// There is no WHERE here. Each " and …" clause appended afterwards joins the ON condition of the
// inner join with hr_designation. Because the join is inner, that works as a filter, and employees
// without a matching designation never appear.
const QString kEmployees = QStringLiteral(
    "Select emp_code_char,hr_employee.emp_code,hr_employee.emp_slno,emp_name,desig_name,"
    "emp_off_day from hr_employee Inner  join hr_designation on desig_code=emp_desig_code");
// An employee with any row of the period, a cancelled one included.
const QString kWithRows = QStringLiteral(
    " and exists (Select 1 from hr_attendance where "
    "hr_attendance.emp_slno=hr_employee.emp_slno and hr_attendance.emp_date>=? and "
    "hr_attendance.emp_date<=?)");
// These are appended in the order unit, department, designation, and addFilters pushes their
// values in that same order, since the placeholders are positional.
const QString kUnit = QStringLiteral(" and emp_unit_code=?");
const QString kDept = QStringLiteral(" and emp_dept_code=?");
const QString kDesig = QStringLiteral(" and emp_desig_code=?");
const QString kEmployeeOrder = QStringLiteral(" order by hr_employee.emp_slno");

// The live rows of the period in the order they were written; a day's first row is the
// one the register shows.
const QString kRows = QStringLiteral(
    "Select hr_attendance.emp_slno,hr_attendance.emp_date,hr_attendance.emp_att_type from "
    "hr_attendance ");
// This join is added only when a filter is set. The filter clauses then extend its ON condition,
// so their values are bound before the two period dates of the WHERE that follows.
const QString kRowsOfFiltered = QStringLiteral(
    " Inner Join hr_employee on hr_employee.emp_slno=hr_attendance.emp_slno ");
// Cancelled rows are left out here, unlike kWithRows. Ordering by att_row is what makes the first
// row of each day the one kept in fillRegister.
const QString kRowsOfPeriod = QStringLiteral(
    " where hr_attendance.emp_date >=? and hr_attendance.emp_date<=? and  "
    "hr_attendance.emp_cancel_flag =0 order by hr_attendance.att_row");

const QString kShortCodes =
    QStringLiteral("Select leave_code,leave_short_code from hr_leavemaster");

const QString kHeadings[] = {QStringLiteral("Sl No"), QStringLiteral("Serialno"),
                             QStringLiteral("Code"), QStringLiteral("Name"),
                             QStringLiteral("Designation")};
// Widths are in 1/256ths of a character. Column 2 gets width 0, which hides the serial column.
constexpr int kWidths[] = {50, 0, 2500, 6000, 5800};
constexpr int kDayWidth = 2000;
constexpr int kFixedColumns = 5;
constexpr int kTrailingRows = 5;

const platform::Rgb kSilver{192, 192, 192};
const platform::Rgb kRed{192, 0, 0};

platform::CellFormat headingLook()
{
    platform::CellFormat f{.fontSize = 8, .bold = true};
    f.fill = kSilver;
    f.borders = platform::Borders::all();
    return f;
}

// A day cell that a row marks: big bold black, centred; the fill stays as it was.
platform::CellFormat markedLook(const std::optional<platform::Rgb> &fill)
{
    platform::CellFormat f{.fontSize = 10, .bold = true};
    f.hAlign = platform::HAlign::Center;
    f.vAlign = platform::VAlign::Center;
    f.fill = fill;
    return f;
}

// A holiday or weekly off: red on silver.
platform::CellFormat holidayLook()
{
    platform::CellFormat f = markedLook(kSilver);
    f.textColor = kRed;
    return f;
}

// The range includes both ends, so 1 to 3 March gives three days. When From lies after To, the
// list is empty.
std::vector<QDate> daysOf(const QDate &from, const QDate &to)
{
    std::vector<QDate> days;
    for (QDate d = from; d <= to; d = d.addDays(1))
        days.push_back(d);
    return days;
}

void addFilters(RegisterStatement &s, const RegisterFilter &filter)
{
    if (filter.unitCode) {
        s.sql += kUnit;
        s.params << *filter.unitCode;
    }
    if (filter.deptCode) {
        s.sql += kDept;
        s.params << *filter.deptCode;
    }
    if (filter.desigCode) {
        s.sql += kDesig;
        s.params << *filter.desigCode;
    }
}

// The rows below the heading, emptied of values and looks.
void clearRows(platform::Worksheet &sheet)
{
    // The greater of the allocated and the used extent is taken, so cells past either limit are
    // cleared too. When only the heading row exists, nothing is cleared.
    const int last = std::max(sheet.maxRows(), sheet.lastRow());
    if (last >= 2)
        sheet.clearRange({2, 1, last, std::max(sheet.maxCols(), sheet.lastCol())});
}

} // namespace

QString registerDayHeading(const QDate &day)
{
    // The C locale keeps the month names in English whatever the system locale is, so 2009-03-05
    // becomes "05-Mar-09".
    return QLocale::c().toString(day, QStringLiteral("dd-MMM-yy"));
}

void buildRegisterHeader(platform::Worksheet &sheet, const QDate &from, const QDate &to)
{
    sheet.setFrozen(1, kFixedColumns);
    for (int c = 0; c < kFixedColumns; ++c)
        sheet.setColWidth256(c + 1, kWidths[c]);
    const std::vector<QDate> days = daysOf(from, to);
    const int lastCol = kFixedColumns + int(days.size());
    // The day headings of a longer previous period go.
    const int before = std::max(sheet.maxCols(), sheet.lastCol());
    // For example, a previous 31-day period ended at column 36. A new 28-day period ends at 33, so
    // heading cells 34 to 36 are cleared. This reads the old width before setMaxCols shrinks it.
    if (before > lastCol)
        sheet.clearRange({1, lastCol + 1, 1, before});
    for (size_t i = 0; i < days.size(); ++i) {
        const int col = kFirstDayColumn + int(i);
        sheet.setColWidth256(col, kDayWidth);
        sheet.setText(1, col, registerDayHeading(days[i]));
    }
    sheet.setMaxCols(lastCol);
    for (int c = 0; c < kFixedColumns; ++c)
        sheet.setText(1, c + 1, kHeadings[c]);
    sheet.setFormat({1, 1, 1, lastCol}, headingLook());
    clearRows(sheet);
}

RegisterStatement registerEmployeesStatement(const RegisterFilter &filter)
{
    RegisterStatement s{kEmployees, {}};
    // The two date values go in before the filter values, matching the order of the placeholders
    // in the SQL.
    if (filter.presentOnly) {
        s.sql += kWithRows;
        s.params << platform::sqlDate(filter.from) << platform::sqlDate(filter.to);
    }
    addFilters(s, filter);
    s.sql += kEmployeeOrder;
    return s;
}

RegisterStatement registerRowsStatement(const RegisterFilter &filter)
{
    RegisterStatement s{kRows, {}};
    // Without a filter there is no join, so the WHERE follows straight after "from hr_attendance".
    if (filter.unitCode || filter.deptCode || filter.desigCode) {
        s.sql += kRowsOfFiltered;
        addFilters(s, filter);
    }
    s.sql += kRowsOfPeriod;
    s.params << platform::sqlDate(filter.from) << platform::sqlDate(filter.to);
    return s;
}

int fillRegister(platform::Db &db, platform::Worksheet &sheet, const RegisterFilter &filter)
{
    // The rows are cleared before any query runs, so a DbError thrown below leaves the sheet
    // emptied rather than half filled.
    clearRows(sheet);
    const std::vector<QDate> days = daysOf(filter.from, filter.to);
    const int lastCol = kFixedColumns + int(days.size());

    const RegisterStatement who = registerEmployeesStatement(filter);
    const platform::Reader employees = db.query(who.sql, who.params);
    const RegisterStatement what = registerRowsStatement(filter);
    const platform::Reader rows = db.query(what.sql, what.params);
    QHash<QString, QString> shortCodes;
    const platform::Reader leaveTypes = db.query(kShortCodes);
    for (const QVariantList &row : leaveTypes.rows())
        shortCodes.insert(serialKey(row.value(0).toString()), row.value(1).toString());
    // When From lies after To there are no day columns, so the holiday lookup is skipped.
    const QSet<QDate> holidays = days.empty() ? QSet<QDate>()
                                              : mdlTarvelo::holidaysBetween(db, filter.from, filter.to);

    // Each employee's days with a live row, and the type of the day's first row.
    QHash<QString, QHash<QDate, QString>> marks;
    // The rows arrive in att_row order. Only a day's first type is stored, and later rows for the
    // same day are ignored.
    for (const QVariantList &row : rows.rows()) {
        QHash<QDate, QString> &mine = marks[serialKey(row.value(0).toString())];
        const QDate day = row.value(1).toDate();
        if (!mine.contains(day))
            mine.insert(day, row.value(2).toString());
    }

    const platform::CellFormat rowLook{.fontSize = 8};
    const platform::CellFormat holiday = holidayLook();
    const platform::CellFormat marked = markedLook(std::nullopt);
    const platform::CellFormat markedOnHoliday = markedLook(kSilver);

    // Row 1 is the heading. Each employee adds one row, so "Sl No" is row − 1, counting from 1.
    int row = 1;
    const int codeChar = employees.indexOf(QStringLiteral("emp_code_char"));
    const int code = employees.indexOf(QStringLiteral("emp_code"));
    const int serialAt = employees.indexOf(QStringLiteral("emp_slno"));
    const int name = employees.indexOf(QStringLiteral("emp_name"));
    const int desig = employees.indexOf(QStringLiteral("desig_name"));
    const int offAt = employees.indexOf(QStringLiteral("emp_off_day"));
    for (const QVariantList &e : employees.rows()) {
        ++row;
        const QString serial = e.value(serialAt).toString();
        sheet.setText(row, 1, QString::number(row - 1));
        sheet.setText(row, 2, serial);
        sheet.setText(row, 3, e.value(codeChar).toString() + e.value(code).toString());
        sheet.setText(row, 4, e.value(name).toString());
        sheet.setText(row, 5, e.value(desig).toString());
        sheet.setFormat({row, 1, row, lastCol}, rowLook);

        // marks holds live rows of the filtered employees only. So when every row in the period is
        // cancelled, or the filtered employees have none, each listed employee shows "H" on the
        // holidays.
        if (marks.isEmpty()) {
            // No row at all in the period: the holidays show, and nothing else.
            for (size_t i = 0; i < days.size(); ++i) {
                if (!holidays.contains(days[i]))
                    continue;
                const int col = kFirstDayColumn + int(i);
                sheet.setText(row, col, kRegisterHoliday);
                sheet.setFormat(platform::CellRange::cell(row, col), holiday);
            }
            continue;
        }
        const auto mine = marks.constFind(serialKey(serial));
        if (mine == marks.constEnd())
            continue; // no row of his in the period: his days stay plain
        const WeeklyOff off = weeklyOff(e.value(offAt));
        for (size_t i = 0; i < days.size(); ++i) {
            const QDate &day = days[i];
            const int col = kFirstDayColumn + int(i);
            const bool isHoliday = holidays.contains(day);
            const bool isOff = isWeeklyOff(day, off);
            const auto type = mine->constFind(day);
            QString text;
            const platform::CellFormat *look = nullptr;
            // If the day has a row, it shows "P" for a present type, otherwise the leave's short
            // code. An unknown code gives empty text.
            if (type != mine->constEnd()) {
                text = isPresent(type.value()) ? kRegisterPresent
                                               : shortCodes.value(serialKey(type.value()));
                look = isHoliday ? &markedOnHoliday : &marked;
                // A weekly off overrides the look with red on silver. It writes "OFF" only where
                // no text was found. For example, a present row on the off day shows "P" in red.
                if (isOff) {
                    if (text.isEmpty())
                        text = kRegisterOff;
                    look = &holiday;
                }
            } else if (isHoliday || isOff) {
                look = &holiday;
            }
            if (!text.isEmpty())
                sheet.setText(row, col, text);
            // When look is null, the cell keeps the plain row format set above.
            if (look)
                sheet.setFormat(platform::CellRange::cell(row, col), *look);
        }
    }
    // For example, three employees fill rows 2 to 4, the sheet then ends at row 9, and the
    // function returns 3.
    sheet.setMaxRows(row + kTrailingRows);
    return row - 1;
}

} // namespace attendance
