/*
 * Benchmarks one month's whole-company salary run against a floor that inserts the same lines and
 * snapshots directly, taking turns between them for --runs rounds. main reads the period, the
 * connection and the run count. It refuses a month that already holds data unless
 * --lines-from-table or --replace is given. Each round clears the month, times the salary run
 * while it stays available, then times the floor on a workload taken from the tables, from the
 * run's own output, or made up. At the end it reports rates, the ratio of the medians and peak
 * memory.
 */
#include "benchoptions.h"
#include "casetiming.h"
#include "floorbenchmark.h"
#include "wholerun.h"

#include "platform/db.h"

#include <QCoreApplication>

using namespace bench;

namespace {

// Counts snapshot rows whose date range matches the period exactly; a snapshot covering other
// dates is not counted.
qint64 snapshotsOfPeriod(platform::Db &db, const Period &period)
{
    return db
        .singleValue(QStringLiteral("SELECT COUNT(*) FROM hr0910.hr_emp_sal_det "
                                    "WHERE emp_sal_date_from = ? AND emp_sal_date_to = ?"),
                     {period.first, period.last})
        .toLongLong();
}

QString rates(qint64 employees, qint64 lines, double seconds)
{
    // A floor of a nanosecond keeps a zero time from dividing by zero. For example, 10,000
    // employees in 8 s gives 1,250 employees/s.
    const double s = std::max(seconds, 1e-9);
    return QStringLiteral("%1 employees, %2 lines in %3 s: %4 employees/s, %5 lines/s")
        .arg(grouped(employees), grouped(lines), fixed(seconds, 2),
             grouped(qint64(double(employees) / s)), grouped(qint64(double(lines) / s)));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("salary_bench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Times the whole-company salary run of one month and the floor the database sets "
        "for it: the same lines and snapshots inserted with one multi-row insert per "
        "employee, committed per employee. The two take turns, --runs times each, and the "
        "ratio is of their medians. Run it on a generated organisation "
        "(salary_bench_generate); it replaces the month's salary lines and snapshots, and "
        "puts back the basic pay each run raised."));
    parser.addHelpOption();
    addCommonOptions(parser);
    parser.addOption({QStringLiteral("lines-from-table"),
                      QStringLiteral("Insert the month's lines and snapshots that the tables "
                                     "hold now (say, from a run made in the program) instead "
                                     "of lines made up from the employees.")});
    parser.addOption({QStringLiteral("runs"),
                      QStringLiteral("Timed runs of the salary run and of its floor (3)."),
                      QStringLiteral("count"), QStringLiteral("3")});
    parser.process(app);

    const std::optional<Period> period = periodFrom(parser);
    const std::optional<platform::ConnectionParams> server = connectionFrom(parser);
    const std::optional<qint64> runs = positiveOption(parser, QStringLiteral("runs"));
    // Options that did not parse end the program with 2, kept apart from the 1 of a refused or
    // failed benchmark.
    if (!period || !server || !runs)
        return 2;
    const bool fromTable = parser.isSet(QStringLiteral("lines-from-table"));

