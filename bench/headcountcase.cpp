/*
 * Times the head-count summary by department in both its count and Gross kinds. For each kind, a
 * request over the given units and the period is laid out once. Each run then times the bare
 * grouped SELECT as the floor, followed by the Show-style build on a fresh sheet: layout, loaded
 * figures, top row and refresh. The medians of the two timings and their ratio are said once per
 * kind.
 */
#include "headcountcase.h"

#include "platform/format.h"
#include "platform/ui/sheet.h"
#include "reports/employees/headcount.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace bench {

namespace {

using reports::employees::SummaryKind;

// The floors: the same groups counted (and summed) with nothing else joined or placed.
const QString kCountFloor = QStringLiteral(
    "Select emp_unit_code,emp_dept_code,count(*) from hr_employee where emp_flag=0 and "
    "emp_unit_code in (%1) group by emp_unit_code,emp_dept_code");
// Counts distinct serials rather than rows because the join yields one row per salary line. Its
// two date markers come before the unit list, so the dates must be bound first.
const QString kGrossFloor = QStringLiteral(
    "Select hr_employee.emp_unit_code,hr_employee.emp_dept_code,"
    "count(distinct hr_employee.emp_slno),round(sum(emp_sal_dr),0) from hr_employee Inner "
    "join hr_emp_salary on hr_emp_salary.emp_slno=hr_employee.emp_slno and "
    "hr_emp_salary.emp_sal_date_from=? and hr_emp_salary.emp_sal_date_to=? and emp_sal_type "
    "not in ('OTH0000000031','OTH0000000032','OTH0000000005','OTH0000000036','OTH0000000037',"
    "'OTH0000000038','OTH0000000039') where emp_flag=0 and hr_employee.emp_unit_code in (%1) "
    "group by hr_employee.emp_unit_code,hr_employee.emp_dept_code");

double median(std::vector<double> values)
{
    // Takes the vector by value, so sorting leaves the caller's timings untouched. For an even
    // count it returns the upper middle: {1,4,2,3} sorts to {1,2,3,4} and gives 3. An empty vector
    // gives 0.
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

void timeHeadCount(platform::Db &db, const Period &period, const QStringList &units, qint64 runs)
{
    const reports::TickEntries departments = reports::departmentTicks(db);
    for (const SummaryKind kind : {SummaryKind::Count, SummaryKind::Gross}) {
        const bool gross = kind == SummaryKind::Gross;
        reports::employees::SummaryRequest request;
        request.permittedUnits = units;
        request.kind = kind;
        request.periodFrom = period.first;
        request.periodTo = period.last;
        const reports::employees::SummaryLayout layout(departments, request);
        platform::Params floorParams;
        if (gross)
            floorParams << platform::sqlDate(period.first) << platform::sqlDate(period.last);
        for (const QString &unit : units)
            floorParams << unit;
        // %1 becomes platform::placeholders of the unit count. The units appended to floorParams,
        // after any dates, fill it in that order.
        const QString floorSql =
            (gross ? kGrossFloor : kCountFloor).arg(platform::placeholders(units.size()));
        std::vector<double> floors;
        std::vector<double> builds;
        qint64 groups = 0;
        qint64 unitRows = 0;
        for (qint64 i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            // groups keeps the floor's row count from the last run, one row per unit and
            // department group.
            groups = db.query(floorSql, floorParams).rowCount();
            floors.push_back(seconds(timer));

            // The first layout and refresh fall outside the timing, so the timed build starts from
            // a sheet already laid out and drawn once.
            platform::Sheet sheet;
            reports::employees::setUpSummarySheet(sheet.worksheet(), layout);
            sheet.refresh();
            timer.restart();
            // As Show builds it: laid out afresh, the figures read and placed, the totals.
            reports::employees::setUpSummarySheet(sheet.worksheet(), layout);
            const auto rows = reports::employees::writeSummary(
                sheet.worksheet(), layout, request, reports::employees::loadSummary(db, request));
            sheet.setTopRow(1);
            sheet.refresh();
            builds.push_back(seconds(timer));
            unitRows = qint64(rows.units.size());
        }
        const double f = median(floors);
        const double b = median(builds);
        // A zero floor median reports ratio 0 instead of dividing by zero. unitRows and groups are
        // taken from the last run, not from a median.
        say(QStringLiteral("head-count summary, %1 by department (medians of %2 runs): %3 unit "
                           "rows, %4 columns from %5 groups; built in %6 s, floor %7 s, ratio "
                           "%8 (target at most 2)")
                .arg(gross ? QStringLiteral("Gross") : QStringLiteral("count"))
                .arg(runs)
                .arg(grouped(unitRows), grouped(qint64(layout.headings().size())),
                     grouped(groups), fixed(b, 3), fixed(f, 3), fixed(f > 0 ? b / f : 0, 2)));
    }
}

} // namespace bench
