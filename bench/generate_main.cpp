#include "benchoptions.h"
#include "companygenerator.h"

#include "dbstate/schemastate.h"
#include "dbstate/schemawords.h"
#include "platform/db.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace bench;

namespace {

// A database the generator does not fill, in the words of the program and its commands.
QString refusal(const dbstate::SchemaCheck &check, const platform::ConnectionParams &server)
{
    const auto command = [&](const QString &name) {
        if (!server.socket.isEmpty())
            return dbstate::adminCommand(name);
        return dbstate::adminCommand(name, server.host, server.port, server.user,
                                     name == QStringLiteral("install")
                                         ? dbstate::kInstallOptionsToFill
                                         : QString());
    };
    const dbstate::StateWords words = dbstate::stateWords(
        check, {QStringLiteral("the server at %1").arg(serverName(server)),
                command(QStringLiteral("install")), command(QStringLiteral("undo-install")),
                command(QStringLiteral("upgrade"))});
    return QStringLiteral("The generator fills only a whole database of this build: %1. %2")
        .arg(words.held, words.mend);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("salary_bench_generate"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Fills the personnel, shared and accounts schemas with an organisation of N "
        "employees and the inputs of a salary month. The tables it fills are emptied first."));
    parser.addHelpOption();
    addCommonOptions(parser);
    parser.addOptions({
        {QStringLiteral("employees"), QStringLiteral("Number of employees (10000)."),
         QStringLiteral("N"), QStringLiteral("10000")},
        {QStringLiteral("seed"), QStringLiteral("Seed of the random choices (1)."),
         QStringLiteral("S"), QStringLiteral("1")},
        {QStringLiteral("history-months"),
         QStringLiteral("Months before the benchmark month that get inputs too (1)."),
         QStringLiteral("H"), QStringLiteral("1")},
    });
    parser.process(app);

    const std::optional<Period> period = periodFrom(parser);
    const std::optional<qint64> employees = positiveOption(parser, QStringLiteral("employees"));
    const std::optional<qint64> seed = positiveOption(parser, QStringLiteral("seed"));
    bool historyOk = false;
    const int history = parser.value(QStringLiteral("history-months")).toInt(&historyOk);
    if (!historyOk || history < 0 || history > 24) {
        complain(QStringLiteral("--history-months needs a whole number from 0 to 24."));
        return 2;
    }
    const std::optional<platform::ConnectionParams> server = connectionFrom(parser);
    if (!period || !employees || !seed || !server)
        return 2;
    // Serials keep six digits for a company and unit; stay far below that.
    if (*employees > 500000) {
        complain(QStringLiteral("--employees can be at most 500000."));
        return 2;
    }

    GeneratorOptions options;
    options.employees = *employees;
    options.seed = quint64(*seed);
    options.period = *period;
    options.historyMonths = history;
    // About one leave entry per employee in a month, as the leave list is measured on.
    options.dutyLeaveChance = 0.65;
    // An overtime entry and a group mobile number for every employee, as the lists are
    // measured on.
    options.everyoneOnTheLists = true;

    try {
        // What the server holds is read first, on a connection without a default database,
        // while the generator holds the lock of the schema work as every command that changes
        // the database does: it fills only a whole database of this build, and no command nor
        // the program works on it meanwhile.
        platform::Db db(QStringLiteral("bench_generate"));
        platform::ConnectionParams withoutDatabase = *server;
        withoutDatabase.database.clear();
        db.open(withoutDatabase);
        dbstate::SchemaWorkLock lock(db);
        dbstate::SchemaCheck check;
        if (lock.take())
            check = dbstate::checkSchema(db);
        else
            check.state = dbstate::SchemaState::Working;
        if (!check.current()) {
            complain(QStringLiteral("%1 Nothing was changed.").arg(refusal(check, *server)));
            return 1;
        }
        db.exec(QStringLiteral("USE hr0910"));
        const qint64 present
            = db.singleValue(QStringLiteral("SELECT COUNT(*) FROM hr0910.hr_employee"))
                  .toLongLong();
        if (present > 0 && !replaceAllowed(parser)) {
            complain(QStringLiteral("The database at %1 already holds %2 employees. The generator "
                                    "empties every table it fills; give --replace to let it.")
                         .arg(serverName(*server), grouped(present)));
            return 1;
        }
        say(QStringLiteral(
                "Generating %1 employees (seed %2) for %3, with %4 month(s) before it...")
                .arg(grouped(options.employees))
                .arg(options.seed)
                .arg(period->text())
                .arg(history));
        QElapsedTimer timer;
        timer.start();
        const GeneratorSummary summary = CompanyGenerator(db, options).generate();
        const double seconds = double(timer.elapsed()) / 1000.0;

        qint64 total = 0;
        for (const auto &[table, rows] : summary.tables) {
            say(QStringLiteral("  %1 %2").arg(table, -46).arg(grouped(rows), 10));
            total += rows;
        }
        say(QStringLiteral(
                "%1 employees (%2 active), %3 rows in %4 s (%5 rows/s); peak memory %6 MB")
                .arg(grouped(summary.employees), grouped(summary.activeEmployees), grouped(total),
                     fixed(seconds, 2), grouped(qint64(double(total) / std::max(seconds, 0.001))),
                     fixed(peakMemoryMb(), 1)));
    } catch (const platform::DbError &e) {
        complain(QStringLiteral("The generator stopped: %1").arg(e.text()));
        return 1;
    }
    return 0;
}
