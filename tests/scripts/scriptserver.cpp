/*
 * Runs scripts/db, the administrator's programs and shell command lines against one private
 * database server, and gives tests ways to read and compare what that server holds. Every command
 * goes through run() or a start function. These take their variables from environmentOf(), so
 * scripts/db finds the server's folder and port, and they start the child through
 * startWithSignalsAtDefault(). serverDir() is the state every helper shares: one folder for the
 * whole process, holding the server's pid file and socket. The SQL helpers each open their own
 * root connection through rootAccount(). fingerprint() and changedTables() let a test show that a
 * refused command changed nothing.
 */
#include "scriptserver.h"

#include "dbstate/schemastate.h"
#include "platform/settings.h"
#include "platform/ui/offscreen.h"
#include "shell/session.h"
#include "shell/ui/mdltarvelo.h"
#include "support/doubles.h"
#include "support/settingstext.h"
#include "support/shell_builders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include <unistd.h>

namespace scriptserver {

// qEnvironmentVariableIntValue gives 0 when the variable is unset or not a number, so the base
// falls back to 3318; unset gives 3348, and TARVELO_TEST_PORT=4000 gives 4030.
int serverPort()
{
    const int testPort = qEnvironmentVariableIntValue("TARVELO_TEST_PORT");
    return (testPort ? testPort : 3318) + 30;
}

QTemporaryDir &serverDir()
{
    // A function-local static: the folder is made on the first call and, as QTemporaryDir removes
    // it by default, deleted with its contents when the process exits.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tarvelo-dbscript-XXXXXX"));
    return dir;
}

namespace {

// Dispositions set to ignore and a blocked mask both survive exec, so without this the child would
// inherit whatever this process was started with.
void startWithSignalsAtDefault(QProcess &process, const QString &program,
                               const QStringList &arguments, bool ownGroup)
{
    // Between fork and exec: sigaction, sigprocmask and setpgid alone, which are safe there.
    process.setChildProcessModifier([ownGroup] {
        struct sigaction byDefault = {};
        byDefault.sa_handler = SIG_DFL;
        // sigaction fails for SIGKILL, SIGSTOP and numbers the kernel reserves; the result is not
        // checked, so the loop goes on past them.
        for (int signal = 1; signal < NSIG; ++signal)
            sigaction(signal, &byDefault, nullptr);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // setpgid(0, 0) makes the child leader of a new group whose id is its pid, so kill with
        // the negative pid reaches it and every process it starts.
        if (ownGroup)
            setpgid(0, 0);
    });
    process.start(program, arguments);
}

} // namespace

void startFresh(QProcess &process, const QString &program, const QStringList &arguments)
{
    startWithSignalsAtDefault(process, program, arguments, false);
}

namespace {

// The caller's pairs are inserted last, so they can replace a machine variable or even the two
// server variables; for a repeated name the later pair wins.
QProcessEnvironment environmentOf(const Environment &environment)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVELO_DB_DIR"), serverDir().path());
    env.insert(QStringLiteral("TARVELO_DB_PORT"), QString::number(serverPort()));
    for (const auto &[name, value] : environment)
        env.insert(name, value);
    return env;
}

// All input is written and stdin closed before the wait, so a program that reads to end-of-file or
// prompts for a password gets EOF instead of blocking. A program ended by a signal reports code
// -1, which lets tests tell a kill from an exit code.
Outcome run(const QString &program, const QStringList &arguments, const QByteArray &input,
            const Environment &environment = {}, const QString &folder = kRoot)
{
    QProcess p;
    p.setProcessEnvironment(environmentOf(environment));
    p.setWorkingDirectory(folder);
    startFresh(p, program, arguments);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(300000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

Outcome runGenerator(const QStringList &arguments)
{
    // Empty input: the generator's stdin is closed at once.
    return run(QStringLiteral(TARVELO_BENCH_GENERATE), arguments, {});
}

Outcome runDb(const QStringList &arguments, const QByteArray &input,
              const Environment &environment)
{
    return run(kScript, arguments, input, environment);
}

Outcome runTool(const QStringList &arguments, const QByteArray &input,
                const Environment &environment)
{
    return run(QStringLiteral(TARVELO_ADMIN_TOOL), arguments, input, environment);
}

Outcome runStopping(const QString &program, const QStringList &arguments,
                    const QByteArray &input, const Environment &environment)
{
    // The stopping build takes the program's name, "admin" or "private", as its first argument,
    // ahead of the caller's.
    return run(QStringLiteral(TARVELO_ADMIN_STOPPING), QStringList{program} + arguments, input,
               environment);
}

// Returns as soon as the process is started; the caller writes input, reads output, closes the
// write channel and waits.
void startStopping(QProcess &command, const QString &program, const QStringList &arguments,
                   const Environment &environment)
{
    command.setProcessEnvironment(environmentOf(environment));
    command.setWorkingDirectory(kRoot);
    startFresh(command, QStringLiteral(TARVELO_ADMIN_STOPPING), QStringList{program} + arguments);
}

// Unlike startStopping, the child gets its own process group, so a signal to the group reaches
// scripts/db and the program it runs.
void startDbAsAJob(QProcess &command, const QStringList &arguments,
                   const Environment &environment)
{
    command.setProcessEnvironment(environmentOf(environment));
    command.setWorkingDirectory(kRoot);
    startWithSignalsAtDefault(command, kScript, arguments, true);
}

QString serverSocket()
{
    // The socket is expected in the same temporary folder as the pid file that
    // crashAndRestartTheServer() reads.
    return serverDir().filePath(QStringLiteral("mysqld.sock"));
}

Outcome runAtTerminal(const QString &commandLine,
                      const QList<QPair<QByteArray, QByteArray>> &answers)
{
    QProcess terminal;
    terminal.setProcessEnvironment(environmentOf({}));
    terminal.setWorkingDirectory(kRoot);
    // script(1) gives the command a terminal of its own and passes what is written on.
    startFresh(terminal, QStringLiteral("script"),
               {QStringLiteral("-qec"), commandLine, QStringLiteral("/dev/null")});
    QByteArray shown;
    // What was shown up to a prompt answered is not looked at again.
    qsizetype from = 0;
    // For each pair, output is read until the prompt appears after `from` or 60 s pass with
    // nothing new; the answer is then typed either way.
    for (const auto &[prompt, answer] : answers) {
        while (shown.indexOf(prompt, from) < 0 && terminal.waitForReadyRead(60000))
            shown += terminal.readAll();
        // After a timeout indexOf is -1, so -1 + size could move `from` back; std::max keeps it. A
        // prompt found at 0 with 9 bytes moves `from` to 9, so a repeated prompt must be shown
        // again.
        from = std::max(from, shown.indexOf(prompt, from) + prompt.size());
        terminal.write(answer + '\n');
    }
    terminal.waitForFinished(120000);
    shown += terminal.readAll();
    // The terminal merges both streams into script's output, so err is always empty.
    return {terminal.exitStatus() == QProcess::NormalExit ? terminal.exitCode() : -1,
            QString::fromUtf8(shown), QString()};
}

Outcome runInCheckout(const QString &commandLine, const QByteArray &input)
{
    return runInFolder(kRoot, commandLine, input);
}

Outcome runInFolder(const QString &folder, const QString &commandLine, const QByteArray &input,
                    const Environment &environment)
{
    // bash -c runs the line in FOLDER with the same environment as every other command.
    return run(QStringLiteral("bash"), {QStringLiteral("-c"), commandLine}, input, environment,
               folder);
}

QStringList firstOrganisation()
{
    return {QStringLiteral("--unit"),         QStringLiteral("HQ"),
            QStringLiteral("--unit-name"),    QStringLiteral("HEAD OFFICE"),
            QStringLiteral("--company"),      QStringLiteral("AP"),
            QStringLiteral("--company-name"), QStringLiteral("ACME PRESS"),
            QStringLiteral("--admin"),        QStringLiteral("CHIEF")};
}

// A failed open is a non-fatal gtest failure naming the path; readAll then returns empty, so
// callers go on with empty text.
QByteArray fileText(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

QByteArray filesOf(const QString &folder)
{
    QByteArray text;
    const QDir dir(kRoot + QLatin1Char('/') + folder);
    // Only plain files matching *.sql directly in the folder, sorted by name, each followed by a
    // newline.
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        text += fileText(dir.filePath(name)) + '\n';
    return text;
}

platform::ConnectionParams rootAccount()
{
    platform::ConnectionParams p;
    p.host = QStringLiteral("127.0.0.1");
    p.port = serverPort();
    p.user = QStringLiteral("root");
    p.password = QStringLiteral("9417");
    // No default database, so the connection opens whether or not any of the program's schemas
    // exist.
    p.database = QString();
    return p;
}

QStringList serverOptions(const QString &user)
{
    return {QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
            QString::number(serverPort()), QStringLiteral("--user"), user};
}

QString single(const QString &sql)
{
    platform::Db db(QStringLiteral("single"));
    db.open(rootAccount());
    return db.singleValue(sql);
}

void dropTheSchemas()
{
    // The program's schemas go first, then the tests' seed copy through a second connection.
    dropTheProgramsSchemas();
    runAsRoot({QStringLiteral("drop database if exists testseed")});
}

void dropTheProgramsSchemas()
{
    platform::Db db(QStringLiteral("drop"));
    db.open(rootAccount());
    for (const QString &schema : dbstate::kSchemas)
        db.exec(QStringLiteral("drop database if exists ") + schema);
}

void makeReadmeAccount(const QString &user, const QString &password)
{
    // The account is dropped first, so a repeated call starts from none and takes the new
    // password.
    dropAccount(user);
    platform::Db db(QStringLiteral("root"));
    db.open(rootAccount());
    // The server makes the password's hash from the bound text; the hash is its own hex, and
    // the account's name the test's own.
    const QString hash = db.singleValue(QStringLiteral("select password(?)"), {password});
    const QString account = QStringLiteral("'%1'@'127.0.0.1'").arg(user);
    db.exec(QStringLiteral("create user %1 identified by password '%2'").arg(account, hash));
    for (const char *schema : {"tarvelo", "hr0910", "accs_21_22"})
        db.exec(QStringLiteral("grant all privileges on %1.* to %2")
                    .arg(QString::fromLatin1(schema), account));
}

void dropAccount(const QString &user)
{
    runAsRoot({QStringLiteral("drop user if exists '%1'@'127.0.0.1'").arg(user)});
}

void waitForTheLockToGo()
{
    platform::Db db(QStringLiteral("lock"));
    db.open(rootAccount());
    // Polls 200 times at 50 ms, about 10 s, then returns silently even if the lock is still held;
    // the test's later checks show it.
    for (int i = 0; i < 200; ++i) {
        if (db.singleValue(QStringLiteral("select is_free_lock(?)"), {dbstate::kSchemaWorkLock})
            == QStringLiteral("1"))
            return;
        QThread::msleep(50);
    }
}

void runAsRoot(const QStringList &statements)
{
    platform::Db db(QStringLiteral("root"));
    db.open(rootAccount());
    for (const QString &statement : statements)
        db.exec(statement);
}

void crashAndRestartTheServer()
{
    const QString pid =
        QString::fromLatin1(fileText(serverDir().filePath(QStringLiteral("mysqld.pid")))).trimmed();
    ASSERT_FALSE(pid.isEmpty());
    // The server is started again with the very arguments it ran with.
    QStringList arguments;
    // /proc/<pid>/cmdline holds the arguments separated and ended by NUL, so the split leaves an
    // empty last piece, which is skipped.
    for (const QByteArray &argument :
         fileText(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0')) {
        if (!argument.isEmpty())
            arguments << QString::fromLocal8Bit(argument);
    }
    ASSERT_FALSE(arguments.isEmpty());
    ASSERT_EQ(QProcess::execute(QStringLiteral("kill"), {QStringLiteral("-9"), pid}), 0);
    // Waits without limit until the kernel removes the process, so the restarted server does not
    // meet the killed one.
    while (QFile::exists(QStringLiteral("/proc/%1").arg(pid)))
        QThread::msleep(20);
    QProcess server;
    server.setProgram(arguments.takeFirst());
    server.setArguments(arguments);
    // It writes to its own log, as scripts/db starts it.
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    // Detached, so the server outlives this QProcess object and keeps running for later tests.
    ASSERT_TRUE(server.startDetached());
    // Each failed open throws DbError; retrying 600 times at 100 ms allows about a minute for
    // start-up.
    for (int i = 0; i < 600; ++i) {
        try {
            platform::Db db(QStringLiteral("restarted"));
            db.open(rootAccount());
            return;
        } catch (const platform::DbError &) {
            QThread::msleep(100);
        }
    }
    FAIL() << "the server did not start again";
}

std::optional<QString> startTheProgram(const QString &unit)
{
    // The settings file points the workstation at this server's port; a unit is added only when
    // one is given.
    QString settings = QStringLiteral("[ServerIp]\nServerIP=127.0.0.1\n\n[Database]\nPort=%1\n")
                           .arg(serverPort());
    if (!unit.isEmpty())
        settings += QStringLiteral("\n[Workstation]\nUnit=%1\n").arg(unit);
    testsupport::writeSettingsFile(settings);
    testsupport::PromptsDouble prompts;
    testsupport::DesktopDouble desktop;
    const mdlTarvelo::StartResult result = mdlTarvelo::Main();
    // Windows, the shared connection, the settings file and the session are all cleared, so the
    // next call starts from nothing.
    shellbuilders::closeAllWindows();
    platform::Db::shared().close();
    QFile::remove(platform::Settings::filePath());
    mdlTarvelo::session() = {};
    // Continue means the program started, so there is no refusal; otherwise the last prompt the
    // double recorded is the refusal's text.
    if (result == mdlTarvelo::StartResult::Continue)
        return std::nullopt;
    return prompts.lastText();
}

Fingerprint fingerprint()
{
    platform::Db db(QStringLiteral("fingerprint"));
    db.open(rootAccount());
    Fingerprint print;
    // A schema with its settings, and the views, routines and events made there.
    const platform::Reader schemas = db.query(
        QStringLiteral("select schema_name, concat(default_character_set_name, '/', "
                       "default_collation_name) from information_schema.schemata where "
                       "schema_name in ('tarvelo','hr0910','accs_21_22')"));
    // Keys are "schema <name>"; the value is character set and collation joined by a slash.
    for (const QVariantList &row : schemas.rows())
        print.insert(QStringLiteral("schema ") + row.at(0).toString(), row.at(1).toString());
    const platform::Reader made = db.query(
        QStringLiteral("select concat('routine ', routine_schema, '.', routine_name) from "
                       "information_schema.routines where routine_schema in "
                       "('tarvelo','hr0910','accs_21_22') union all select concat('event ', "
                       "event_schema, '.', event_name) from information_schema.events where "
                       "event_schema in ('tarvelo','hr0910','accs_21_22') union all select "
                       "concat(lower(table_type), ' ', table_schema, '.', table_name) from "
                       "information_schema.tables where table_schema in "
                       "('tarvelo','hr0910','accs_21_22') and table_type<>'BASE TABLE'"));
    // Views, routines and events are recorded only as present, so only their appearing or going
    // away shows as a change.
    for (const QVariantList &row : made.rows())
        print.insert(row.at(0).toString(), QStringLiteral("there"));
    const platform::Reader tables = db.query(
        QStringLiteral("select table_schema, table_name from information_schema.tables where "
                       "table_schema in ('tarvelo','hr0910','accs_21_22') and "
                       "table_type='BASE TABLE'"));
    for (const QVariantList &row : tables.rows()) {
        // The names come from the server's own list of tables.
        const QString table = QStringLiteral("`%1`.`%2`").arg(row.at(0).toString(),
                                                              row.at(1).toString());
        // The value is row count and checksum, e.g. "3/" then the checksum for a table of three
        // rows, so a change of rows with the same count still shows.
        const QString count = db.singleValue(QStringLiteral("select count(*) from ") + table);
        const platform::Reader sum = db.query(QStringLiteral("checksum table ") + table);
        print.insert(row.at(0).toString() + QLatin1Char('.') + row.at(1).toString(),
                     count + QLatin1Char('/') + sum.text(1));
    }
    return print;
}

std::string changedTables(const Fingerprint &now, const Fingerprint &before)
{
    std::string changed;
    // The keys of now come first, then those only before has; a key missing on one side reads as
    // an empty value and so counts as changed.
    QStringList tables = now.keys() + before.keys();
    tables.removeDuplicates();
    for (const QString &table : tables) {
        if (now.value(table) != before.value(table))
            changed += table.toStdString() + ' ';
    }
    // Each name is followed by a space; an empty string means the two fingerprints match.
    return changed;
}

namespace {

class ServerOfTheseTests : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // A folder that could not be made, or a failed start, fails with the command's whole
        // output.
        ASSERT_TRUE(serverDir().isValid());
        const Outcome started = runDb({QStringLiteral("start")});
        ASSERT_EQ(started.code, 0) << started.all().toStdString();
    }
    // The stop runs after all tests whatever their outcome; its result is not checked.
    void TearDown() override { runDb({QStringLiteral("stop")}); }
};

} // namespace

} // namespace scriptserver

int main(int argc, char **argv)
{
    // The workstations of these tests keep their settings apart from the machine's.
    QTemporaryDir config;
    // Set before QApplication is made, so settings read during the run land in this temporary
    // folder, removed when main returns.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // The program's start-up shows its first window off any display.
    platform::useOffscreenPlatform();
    // The offscreen platform must be chosen before QApplication is constructed.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new scriptserver::ServerOfTheseTests);
    // AddGlobalTestEnvironment hands the environment to gtest, which deletes it; its SetUp runs
    // once before the first test and its TearDown after the last.
    return RUN_ALL_TESTS();
}
