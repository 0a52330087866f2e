#include "legacyreportcases.h"

#include "casetiming.h"

#include "legacy/contributionlist.h"
#include "legacy/groupsummary.h"
#include "platform/ui/sheet.h"
#include "reports/ticklists.h"

namespace bench {

void timeLegacyReports(platform::Db &db, int runs)
{
    QStringList units;
    const platform::Reader unitRows = db.query(QStringLiteral("Select unit_code from tarvelo.unitmaster"));
    for (const QVariantList &row : unitRows.rows())
        units << row.value(0).toString();
    platform::Sheet sheet;
    sheet.show();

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

} // namespace bench
