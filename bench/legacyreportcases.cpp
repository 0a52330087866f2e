/*
 * Times three older reports against bare SELECTs through compareWithFloor, each fill loading its
 * rows and writing them into a sheet shown once per function. The contribution list and the head
 * count by group are compared with the statements their requests produce. The split-up summary is
 * compared with kRangeSums. The load and the sheet set-up both sit inside each timed fill.
 */
#include "legacyreportcases.h"

#include "casetiming.h"

#include "legacy/contributionlist.h"
#include "legacy/groupsummary.h"
#include "legacy/splitupsummary.h"
#include "platform/ui/sheet.h"
#include "reports/ticklists.h"

namespace bench {

namespace {

// Binds the month's first and last day to >= and <=, so it sums every line whose period lies
// within the month, per employee and short name. Lines whose type has no hr_otherallowance row
// drop out of the inner join.
const QString kRangeSums = QStringLiteral(
    "Select emp_slno,allowance_short_name,sum(emp_sal_dr),sum(emp_sal_cr) from hr_emp_salary "
    "inner join hr_otherallowance on allowance_code=emp_sal_type where emp_sal_date_from>=? "
    "and emp_sal_date_to<=? and emp_sal_type not in ('OTH0000000031','OTH0000000032') group "
    "by emp_slno,allowance_short_name");

// Returns every unit code of tarvelo.unitmaster with no filter, so each report covers all units.
QStringList everyUnit(platform::Db &db)
{
    QStringList units;
    const platform::Reader unitRows =
        db.query(QStringLiteral("Select unit_code from tarvelo.unitmaster"));
    for (const QVariantList &row : unitRows.rows())
        units << row.value(0).toString();
    return units;
}

} // namespace

void timeLegacyReports(platform::Db &db, int runs)
{
    const QStringList units = everyUnit(db);
    platform::Sheet sheet;
    sheet.show();

    // The request names only the units. Its statement is built once, outside the timings, and the
    // floor runs it unchanged.
    const legacy::ContributionRequest list{{}, units, {}};
    const reports::SqlCondition listStatement = legacy::contributionStatement(list);
    const Comparison contribution = compareWithFloor(
        runs,
        [&] {
            return measure([&] {
                const auto rows = legacy::loadContributionList(db, list);
                legacy::SetupEmployeeListGrid(sheet.worksheet(), QString(), QString(), QString());
                legacy::writeContributionList(sheet.worksheet(), rows);
                sheet.refresh();
                return qint64(rows.size());
            });
        },
        [&] {
            return measure([&] {
                return qint64(db.query(listStatement.sql, listStatement.params).rowCount());
            });
        });
    sayComparison(QStringLiteral("contribution list"), runs, contribution, 3);

    legacy::GroupSummaryRequest count;
    count.permittedUnits = units;
    const reports::SqlCondition countStatement = legacy::groupSummaryStatement(count);
    // The layout is built once from the group ticks and reused by every timed run.
    const reports::employees::SummaryLayout layout = legacy::groupLayout(reports::groupTicks(db));
    const Comparison groups = compareWithFloor(
        runs,
        [&] {
            return measure([&] {
                legacy::setUpGroupSheet(sheet.worksheet(), layout);
                const auto figures = legacy::loadGroupSummary(db, count);
                legacy::writeGroupSummary(sheet.worksheet(), layout, count, figures);
                sheet.refresh();
                return qint64(figures.size());
            });
        },
        [&] {
            return measure([&] {
                return qint64(db.query(countStatement.sql, countStatement.params).rowCount());
            });
        });
    sayComparison(QStringLiteral("head count by group"), runs, groups, 3);
}

void timeSplitupSummary(platform::Db &db, const Period &period, int runs)
{
    reports::salary::SplitupSelection selection;
    selection.from = period.first;
    selection.to = period.last;
    selection.permittedUnits = everyUnit(db);
    platform::Sheet sheet;
    sheet.show();
    const Comparison summary = compareWithFloor(
        runs,
        [&] {
            return measure([&] {
                // The heads are read again in each timed run, so their query counts toward the
                // build.
                const auto heads = legacy::splitupSummaryHeads(db);
                const auto report = legacy::loadSplitupSummary(db, selection);
                legacy::writeSplitupSummary(sheet.worksheet(), heads, selection.from,
                                            selection.to, report);
                sheet.setTopRow(1);
                sheet.refresh();
                return qint64(report.rows.size());
            });
        },
        [&] {
            return measure([&] {
                return qint64(db.query(kRangeSums, {period.first, period.last}).rowCount());
            });
        });
    sayComparison(QStringLiteral("pay split-up summary over the month, every unit"), runs,
                  summary, 3);
}

} // namespace bench
