/*
 * Times three salary reports built into a Sheet, each against a bare grouped SELECT of the same
 * period's lines. The pairs are handed to a Compare callback that the caller supplies. Each
 * report's measurement runs its load, its sheet write and a refresh inside timed, which returns
 * the row count together with the seconds. timeSplitups first gathers every unit code, so each
 * report covers the whole organisation. It finishes with the drill-down over the same units.
 */
#include "splitup_cases.h"

#include "platform/ui/sheet.h"
#include "reports/salary/drilldown.h"
#include "reports/salary/grossnet.h"
#include "reports/salary/paysplitup.h"

#include <QElapsedTimer>

namespace bench {

namespace {

// The floor of the gross-and-net report: one row per employee, with the two excluded salary types
// left out as in the reports.
const QString kPerEmployee = QStringLiteral(
    "Select emp_slno,sum(emp_sal_dr),sum(emp_sal_cr) from hr_emp_salary where "
    "emp_sal_date_from=? and emp_sal_date_to=? and emp_sal_type not in "
    "('OTH0000000031','OTH0000000032') group by emp_slno");
// The floor of the split-up and drill-down: the join adds the head's short name, giving one row
// per employee and head.
const QString kPerEmployeeAndHead = QStringLiteral(
    "Select emp_slno,allowance_short_name,sum(emp_sal_dr),sum(emp_sal_cr) from hr_emp_salary "
    "inner join hr_otherallowance on allowance_code=emp_sal_type where emp_sal_date_from=? and "
    "emp_sal_date_to=? and emp_sal_type not in ('OTH0000000031','OTH0000000032') group by "
    "emp_slno,allowance_short_name");

// Returns the row count that work reports together with its wall time in seconds.
Measured timed(const std::function<qint64()> &work)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 rows = work();
    return {rows, double(timer.nsecsElapsed()) / 1e9};
}

Measured bare(platform::Db &db, const QString &sql, const Period &period)
{
    // The time includes running the query and fetching its rows, but no further processing of
    // them.
    return timed([&] { return qint64(db.query(sql, {period.first, period.last}).rowCount()); });
}

// The drill-down of the head-count summary's "Total" row: the period split-up of every
// unit's employees.
void timeDrillDown(platform::Db &db, const Period &period, const QStringList &units,
                   const Compare &compare)
{
    reports::salary::DrillDownSelection selection;
    selection.units = units;
    selection.active = true;
    // The sheet is created outside the timed lambda, so each measurement rewrites and refreshes
    // the same widget.
    platform::Sheet sheet;
    using reports::salary::DrillDownBuild;
    compare(QStringLiteral("drill-down split-up of the period, every unit"),
            [&] { return bare(db, kPerEmployeeAndHead, period); },
            [&] {
                return timed([&] {
                    // The heads are loaded inside the timed part, so their query counts toward the
                    // build.
                    const auto heads = reports::salary::drillDownHeads(db);
                    const auto report = reports::salary::loadSplitupForPeriod(
                        db, selection, period.first, period.last);
                    reports::salary::setUpDrillDownSheet(sheet.worksheet(),
                                                         DrillDownBuild::ForPeriod, false, heads,
                                                         QString(), QString());
                    reports::salary::writeDrillDownSplitup(sheet.worksheet(), period.first,
                                                           period.last, report);
                    sheet.setTopRow(1);
                    sheet.refresh();
                    return qint64(report.rows.size());
                });
            });
}

} // namespace

void timeSplitups(platform::Db &db, const Period &period, const Compare &compare)
{
    reports::salary::SplitupSelection selection;
    selection.from = period.first;
    selection.to = period.last;
    // Every unit in the master is permitted, with no filter, so the reports cover the whole
    // organisation.
    const platform::Reader units =
        db.query(QStringLiteral("Select unit_code from tarvelo.unitmaster"));
    for (const QVariantList &row : units.rows())
        selection.permittedUnits << row.value(0).toString();

    platform::Sheet grossNet;
    // The sheet is set up outside the timing; each measurement times only the load, the write and
    // the refresh.
    reports::salary::setUpGrossNetSheet(grossNet.worksheet(), QString(), QString());
    compare(QStringLiteral("gross and net pay per employee"),
            [&] { return bare(db, kPerEmployee, period); },
            [&] {
                return timed([&] {
                    const auto rows = reports::salary::loadGrossNet(db, selection);
                    reports::salary::writeGrossNet(grossNet.worksheet(), period.first,
                                                   period.last, rows);
                    grossNet.setTopRow(1);
                    grossNet.refresh();
                    return qint64(rows.size());
                });
            });

    platform::Sheet split;
    const auto heads = reports::salary::paySplitupHeads(db);
    // The heads loaded here serve the untimed sheet setup. The timed build loads them again, so
    // its time includes that query.
    reports::salary::setUpPaySplitupSheet(split.worksheet(), heads, QString(), QString(), true);
    compare(QStringLiteral("pay split-up of the period with loss of pay"),
            [&] { return bare(db, kPerEmployeeAndHead, period); },
            [&] {
                return timed([&] {
                    const auto h = reports::salary::paySplitupHeads(db);
                    const auto report = reports::salary::loadPaySplitup(db, selection, true);
                    reports::salary::writePaySplitup(split.worksheet(), h, period.first,
                                                     period.last, report);
                    split.setTopRow(1);
                    split.refresh();
                    return qint64(report.rows.size());
                });
            });

    // The drill-down receives the same unit list as the two reports above.
    timeDrillDown(db, period, selection.permittedUnits, compare);
}

} // namespace bench