    try {
        // The program's one connection, which the salary run uses.
        platform::Db &db = platform::Db::shared();
        db.open(*server);
        const qint64 heldLines = linesOfPeriod(db, *period);
        const qint64 heldSnapshots = snapshotsOfPeriod(db, *period);
        // A month that already holds lines or snapshots is touched only when they are reinserted
        // (--lines-from-table) or may be deleted (--replace).
        if (heldLines + heldSnapshots > 0 && !fromTable && !replaceAllowed(parser)) {
            complain(QStringLiteral("The database at %1 holds %2 salary lines and %3 snapshots of "
                                    "%4. --lines-from-table inserts them again; --replace lets "
                                    "the benchmark remove them.")
                         .arg(serverName(*server), grouped(heldLines), grouped(heldSnapshots),
                              period->text()));
            return 1;
        }
        say(QStringLiteral("Salary benchmark on %1, period %2")
                .arg(serverName(*server), period->text()));

        Workload work;
        QString source;
        // The tables' lines are read before the first round's removeRuns, which would delete them.
        if (fromTable) {
            work = workloadFromTables(db, *period);
            source = QStringLiteral("the lines the tables held");
            if (work.empty()) {
                complain(
                    QStringLiteral("The tables hold no salary lines of %1.").arg(period->text()));
                return 1;
            }
        }

        // Taken in turn, so that a machine that speeds up or slows down meanwhile weighs
        // on both medians alike.
        std::vector<double> runSeconds;
        std::vector<double> floorSeconds;
        QString runNote;
        qint64 runLines = 0;
        qint64 runEmployees = 0;
        FloorResult floorResult;
        for (qint64 round = 1; round <= *runs; ++round) {
            QString line = QStringLiteral("round %1: ").arg(round);
            removeRuns(db, *period);
            // An empty runNote means the run has not yet reported itself unavailable. After the
            // first unavailable result the run is not tried again, and later rounds time only the
            // floor.
            if (runNote.isEmpty()) {
                const RunOutcome run = runSalary(db, *period);
                if (run.available) {
                    runSeconds.push_back(run.seconds);
                    line += QStringLiteral("run %1 s, ").arg(fixed(run.seconds, 2));
                    // The counts are taken between the run and the removal that follows, while the
                    // run's output is still in the tables.
                    runLines = linesOfPeriod(db, *period);
                    runEmployees = snapshotsOfPeriod(db, *period);
                    // The first successful run supplies the workload only when none was read from
                    // the tables. Every later round reuses it, so the floor inserts the same lines
                    // each time.
                    if (work.empty()) {
                        work = workloadFromTables(db, *period);
                        source = QStringLiteral("the lines the run wrote");
                    }
                } else {
                    runNote = run.note;
                    say(QStringLiteral("run:   ") + runNote);
                }
                // The run's output is removed so that the floor starts from an empty month.
                removeRuns(db, *period);
            }
            // Made-up lines are used only when neither the tables nor a run produced any.
            if (work.empty()) {
                work = syntheticWorkload(db, *period);
                source = QStringLiteral("about twenty made-up lines per active employee");
            }
            // floorResult is overwritten each round, so the employee and line counts reported come
            // from the last round, while the time reported is the median.
            floorResult = runFloor(db, *period, work);
            floorSeconds.push_back(floorResult.seconds);
            say(line + QStringLiteral("floor %1 s").arg(fixed(floorResult.seconds, 2)));
        }

        const double runMedian = medianOf(runSeconds);
        const double floorMedian = medianOf(floorSeconds);
        const QString medians = QStringLiteral(" (median of %1)").arg(*runs);
        if (!runSeconds.empty())
            say(QStringLiteral("run:   ") + rates(runEmployees, runLines, runMedian) + medians);
        say(QStringLiteral("floor: ") + rates(floorResult.employees, floorResult.lines, floorMedian)
            + medians);
        say(QStringLiteral("       lines inserted: ") + source);

        // A ratio needs at least one timed run and a positive floor median.
        if (!runSeconds.empty() && floorMedian > 0) {
            say(QStringLiteral("ratio of the medians run/floor: %1 (target at most 1.5; 10,000 "
                               "employees in under 15 s)")
                    .arg(fixed(runMedian / floorMedian, 2)));
        } else {
            say(QStringLiteral("ratio run/floor: not available"));
        }
        say(QStringLiteral("peak memory: %1 MB").arg(fixed(peakMemoryMb(), 1)));
        // Leave the month as it was found: empty, or holding the lines it was given.
        if (!fromTable)
            removeRuns(db, *period);
    } catch (const platform::DbError &e) {
        complain(QStringLiteral("The benchmark stopped: %1").arg(e.text()));
        return 1;
    }
    return 0;
}
