#include "scriptserver.h"

#include "admin/sqlfiles.h"
#include "platform/db.h"
#include "dbstate/schemastate.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

// An install stopped anywhere (its command killed, or its connection ended) and what the next
// command and the undo do with it, through scripts/db as the README has the administrator run
// it, with an account of the README's grants; and the lock that one command's work holds.

namespace {

using namespace scriptserver;
using dbstate::SchemaState;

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
    return dbstate::checkSchema(db).state;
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
    // Nothing of a stopped install, nor what an administrator made beside it, is left to the
    // tests after.
    void TearDown() override
    {
        dropAccount(kReadmeAccount);
        dropTheProgramsSchemas();
        runAsRoot({QStringLiteral("drop database if exists testseed")});
    }
};

// The install's statements, in their order: the first schema (empty), the step table with the
// install's record, the schema files, each upgrade step with its record, then the seed and
// organisation rows in one transaction that ends with the record of the install's end, and its
// commit.
TEST_F(StoppedInstallTest, AnInstallKilledAnywhereIsKnownAsBegunAndIsUndoneThenMadeAgain)
{
    const qsizetype schemas = statementsOf(admin::schemaFiles());
    qsizetype steps = 0;
    for (const admin::UpgradeStep &step : admin::upgradeSteps())
        steps += admin::statementsOf(step.path).size() + 1;
    struct Point
    {
        const char *name;
        QString after;
        SchemaState leaves;
    };
    const auto number = [](qsizetype n) { return QString::number(n); };
    const Point points[] = {
        {"after its first, empty schema", number(1), SchemaState::None},
        {"after the install's record", number(2), SchemaState::Begun},
        {"after the first schema's first statement", number(3), SchemaState::Begun},
        {"among the schema files", number(2 + schemas / 2), SchemaState::Begun},
        {"after the schema files", number(2 + schemas), SchemaState::Begun},
        {"after the upgrade steps", number(2 + schemas + steps), SchemaState::Begun},
        {"inside the transaction of the rows", number(2 + schemas + steps + 4),
         SchemaState::Begun},
        // The end of the install is recorded in the transaction of its rows: once they are in,
        // it ended, and no undo may remove the organisation it made.
        {"after the commit of the rows", QStringLiteral("COMMIT"), SchemaState::Installed},
    };
    for (const Point &p : points) {
        SCOPED_TRACE(p.name);
        dropTheProgramsSchemas();
        const Outcome killed = runStopping(
            QStringLiteral("admin"),
            QStringList{QStringLiteral("install")} + serverOptions(kReadmeAccount)
                + firstOrganisation(),
            kInstallAnswers, {{QStringLiteral("TARVELO_ADMIN_KILL_AFTER"), p.after}});
        EXPECT_EQ(killed.code, -1) << killed.all().toStdString();
        expectOurWords(killed);
        waitForTheLockToGo();
        EXPECT_EQ(state(), p.leaves);

        if (p.leaves == SchemaState::Begun) {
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
                        "began and did not end. Nothing was changed. scripts/db undo-install --host 127.0.0.1 "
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
        if (p.leaves != SchemaState::Installed) {
            const Outcome installed = install();
            ASSERT_EQ(installed.code, 0) << installed.all().toStdString();
        }
        platform::Db db(QStringLiteral("state"));
        db.open(rootAccount());
        EXPECT_TRUE(dbstate::checkSchema(db).current());
        EXPECT_EQ(db.singleValue(QStringLiteral("select concat((select group_concat(unit_code) "
                                                "from tarvelo.unitmaster), ' ', (select "
                                                "group_concat(user_name) from "
                                                "tarvelo.userdetails))")),
                  QStringLiteral("HQ CHIEF"));
    }
}

// An install begun, as a stop after its schemas and steps leaves it, as the server's root
// makes it.
void makeBegun()
{
    platform::Db db(QStringLiteral("begun"));
    db.open(rootAccount());
    db.exec(QStringLiteral("create database hr0910"));
    db.exec(dbstate::kMakeStepTableSql, {dbstate::kInstallBegun});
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
                              "entered there since (%2). Nothing was changed. scripts/db "
                              "undo-install removes nothing of an organisation")
            .arg(serverPort())
            .arg(QString::fromLatin1(rows));
    };
    const auto neverMade = [](const char *what) {
        return QStringLiteral("db: the server at 127.0.0.1:%1 holds an install of the schemas "
                              "that began and did not end; the schemas hold %2, which this "
                              "program never makes. Nothing was changed. scripts/db undo-install "
                              "removes nothing of an organisation, nor what this program never "
                              "makes")
            .arg(serverPort())
            .arg(QString::fromLatin1(what));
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
         QStringLiteral("db: the server at 127.0.0.1:%1 holds the schemas tarvelo, hr0910 "
                        "and accs_21_22 of an earlier build, which recorded no install")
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
        {"a begun install with a table made by hand, holding a row",
         [] {
             makeBegun();
             runAsRoot({QStringLiteral("create table hr0910.hr_notes (note varchar(40))"),
                        QStringLiteral("insert into hr0910.hr_notes values ('kept')")});
         },
         neverMade("the table hr0910.hr_notes"), true},
        // The install stopped before it made accs_21_22, which the administrator made since
        // for the accounts application.
        {"a begun install with accs_21_22 made by hand",
         [] {
             platform::Db db(QStringLiteral("begun"));
             db.open(rootAccount());
             db.exec(QStringLiteral("create database hr0910"));
             db.exec(dbstate::kMakeStepTableSql, {dbstate::kInstallBegun});
             for (const QString &statement :
                  admin::statementsOf(QStringLiteral(":/db/schema/01_tarvelo.sql")))
                 db.exec(statement);
             db.exec(QStringLiteral("create database accs_21_22"));
             db.exec(QStringLiteral("create table accs_21_22.acc_ledger (ledger_code int)"));
             db.exec(QStringLiteral("insert into accs_21_22.acc_ledger values (1)"));
         },
         neverMade("the table accs_21_22.acc_ledger"), true},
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

// Starts an install that waits, holding the lock, after its second statement until its
// standard input is closed; SAID gets what it wrote to its standard error meanwhile.
void startWaitingInstall(QProcess &working, QByteArray &said)
{
    startStopping(working, QStringLiteral("admin"),
                  QStringList{QStringLiteral("install")} + serverOptions(kReadmeAccount)
                      + firstOrganisation(),
                  {{QStringLiteral("TARVELO_ADMIN_WAIT_AFTER"), QStringLiteral("2")}});
    working.write(kInstallAnswers);
    working.setReadChannel(QProcess::StandardError);
    while (!said.contains("waiting after statement 2") && working.waitForReadyRead(120000))
        said += working.readAllStandardError();
    ASSERT_TRUE(said.contains("waiting after statement 2")) << said.toStdString();
}

// What the install of startWaitingInstall() leaves once it stopped there: nothing after its
// second statement, the first schema and the install's record alone.
void expectStoppedAfterItsRecord()
{
    EXPECT_EQ(fingerprint().keys(), (QStringList{QStringLiteral("hr0910.hr_schema_step"),
                                                 QStringLiteral("schema hr0910")}));
    EXPECT_EQ(state(), SchemaState::Begun);
}

// Ends the session that holds the lock of the schema work, as the server's root.
void killTheLocksSession()
{
    platform::Db db(QStringLiteral("kill"));
    db.open(rootAccount());
    const QString holder =
        db.singleValue(QStringLiteral("select is_used_lock(?)"), {dbstate::kSchemaWorkLock});
    ASSERT_FALSE(holder.isEmpty());
    db.exec(QStringLiteral("kill ?"), {holder.toLongLong()});
}

// The text of a stopped command, once it has ended.
Outcome ended(QProcess &working, QByteArray &said)
{
    working.closeWriteChannel();
    EXPECT_TRUE(working.state() == QProcess::NotRunning || working.waitForFinished(120000));
    said += working.readAllStandardError();
    return {working.exitStatus() == QProcess::NormalExit ? working.exitCode() : -1,
            QString::fromUtf8(working.readAllStandardOutput()), QString::fromUtf8(said)};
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
        QStringLiteral("db: a scripts/db command (an install or its undo, an upgrade, or a new "
                       "unit or company) is working on the database on the server at "
                       "127.0.0.1:%1 now. Nothing was changed. Start again once it has ended.")
            .arg(serverPort())))
        << second.all().toStdString();
    const std::optional<QString> program = startTheProgram();
    ASSERT_TRUE(program.has_value());
    // The program's start-up on this server, which scripts/db made, names its commands too.
    EXPECT_TRUE(program->startsWith(QStringLiteral(
        "A scripts/db command (start, reset or demo, an install or its undo, an upgrade, or a "
        "new unit or company) is working on the database on the server 127.0.0.1 now")))
        << program->toStdString();

    // The lock's session ends (the server's KILL, a wait_timeout): the work does not go on.
    killTheLocksSession();
    if (HasFatalFailure())
        return;
    const Outcome stopped = ended(working, said);
    EXPECT_EQ(stopped.code, 1);
    EXPECT_TRUE(stopped.err.contains(
        QStringLiteral("db: the connection to the server at 127.0.0.1:%1 was lost while "
                       "scripts/db install worked: it stopped there, since its work goes on "
                       "only in the session that holds the lock of the work, which the server "
                       "lets go as it ends that session.\ndb: the server at 127.0.0.1:%1 holds an "
                       "install of the schemas that began and did not end. scripts/db "
                       "undo-install --host 127.0.0.1 --port %1 --user tarvelo_readme removes "
                       "what it made")
            .arg(serverPort())))
        << stopped.all().toStdString();
    expectOurWords(stopped);
    expectStoppedAfterItsRecord();
}

