#pragma once

#include "reports/salary/payheadplacement.h"

#include "platform/db.h"
#include "platform/workbook.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The pay split-up of one employee over the salary periods of a range: one row per "SAL"
// marker of the company, with the employee's loss of pay and pay per head.
namespace reports::salary {

struct EmployeeSplitupRequest
{
    QString serial;   // the employee chosen in the lookup
    QString compCode; // the current company
    QDate from;       // the first period's first day
    QDate to;         // the last period's last day
    QStringList permittedUnits; // the units the user may enter
};

struct EmployeePeriod
{
    QDate from;
    QDate to;
    double lossOfPay = 0;
    std::vector<SummedAmount> amounts; // keyed by the period's last day, "yyyy-MM-dd"
};

// The pay heads that get columns: earnings before deductions, each by priority, without
// the employer shares and the bonus and festival heads.
std::vector<PayHeadColumn> employeeSplitupHeads(platform::Db &db);

// One period per "SAL" marker of the company whose day lies in the range, in date order:
// the first day from the period text, the last day the marker's own; the days without pay
// and the sums per short name of the employee's lines of the period (where he has a
// snapshot of it). An employee outside the user's units gets periods without amounts.
std::vector<EmployeePeriod> loadEmployeeSplitup(platform::Db &db,
                                                const EmployeeSplitupRequest &request);

inline constexpr int kEmployeeSplitupFixedColumns = 3;

// The empty sheet: rows 1 to 3, "Sl No", "Salary Period", "LOP", one column per pay head
// and "NET SAL".
void setUpEmployeeSplitupSheet(platform::Worksheet &sheet,
                               const std::vector<PayHeadColumn> &heads, const QString &title,
                               const QString &subtitle);

// "Pay Slip Split Up [" code " -" name "]" from " To " to, the dates as "dd-MM-yyyy".
QString employeeSplitupLine(const QString &code, const QString &name, const QDate &from,
                            const QDate &to);

// The rows of a report into a sheet laid out for `heads` with its heading written: one row
// per period, the total row one empty row below with every column's sum rounded to whole
// rupees (half to even). Returns the total row.
int writeEmployeeSplitup(platform::Worksheet &sheet, const std::vector<PayHeadColumn> &heads,
                         const std::vector<EmployeePeriod> &periods);

} // namespace reports::salary
