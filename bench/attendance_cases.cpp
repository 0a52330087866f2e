/*
 * Times three attendance cases against the bare database work beneath them, and prints each result
 * as medians and a ratio. The fill-in case runs FillInRun for each company over the month after
 * `month`. It then reads those rows back grouped by employee, deletes them, and reinserts them
 * with one multi-row INSERT per employee as the floor. It deletes them again, so every repetition
 * starts from an empty month. The register and day-by-day cases time their two SELECT statements
 * as the floor, then the sheet fill or report build over the same filter.
 */
#include "attendance_cases.h"

#include "attendance/attendanceregister.h"
#include "attendance/daybyday.h"
#include "attendance/fillinrun.h"
#include "attendance/ui/frmAttendenceList.h"
#include "platform/format.h"
#include "platform/ui/datebox.h"
#include "platform/ui/sheet.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace bench {

namespace {

// The companies one fill-in repetition runs in turn, all under unit TVM.
const QStringList kCompanies{QStringLiteral("QM"), QStringLiteral("QN"), QStringLiteral("QVR")};

// Takes the vector by value, so sorting leaves the caller's samples alone. For an even count,
// size/2 picks the upper middle: {0.4, 0.1, 0.3, 0.2} sorts to {0.1, 0.2, 0.3, 0.4} and gives 0.3.
// An empty vector gives 0, which the ratio printing treats as no floor.
double middle(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double seconds(const QElapsedTimer &timer)
{
    // Nanoseconds since start or the last restart, as seconds. The register case reuses one timer
    // by restarting it between the floor and the fill.
    return double(timer.nsecsElapsed()) / 1e9;
}

void removeRows(platform::Db &db, const QDate &from, const QDate &to)
{
    // Both bounds are inclusive, so every row dated in the range goes: the fill-in's rows, the
    // floor's reinserted rows, and any rows already there.
    db.exec(QStringLiteral("delete from hr_attendance where emp_date>=? and emp_date<=?"),
            {platform::sqlDate(from), platform::sqlDate(to)});
}

// The run of every company, timed together; the rows it wrote.
std::pair<double, qint64> fillInRun(platform::Db &db, const QDate &from, const QDate &to)
{
    QElapsedTimer timer;
    timer.start();
    qint64 rows = 0;
    // Each company gets its own FillInRun over the same range and unit. A run that does not
    // complete throws its error, so no timing is returned for that repetition.
    for (const QString &comp : kCompanies) {
        const attendance::FillInOutcome outcome = attendance::FillInRun(db).run(
            {from, to, QStringLiteral("TVM"), comp, QString()});
        if (!outcome.completed)
            throw platform::DbError(outcome.error);
        rows += outcome.rowsWritten;
    }
    return {seconds(timer), rows};
}

// The rows a run wrote, by employee, as the floor inserts them again.
using RowsByEmployee = std::vector<std::vector<QVariantList>>;

// Reads back, in att_row order, the six columns the floor insert names. It groups them by emp_slno
// in the order each serial first appears.
RowsByEmployee writtenRows(platform::Db &db, const QDate &from, const QDate &to)
{
    const platform::Reader r = db.query(
        QStringLiteral("select unit_code,comp_code,emp_slno,emp_code,emp_att_type,emp_date from "
                       "hr_attendance where emp_date>=? and emp_date<=? order by att_row"),
        {platform::sqlDate(from), platform::sqlDate(to)});
    // Maps a serial to its index in `rows`, so an employee whose rows are not adjacent in att_row
    // order still ends up in one group.
    QHash<QString, size_t> at;
    RowsByEmployee rows;
    for (const QVariantList &row : r.rows()) {
        const QString serial = row.value(2).toString();
        auto it = at.find(serial);
        if (it == at.end()) {
            it = at.insert(serial, rows.size());
            rows.emplace_back();
        }
        rows[it.value()].push_back(row);
    }
    return rows;
}

// Times one INSERT per employee with one placeholder group per row: an employee with 30 rows sends
// 30 groups of six parameters, plus the constant emp_sys_flag 1. The values are appended in select
// order, which matches the column list here.
double insertFloor(platform::Db &db, const RowsByEmployee &rows)
{
    QElapsedTimer timer;
    timer.start();
    for (const std::vector<QVariantList> &employee : rows) {
        QStringList values;
        platform::Params params;
        for (const QVariantList &row : employee) {
            values << QStringLiteral("(?,?,?,?,?,?,1)");
            params << row;
        }
        db.exec(QStringLiteral("Insert into hr_attendance (unit_code,comp_code,emp_slno,"
                               "emp_code,emp_att_type,emp_date,emp_sys_flag) values")
                    + values.join(QLatin1Char(',')),
                params);
    }
    return seconds(timer);
}

void timeFillIn(platform::Db &db, const Period &month, qint64 runs)
{
    // The month after `month`: from is the day after its last day, and to is what
    // platform::wholeMonthEnd gives for that day.
    const QDate from = month.last.addDays(1);
    const QDate to = platform::wholeMonthEnd(from);
    // Empties the target month first, so the first repetition also starts from a month without
    // rows.
    removeRows(db, from, to);
    std::vector<double> floors;
    std::vector<double> fills;
    qint64 written = 0;
    qint64 employees = 0;
    for (qint64 i = 0; i < runs; ++i) {
        const auto [s, rows] = fillInRun(db, from, to);
        fills.push_back(s);
        // Only the last repetition's row count is reported. Each repetition starts from an emptied
        // month.
        written = rows;
        const RowsByEmployee again = writtenRows(db, from, to);
        employees = qint64(again.size());
        // The run's rows must go before the floor reinserts the same rows. The floor's rows go
        // afterwards, so the next repetition again finds the month empty.
        removeRows(db, from, to);
        floors.push_back(insertFloor(db, again));
        removeRows(db, from, to);
    }
    const double f = middle(floors);
    const double b = middle(fills);
    say(QStringLiteral("fill-in run %1 to %2 (medians of %3 runs): %4 rows of %5 employees; "
                       "run %6 s, floor %7 s, ratio %8 (target at most 3)")
            .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))
            .arg(runs)
            .arg(grouped(written), grouped(employees), fixed(b, 3), fixed(f, 3),
                 fixed(f > 0 ? b / f : 0, 2)));
}