// Ctrl-C, SIGTERM or SIGHUP while an install works: it sends no statement more, says where it
// stopped and what the server holds, and ends by the signal.
TEST_F(StoppedInstallTest, AnInstallAskedToEndWhileItWorksSaysWhereItStopped)
{
    const struct
    {
        int signal;
        const char *by;
    } cases[] = {{SIGINT, "Ctrl-C (SIGINT)"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.by);
        dropTheProgramsSchemas();
        QProcess working;
        QByteArray said;
        startWaitingInstall(working, said);
        if (HasFatalFailure())
            return;
        ::kill(pid_t(working.processId()), c.signal);
        const Outcome stopped = ended(working, said);
        EXPECT_EQ(stopped.code, -1) << stopped.all().toStdString();
        EXPECT_EQ(working.exitCode(), c.signal);
        EXPECT_TRUE(stopped.err.contains(
            QStringLiteral("db: scripts/db install was ended by %2 while it worked on the server "
                           "at 127.0.0.1:%1: it stopped there, before its next statement.\ndb: "
                           "the server at 127.0.0.1:%1 holds an install of the schemas that "
                           "began and did not end. scripts/db undo-install --host 127.0.0.1 "
                           "--port %1 --user tarvelo_readme removes what it made")
                .arg(serverPort())
                .arg(QString::fromLatin1(c.by))))
            << stopped.all().toStdString();
        expectOurWords(stopped);
        expectStoppedAfterItsRecord();
    }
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
                                 {dbstate::kSchemaWorkLock}),
              QStringLiteral("1"));

    working.closeWriteChannel();
    const QString waitingSql = QStringLiteral(
        "select count(*) from information_schema.processlist where user=? and info like "
        "'SELECT GET_LOCK(%'");
    bool waited = false;
    while (!waited && !working.waitForFinished(50))
        waited = keeper.singleValue(waitingSql, {kReadmeAccount}).toInt() > 0;
    keeper.singleValue(QStringLiteral("select release_lock(?)"), {dbstate::kSchemaWorkLock});
    const Outcome stopped = ended(working, said);

    EXPECT_TRUE(waited) << stopped.all().toStdString();
    EXPECT_EQ(stopped.code, 1);
    EXPECT_TRUE(stopped.err.contains(
        QStringLiteral("db: the server at 127.0.0.1:%1 holds an install of the schemas that "
                       "began and did not end. scripts/db undo-install --host 127.0.0.1 --port "
                       "%1 --user tarvelo_readme removes what it made")
            .arg(serverPort())))
        << stopped.all().toStdString();
    expectOurWords(stopped);
    EXPECT_EQ(state(), SchemaState::Begun);
}

