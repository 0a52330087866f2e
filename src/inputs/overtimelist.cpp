/*
 * Builds and runs the overtime list for one company and entry-date range. overtimeListQuery puts
 * the statement together from fixed pieces, adding the employee filter only when a serial is given
 * and the ordering at the end. overtimeListRows runs that statement, turns each row into the texts
 * of the grid and adds up the hours.
 */
#include "overtimelist.h"

#include "platform/format.h"

namespace inputs {

namespace {

// The inner join leaves out any entry whose employee serial has no hr_employee row. The three
// placeholders are bound in the order from, to, company.
const QString kList = QStringLiteral(
    "Select hr_emp_overtime.*,hr_emp_overtime.emp_slno,hr_emp_overtime.emp_code,emp_name,"
    "emp_unit_code,emp_hours From hr_emp_overtime Inner join hr_employee on "
    "hr_employee.emp_slno=hr_emp_overtime.emp_slno  where emp_date>=? and emp_date<=? and "
    "hr_emp_overtime.comp_code=?");
// Appended after the company placeholder, so its parameter must come fourth.
const QString kOneEmployee = QStringLiteral(" and hr_emp_overtime.emp_slno=?");
const QString kOrder = QStringLiteral(" order by emp_date,emp_ot_slno");

// The day as the grids show dates, and the time of day.
QString timeText(const QDateTime &time)
{
    // Seconds are dropped from the text, so 18:30:45 shows as "18:30".
    return time.toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

} // namespace

ListQuery overtimeListQuery(const QString &compCode, const QDate &from, const QDate &to,
                            const QString &employeeSerial)
{
    // The parameters follow the order of the placeholders. The trimmed serial is pushed only when
    // the filter text is added, so the count always matches.
    ListQuery q{kList, {from, to, compCode}};
    if (!employeeSerial.trimmed().isEmpty()) {
        q.sql += kOneEmployee;
        q.params << employeeSerial.trimmed();
    }
    // The ordering goes on last, after the optional filter, so that the filter stays inside the
    // where clause.
    q.sql += kOrder;
    return q;
}

OvertimeList overtimeListRows(platform::Db &db, const QString &compCode, const QDate &from,
                              const QDate &to, const QString &employeeSerial)
{
    const ListQuery q = overtimeListQuery(compCode, from, to, employeeSerial);
    platform::Reader r = db.query(q.sql, q.params);
    OvertimeList list;
    // Column indexes are looked up by name once, before the loop, and not for each row.
    list.rows.reserve(size_t(r.rowCount()));
    const int date = r.indexOf(QStringLiteral("emp_date"));
    const int unit = r.indexOf(QStringLiteral("emp_unit_code"));
    const int code = r.indexOf(QStringLiteral("emp_code"));
    const int name = r.indexOf(QStringLiteral("emp_name"));
    const int timeFrom = r.indexOf(QStringLiteral("emp_time_from"));
    const int timeTo = r.indexOf(QStringLiteral("emp_time_to"));
    const int hours = r.indexOf(QStringLiteral("emp_hours"));
    const int serial = r.indexOf(QStringLiteral("emp_ot_slno"));
    // The running number starts at 1 and goes up by one per row, so three rows show "1", "2" and
    // "3". totalHours adds up the raw doubles, not the formatted texts.
    for (int number = 1; !r.eof(); r.next(), ++number) {
        const double h = r.value(hours).toDouble();
        list.totalHours += h;
        list.rows.push_back({QString::number(number), platform::gridDate(r.value(date).toDate()),
                             r.text(unit), r.text(code), r.text(name),
                             timeText(r.value(timeFrom).toDateTime()),
                             timeText(r.value(timeTo).toDateTime()), platform::numberText(h),
                             r.text(serial)});
    }
    return list;
}

} // namespace inputs
