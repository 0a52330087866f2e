#include "scriptserver.h"

#include "admin/sqlfiles.h"
#include "platform/db.h"
#include "platform/settings.h"
#include "shell/schemastate.h"
#include "shell/session.h"
#include "shell/ui/mdltarvelo.h"
#include "support/doubles.h"
#include "support/settingstext.h"
#include "support/shell_builders.h"

#include <QFile>
#include <QProcess>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

// An install stopped anywhere (its command killed, or its connection ended) and what the next
// command and the undo do with it, through scripts/db as the README has the administrator run
// it, with an account of the README's grants; and the lock that one command's work holds.

namespace {

using namespace scriptserver;
using shell::SchemaState;

Outcome onTheServer(const QString &command, const QStringList &arguments = {},
                    const Environment &environment = {})
{
    return runDb(QStringList{command} + serverOptions(kReadmeAccount) + arguments,
                 kInstallAnswers, environment);
}

Outcome install(const Environment &environment = {})
{
    return onTheServer(QStringLiteral("install"), firstOrganisation(), environment);
}

SchemaState state()
{
    platform::Db db(QStringLiteral("state"));
    db.open(rootAccount());
    return shell::checkSchema(db).state;
}

qsizetype statementsOf(const QStringList &files)
{
    qsizetype count = 0;
    for (const QString &file : files)
        count += admin::statementsOf(file).size();
    return count;
}

// The tests' schema beside the program's, which no command of the program touches.
void makeTheTestsSchema()
{
    runAsRoot({QStringLiteral("drop database if exists testseed"),
               QStringLiteral("create database testseed"),
               QStringLiteral("create table testseed.kept (a int)"),
               QStringLiteral("insert into testseed.kept values (7)")});
}

void expectTheTestsSchemaKept()
{
    EXPECT_EQ(single(QStringLiteral("select group_concat(a) from testseed.kept")),
              QStringLiteral("7"));
}

// A command's output in the program's words: no shell's job line, no server's or client's text.
void expectOurWords(const Outcome &o)
{
    for (const char *raw : {"Killed", "line ", "ERROR", "mariadb", "CREATE "})
        EXPECT_FALSE(o.all().contains(QString::fromLatin1(raw))) << raw << "\n"
                                                                 << o.all().toStdString();
}

class StoppedInstallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        makeReadmeAccount(kReadmeAccount, QString::fromUtf8(kReadmePassword));
        dropTheProgramsSchemas();
        makeTheTestsSchema();
    }
    void TearDown() override
    {
        dropAccount(kReadmeAccount);
        runAsRoot({QStringLiteral("drop database if exists testseed")});
    }
};

