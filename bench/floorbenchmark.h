#pragma once

#include "benchoptions.h"

#include "platform/db.h"

#include <QString>
#include <QVariantList>

#include <vector>

namespace bench {

// One salary line as the run writes it, without the employee and the period.
struct SalaryLine
{
    QString type;      // emp_sal_type
    double dr = 0;     // emp_sal_dr
    double cr = 0;     // emp_sal_cr
    double order = 0;  // emp_sal_slno (9.1 and 9.2 occur)
    int group = 0;     // emp_sal_ad
    double lpFull = 0; // basic line only
    double lpHalf = 0;
    double cpiCur = 0; // slab or price-index DA line only
    double cpiLast = 0;
};

// What one employee's commit holds: the snapshot row and the salary lines.
struct EmployeePay
{
    QString unit;
    QString comp;
    QString code; // the displayed code
    QString slno;
    QVariantList snapshot; // the 23 values of the run's snapshot insert
    std::vector<SalaryLine> lines;
};

using Workload = std::vector<EmployeePay>;

// Every active employee of every company with about twenty lines of the pay heads a
// run writes (basic, DA, HRA, allowances, standing, company-wide and dated items,
// ESI, PF, overtime, night allowance, phone recovery). The amounts are worked from
// the employee's pay in a simple way: they only need to look like salary amounts.
Workload syntheticWorkload(platform::Db &db, const Period &period);

// The lines and snapshots of the period as the tables hold them, for instance after
// a run, so that the floor inserts exactly what the run wrote.
Workload workloadFromTables(platform::Db &db, const Period &period);

// Removes the period's salary lines, snapshots, pay records and run records, of every company.
void clearPeriod(platform::Db &db, const Period &period);

struct FloorResult
{
    qint64 employees = 0;
    qint64 lines = 0;
    double seconds = 0;
};

// What the database alone costs for a run's output: for each employee, its lines in
// one multi-row insert and its snapshot in another, committed per employee as the
// run commits, every value bound.
FloorResult runFloor(platform::Db &db, const Period &period, const Workload &work);

} // namespace bench
