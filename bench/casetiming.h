#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace bench {

// One timed piece of work: how many rows it read or wrote, and how long it took.
struct Measured
{
    qint64 rows = 0;
    double seconds = 0;
};

// The middle of the values (the upper middle of an even count), 0 for none.
double medianOf(std::vector<double> values);

// Times `work`, which gives the rows it handled.
Measured measure(const std::function<qint64()> &work);

// The medians of a report and of its floor, timed in turn `runs` times.
struct Comparison
{
    Measured report; // the last run's rows, the median seconds
    Measured floor;
    double ratio() const { return floor.seconds > 0 ? report.seconds / floor.seconds : 0; }
};
Comparison compareWithFloor(int runs, const std::function<Measured()> &report,
                            const std::function<Measured()> &floor);

// "<what> (medians of N runs): R rows; report S s, floor F s (R rows), ratio X (target at
// most T)", said on standard output.
void sayComparison(const QString &what, int runs, const Comparison &c, double target);

} // namespace bench
