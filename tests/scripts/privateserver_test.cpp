#include "scriptserver.h"

#include "dbstate/privatemark.h"
#include "dbstate/schemastate.h"
#include "platform/db.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The private server's own program, as scripts/db runs it: the server it takes, what a reset or
// demo stopped on its way leaves and which command the words name to mend it, and the demo
// that is not loaded.

namespace {

using namespace scriptserver;

QString markFile()
{
    return QDir(serverDir().filePath(QStringLiteral("data")))
        .filePath(dbstate::kPrivateServerMark);
}

QString installLog()
{
    return serverDir().filePath(QStringLiteral("install.log"));
}

// The private server's program on the server at SOCKET, as scripts/db runs it, stopped where
// STOP says.
Outcome onThePrivateServer(const QString &command, const Environment &stop = {},
                           const QString &socket = serverSocket())
{
    return runStopping(QStringLiteral("private"), {command, QStringLiteral("--socket"), socket},
                       "9417\n", stop);
}

bool whole()
{
    platform::Db db(QStringLiteral("state"));
    db.open(rootAccount());
    return dbstate::checkSchema(db).current();
}

class PrivateServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const Outcome reset = runDb({QStringLiteral("reset")});
        ASSERT_EQ(reset.code, 0) << reset.all().toStdString();
    }
    // The server is left marked, as scripts/db made it, for the tests after.
    void TearDown() override
    {
        if (!QFile::exists(installLog()))
            QFile::rename(installLog() + QStringLiteral(".aside"), installLog());
        ASSERT_EQ(runDb({QStringLiteral("start")}).code, 0);
        EXPECT_TRUE(QFile::exists(markFile()));
    }
};

// Whose data lie in the folder "data" beside its socket (as an organisation's server may keep
// them), or whose socket is reached from elsewhere: a server without the mark that scripts/db
// leaves as it makes one is no private server, and nothing of it is emptied.
TEST_F(PrivateServerTest, TheProgramTakesOnlyAServerThatScriptsDbMarkedAsItMadeIt)
{
    QTemporaryDir elsewhere;
    const QString linked = elsewhere.filePath(QStringLiteral("mysqld.sock"));
    ASSERT_TRUE(QFile::link(serverSocket(), linked));
    QString data;
    {
        platform::Db db(QStringLiteral("data"));
        db.open(rootAccount());
        data = dbstate::dataFolderOf(db);
    }
    ASSERT_TRUE(QFile::remove(markFile()));
    const Fingerprint before = fingerprint();
    for (const QString &socket : {serverSocket(), linked}) {
        SCOPED_TRACE(socket.toStdString());
        const Outcome refused = onThePrivateServer(QStringLiteral("reset"), {}, socket);
        EXPECT_EQ(refused.code, 1);
        EXPECT_EQ(refused.err,
                  QStringLiteral("db: the server at the socket %1 is not a private server that "
                                 "scripts/db made: its data folder %2 holds no mark "
                                 "tarvelo-private-server of scripts/db. Nothing was changed. "
                                 "scripts/db runs this program on its checkout's private server "
                                 "alone, which it marks as it makes it (and one an earlier build "
                                 "made as it starts it).\n")
                      .arg(socket, data));
        EXPECT_EQ(changedTables(fingerprint(), before), "");
    }

    // A server an earlier build made has no mark, but the log of its making beside its data:
    // without that either, scripts/db refuses before it starts anything.
    ASSERT_TRUE(QFile::rename(installLog(), installLog() + QStringLiteral(".aside")));
    const Outcome refused = runDb({QStringLiteral("reset")});
    EXPECT_EQ(refused.code, 1);
    EXPECT_TRUE(refused.err.startsWith(
        QStringLiteral("db: the data folder %1 holds a database server that scripts/db did not "
                       "make: it has no mark %2")
            .arg(serverDir().filePath(QStringLiteral("data")), markFile())))
        << refused.all().toStdString();
    EXPECT_FALSE(QFile::exists(markFile()));
    EXPECT_EQ(changedTables(fingerprint(), before), "");

    ASSERT_TRUE(QFile::rename(installLog() + QStringLiteral(".aside"), installLog()));
    const Outcome started = runDb({QStringLiteral("start")});
    EXPECT_EQ(started.code, 0) << started.all().toStdString();
    EXPECT_TRUE(QFile::exists(markFile()));
    EXPECT_EQ(changedTables(fingerprint(), before), "");
}