// The install's statements, in their order: the first schema (empty), the step table with the
// install's record, the schema files, each upgrade step with its record, then the seed and
// organisation rows in one transaction that ends with the record of the install's end.
TEST_F(StoppedInstallTest, AnInstallKilledAnywhereIsKnownAsBegunAndIsUndoneThenMadeAgain)
{
    const qsizetype schemas = statementsOf(admin::schemaFiles());
    qsizetype steps = 0;
    for (const admin::UpgradeStep &step : admin::upgradeSteps())
        steps += admin::statementsOf(step.path).size() + 1;
    struct Point
    {
        const char *name;
        qsizetype after;
    };
    const Point points[] = {
        {"after its first, empty schema", 1},
        {"after the install's record", 2},
        {"after the first schema's first statement", 3},
        {"among the schema files", 2 + schemas / 2},
        {"after the schema files", 2 + schemas},
        {"after the upgrade steps", 2 + schemas + steps},
        {"inside the transaction of the rows", 2 + schemas + steps + 4},
    };
    for (const Point &p : points) {
        SCOPED_TRACE(p.name);
        dropTheProgramsSchemas();
        const Outcome killed =
            install({{QStringLiteral("TARVELO_ADMIN_KILL_AFTER"), QString::number(p.after)}});
        EXPECT_EQ(killed.code, -1) << killed.all().toStdString();
        expectOurWords(killed);
        waitForTheLockToGo();

        if (p.after == 1) {
            // An empty schema holds nothing: the server holds none, and the install begins.
            EXPECT_EQ(state(), SchemaState::None);
        } else {
            EXPECT_EQ(state(), SchemaState::Begun);
            const Fingerprint stopped = fingerprint();
            for (const QString &command : {QStringLiteral("install"), QStringLiteral("upgrade")}) {
                SCOPED_TRACE(command.toStdString());
                const Outcome refused = command == QStringLiteral("install")
                                            ? install()
                                            : onTheServer(command);
                EXPECT_EQ(refused.code, 1);
                EXPECT_TRUE(refused.err.contains(
                    QStringLiteral(
                        "db: the server at 127.0.0.1:%1 holds an install of the schemas that "
                        "began and did not end (it stopped, or its command was ended, on its "
                        "way). Nothing was changed. scripts/db undo-install --host 127.0.0.1 "
                        "--port %1 --user tarvelo_readme removes what it made (it holds no "
                        "organisation yet); then scripts/db install --host 127.0.0.1 --port %1 "
                        "--user tarvelo_readme --unit")
                        .arg(serverPort())))
                    << refused.all().toStdString();
                expectOurWords(refused);
                EXPECT_EQ(changedTables(fingerprint(), stopped), "");
            }
            const Outcome undone = onTheServer(QStringLiteral("undo-install"));
            ASSERT_EQ(undone.code, 0) << undone.all().toStdString();
            EXPECT_TRUE(undone.out.contains(
                QStringLiteral("Removed the schemas of the install that did not end")));
            EXPECT_TRUE(fingerprint().isEmpty());
        }
        expectTheTestsSchemaKept();
        const Outcome installed = install();
        ASSERT_EQ(installed.code, 0) << installed.all().toStdString();
        platform::Db db(QStringLiteral("state"));
        db.open(rootAccount());
        EXPECT_TRUE(shell::checkSchema(db).current());
        EXPECT_EQ(db.singleValue(QStringLiteral("select group_concat(unit_code) from "
                                                "tarvelo.unitmaster")),
                  QStringLiteral("HQ"));
    }
}

// An install begun, as a stop after its schemas and steps leaves it, as the server's root
// makes it.
void makeBegun()
{
    platform::Db db(QStringLiteral("begun"));
    db.open(rootAccount());
    db.exec(QStringLiteral("create database hr0910"));
    db.exec(shell::kMakeStepTableSql, {shell::kInstallBegun});
    for (const QString &file : admin::schemaFiles()) {
        for (const QString &statement : admin::statementsOf(file))
            db.exec(statement);
    }
}

