/*
 * Times how fast the salary run refuses to regenerate a period whose company run stopped part-way,
 * under three states of the server's table statistics. main checks the options, clears the month
 * and can write a paid history first. It then turns off automatic statistics recalculation for the
 * rest of the scope, so each timing uses the statistics last taken by analyze. The run is stopped
 * by throwing from its progress observer. Refusals are timed on statistics from before the run and
 * on fresh ones, and, with a history, for overlapping and earlier periods. The run is then
 * completed, analysed, deleted and stopped again to time on statistics from before the deletion.
 */
#include "benchoptions.h"
#include "casetiming.h"
#include "floorbenchmark.h"
#include "paidhistory.h"
#include "wholerun.h"

#include "platform/db.h"
#include "salary/rulesets.h"
#include "salary/salaryrun.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <memory>

using namespace bench;

namespace {

// Thrown from the run's progress to stop it where a killed program would leave it: the
// employees done so far committed, the run's record begun and never ended.
struct Stopped
{
};

// The company's whole run, stopped once `percent` of its employees are done (100: to the
// end): how many are done.
int runCompany(platform::Db &db, const QString &comp, const Period &period, int percent)
{
    // main has already checked that the company has a rule set, so the pointer is dereferenced
    // without a null check.
    const std::unique_ptr<salary::RuleSet> rules = salary::ruleSetFor(comp);
    int stopAt = 0;
    int done = 0;
    salary::RunObserver observer;
    // With 10,000 employees and 90 percent, stopAt is 9,000. With 5 employees and 10 percent the
    // product rounds to 0 and is raised to 1, so at least one employee is always done.
    observer.started = [&](int total) { stopAt = std::max(1, total * percent / 100); };
    observer.sliceDone = [&](int employees, int total) {
        done = employees;
        // The stop comes at the first slice that reaches stopAt, so done can exceed stopAt by part
        // of a slice. The employees < total test lets the last slice finish, which is how a 100
        // percent run reaches its end.
        if (employees >= stopAt && employees < total)
            throw Stopped{};
    };
    try {
        const salary::RunOutcome outcome =
            salary::SalaryRun(db, *rules).run(companyRunRequest(comp, period), observer);
        // Any status other than Completed becomes a DbError, which main catches to end the
        // benchmark.
        if (outcome.status != salary::RunOutcome::Status::Completed)
            throw platform::DbError(outcome.message);
    } catch (const Stopped &) {
    }
    return done;
}

void analyze(platform::Db &db)
{
    // ANALYZE TABLE makes the server take new statistics for both tables now.
    db.query(QStringLiteral("ANALYZE TABLE hr0910.hr_emp_salary, hr0910.hr_employee"));
}

// The server keeps the statistics it was last given for the length of the scope, as it does
// between two of its own recalculations: the check is timed on statistics left from before
// the change.
class StatisticsHeld
{
public:
    // The setting is global, so it affects the whole server for as long as this object lives.
    explicit StatisticsHeld(platform::Db &db)
        : m_db(db)
    {
        m_db.exec(QStringLiteral("SET GLOBAL innodb_stats_auto_recalc=OFF"));
    }
    // Recalculation is turned back on when the scope ends. A failure is only reported, because a
    // destructor must not throw.
    ~StatisticsHeld()
    {
        try {
            m_db.exec(QStringLiteral("SET GLOBAL innodb_stats_auto_recalc=ON"));
        } catch (const platform::DbError &e) {
            complain(QStringLiteral("The server's statistics are left as they are: %1")
                         .arg(e.text()));
        }
    }
    // Copying is disabled, so the switch back on is issued exactly once.
    StatisticsHeld(const StatisticsHeld &) = delete;
    StatisticsHeld &operator=(const StatisticsHeld &) = delete;

private:
    platform::Db &m_db;
};

// Generate of the whole company for the period, refused, `runs` times: the median, said with
// the refusal.
void timeRefusal(platform::Db &db, const QString &comp, const Period &period, int runs,
                 const QString &label)
{
    const std::unique_ptr<salary::RuleSet> rules = salary::ruleSetFor(comp);
    std::vector<double> seconds;
    QString refusal;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        // This call passes no observer, so the refused run is not interrupted from here.
        const salary::RunOutcome outcome =
            salary::SalaryRun(db, *rules).run(companyRunRequest(comp, period));
        seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
        // Every timed attempt must be refused; any other outcome ends the benchmark.
        if (outcome.status != salary::RunOutcome::Status::Refused)
            throw platform::DbError(QStringLiteral("the run of %1 was not refused")
                                        .arg(period.text()));
        // Only the last refusal message is kept and shown.
        refusal = outcome.message;
    }
    // runs is at least 1, so seconds is never empty here.
    const auto [least, most] = std::minmax_element(seconds.begin(), seconds.end());
    say(QStringLiteral("  %1: %2 s (median of %3; %4 to %5 s)")
            .arg(label, fixed(medianOf(seconds), 3))
            .arg(runs)
            .arg(fixed(*least, 3), fixed(*most, 3)));
    say(QStringLiteral("    \"%1\"").arg(refusal));
}