// An install stopped after its record, the schemas tarvelo and accs_21_22 and the first tables
// of hr0910, as the server's root makes it: an undo of it drops tarvelo, accs_21_22, the three
// tables, the step table and hr0910, in that order.
void makeSmallBegun()
{
    dropTheProgramsSchemas();
    platform::Db db(QStringLiteral("begun"));
    db.open(rootAccount());
    db.exec(QStringLiteral("create database hr0910"));
    db.exec(dbstate::kMakeStepTableSql, {dbstate::kInstallBegun});
    QStringList statements = admin::statementsOf(QStringLiteral(":/db/schema/01_tarvelo.sql"))
                             + admin::statementsOf(QStringLiteral(":/db/schema/03_accs_21_22.sql"))
                             + admin::statementsOf(QStringLiteral(":/db/schema/02_hr0910.sql"))
                                   .mid(0, 5);
    for (const QString &statement : statements)
        db.exec(statement);
}

Outcome undoOnTheServer(const Environment &stop)
{
    return runStopping(QStringLiteral("admin"),
                       QStringList{QStringLiteral("undo-install")} + serverOptions(kReadmeAccount),
                       kReadmePassword + '\n', stop);
}

// What an undo stopped on its way leaves: the install's record while anything of the install is
// there, or nothing at all; and the next undo removes the rest.
void expectUndoneAgainToNothing()
{
    const SchemaState left = state();
    if (left == SchemaState::None) {
        // No table is left; at most the record's schema, empty, which counts as none and which
        // the next undo names and removes.
        for (const QString &kept : fingerprint().keys())
            EXPECT_EQ(kept, QStringLiteral("schema hr0910"));
        if (!fingerprint().isEmpty()) {
            const Outcome again = onTheServer(QStringLiteral("undo-install"));
            EXPECT_EQ(again.code, 0) << again.all().toStdString();
            EXPECT_TRUE(again.out.contains(
                QStringLiteral("Removed the empty schema hr0910, which held nothing")))
                << again.all().toStdString();
            EXPECT_TRUE(fingerprint().isEmpty()) << changedTables(fingerprint(), {});
        }
    } else {
        EXPECT_EQ(left, SchemaState::Begun) << changedTables(fingerprint(), {});
        const Outcome again = onTheServer(QStringLiteral("undo-install"));
        EXPECT_EQ(again.code, 0) << again.all().toStdString();
        expectOurWords(again);
        EXPECT_TRUE(fingerprint().isEmpty()) << changedTables(fingerprint(), {});
    }
    expectTheTestsSchemaKept();
}