// A reset or demo drops the install's record last of the schemas, as the undo does: killed
// anywhere on its way, it leaves what start and install name as a stopped command's, mended by
// a reset or demo, never schemas to restore from a backup or to drop by hand.
TEST_F(PrivateServerTest, AResetOrDemoKilledOnItsWayIsNamedAsSuchAndAResetMakesItWhole)
{
    // Its statements: the tests' copy, tarvelo, accs_21_22, each table of hr0910 with the step
    // table last, the schema hr0910; then the install: hr0910 again and its record.
    const int recordTables =
        single(QStringLiteral("select count(*) from information_schema.tables where "
                              "table_schema='hr0910'"))
            .toInt();
    ASSERT_GT(recordTables, 2);
    const int drops = 3 + recordTables + 1;
    const struct
    {
        const char *command;
        int after;
    } points[] = {
        {"reset", 2},                // tarvelo dropped
        {"reset", 3},                // accs_21_22 too
        {"demo", 4},                 // a table of hr0910 too
        {"reset", 2 + recordTables}, // the step table alone left
        {"demo", drops + 2},         // the install begun again
    };
    const QString mend = QStringLiteral(
        "Nothing was changed. A scripts/db command that stopped on its way (a reset or demo, "
        "say) leaves it so: scripts/db reset empties it (nothing it holds is kept) and installs "
        "the schemas again with their seed rows, scripts/db demo with the demo organisation "
        "too.");
    for (const auto &p : points) {
        SCOPED_TRACE(std::string(p.command) + " killed after " + std::to_string(p.after));
        ASSERT_EQ(runDb({QStringLiteral("reset")}).code, 0);
        const Outcome killed =
            onThePrivateServer(QString::fromLatin1(p.command),
                               {{QStringLiteral("TARVELO_ADMIN_KILL_AFTER"),
                                 QString::number(p.after)}});
        EXPECT_EQ(killed.code, -1) << killed.all().toStdString();
        waitForTheLockToGo();
        EXPECT_FALSE(whole());
        const Fingerprint stopped = fingerprint();
        for (const QString &command : {QStringLiteral("start"), QStringLiteral("install")}) {
            SCOPED_TRACE(command.toStdString());
            const Outcome refused = runDb({command});
            EXPECT_EQ(refused.code, 1);
            EXPECT_TRUE(refused.err.startsWith(QStringLiteral("db: the private server holds ")))
                << refused.all().toStdString();
            EXPECT_TRUE(refused.err.endsWith(mend + QLatin1Char('\n')))
                << refused.all().toStdString();
            EXPECT_EQ(changedTables(fingerprint(), stopped), "");
        }
        const Outcome reset = runDb({QStringLiteral("reset")});
        EXPECT_EQ(reset.code, 0) << reset.all().toStdString();
        EXPECT_TRUE(whole());
    }
}

// A demo stopped once its install's rows were in leaves the private server whole, holding no
// organisation: start and the program say that the demo is not loaded, and how to load it.
TEST_F(PrivateServerTest, ADemoStoppedBeforeItsRowsSaysTheDemoIsNotLoadedAndHowToLoadIt)
{
    const Outcome killed = onThePrivateServer(
        QStringLiteral("demo"),
        {{QStringLiteral("TARVELO_ADMIN_KILL_AFTER"), QStringLiteral("COMMIT")}});
    EXPECT_EQ(killed.code, -1) << killed.all().toStdString();
    waitForTheLockToGo();
    const QString notLoaded = QStringLiteral("holds no organisation: the demo organisation is not "
                                             "loaded; scripts/db start --demo loads it.");

    const Outcome started = runDb({QStringLiteral("start")});
    EXPECT_EQ(started.code, 0) << started.all().toStdString();
    EXPECT_TRUE(started.out.endsWith(QStringLiteral("The private server ") + notLoaded
                                     + QLatin1Char('\n')))
        << started.all().toStdString();
    const std::optional<QString> program = startTheProgram(QStringLiteral("TVM"));
    ASSERT_TRUE(program.has_value());
    EXPECT_TRUE(program->startsWith(
        QStringLiteral("The unit \"TVM\" of this workstation is not in the unit master.")))
        << program->toStdString();
    EXPECT_TRUE(program->endsWith(QStringLiteral("\n\nThe private server 127.0.0.1 ") + notLoaded))
        << program->toStdString();

    const Outcome loaded = runDb({QStringLiteral("start"), QStringLiteral("--demo")});
    EXPECT_EQ(loaded.code, 0) << loaded.all().toStdString();
    EXPECT_TRUE(loaded.out.endsWith(QStringLiteral("Loaded the demo organisation.\n")))
        << loaded.all().toStdString();
    EXPECT_FALSE(startTheProgram(QStringLiteral("TVM")).value_or(QString()).contains(
        QStringLiteral("unit master")));
}

// What the developer made in the private server's schemas is his: start names it and leaves it
// as it is, out of the tests' copy that the tests put tables back from, and reset and demo,
// which drop the schemas whole, refuse while it is there, naming it.
TEST_F(PrivateServerTest, ResetAndDemoDropNothingThatTheProgramNeverMakes)
{
    runAsRoot({QStringLiteral("create table hr0910.my_notes (note varchar(40))"),
               QStringLiteral("insert into hr0910.my_notes values ('kept')"),
               QStringLiteral("create view tarvelo.heads as select 1 as head")});
    const Fingerprint before = fingerprint();
    for (const QString &command : {QStringLiteral("reset"), QStringLiteral("demo")}) {
        SCOPED_TRACE(command.toStdString());
        const Outcome refused = runDb({command});
        EXPECT_EQ(refused.code, 1);
        EXPECT_EQ(refused.err,
                  QStringLiteral("db: the schemas on the private server hold the table "
                                 "hr0910.my_notes and the view tarvelo.heads, which this program "
                                 "never makes. Nothing was changed. scripts/db reset and demo "
                                 "drop nothing that this program never makes: move them to a "
                                 "schema of their own, or drop them, first.\n"));
        EXPECT_EQ(changedTables(fingerprint(), before), "");
    }

    const Outcome started = runDb({QStringLiteral("start")});
    EXPECT_EQ(started.code, 0) << started.all().toStdString();
    EXPECT_TRUE(started.out.contains(
        QStringLiteral("The schemas hold the table hr0910.my_notes and the view tarvelo.heads, "
                       "which this program never makes: they are left as they are.\n")))
        << started.all().toStdString();
    EXPECT_EQ(changedTables(fingerprint(), before), "");
    EXPECT_EQ(single(QStringLiteral("select count(*) from information_schema.tables where "
                                    "table_schema='testseed' and table_name like '%my_notes'")),
              QStringLiteral("0"));

    runAsRoot({QStringLiteral("drop table hr0910.my_notes"),
               QStringLiteral("drop view tarvelo.heads")});
}

} // namespace
