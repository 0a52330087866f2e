#pragma once

#include "platform/db.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

// Counts over the attendance rows of a period, each one statement for a whole set of
// employees, and the live days of one employee.
namespace attendance {

// The employees a count covers: a condition on the attendance row's `emp_slno`, with
// placeholders, and its bound values.
struct EmployeeSet
{
    QString condition;
    platform::Params params;

    static EmployeeSet one(const QString &serial); // "emp_slno=?"
};

// The key of a serial in the counts' results: the server compares serials without case and
// without trailing blanks, so the counts do as well (trailing blanks dropped, upper case).
QString serialKey(const QString &serial);

// An employee's marks without pay in a period: live rows typed L0006 (days) and L0005
// (half days). Rows are counted, not dates.
struct UnpaidMarks
{
    int days = 0;
    int halfDays = 0;

    double lossOfPay() const { return days + 0.5 * halfDays; }
};

// The marks without pay from `from` to `to` (both included) of the employees, keyed by
// serialKey; an employee without marks has no entry. With `company`, only the rows that
// company recorded (`comp_code`) count. The query finds the codes in any letter case; only
// the exact codes count.
QHash<QString, UnpaidMarks> countUnpaidMarks(platform::Db &db, const QDate &from,
                                             const QDate &to, const EmployeeSet &set,
                                             const std::optional<QString> &company = {});

// Days worked from `from` to `to` (both included): the distinct dates holding a present
// row, cancelled or not, keyed by serialKey; an employee without one has no entry.
QHash<QString, int> countDaysWorked(platform::Db &db, const QDate &from, const QDate &to,
                                    const EmployeeSet &set);

// The days from `from` to `to` (both included) on which the employee has a live row of
// any type: what refuses a new leave and what the leave edit skips.
QSet<QDate> liveDays(platform::Db &db, const QString &serial, const QDate &from,
                     const QDate &to);

} // namespace attendance