// The undo removes the install's record last of all that the install made.
TEST_F(StoppedInstallTest, AnUndoKilledAfterAnyOfItsDropsIsUndoneAgainToNothing)
{
    for (int after = 1;; ++after) {
        SCOPED_TRACE(after);
        makeSmallBegun();
        const Outcome undo = undoOnTheServer(
            {{QStringLiteral("TARVELO_ADMIN_KILL_AFTER"), QString::number(after)}});
        if (undo.code == 0) {
            // It had fewer statements: the undo ended whole, naming what it removed.
            EXPECT_TRUE(undo.out.contains(QStringLiteral(
                "Removed the schemas of the install that did not end (tarvelo, hr0910 and "
                "accs_21_22)")))
                << undo.all().toStdString();
            EXPECT_TRUE(fingerprint().isEmpty());
            EXPECT_EQ(after, 8);
            break;
        }
        EXPECT_EQ(undo.code, -1) << undo.all().toStdString();
        waitForTheLockToGo();
        expectUndoneAgainToNothing();
        if (HasFailure())
            break;
    }
}

// The server stopped at once (its machine down) after any of the undo's statements: the next
// undo, once the server is up, goes on from there.
TEST_F(StoppedInstallTest, AnUndoCutByTheServersCrashIsUndoneAgainToNothing)
{
    for (int after = 1; after <= 7; ++after) {
        SCOPED_TRACE(after);
        makeSmallBegun();
        QProcess working;
        startStopping(working, QStringLiteral("admin"),
                      QStringList{QStringLiteral("undo-install")} + serverOptions(kReadmeAccount),
                      {{QStringLiteral("TARVELO_ADMIN_WAIT_AFTER"), QString::number(after)}});
        working.write(kReadmePassword + '\n');
        QByteArray said;
        const QByteArray waiting = "waiting after statement " + QByteArray::number(after);
        working.setReadChannel(QProcess::StandardError);
        while (!said.contains(waiting) && working.waitForReadyRead(120000))
            said += working.readAllStandardError();
        ASSERT_TRUE(said.contains(waiting)) << said.toStdString();
        crashAndRestartTheServer();
        if (HasFatalFailure())
            return;
        const Outcome stopped = ended(working, said);
        EXPECT_EQ(stopped.code, after == 7 ? 0 : 1) << stopped.all().toStdString();
        expectOurWords(stopped);
        expectUndoneAgainToNothing();
    }
}