TEST_F(StoppedInstallTest, AnUndoRemovesNothingItDidNotMakeNorAnOrganisation)
{
    struct Case
    {
        const char *name;
        std::function<void()> make;
        QString says;
        bool begun; // install and upgrade refuse with the undo's words too
    };
    const auto begunWith = [](const char *row) {
        return [row] {
            makeBegun();
            runAsRoot({QString::fromLatin1(row)});
        };
    };
    const auto holding = [](const char *rows) {
        return QStringLiteral("db: the server at 127.0.0.1:%1 holds an install of the schemas "
                              "that began and did not end, and an organisation's rows were "
                              "entered there since (%2): scripts/db undo-install removes nothing "
                              "of an organisation. Nothing was changed.")
            .arg(serverPort())
            .arg(QString::fromLatin1(rows));
    };
    const Case cases[] = {
        {"an install that ended", [] { ASSERT_EQ(install().code, 0); },
         QStringLiteral("db: the install on the server at 127.0.0.1:%1 ended: scripts/db "
                        "undo-install removes only an install that did not end. Nothing was "
                        "changed.")
             .arg(serverPort()),
         false},
        {"a database without an install record",
         [] {
             for (const QString &file : admin::schemaFiles())
                 runAsRoot(admin::statementsOf(file));
         },
         QStringLiteral("db: the server at 127.0.0.1:%1 holds the schemas accs_21_22, hr0910 "
                        "and tarvelo of an earlier build, which recorded no install")
             .arg(serverPort()),
         false},
        {"a begun install with a unit",
         begunWith("insert into tarvelo.unitmaster (unit_code, unit_name) values ('HQ', 'H')"),
         holding("1 unit"), true},
        {"a begun install with a company",
         begunWith("insert into tarvelo.acc_companymaster (comp_code, comp_name) values "
                   "('AP', 'A')"),
         holding("1 company"), true},
        {"a begun install with a user",
         begunWith("insert into tarvelo.userdetails (unit_code, user_id, user_name) values "
                   "('HQ', 1, 'CHIEF')"),
         holding("1 user"), true},
        {"a begun install with an employee",
         begunWith("insert into hr0910.hr_employee (emp_slno, emp_name) values "
                   "('EAPHQ00000001', 'A')"),
         holding("1 employee"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dropTheProgramsSchemas();
        c.make();
        const Fingerprint before = fingerprint();
        const Outcome refused = onTheServer(QStringLiteral("undo-install"));
        EXPECT_EQ(refused.code, 1);
        EXPECT_TRUE(refused.err.contains(c.says)) << refused.all().toStdString();
        expectOurWords(refused);
        EXPECT_EQ(changedTables(fingerprint(), before), "");
        expectTheTestsSchemaKept();
        if (!c.begun)
            continue;
        // The other commands send the administrator to no undo that would refuse.
        for (const QString &command : {QStringLiteral("install"), QStringLiteral("upgrade")}) {
            SCOPED_TRACE(command.toStdString());
            const Outcome other = command == QStringLiteral("install") ? install()
                                                                        : onTheServer(command);
            EXPECT_EQ(other.code, 1);
            EXPECT_TRUE(other.err.contains(c.says)) << other.all().toStdString();
            EXPECT_FALSE(other.err.contains(QStringLiteral("removes what it made")))
                << other.all().toStdString();
            EXPECT_EQ(changedTables(fingerprint(), before), "");
        }
    }
}

// The program's start-up on this server: its refusal, or nothing when it starts.
std::optional<QString> startUp()
{
    testsupport::writeSettingsFile(
        QStringLiteral("[ServerIp]\nServerIP=127.0.0.1\n\n[Database]\nPort=%1\n")
            .arg(serverPort()));
    testsupport::PromptsDouble prompts;
    testsupport::DesktopDouble desktop;
    const mdlTarvelo::StartResult result = mdlTarvelo::Main();
    shellbuilders::closeAllWindows();
    platform::Db::shared().close();
    QFile::remove(platform::Settings::filePath());
    mdlTarvelo::session() = {};
    if (result == mdlTarvelo::StartResult::Continue)
        return std::nullopt;
    return prompts.lastText();
}

// Starts an install that waits, holding the lock, after its second statement until its
// standard input is closed; SAID gets what it wrote to its standard error meanwhile.
void startWaitingInstall(QProcess &working, QByteArray &said)
{
    working.setProcessEnvironment([] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TARVELO_DB_DIR"), serverDir().path());
        env.insert(QStringLiteral("TARVELO_DB_PORT"), QString::number(serverPort()));
        env.insert(QStringLiteral("TARVELO_ADMIN_WAIT_AFTER"), QStringLiteral("2"));
        return env;
    }());
    working.setWorkingDirectory(kRoot);
    working.start(kScript, QStringList{QStringLiteral("install")} + serverOptions(kReadmeAccount)
                               + firstOrganisation());
    working.write(kInstallAnswers);
    working.setReadChannel(QProcess::StandardError);
    while (!said.contains("waiting after statement 2") && working.waitForReadyRead(120000))
        said += working.readAllStandardError();
    ASSERT_TRUE(said.contains("waiting after statement 2")) << said.toStdString();
}

// Ends the session that holds the lock of the schema work, as the server's root.
void killTheLocksSession()
{
    platform::Db db(QStringLiteral("kill"));
    db.open(rootAccount());
    const QString holder =
        db.singleValue(QStringLiteral("select is_used_lock(?)"), {shell::kSchemaWorkLock});
    ASSERT_FALSE(holder.isEmpty());
    db.exec(QStringLiteral("kill ?"), {holder.toLongLong()});
}

// The text of a stopped command, once it has ended.
Outcome ended(QProcess &working, QByteArray &said)
{
    working.closeWriteChannel();
    EXPECT_TRUE(working.state() == QProcess::NotRunning || working.waitForFinished(120000));
    said += working.readAllStandardError();
    return {working.exitCode(), QString::fromUtf8(working.readAllStandardOutput()),
            QString::fromUtf8(said)};
}

// While a command works, a second command and the program refuse; its work stops with the
// connection that holds the lock, and never goes on in a session without it.
TEST_F(StoppedInstallTest, TheLockIsHeldByTheConnectionThatDoesTheWork)
{
    QProcess working;
    QByteArray said;
    startWaitingInstall(working, said);
    if (HasFatalFailure())
        return;

    EXPECT_EQ(state(), SchemaState::Working);
    const Outcome second = onTheServer(QStringLiteral("upgrade"));
    EXPECT_EQ(second.code, 1);
    EXPECT_TRUE(second.err.contains(
        QStringLiteral("db: another scripts/db command (an install or its undo, an upgrade, or "
                       "a new unit or company) is working on the database of the server at "
                       "127.0.0.1:%1 now. Nothing was changed; run this one again once it has "
                       "ended.")
            .arg(serverPort())))
        << second.all().toStdString();
    const std::optional<QString> program = startUp();
    ASSERT_TRUE(program.has_value());
    EXPECT_TRUE(program->startsWith(QStringLiteral(
        "The administrator's scripts/db is working on the database on the server 127.0.0.1 now")))
        << program->toStdString();

    // The lock's session ends (the server's KILL, a wait_timeout): the work does not go on.
    killTheLocksSession();
    if (HasFatalFailure())
        return;
    const Outcome stopped = ended(working, said);
    EXPECT_EQ(stopped.code, 1);
    EXPECT_TRUE(stopped.err.contains(
        QStringLiteral("db: the connection to the server at 127.0.0.1:%1 was lost while "
                       "scripts/db install worked: it stopped there (the server let its lock go, "
                       "so it could not go on).\ndb: the server at 127.0.0.1:%1 now holds an "
                       "install of the schemas that began and did not end: scripts/db "
                       "undo-install --host 127.0.0.1 --port %1 --user tarvelo_readme removes "
                       "what it made")
            .arg(serverPort())))
        << stopped.all().toStdString();
    expectOurWords(stopped);
    // Nothing after its second statement: the first schema and the install's record alone.
    EXPECT_EQ(fingerprint().keys(), (QStringList{QStringLiteral("hr0910.hr_schema_step"),
                                                 QStringLiteral("schema hr0910")}));
    EXPECT_EQ(state(), SchemaState::Begun);
}

// A session the server is still ending holds the lock a while after its connection was lost
// (a statement it ran finishes or rolls back first). The stopped command tells what the server
// holds once that lock has gone, not that another command works: here the root's session keeps
// the lock as the killed one would, until the command is seen waiting for it.
TEST_F(StoppedInstallTest, AStoppedCommandWaitsForItsSessionToLetTheLockGo)
{
    QProcess working;
    QByteArray said;
    startWaitingInstall(working, said);
    if (HasFatalFailure())
        return;
    killTheLocksSession();
    if (HasFatalFailure())
        return;
    platform::Db keeper(QStringLiteral("keeper"));
    keeper.open(rootAccount());
    ASSERT_EQ(keeper.singleValue(QStringLiteral("select get_lock(?, 60)"),
                                 {shell::kSchemaWorkLock}),
              QStringLiteral("1"));

    working.closeWriteChannel();
    const QString waitingSql = QStringLiteral(
        "select count(*) from information_schema.processlist where user=? and info like "
        "'SELECT GET_LOCK(%'");
    bool waited = false;
    while (!waited && !working.waitForFinished(50))
        waited = keeper.singleValue(waitingSql, {kReadmeAccount}).toInt() > 0;
    keeper.singleValue(QStringLiteral("select release_lock(?)"), {shell::kSchemaWorkLock});
    const Outcome stopped = ended(working, said);

    EXPECT_TRUE(waited) << stopped.all().toStdString();
    EXPECT_EQ(stopped.code, 1);
    EXPECT_TRUE(stopped.err.contains(
        QStringLiteral("db: the server at 127.0.0.1:%1 now holds an install of the schemas that "
                       "began and did not end: scripts/db undo-install --host 127.0.0.1 --port "
                       "%1 --user tarvelo_readme removes what it made")
            .arg(serverPort())))
        << stopped.all().toStdString();
    expectOurWords(stopped);
    EXPECT_EQ(state(), SchemaState::Begun);
}

} // namespace