// Shows the register window, sets its date boxes, and times the register's two statements run bare
// against FillSheet plus a sheet refresh. The widgets are found by object name. findChild returns
// null for a name the window does not use, and these calls use the result without a check.
void timeRegister(platform::Db &db, const Period &month, qint64 runs)
{
    frmAttendenceList window;
    window.show();
    window.findChild<platform::DateBox *>(QStringLiteral("DtFrom"))->setDate(month.first);
    window.findChild<platform::DateBox *>(QStringLiteral("DtTo"))->setDate(month.last);
    auto *sheet = window.findChild<platform::Sheet *>(QStringLiteral("FBAttendence"));
    attendance::RegisterFilter filter;
    filter.from = month.first;
    filter.to = month.last;
    std::vector<double> floors;
    std::vector<double> fills;
    qint64 rows = 0;
    for (qint64 i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        // Reset each repetition, so the count printed is one repetition's total of employee rows
        // and attendance rows.
        rows = 0;
        for (const attendance::RegisterStatement &s :
             {attendance::registerEmployeesStatement(filter),
              attendance::registerRowsStatement(filter)})
            rows += db.query(s.sql, s.params).rowCount();
        floors.push_back(seconds(timer));
        timer.restart();
        window.FillSheet();
        sheet->refresh();
        fills.push_back(seconds(timer));
    }
    const double f = middle(floors);
    const double b = middle(fills);
    say(QStringLiteral("attendance register of %1 (medians of %2 runs): %3 employees, %4 rows "
                       "read; fill %5 s, floor %6 s, ratio %7 (target at most 3)")
            .arg(month.text())
            .arg(runs)
            .arg(grouped(sheet->worksheet().maxRows() - 6), grouped(rows), fixed(b, 3),
                 fixed(f, 3), fixed(f > 0 ? b / f : 0, 2)));
}


// The day-by-day report of `month`, every employee of every company, built into a sheet
// as its Show builds it, against the bare SELECT of its employees and rows.
void timeDayByDay(platform::Db &db, const Period &month, qint64 runs)
{
    attendance::DayByDayFilter filter;
    filter.from = month.first;
    filter.to = month.last;
    platform::Sheet sheet;
    std::vector<double> floors;
    std::vector<double> builds;
    qint64 rows = 0;
    qint64 listed = 0;
    for (qint64 i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        rows = 0;
        for (const attendance::DayByDayStatement &s :
             {attendance::dayByDayEmployeesStatement(filter),
              attendance::dayByDayRowsStatement(filter)})
            rows += db.query(s.sql, s.params).rowCount();
        floors.push_back(seconds(timer));
        timer.restart();
        // The same Sheet object is reused in every repetition, and the headings are written into
        // it before each report.
        attendance::writeDayByDayHeadings(sheet.worksheet(), QStringLiteral("QM"),
                                          QStringLiteral("HEAD OFFICE"), QString());
        const auto report = attendance::dayByDayReport(db, filter);
        attendance::writeDayByDayReport(sheet.worksheet(), report);
        sheet.refresh();
        builds.push_back(seconds(timer));
        // The number of entries dayByDayReport returned in the last repetition.
        listed = qint64(report.size());
    }
    const double f = middle(floors);
    const double b = middle(builds);
    say(QStringLiteral("day-by-day report of %1 (medians of %2 runs): %3 employees, %4 rows "
                       "read; build %5 s, floor %6 s, ratio %7 (target at most 3)")
            .arg(month.text())
            .arg(runs)
            .arg(grouped(listed), grouped(rows), fixed(b, 3), fixed(f, 3),
                 fixed(f > 0 ? b / f : 0, 2)));
}

} // namespace

void timeAttendanceCases(platform::Db &db, const Period &month, qint64 runs)
{
    // The unit and user are set on the shared session before any case runs. The cases then run in
    // this order, and the fill-in case leaves the month after `month` without rows.
    auto &session = mdlTarvelo::session();
    session.UnitCode = QStringLiteral("TVM");
    session.UserId = QStringLiteral("1");
    timeFillIn(db, month, runs);
    timeRegister(db, month, runs);
    timeDayByDay(db, month, runs);
}

} // namespace bench
