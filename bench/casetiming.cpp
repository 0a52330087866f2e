/*
 * Times pieces of work and compares a report with its floor by their median seconds over repeated
 * rounds. The comparison is then printed in one line, with the ratio of the two medians.
 */
#include "casetiming.h"

#include "benchoptions.h"

#include <QElapsedTimer>

#include <algorithm>

namespace bench {

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

Measured measure(const std::function<qint64()> &work)
{
    QElapsedTimer timer;
    timer.start();
    const qint64 rows = work();
    return {rows, double(timer.nsecsElapsed()) / 1e9};
}

Comparison compareWithFloor(int runs, const std::function<Measured()> &report,
                            const std::function<Measured()> &floor)
{
    std::vector<double> reports;
    std::vector<double> floors;
    Comparison c;
    // Each round runs the floor first, then the report. c.floor and c.report are overwritten every
    // round, so their rows are the last round's.
    for (int i = 0; i < runs; ++i) {
        c.floor = floor();
        floors.push_back(c.floor.seconds);
        c.report = report();
        reports.push_back(c.report.seconds);
    }
    // Only the seconds are replaced by medians. With runs of 0 the loop never runs, both medians
    // are 0, and ratio() gives 0.
    c.floor.seconds = medianOf(floors);
    c.report.seconds = medianOf(reports);
    return c;
}

void sayComparison(const QString &what, int runs, const Comparison &c, double target)
{
    say(QStringLiteral("%1 (medians of %2 runs): %3 rows; %4 s, floor %5 s (%6 rows), ratio %7 "
                       "(target at most %8)")
            .arg(what)
            .arg(runs)
            .arg(grouped(c.report.rows), fixed(c.report.seconds, 3), fixed(c.floor.seconds, 3),
                 grouped(c.floor.rows), fixed(c.ratio(), 2), fixed(target, 0)));
}

} // namespace bench
