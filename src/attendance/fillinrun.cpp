/*
 * Fills the gaps in a company's attendance: for each employee and each day of the period up to the
 * server's today, it writes a present, weekly-off or other-half row where the day's first live row
 * calls for one. run reads the employees once, then takes them in batches of kBatch. For each
 * batch it reads the live rows, decides each day with rowFor, writes each employee's rows through
 * writeRows and reports progress to the observer. A DbError ends the run but keeps the rows
 * already written, and fillInMessage turns the outcome into the window's text.
 */
#include "fillinrun.h"

#include "attendance/attendancerows.h"
#include "attendance/codes.h"
#include "platform/format.h"
#include "platform/servertoday.h"
#include "shell/markers.h"

#include <QHash>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace attendance {

namespace {

const QString kEmployees = QStringLiteral(
    "Select emp_unit_code,emp_slno,comp_code,concat(emp_code_char,emp_code) as emp_code,"
    "emp_off_day from hr0910.hr_employee where emp_disable=0 and comp_code=?");
const QString kOneEmployee = QStringLiteral(" and emp_slno=?");
const QString kEmployeeOrder = QStringLiteral(" order by emp_slno");

// The live rows of a batch of employees over the period, in the order they were written:
// a day's first row here is its earliest written row.
const QString kLiveRows = QStringLiteral(
    "Select emp_slno,emp_date,emp_att_type from hr_attendance where emp_slno in (%1) and "
    "emp_date>=? and emp_date<=? and emp_cancel_flag=0 order by att_row");

const QString kUpdated = QStringLiteral("Attendance Updated!   ");

const QString kInsertHead = QStringLiteral(
    "Insert into hr_attendance (unit_code,comp_code,emp_slno,emp_code,emp_att_type,emp_date,"
    "emp_sys_flag) values");
const QString kInsertRow = QStringLiteral("(?,?,?,?,?,?,1)");

// Employees whose rows one read fetches, and rows one insert writes at most (the server
// takes at most 65,535 bound values in a statement).
constexpr int kBatch = 500;
// Example: a read binds 500 serials and two dates, 502 values; an insert binds 5000 rows of six
// values, 30,000. Both stay under the server's limit.
constexpr int kRowsPerInsert = 5000;

// The serial stored in an attendance row: its first 13 characters.
constexpr int kStoredSerial = 13;

struct Employee
{
    QString serial;
    QString code;
    WeeklyOff off;
};

// The type of each day's first live row, by the employee's serial key and the day.
using FirstRows = QHash<QString, QHash<QDate, QString>>;

FirstRows firstRows(platform::Db &db, const std::vector<Employee> &batch, const QDate &from,
                    const QDate &to)
{
    platform::Params params;
    for (const Employee &e : batch)
        params << e.serial;
    params << platform::sqlDate(from) << platform::sqlDate(to);
    FirstRows rows;
    // One placeholder per serial fills the in-list and the two dates follow. The read runs to
    // request.to, even past the last filled day when the period ends after today.
    const platform::Reader r = db.query(kLiveRows.arg(platform::placeholders(qsizetype(batch.size()))), params);
    for (const QVariantList &row : r.rows()) {
        QHash<QDate, QString> &days = rows[serialKey(row.value(0).toString())];
        const QDate day = row.value(1).toDate();
        // Because of att_row order, the kept type is the day's earliest written row, the one
        // rowFor judges.
        if (!days.contains(day))
            days.insert(day, row.value(2).toString());
    }
    return rows;
}

// What the run writes on a day: the type of the new row, or nothing.
std::optional<QString> rowFor(const QDate &day, WeeklyOff off, const QHash<QDate, QString> &first)
{
    // No live row gives L0007 on the weekly off and the present row otherwise. A first row of
    // L0004 or L0005 gives L0008, and any other first row leaves the day alone. Example: a first
    // row of L0003 writes nothing.
    const auto it = first.constFind(day);
    if (it == first.constEnd())
        return isWeeklyOff(day, off) ? kWeeklyOff : kPresent;
    if (it.value() == kHalfDayCasualLeave || it.value() == kHalfDayWithoutPay)
        return kOtherHalfDay;
    return std::nullopt;
}

// The employee's rows in as few statements as the server allows (one for a month).
int writeRows(platform::Db &db, const FillInRequest &request, const Employee &e,
              const std::vector<std::pair<QDate, QString>> &rows)
{
    // Stored rows keep only the serial's first kStoredSerial characters.
    const QString serial = e.serial.left(kStoredSerial);
    // Rows go in chunks of kRowsPerInsert. An empty list runs no statement, and a month of 31 rows
    // goes in one.
    for (size_t first = 0; first < rows.size(); first += kRowsPerInsert) {
        const size_t last = std::min(rows.size(), first + kRowsPerInsert);
        QStringList values;
        platform::Params params;
        for (size_t i = first; i < last; ++i) {
            values << kInsertRow;
            // A present day is the empty text, never NULL: the column takes no NULL.
            const QString &type = rows[i].second;
            params << request.unitCode << request.compCode << serial << e.code
                   << (type.isNull() ? QStringLiteral("") : type) << platform::sqlDate(rows[i].first);
        }
        db.exec(kInsertHead + values.join(QLatin1Char(',')), params);
    }
    return int(rows.size());
}

} // namespace