// Work whose commit went through is whole, though the answer to its commit was lost on the way:
// the command says it is done.
TEST_F(StoppedInstallTest, WorkWhoseCommitWentThroughIsSaidAsDoneThoughItsConnectionWasLost)
{
    const Environment lost{{QStringLiteral("TARVELO_ADMIN_LOSE_AFTER"), QStringLiteral("COMMIT")}};
    const Outcome installed = runStopping(
        QStringLiteral("admin"),
        QStringList{QStringLiteral("install")} + serverOptions(kReadmeAccount)
            + firstOrganisation(),
        kInstallAnswers, lost);
    EXPECT_EQ(installed.code, 0) << installed.all().toStdString();
    EXPECT_EQ(installed.out,
              QStringLiteral("The connection to the server at 127.0.0.1:%1 was lost as scripts/db "
                             "install ended, once its work was in: the server holds it whole.\n"
                             "Installed the schemas tarvelo, hr0910 and accs_21_22 with every "
                             "upgrade step and the seed rows, the unit HQ, the company AP and the "
                             "administrator CHIEF (user 1).\n")
                  .arg(serverPort()));
    EXPECT_EQ(state(), SchemaState::Installed);

    const struct
    {
        const char *command;
        QStringList arguments;
        const char *says;
    } more[] = {
        {"add-unit", {"--unit", "BR", "--unit-name", "BRANCH"}, "Added the unit BR"},
        {"add-company", {"--company", "AM", "--company-name", "ACME MEDIA"},
         "Added the company AM"},
    };
    for (const auto &m : more) {
        SCOPED_TRACE(m.command);
        const Outcome added = runStopping(
            QStringLiteral("admin"),
            QStringList{QString::fromLatin1(m.command)} + serverOptions(kReadmeAccount)
                + m.arguments,
            kReadmePassword + '\n', lost);
        EXPECT_EQ(added.code, 0) << added.all().toStdString();
        EXPECT_TRUE(added.out.contains(QStringLiteral("was lost as scripts/db %1 ended, once its "
                                                      "work was in")
                                           .arg(QString::fromLatin1(m.command))))
            << added.all().toStdString();
        EXPECT_TRUE(added.out.contains(QString::fromLatin1(m.says))) << added.all().toStdString();
    }
    EXPECT_EQ(single(QStringLiteral("select concat((select group_concat(unit_code order by "
                                    "unit_code) from tarvelo.unitmaster), ' ', (select "
                                    "group_concat(comp_code order by comp_code) from "
                                    "tarvelo.acc_companymaster))")),
              QStringLiteral("BR,HQ AM,AP"));

    // Lost before its commit, nothing of it was kept, and the command says so.
    const Outcome notAdded = runStopping(
        QStringLiteral("admin"),
        QStringList{QStringLiteral("add-unit")} + serverOptions(kReadmeAccount)
            + QStringList{QStringLiteral("--unit"), QStringLiteral("NW"),
                          QStringLiteral("--unit-name"), QStringLiteral("NORTH")},
        kReadmePassword + '\n',
        {{QStringLiteral("TARVELO_ADMIN_LOSE_AFTER"), QStringLiteral("1")}});
    EXPECT_EQ(notAdded.code, 1);
    EXPECT_TRUE(notAdded.err.contains(
        QStringLiteral("db: The database on the server at 127.0.0.1:%1 has every upgrade step of "
                       "this build, and the unit NW is not there: nothing of the work was kept.")
            .arg(serverPort())))
        << notAdded.all().toStdString();
}

// scripts/db hands the command over to the program, so a kill of it leaves no word of a shell.
TEST_F(StoppedInstallTest, ACommandKilledThroughScriptsDbLeavesNoWordOfTheShell)
{
    QProcess command;
    command.setProcessEnvironment([] {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TARVELO_DB_DIR"), serverDir().path());
        return env;
    }());
    command.setWorkingDirectory(kRoot);
    command.start(kScript, QStringList{QStringLiteral("upgrade")} + serverOptions(kReadmeAccount));
    ASSERT_TRUE(command.waitForStarted());
    // The program waits for the password on standard input, which stays open.
    const QString exe = QStringLiteral("/proc/%1/exe").arg(command.processId());
    for (int i = 0; i < 1200 && !QFileInfo(exe).symLinkTarget().endsWith(QStringLiteral(
                                    "/tarvelo-admin"));
         ++i)
        QThread::msleep(50);
    ASSERT_TRUE(QFileInfo(exe).symLinkTarget().endsWith(QStringLiteral("/tarvelo-admin")));
    QProcess::execute(QStringLiteral("kill"),
                      {QStringLiteral("-9"), QString::number(command.processId())});
    ASSERT_TRUE(command.waitForFinished(60000));
    const Outcome killed{-1, QString::fromUtf8(command.readAllStandardOutput()),
                         QString::fromUtf8(command.readAllStandardError())};
    EXPECT_EQ(killed.all(), QString());
}

} // namespace
