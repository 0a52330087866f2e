#include "benchoptions.h"
#include "floorbenchmark.h"

#include "platform/db.h"
#include "salary/rules.h"
#include "salary/salaryrun.h"
#include "shell/session.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <memory>

using namespace bench;

namespace {

struct RunOutcome
{
    bool available = false;
    QString note;       // why there is no figure
    double seconds = 0; // the run of every company, from first statement to last commit
};

// The whole-company salary run of the period, every company in turn (QM, QN, QVR),
// as the salary window starts it for all employees: the session of the company (unit
// TVM, user 1), its rule set, and the run on the program's one connection. Only the
// runs are timed, together; the caller counts what they wrote.
RunOutcome runSalary(platform::Db &db, const Period &period)
{
    RunOutcome outcome;
    QElapsedTimer timer;
    timer.start();
    for (const QString &comp : {QStringLiteral("QM"), QStringLiteral("QN"),
                                QStringLiteral("QVR")}) {
        mdlTarvelo::SessionState &s = mdlTarvelo::session();
        s.UnitCode = QStringLiteral("TVM");
        s.CompCode = comp;
        s.UserId = QStringLiteral("1");

        salary::RunRequest request;
        request.compCode = s.CompCode;
        request.unitCode = s.UnitCode;
        request.userId = s.userIdNumber();
        request.period = {period.first, period.last, period.text()};
        request.today = QDate::currentDate();
        request.now = QTime::currentTime();

        const std::unique_ptr<salary::RuleSet> rules = salary::ruleSetFor(comp);
        if (!rules) {
            outcome.note = QStringLiteral("run not available: no rules for company %1").arg(comp);
            return outcome;
        }
        const salary::RunOutcome done = salary::SalaryRun(db, *rules).run(request);
        if (done.status != salary::RunOutcome::Status::Completed) {
            outcome.note = QStringLiteral("run of company %1 stopped after %2 employees: %3")
                               .arg(comp)
                               .arg(done.employeesDone)
                               .arg(done.message.trimmed());
            return outcome;
        }
    }
    outcome.seconds = double(timer.nsecsElapsed()) / 1e9;
    outcome.available = true;
    return outcome;
}

qint64 linesOfPeriod(platform::Db &db, const Period &period)
{
    return db
        .singleValue(QStringLiteral("SELECT COUNT(*) FROM hr0910.hr_emp_salary "
                                    "WHERE emp_sal_date_from = ? AND emp_sal_date_to = ?"),
                     {period.first, period.last})
        .toLongLong();
}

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
        "employee, committed per employee. Run it on a generated organisation "
        "(salary_bench_generate); it replaces the month's salary lines and snapshots."));
    parser.addHelpOption();
    addCommonOptions(parser);
    parser.addOption({QStringLiteral("lines-from-table"),
                      QStringLiteral("Insert the month's lines and snapshots that the tables "
                                     "hold now (say, from a run made in the program) instead "
                                     "of lines made up from the employees.")});
    parser.process(app);

    const std::optional<Period> period = periodFrom(parser);
    const std::optional<platform::ConnectionParams> server = connectionFrom(parser);
    if (!period || !server)
        return 2;
    const bool fromTable = parser.isSet(QStringLiteral("lines-from-table"));

    try {
        // The program's one connection, which the salary run uses.
        platform::Db &db = platform::Db::shared();
        db.open(*server);
        const qint64 heldLines = linesOfPeriod(db, *period);
        const qint64 heldSnapshots = snapshotsOfPeriod(db, *period);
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
        if (fromTable) {
            work = workloadFromTables(db, *period);
            source = QStringLiteral("the lines the tables held");
            if (work.empty()) {
                complain(
                    QStringLiteral("The tables hold no salary lines of %1.").arg(period->text()));
                return 1;
            }
        }

        clearPeriod(db, *period);
        const RunOutcome run = runSalary(db, *period);
        qint64 runLines = 0;
        qint64 runEmployees = 0;
        if (run.available) {
            runLines = linesOfPeriod(db, *period);
            runEmployees = snapshotsOfPeriod(db, *period);
            say(QStringLiteral("run:   ") + rates(runEmployees, runLines, run.seconds));
            say(QStringLiteral("       peak memory so far %1 MB").arg(fixed(peakMemoryMb(), 1)));
            if (work.empty()) {
                work = workloadFromTables(db, *period);
                source = QStringLiteral("the lines the run wrote");
            }
        } else {
            say(QStringLiteral("run:   ") + run.note);
        }
        if (work.empty()) {
            work = syntheticWorkload(db, *period);
            source = QStringLiteral("about twenty made-up lines per active employee");
        }

        clearPeriod(db, *period);
        const FloorResult floorResult = runFloor(db, *period, work);
        say(QStringLiteral("floor: ")
            + rates(floorResult.employees, floorResult.lines, floorResult.seconds));
        say(QStringLiteral("       lines inserted: ") + source);

        if (run.available && floorResult.seconds > 0) {
            say(QStringLiteral("ratio run/floor: %1 (target at most 1.5; 10,000 employees in "
                               "under 15 s)")
                    .arg(fixed(run.seconds / floorResult.seconds, 2)));
        } else {
            say(QStringLiteral("ratio run/floor: not available"));
        }
        say(QStringLiteral("peak memory: %1 MB").arg(fixed(peakMemoryMb(), 1)));
        // Leave the month as it was found: empty, or holding the lines it was given.
        if (!fromTable)
            clearPeriod(db, *period);
    } catch (const platform::DbError &e) {
        complain(QStringLiteral("The benchmark stopped: %1").arg(e.text()));
        return 1;
    }
    return 0;
}