FillInPeriod defaultFillInPeriod(platform::Db &db, const QString &compCode)
{
    const QDate latest = shell::latestMarker(db, QStringLiteral("SAL"), compCode);
    // Example: a latest SAL marker on 31 March starts the period on 1 April.
    const QDate from =
        latest.isValid() ? latest.addDays(1) : platform::serverToday(db);
    return {from, platform::wholeMonthEnd(from)};
}

FillInRun::FillInRun(platform::Db &db)
    : m_db(db)
{
}

FillInOutcome FillInRun::run(const FillInRequest &request, const FillInObserver &observer)
{
    FillInOutcome outcome;
    try {
        // A row on a day to come would refuse the leave later planned for that day.
        outcome.today = platform::serverToday(m_db);
        // The outcome is complete with no employee read and total 0, so fillInMessage reports the
        // nothing-filled case.
        if (request.from > outcome.today) {
            outcome.completed = true;
            return outcome;
        }
        // Example: a period of 1 to 31 March, run on 20 March, fills 1 to 20 March.
        outcome.lastDay = std::min(request.to, outcome.today);
        QString sql = kEmployees;
        platform::Params params{request.compCode};
        if (!request.serial.isEmpty()) {
            sql += kOneEmployee;
            params << request.serial.trimmed();
        }
        std::vector<Employee> employees;
        const platform::Reader r = m_db.query(sql + kEmployeeOrder, params);
        employees.reserve(size_t(r.rowCount()));
        // Columns are found by name, so the select's column order does not matter here.
        const int serial = r.indexOf(QStringLiteral("emp_slno"));
        const int code = r.indexOf(QStringLiteral("emp_code"));
        const int off = r.indexOf(QStringLiteral("emp_off_day"));
        for (const QVariantList &row : r.rows())
            employees.push_back({row.value(serial).toString(), row.value(code).toString(),
                                 weeklyOff(row.value(off))});

        const int total = int(employees.size());
        outcome.total = total;
        if (observer.started)
            observer.started(total);
        std::vector<QDate> days;
        // A period whose end is before its start gives no days. Employees are still counted and
        // reported, but no row is read or written.
        for (QDate d = request.from; d <= outcome.lastDay; d = d.addDays(1))
            days.push_back(d);

        for (size_t start = 0; start < employees.size(); start += kBatch) {
            const std::vector<Employee> batch(
                employees.begin() + qsizetype(start),
                employees.begin() + qsizetype(std::min(employees.size(), start + kBatch)));
            const FirstRows first =
                days.empty() ? FirstRows() : firstRows(m_db, batch, request.from, request.to);
            for (const Employee &e : batch) {
                const QHash<QDate, QString> mine = first.value(serialKey(e.serial));
                std::vector<std::pair<QDate, QString>> rows;
                for (const QDate &day : days) {
                    if (const std::optional<QString> type = rowFor(day, e.off, mine))
                        rows.emplace_back(day, *type);
                }
                outcome.rowsWritten += writeRows(m_db, request, e, rows);
                ++outcome.employees;
                // employees and lastCode change only after the employee's rows are written, so
                // after a failure they name the last employee fully done.
                outcome.lastCode = e.code;
                if (observer.employeeDone)
                    observer.employeeDone(e.code, outcome.employees, total);
            }
        }
        outcome.completed = true;
    } catch (const platform::DbError &e) {
        // completed stays false; total, employees and lastCode show how far the run came.
        outcome.error = e.text();
    }
    return outcome;
}

QString fillInMessage(const FillInRequest &request, const FillInOutcome &outcome)
{
    // A total of 0 with completed false means the failure came while reading today or the
    // employees.
    if (!outcome.completed && outcome.total == 0)
        return outcome.error; // stopped before it reached an employee
    if (!outcome.completed) {
        const QString reached =
            outcome.employees > 0
                ? QStringLiteral("%1 of %2 employees (last done %3)")
                      .arg(outcome.employees)
                      .arg(outcome.total)
                      .arg(outcome.lastCode)
                : QStringLiteral("0 of %1 employees").arg(outcome.total);
        return QStringLiteral("The fill-in run stopped after %1; run the period again to "
                              "complete it.\n%2")
            .arg(reached, outcome.error);
    }
    if (request.from > outcome.today) {
        return QStringLiteral("Nothing was filled: the period starts after today, %1. "
                              "Attendance is filled up to today only.")
            .arg(platform::longDate(outcome.today));
    }
    return kUpdated + QStringLiteral("\nFilled up to %1.").arg(platform::longDate(outcome.lastDay));
}

} // namespace attendance