// The 15th of the month `back` months before the period to the 14th of the month after it.
Period midMonths(const Period &period, int back)
{
    // For a period starting 1 April 2026 with back 1, this gives 15 March to 14 April 2026: half
    // in the month before and half in the period.
    const QDate from = period.first.addMonths(-back).addDays(14);
    return Period{from, from.addMonths(1).addDays(-1)};
}

// With the stopped run standing and a paid history before it, the other refusals that read the
// company's periods: a period sharing days with the stopped run and the month before it, one
// sharing days with two months in the middle of the history, and a month before the history,
// which comes before the company's last paid period.
void timeHistoryRefusals(platform::Db &db, const QString &comp, const Period &period,
                         int historyMonths, int runs)
{
    timeRefusal(db, comp, midMonths(period, 1), runs,
                QStringLiteral("sharing days with the stopped run and the month before"));
    // With 24 months of history this takes back 12, giving a period that straddles two months in
    // the middle of the history.
    timeRefusal(db, comp, midMonths(period, historyMonths / 2), runs,
                QStringLiteral("sharing days with two months in the middle of the history"));
    // For a period starting 1 April 2026 and 12 months of history, this is March 2025, one month
    // earlier than the history reaches.
    const QDate before = period.first.addMonths(-historyMonths - 1);
    timeRefusal(db, comp, Period{before, before.addMonths(1).addDays(-1)}, runs,
                QStringLiteral("a month before the history"));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("stoppedrun_bench"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Times Generate's refusal of a whole run of a period whose run stopped before it "
        "ended: the check that finds the stopped run and counts how far it got. The company's "
        "run is stopped part-way, and the check timed on statistics the server took before the "
        "run (a company's first month), on fresh ones, and on ones it took before the period's "
        "run was deleted. Run it on a generated organisation (salary_bench_generate); it "
        "removes the company's lines of the month first only with --replace, and leaves none."));
    parser.addHelpOption();
    addCommonOptions(parser);
    parser.addOption({QStringLiteral("company"), QStringLiteral("The company (QM)."),
                      QStringLiteral("code"), QStringLiteral("QM")});
    parser.addOption({QStringLiteral("stopped-at"),
                      QStringLiteral("Percent of the employees the stopped run pays (90)."),
                      QStringLiteral("percent"), QStringLiteral("90")});
    parser.addOption({QStringLiteral("runs"),
                      QStringLiteral("Timed checks of each kind of statistics (5)."),
                      QStringLiteral("count"), QStringLiteral("5")});
    parser.addOption(
        {QStringLiteral("history-years"),
         QStringLiteral("Years of monthly runs of every company before the month (0): the month "
                        "before is run and what it wrote is written again for each earlier "
                        "month. The history stays, and a later call adds none. With a history "
                        "the refusals of periods that share days with a paid one, or come "
                        "before the last, are timed as well."),
         QStringLiteral("years"), QStringLiteral("0")});
    parser.process(app);

    const std::optional<Period> period = periodFrom(parser);
    const std::optional<platform::ConnectionParams> server = connectionFrom(parser);
    const std::optional<qint64> runs = positiveOption(parser, QStringLiteral("runs"));
    const std::optional<qint64> percent = positiveOption(parser, QStringLiteral("stopped-at"));
    bool yearsRead = false;
    const int historyYears = parser.value(QStringLiteral("history-years")).toInt(&yearsRead);
    // --history-years is checked by hand because positiveOption would reject 0, which is the
    // default.
    if (!yearsRead || historyYears < 0 || historyYears > 100) {
        complain(QStringLiteral("--history-years takes a whole number of years, 0 to 100."));
        return 2;
    }
    if (!period || !server || !runs || !percent)
        return 2;
    const QString comp = parser.value(QStringLiteral("company"));
    // At 100 percent the observer never throws and the run would finish, leaving no stopped run to
    // check.
    if (!salary::ruleSetFor(comp) || *percent >= 100) {
        complain(QStringLiteral("A company with rules and a percent below 100, please."));
        return 2;
    }

    try {
        platform::Db &db = platform::Db::shared();
        db.open(*server);
        // Only salary lines are counted here; clearPeriod then empties the month before anything
        // is written.
        const qint64 held = linesOfPeriod(db, *period);
        if (held > 0 && !replaceAllowed(parser)) {
            complain(QStringLiteral("The database at %1 holds %2 salary lines of %3; --replace "
                                    "lets the benchmark remove them.")
                         .arg(serverName(*server), grouped(held), period->text()));
            return 1;
        }
        clearPeriod(db, *period);
        const qint64 employees =
            db.singleValue(QStringLiteral("SELECT COUNT(*) FROM hr0910.hr_employee")).toLongLong();
        say(QStringLiteral("Check of a stopped run on %1: %2 employees, company %3, %4")
                .arg(serverName(*server), grouped(employees), comp, period->text()));

        // The option is given in years but the history is written and reported in monthly runs.
        const int historyMonths = historyYears * 12;
        if (historyMonths > 0) {
            QElapsedTimer filling;
            filling.start();
            const qint64 lines = fillPaidHistory(db, *period, historyMonths);
            say(QStringLiteral("A history of %1 monthly runs of every company before %2: %3 "
                               "salary lines (%4 s to write).")
                    .arg(historyMonths)
                    .arg(period->text(), grouped(lines), fixed(filling.elapsed() / 1000.0, 0)));
        }

        // The object lives to the end of the try block, so recalculation is turned back on even
        // when a DbError escapes, as the stack unwinds.
        const StatisticsHeld statistics(db);
        // The statistics are taken before the run writes anything, as for a company's first month.
        analyze(db);
        say(QStringLiteral("The run stopped after %1 employees.")
                .arg(grouped(runCompany(db, comp, *period, int(*percent)))));
        timeRefusal(db, comp, *period, int(*runs),
                    QStringLiteral("statistics from before the run (a company's first month)"));
        // Analysing after the stopped run gives statistics that include its lines.
        analyze(db);
        timeRefusal(db, comp, *period, int(*runs), QStringLiteral("fresh statistics"));
        if (historyMonths > 0)
            timeHistoryRefusals(db, comp, *period, historyMonths, int(*runs));

        // Deleting, running to the end, analysing and deleting again leaves statistics that
        // describe a whole month's lines that no longer exist, and then the run is stopped anew.
        deleteCompanyRun(db, comp, *period);
        runCompany(db, comp, *period, 100);
        analyze(db);
        deleteCompanyRun(db, comp, *period);
        say(QStringLiteral("Run, deleted, and run again: stopped after %1 employees.")
                .arg(grouped(runCompany(db, comp, *period, int(*percent)))));
        timeRefusal(db, comp, *period, int(*runs),
                    QStringLiteral("statistics from before the deletion"));
        // The stopped run and the month's lines are removed. Any paid history written earlier
        // stays, as the --history-years help says.
        deleteCompanyRun(db, comp, *period);
        clearPeriod(db, *period);
    } catch (const platform::DbError &e) {
        complain(QStringLiteral("The benchmark stopped: %1").arg(e.text()));
        return 1;
    }
    return 0;
}
