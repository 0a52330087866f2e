/*
 * Builds the day-by-day attendance report, writes it to a worksheet, and writes the manual present
 * mark for an absent day. dayByDayReport runs two statements with the same filter conditions, one
 * for the employees and one for their live rows of the period. It then walks every day for each
 * employee and takes the day's first row, else a holiday, else the weekly off, else absent.
 * writeDayByDayHeadings prepares the sheet before writeDayByDayReport lays out the blocks and
 * returns the absent days by row, which markEmployee and markPresent then act on.
 */
#include "daybyday.h"

#include "attendance/attendancerows.h"
#include "attendance/codes.h"
#include "platform/format.h"
#include "shell/procedures.h"

#include <QHash>
#include <QSet>

namespace attendance {

namespace {

const QString kEmployees = QStringLiteral(
    "Select hr_employee.emp_slno,emp_code_char,hr_employee.emp_code,emp_name,emp_off_day from "
    "hr_employee");
// The live rows of the same employees, in the order they were written: a day's first row
// is the one the report shows.
const QString kRows = QStringLiteral(
    "Select hr_attendance.emp_slno,hr_attendance.emp_date,leave_name from hr_attendance Inner "
    "Join hr_employee on hr_employee.emp_slno=hr_attendance.emp_slno Left Outer Join "
    "hr_leavemaster on leave_code=emp_att_type");
const QString kRowsOfPeriod = QStringLiteral(
    " and hr_attendance.emp_date>=? and hr_attendance.emp_date<=? and "
    "hr_attendance.emp_cancel_flag=0 order by hr_attendance.att_row");

const QString kMarkEmployee =
    QStringLiteral("Select emp_slno,emp_name from hr_employee where emp_slno=?");
const QString kMark = QStringLiteral(
    "Insert into hr_attendance (unit_code,comp_code,emp_slno,emp_code,emp_in_time,emp_date,"
    "emp_sys_flag) values(?,?,?,?,'',?,1)");

const QString kCaptions[] = {QStringLiteral("Sl No"), QStringLiteral("Date"),
                             QStringLiteral("Description"), QStringLiteral("Purpose")};
constexpr double kWidths[] = {5, 10, 15, 30};
constexpr int kShownColumns = 4;

const platform::Rgb kTeal{0, 64, 64};
const platform::Rgb kWhite{255, 255, 255};
const platform::Rgb kLavender{192, 192, 255};

// Both statements take these same conditions, so the rows read belong to the employees listed.
// With a chosen employee the disabled test is dropped. Each given code adds one placeholder, bound
// in the order added, ahead of any values appended later.
void addConditions(DayByDayStatement &s, const DayByDayFilter &filter)
{
    s.sql += filter.employeeSerial ? QStringLiteral(" where 1=1 ")
                                   : QStringLiteral(" where hr_employee.emp_disable=0 ");
    const auto add = [&s](const char *column, const std::optional<QString> &code) {
        if (!code)
            return;
        s.sql += QStringLiteral(" and hr_employee.%1=?").arg(QLatin1String(column));
        s.params << code->trimmed();
    };
    add("emp_slno", filter.employeeSerial);
    add("emp_unit_code", filter.unitCode);
    add("emp_desig_code", filter.desigCode);
    add("emp_dept_code", filter.deptCode);
}

// Bold white text on the given fill, for heading rows (teal) and absent days (lavender).
platform::CellFormat whiteOn(const platform::Rgb &back)
{
    platform::CellFormat f{.bold = true};
    f.textColor = kWhite;
    f.fill = back;
    return f;
}

} // namespace

shell::EmployeeLookup dayByDayEmployees()
{
    shell::EmployeeLookup lookup;
    lookup.anyCompany = true;
    lookup.activeOnly = false;
    lookup.orderBy = QStringLiteral("concat(emp_code_char,emp_code)");
    return lookup;
}

DayByDayStatement dayByDayEmployeesStatement(const DayByDayFilter &filter)
{
    DayByDayStatement s{kEmployees, {}};
    addConditions(s, filter);
    s.sql += QStringLiteral(" order by hr_employee.emp_unit_code,hr_employee.emp_slno");
    return s;
}

DayByDayStatement dayByDayRowsStatement(const DayByDayFilter &filter)
{
    DayByDayStatement s{kRows, {}};
    addConditions(s, filter);
    s.sql += kRowsOfPeriod;
    // The dates bind after the filter values because kRowsOfPeriod comes after the conditions in
    // the text.
    s.params << platform::sqlDate(filter.from) << platform::sqlDate(filter.to);
    return s;
}

std::vector<EmployeeDays> dayByDayReport(platform::Db &db, const DayByDayFilter &filter)
{
    const DayByDayStatement who = dayByDayEmployeesStatement(filter);
    const platform::Reader employees = db.query(who.sql, who.params);
    const DayByDayStatement what = dayByDayRowsStatement(filter);
    const platform::Reader rows = db.query(what.sql, what.params);
    // Holidays are looked up only when from is not after to; otherwise the day loop below adds no
    // lines anyway.
    const QSet<QDate> holidays = filter.from <= filter.to
                                     ? mdlTarvelo::holidaysBetween(db, filter.from, filter.to)
                                     : QSet<QDate>();

    // Each employee's days with a live row, and the leave name of the day's first row.
    QHash<QString, QHash<QDate, QString>> recorded;
    for (const QVariantList &row : rows.rows()) {
        QHash<QDate, QString> &mine = recorded[serialKey(row.value(0).toString())];
        const QDate day = row.value(1).toDate();
        // Rows arrive in att_row order, so the first row seen for a day is the one kept. A row
        // whose type finds no leave name shows as Present.
        if (!mine.contains(day))
            mine.insert(day, row.value(2).isNull() ? kDayPresent : row.value(2).toString());
    }

    std::vector<EmployeeDays> report;
    report.reserve(size_t(employees.rowCount()));
    for (const QVariantList &e : employees.rows()) {
        EmployeeDays block;
        block.serial = e.value(0).toString();
        block.code = e.value(1).toString() + e.value(2).toString();
        block.name = e.value(3).toString();
        const WeeklyOff off = weeklyOff(e.value(4));
        // Both sides go through serialKey, so an employee's rows match even when the stored
        // serials differ in case or trailing blanks.
        const QHash<QDate, QString> mine = recorded.value(serialKey(block.serial));
        for (QDate d = filter.from; d <= filter.to; d = d.addDays(1)) {
            const auto it = mine.constFind(d);
            // Precedence: a recorded row wins over a holiday, and a holiday over the weekly off;
            // only a day with none of these is absent. A holiday on the weekly off shows HOLIDAY.
            if (it != mine.constEnd())
                block.days.push_back({d, it.value(), DayKind::Recorded});
            else if (holidays.contains(d))
                block.days.push_back({d, kDayHoliday, DayKind::Holiday});
            else if (isWeeklyOff(d, off))
                block.days.push_back({d, kDayOff, DayKind::Off});
            else
                block.days.push_back({d, kDayAbsent, DayKind::Absent});
        }
        report.push_back(std::move(block));
    }
    return report;
}

void writeDayByDayHeadings(platform::Worksheet &sheet, const QString &companyName,
                           const QString &unitName, const QString &organisation)
{
    // The max keeps the cleared range at least one row and five columns, so the serial column of
    // an earlier report is cleared too.
    sheet.clearRange({1, 1, std::max(sheet.lastRow(), 1), std::max(sheet.lastCol(), 5)});
    sheet.setMaxRows(3);
    // Only the four captioned columns are shown, which leaves kAbsentSerialColumn outside them.
    sheet.setMaxCols(kShownColumns);
    sheet.setText(1, 1, companyName.isEmpty() ? organisation : companyName);
    sheet.setText(2, 1, unitName);
    platform::CellFormat title;
    title.fontName = QStringLiteral("Times New Roman");
    title.fontSize = 12;
    title.bold = true;
    sheet.setFormat({1, 1, 2, 1}, title);
    for (int c = 0; c < kShownColumns; ++c) {
        sheet.setColWidthChars(c + 1, kWidths[c]);
        sheet.setText(3, c + 1, kCaptions[c]);
    }
    sheet.setFormat({3, 1, 3, kShownColumns}, whiteOn(kTeal));
}

AbsentDays writeDayByDayReport(platform::Worksheet &sheet,
                               const std::vector<EmployeeDays> &report)
{
    AbsentDays absentDays;
    // Three heading rows, plus for each employee an empty row, a heading row and a row per day.
    // Example: two employees of three days each give 3 + 5 + 5 = 13 rows.
    size_t rows = 3;
    for (const EmployeeDays &block : report)
        rows += 2 + block.days.size();
    sheet.setMaxRows(int(rows));
    const platform::CellFormat heading = whiteOn(kTeal);
    const platform::CellFormat missing{.bold = true};
    const platform::CellFormat absent = whiteOn(kLavender);
    // Starts at 3, so the first heading lands on row 5 with row 4 left empty; each later block
    // skips one empty row the same way.
    int row = kFirstBlockRow - 1;
    int number = 0;
    for (const EmployeeDays &block : report) {
        row += 2;
        sheet.setText(row, 1, QStringLiteral("#") + QString::number(++number));
        sheet.setText(row, 2, block.code);
        sheet.setText(row, 3, block.name);
        sheet.setFormat({row, 1, row, kShownColumns}, heading);
        int dayNumber = 0;
        for (const DayLine &line : block.days) {
            ++row;
            sheet.setText(row, 1, QString::number(++dayNumber));
            sheet.setText(row, kDayDateColumn, platform::shortDate(line.day));
            sheet.setText(row, kDayDescriptionColumn, line.description);
            switch (line.kind) {
            case DayKind::Recorded:
                break;
            case DayKind::Holiday:
            case DayKind::Off:
                sheet.setFormat({row, 1, row, kShownColumns}, missing);
                break;
            case DayKind::Absent:
                // The serial goes in the column beyond the shown ones, and the map keeps the day
                // itself because the shown short date is never read back.
                sheet.setText(row, kAbsentSerialColumn, block.serial);
                sheet.setFormat({row, 1, row, kShownColumns}, absent);
                absentDays.emplace(row, AbsentDay{block.serial, line.day});
                break;
            }
        }
    }
    return absentDays;
}

std::optional<MarkEmployee> markEmployee(platform::Db &db, const QString &serial)
{
    // Binds the serial as passed; the returned serial is the one the employee row holds.
    const platform::Reader r = db.query(kMarkEmployee, {serial});
    if (r.eof())
        return std::nullopt;
    return MarkEmployee{r.text(QStringLiteral("emp_slno")), r.text(QStringLiteral("emp_name"))};
}

void markPresent(platform::Db &db, const QString &unitCode, const QString &compCode,
                 const QString &serial, const QString &code, const QDate &day)
{
    // If exec throws, commit is skipped and the exception leaves with the transaction uncommitted.
    platform::Transaction transaction(db);
    db.exec(kMark, {unitCode, compCode, serial, code, platform::sqlDate(day)});
    transaction.commit();
}

} // namespace attendance
