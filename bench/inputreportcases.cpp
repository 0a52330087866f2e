/*
 * Times four input reports for each of three companies over the month. Each report is a Case
 * pairing a sheet layout, the builder of its SELECT, and the code that loads and writes its
 * entries. Each run times the query built and run bare as the floor. It then times, on a fresh
 * sheet already laid out and drawn once outside the timer, the heading, dated title, entries, top
 * row and refresh. Per-company medians are said, then summed per report into an all-company ratio.
 */
#include "inputreportcases.h"

#include "platform/ui/sheet.h"
#include "reports/inputs/nightreport.h"
#include "reports/inputs/payentryreport.h"

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace bench {

namespace {

using namespace reports::inputs;

// query gives the SQL and parameters timed as the floor. build writes the entries and returns
// their links, whose count is reported as the entries.
struct Case
{
    const char *name;
    InputSheetLayout layout;
    std::function<InputQuery(const InputFilter &)> query;
    std::function<EntryLinks(platform::Db &, platform::Worksheet &, const InputFilter &)> build;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double seconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

void timeInputReports(platform::Db &db, const Period &month, qint64 runs)
{
    // The voucher payment list and the additions report share one title and column set; they
    // differ only in query and loader.
    const Case cases[] = {
        {"deductions report", {QStringLiteral("Salary Deduction List"), payEntryColumns(3200)},
         deductionQuery,
         [](platform::Db &d, platform::Worksheet &s, const InputFilter &f) {
             return writePayEntryLines(s, loadDeductionLines(d, f));
         }},
        {"voucher payment list", {QStringLiteral("Salary Additions List"), payEntryColumns(3300)},
         voucherListQuery,
         [](platform::Db &d, platform::Worksheet &s, const InputFilter &f) {
             return writePayEntryLines(s, loadVoucherListLines(d, f));
         }},
        {"additions report", {QStringLiteral("Salary Additions List"), payEntryColumns(3300)},
         [](const InputFilter &f) { return additionQuery(f, AdditionHeads::PaySlip); },
         [](platform::Db &d, platform::Worksheet &s, const InputFilter &f) {
             return writePayEntryLines(s, loadAdditionLines(d, f, AdditionHeads::PaySlip));
         }},
        {"night allowance report", {QStringLiteral("Night Allowance List"), nightColumns()},
         nightQuery,
         [](platform::Db &d, platform::Worksheet &s, const InputFilter &f) {
             return writeNightLines(s, loadNightLines(d, f));
         }},
    };
    for (const Case &c : cases) {
        double floorTotal = 0;
        double buildTotal = 0;
        for (const QString &comp : {QStringLiteral("QM"), QStringLiteral("QN"),
                                    QStringLiteral("QVR")}) {
            InputFilter filter;
            filter.compCode = comp;
            filter.from = month.first;
            filter.to = month.last;
            std::vector<double> floors;
            std::vector<double> builds;
            qint64 rows = 0;
            qint64 detail = 0;
            for (qint64 i = 0; i < runs; ++i) {
                QElapsedTimer timer;
                timer.start();
                // Building the statement lies inside the floor timing, so the floor covers query
                // construction as well as the fetch.
                const InputQuery q = c.query(filter);
                rows = db.query(q.sql, q.params).rowCount();
                floors.push_back(seconds(timer));

                // A new Sheet per run is laid out and refreshed before timer.restart, so only the
                // Show-style writing is timed.
                platform::Sheet sheet;
                layOutInputSheet(sheet.worksheet(), c.layout, comp, QStringLiteral("TVM"));
                sheet.refresh();
                timer.restart();
                writeInputHeading(sheet.worksheet(), comp, QStringLiteral("TVM"));
                startInputReport(sheet.worksheet(),
                                 datedTitle(c.layout.title, filter.from, filter.to));
                // detail counts the links that build returns, and rows counts the rows the floor
                // fetched; both come from the last run.
                detail = qint64(c.build(db, sheet.worksheet(), filter).size());
                sheet.setTopRow(kInputFirstRow);
                sheet.refresh();
                builds.push_back(seconds(timer));
            }
            const double f = median(floors);
            const double b = median(builds);
            floorTotal += f;
            buildTotal += b;
            say(QStringLiteral("%1 %2: %3 entries from %4 rows; built in %5 s, floor %6 s, "
                               "ratio %7")
                    .arg(comp, QString::fromLatin1(c.name), grouped(detail), grouped(rows),
                         fixed(b, 3), fixed(f, 3), fixed(f > 0 ? b / f : 0, 2)));
        }
        // The all-company ratio divides summed medians, and a zero floor total prints 0.
        say(QStringLiteral("%1, all companies (medians of %2 runs): built in %3 s, floor %4 s, "
                           "ratio %5 (target at most 3)")
                .arg(QString::fromLatin1(c.name))
                .arg(runs)
                .arg(fixed(buildTotal, 3), fixed(floorTotal, 3),
                     fixed(floorTotal > 0 ? buildTotal / floorTotal : 0, 2)));
    }
}

} // namespace bench
