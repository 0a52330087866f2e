#include "plainserver.h"
#include "scriptserver.h"

#include "dbstate/privatemark.h"
#include "dbstate/schemastate.h"
#include "platform/db.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>

// Making the private server is all or nothing: a start that cannot start it says why, a start
// stopped while it makes the server leaves what the next start makes whole, and a server an
// earlier build left without its accounts is set up by the next start, on the server that start
// starts, before it listens.

namespace {

using namespace scriptserver;

// A private server of scripts/db in a folder and at a port of its own, beside the one of these
// tests; stopped when it goes.
class OwnPrivateServer
{
public:
    ~OwnPrivateServer() { run({QStringLiteral("stop")}); }

    QString folder() const { return m_home.filePath(QStringLiteral("db")); }
    QString path(const QString &name) const { return folder() + QLatin1Char('/') + name; }
    int port() const { return m_port; }
    Environment environment() const
    {
        return {{QStringLiteral("TARVELO_DB_DIR"), folder()},
                {QStringLiteral("TARVELO_DB_PORT"), QString::number(m_port)}};
    }
    Outcome run(const QStringList &arguments) const
    {
        return runDb(arguments, {}, environment());
    }

private:
    QTemporaryDir m_home;
    int m_port = freePort();
};

platform::ConnectionParams account(const OwnPrivateServer &server, const QString &user,
                                   const QString &password)
{
    platform::ConnectionParams p;
    p.host = QStringLiteral("127.0.0.1");
    p.port = server.port();
    p.user = user;
    p.password = password;
    p.database = QString();
    return p;
}

// The private server as a start leaves it: its root signs in with the private server's password
// and never without one, the network account of the program's settings signs in, the schemas
// are installed, and its data folder holds the mark with nothing left being made beside it.
void expectWhole(const OwnPrivateServer &server)
{
    platform::Db root(QStringLiteral("whole"));
    ASSERT_NO_THROW(root.open(account(server, QStringLiteral("root"), QStringLiteral("9417"))));
    EXPECT_TRUE(dbstate::checkSchema(root).current());
    platform::Db network(QStringLiteral("network"));
    EXPECT_NO_THROW(
        network.open(account(server, QStringLiteral("wendhaven"), QStringLiteral("meadowlarkin"))));
    platform::ConnectionParams bare = account(server, QStringLiteral("root"), QString());
    platform::Db bareOverTcp(QStringLiteral("bare"));
    EXPECT_THROW(bareOverTcp.open(bare), platform::DbError);
    bare.socket = server.path(QStringLiteral("mysqld.sock"));
    platform::Db bareOverSocket(QStringLiteral("bare socket"));
    EXPECT_THROW(bareOverSocket.open(bare), platform::DbError);
    EXPECT_TRUE(QFileInfo(server.path(QStringLiteral("data/") + dbstate::kPrivateServerMark))
                    .isFile());
    EXPECT_FALSE(QFileInfo::exists(server.path(QStringLiteral("data-being-made"))));
}

// Every file and folder under FOLDER, by its path there.
QStringList everythingIn(const QString &folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(folder).relativeFilePath(it.next());
    paths.sort();
    return paths;
}

void writeFile(const QString &path, const QByteArray &text)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A port in use on either address the private server takes is named before anything is made;
// one that the server finds in use only as it starts (a program holds it without listening) is
// named from the server's log. Once the port is free, a start makes the server whole.
TEST(MakingServerTest, APortInUseIsNamedAndTheNextStartOnAFreePortMakesTheServerWhole)
{
    OwnPrivateServer server;
    const QString inUse =
        QStringLiteral("port %1 is in use by another program: choose another with "
                       "TARVELO_DB_PORT")
            .arg(server.port());
    const QString beforeMaking =
        QStringLiteral("db: ") + inUse + QStringLiteral(". Nothing was changed.\n");
    const struct
    {
        const char *address;
        bool listening;
        QString says;
        bool made;
    } holders[] = {
        {"127.0.0.1", true, beforeMaking, false},
        {"127.0.0.2", true, beforeMaking, false},
        {"127.0.0.1", false,
         QStringLiteral("db: the server did not start: ") + inUse + QStringLiteral(".\n"), true},
    };
    for (const auto &h : holders) {
        SCOPED_TRACE(std::string(h.address) + (h.listening ? " listening" : " bound"));
        const PortHolder holder(h.address, server.port(), h.listening);
        const Outcome refused = server.run({QStringLiteral("start")});
        EXPECT_EQ(refused.code, 1) << refused.all().toStdString();
        EXPECT_EQ(refused.err, h.says);
        EXPECT_EQ(QFileInfo::exists(server.folder()), h.made);
    }
    const Outcome started = server.run({QStringLiteral("start")});
    ASSERT_EQ(started.code, 0) << started.all().toStdString();
    expectWhole(server);
}

// Stopped anywhere while it makes the server, by the terminal's Ctrl-C or killed, a start leaves
// what the next start makes whole: the folder it was making is made anew, a killed start's
// programs that go on are waited for, and a server left coming up is taken once it is up.
TEST(MakingServerTest, AStartStoppedWhileItMakesTheServerIsMadeWholeByTheNextStart)
{
    const auto exists = [](const char *name) {
        return [name](const OwnPrivateServer &s) {
            return QFileInfo::exists(s.path(QString::fromLatin1(name)));
        };
    };
    const struct
    {
        const char *where;
        std::function<bool(const OwnPrivateServer &)> reached;
        int signal;
        bool wholeJob;
    } points[] = {
        {"its folder begun", exists("data-being-made"), SIGINT, true},
        {"mariadb-install-db at work", exists("data-being-made/mysql"), SIGKILL, false},
        {"its accounts being set",
         [](const OwnPrivateServer &s) {
             const QString log = s.path(QStringLiteral("install.log"));
             return QFileInfo::exists(log) && fileText(log).contains("Setting up the accounts");
         },
         SIGINT, true},
        {"moved into place", exists("data"), SIGKILL, true},
        {"its server coming up", exists("error.log"), SIGINT, true},
    };
    for (const auto &p : points) {
        SCOPED_TRACE(p.where);
        OwnPrivateServer server;
        QProcess start;
        startDbAsAJob(start, {QStringLiteral("start")}, server.environment());
        QElapsedTimer waited;
        waited.start();
        while (!p.reached(server) && !start.waitForFinished(5) && waited.elapsed() < 300000) {
        }
        ASSERT_TRUE(p.reached(server));
        ASSERT_EQ(::kill(p.wholeJob ? -pid_t(start.processId()) : pid_t(start.processId()),
                         p.signal),
                  0);
        ASSERT_TRUE(start.waitForFinished(120000));
        EXPECT_FALSE(start.exitStatus() == QProcess::NormalExit && start.exitCode() == 0)
            << "the start ended before it was stopped";

        const Outcome next = server.run({QStringLiteral("start")});
        ASSERT_EQ(next.code, 0) << next.all().toStdString();
        expectWhole(server);
    }
}

// A server an earlier build made and marked but whose accounts it never set (its start failed
// on the way) has a root that needs no password. The next start sets it up before its server
// listens, whether the server was stopped or left running (then stopped first, by stop or by
// the start itself).
TEST(MakingServerTest, AServerAnEarlierBuildLeftWithoutItsAccountsIsSetUpByTheNextStart)
{
    QTemporaryDir earlier;
    installDataFolder(earlier.filePath(QStringLiteral("data")));
    writeFile(earlier.filePath(QStringLiteral("data/") + dbstate::kPrivateServerMark),
              "The private server of a checkout, made by its scripts/db: its commands may empty "
              "it.\n");
    writeFile(earlier.filePath(QStringLiteral("install.log")),
              "Installing MariaDB/MySQL system tables\n");
    const struct
    {
        const char *left;
        bool running;
        bool stoppedFirst;
    } cases[] = {
        {"stopped", false, false},
        {"running", true, false},
        {"running, then stopped by scripts/db stop", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.left);
        OwnPrivateServer server;
        ASSERT_EQ(QProcess::execute(QStringLiteral("cp"),
                                    {QStringLiteral("-a"), earlier.path(), server.folder()}),
                  0);
        std::optional<PlainServer> leftRunning;
        if (c.running)
            leftRunning.emplace(server.path(QStringLiteral("data")),
                                server.path(QStringLiteral("mysqld.sock")), server.port());
        if (c.stoppedFirst) {
            const Outcome stopped = server.run({QStringLiteral("stop")});
            EXPECT_EQ(stopped.code, 0) << stopped.all().toStdString();
            EXPECT_FALSE(answersAt(server.path(QStringLiteral("mysqld.sock"))));
        }
        const Outcome started = server.run({QStringLiteral("start")});
        ASSERT_EQ(started.code, 0) << started.all().toStdString();
        expectWhole(server);
    }
}

// What a folder holds where scripts/db would make its server, and that it cannot tell for its
// own, is named with what to do, and nothing of it is changed; so is a private server that is
// not running, for a command that works on it as it runs.
TEST(MakingServerTest, WhatScriptsDbCannotTellForItsOwnIsNamedWithWhatToDoAndKept)
{
    const struct
    {
        const char *what;
        QStringList files;
        QString command;
        QString says;
    } cases[] = {
        {"a mark that is a folder",
         {QStringLiteral("install.log"), QStringLiteral("data/mysql/db.frm"),
          QStringLiteral("data/tarvelo-private-server/x")},
         QStringLiteral("start"),
         QStringLiteral("db: the mark %1/data/tarvelo-private-server is a folder, not the file "
                        "scripts/db leaves there. Nothing was changed. Should scripts/db have made "
                        "this server, put the file in the folder's place (rmdir "
                        "%1/data/tarvelo-private-server; touch %1/data/tarvelo-private-server); "
                        "else give TARVELO_DB_DIR a folder of its own.\n")},
        {"a data folder holding files but no server",
         {QStringLiteral("data/notes.txt")},
         QStringLiteral("start"),
         QStringLiteral("db: the folder %1/data holds files but no database server, and scripts/db "
                        "makes its server there. Nothing was changed. Give TARVELO_DB_DIR a folder "
                        "of its own; should an earlier build's scripts/db have begun a server "
                        "there, remove the folder (rm -r %1/data) and start again.\n")},
        {"a folder being made that holds files of another",
         {QStringLiteral("data-being-made/notes.txt")},
         QStringLiteral("start"),
         QStringLiteral("db: the folder %1/data-being-made holds what scripts/db did not put "
                        "there, and scripts/db makes its server there. Nothing was changed. Move "
                        "it away, or give TARVELO_DB_DIR a folder of its own.\n")},
        {"no server running",
         {QStringLiteral("install.log")},
         QStringLiteral("sql"),
         QStringLiteral("db: no server answers at the socket %1/mysqld.sock: the private server "
                        "is not running. Nothing was changed. scripts/db start starts it.\n")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        OwnPrivateServer server;
        for (const QString &file : c.files)
            writeFile(server.path(file), "kept\n");
        const QStringList before = everythingIn(server.folder());
        const Outcome refused = server.run({c.command});
        EXPECT_EQ(refused.code, 1) << refused.all().toStdString();
        EXPECT_EQ(refused.err, c.says.arg(server.folder()));
        EXPECT_EQ(everythingIn(server.folder()), before);
    }
}

} // namespace
