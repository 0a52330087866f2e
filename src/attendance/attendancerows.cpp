/*
 * Runs the attendance-row counts behind the loss-of-pay and days-worked figures, and looks up one
 * employee's live days. Each count puts the caller's EmployeeSet condition after the period's
 * placeholders and binds its values after the dates, so one statement covers a whole set of
 * employees. Every result is filed under serialKey, so serials that the server treats as equal end
 * up in one entry.
 */
#include "attendancerows.h"

#include "codes.h"

namespace attendance {

using platform::Db;
using platform::Params;
using platform::Reader;

namespace {

// Ends in "and " so that the EmployeeSet condition completes the statement; comp_code takes the
// first placeholder, ahead of the two dates.
const QString kCompanyUnpaidMarks = QStringLiteral(
    "Select emp_slno,emp_att_type from hr_attendance where comp_code=? and emp_date>=? and "
    "emp_date<=? and emp_att_type in ('L0006','L0005') And emp_cancel_flag = 0 and ");
const QString kUnpaidMarks = QStringLiteral(
    "Select emp_slno,emp_att_type from hr_attendance where emp_date>=? and emp_date<=? and "
    "emp_att_type in ('L0006','L0005') And emp_cancel_flag = 0 and ");
const QString kDaysWorked = QStringLiteral(
    "Select emp_slno,count(distinct emp_date) from hr_attendance where emp_date>=? and "
    "emp_date<=? and emp_att_type='' and ");
const QString kDaysWorkedGroup = QStringLiteral(" group by emp_slno");
const QString kLiveDays = QStringLiteral(
    "Select distinct emp_date from hr_attendance where emp_slno=? and emp_cancel_flag=0 and "
    "emp_date>=? and emp_date<=?");

} // namespace

EmployeeSet EmployeeSet::one(const QString &serial)
{
    return {QStringLiteral("emp_slno=?"), {serial.trimmed()}};
}

QString serialKey(const QString &serial)
{
    return platform::comparedKey(serial);
}

QHash<QString, UnpaidMarks> countUnpaidMarks(Db &db, const QDate &from, const QDate &to,
                                             const EmployeeSet &set,
                                             const std::optional<QString> &company)
{
    // The bound values follow the text's order: the company when given, then the two dates, then
    // the set's own values.
    Reader marks = company ? db.query(kCompanyUnpaidMarks + set.condition,
                                      Params{*company, from, to} + set.params)
                           : db.query(kUnpaidMarks + set.condition,
                                      Params{from, to} + set.params);
    QHash<QString, UnpaidMarks> unpaid;
    for (; !marks.eof(); marks.next()) {
        const double lost = lossOfPay(marks.text(1));
        // A row the query matched in another letter case gives 0 here and is skipped, so it
        // neither counts nor creates an entry for its employee.
        if (lost == 0)
            continue;
        UnpaidMarks &counts = unpaid[serialKey(marks.text(0))];
        if (lost == 1)
            ++counts.days;
        else
            ++counts.halfDays;
    }
    return unpaid;
}

QHash<QString, int> countDaysWorked(Db &db, const QDate &from, const QDate &to,
                                    const EmployeeSet &set)
{
    QHash<QString, int> worked;
    for (Reader r = db.query(kDaysWorked + set.condition + kDaysWorkedGroup,
                             Params{from, to} + set.params);
         !r.eof(); r.next())
        worked[serialKey(r.text(0))] += r.value(1).toInt();
    return worked;
}

QSet<QDate> liveDays(Db &db, const QString &serial, const QDate &from, const QDate &to)
{
    QSet<QDate> days;
    for (Reader r = db.query(kLiveDays, {serial.trimmed(), from, to}); !r.eof(); r.next())
        days.insert(r.value(0).toDate());
    return days;
}

} // namespace attendance
