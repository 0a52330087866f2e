#include "plainserver.h"
#include "scriptserver.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// scripts/db works on the private server it made and on no other: a server that answers at the
// socket of its folder is taken only when it keeps its data in the folder scripts/db made there,
// marked, and no server is made in a folder that is, or lies inside, a server's data folder.

namespace {

using namespace scriptserver;

const QString kAccountsSql =
    QStringLiteral("SELECT User, Host, Priv FROM mysql.global_priv ORDER BY User, Host");
const QString kDatabasesSql = QStringLiteral("SHOW DATABASES");

// The organisation's server on this machine, its socket in a folder of its own (as a Debian
// server keeps it in /run/mysqld), and its root signing in without a password over it.
class OtherServersTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        home = std::make_unique<QTemporaryDir>();
        installDataFolder(dataFolder());
        ASSERT_TRUE(QDir(home->path()).mkdir(QStringLiteral("run")));
        server = std::make_unique<PlainServer>(dataFolder(), socket());
    }
    static void TearDownTestSuite()
    {
        server.reset();
        home.reset();
    }

    static QString dataFolder() { return home->filePath(QStringLiteral("lib")); }
    static QString socketFolder() { return home->filePath(QStringLiteral("run")); }
    static QString socket() { return socketFolder() + QStringLiteral("/mysqld.sock"); }

    // All that a command could change of it: its accounts, its databases, and what its folders
    // hold.
    static QStringList state()
    {
        const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
        return server->rows(kAccountsSql) + server->rows(kDatabasesSql)
               + QDir(socketFolder()).entryList(all, QDir::Name)
               + QDir(dataFolder()).entryList(all, QDir::Name);
    }

    inline static std::unique_ptr<QTemporaryDir> home;
    inline static std::unique_ptr<PlainServer> server;
};

// Pointed at the folder of that server's socket, every command that works on the private server
// finds that server answering there, keeping its data elsewhere, and refuses naming it; its
// accounts and databases stay as they were, no folder of scripts/db is made beside its socket,
// and stop leaves it running. Whose root takes neither the private server's password nor none,
// its data folder is not known, and it is refused all the same.
TEST_F(OtherServersTest, AServerAnsweringAtTheSocketIsRefusedNamedAndKeepsEverything)
{
    const Environment pointed = {{QStringLiteral("TARVELO_DB_DIR"), socketFolder()},
                                 {QStringLiteral("TARVELO_DB_PORT"), QString::number(freePort())}};
    const QList<QStringList> every = {
        {QStringLiteral("start")},
        {QStringLiteral("start"), QStringLiteral("--demo")},
        {QStringLiteral("reset")},
        {QStringLiteral("demo")},
        {QStringLiteral("install")},
        {QStringLiteral("upgrade")},
        {QStringLiteral("undo-install")},
        {QStringLiteral("add-unit"), QStringLiteral("--unit"), QStringLiteral("NU"),
         QStringLiteral("--unit-name"), QStringLiteral("NEW UNIT")},
        {QStringLiteral("stop")},
        {QStringLiteral("sql")},
    };
    const struct
    {
        const char *rootPassword;
        QString says;
        QList<QStringList> commands;
    } roots[] = {
        {"",
         QStringLiteral("db: the database server at the socket %1 is not the private server that "
                        "scripts/db made in %2: its data folder is %3. Nothing was changed. "
                        "scripts/db works only on the private server it made; give TARVELO_DB_DIR "
                        "a folder of its own.\n")
             .arg(socket(), socketFolder(), dataFolder()),
         every},
        {"their own",
         QStringLiteral("db: a database server answers at the socket %1, and its root signs in "
                        "neither with the private server's password nor without one: it is not "
                        "a private server that scripts/db made in %2. Nothing was changed. Give "
                        "TARVELO_DB_DIR a folder of its own.\n")
             .arg(socket(), socketFolder()),
         {{QStringLiteral("start")}, {QStringLiteral("stop")}, {QStringLiteral("sql")}}},
    };
    for (const auto &root : roots) {
        SCOPED_TRACE(root.rootPassword);
        server->setRootPassword(QString::fromLatin1(root.rootPassword));
        const QStringList before = state();
        for (const QStringList &command : root.commands) {
            SCOPED_TRACE(command.join(QLatin1Char(' ')).toStdString());
            // What sql would send to the server it reached.
            const Outcome refused =
                runDb(command, "CREATE DATABASE made_by_scripts_db;\n", pointed);
            EXPECT_EQ(refused.code, 1) << refused.all().toStdString();
            EXPECT_EQ(refused.err, root.says);
            EXPECT_EQ(state(), before);
            EXPECT_TRUE(server->answers());
        }
    }
    server->setRootPassword(QString());
}

// A private server made in another server's data folder would put its files among that server's
// databases: such a folder, or one inside it, is refused before anything is made there, whether
// its server is the organisation's or this checkout's private server.
TEST_F(OtherServersTest, NoServerIsMadeInAFolderThatIsOrLiesInsideAServersDataFolder)
{
    const QString privateData = serverDir().filePath(QStringLiteral("data"));
    const QString inner = dataFolder() + QStringLiteral("/inner/folder");
    const struct
    {
        QString folder;
        QString dataFolder;
        QString inside;
    } folders[] = {
        {dataFolder(), dataFolder(), QString()},
        {inner, dataFolder(), QStringLiteral("inside %1, ").arg(dataFolder())},
        {privateData, privateData, QString()},
    };
    const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
    for (const auto &f : folders) {
        const QStringList before = QDir(f.dataFolder).entryList(all, QDir::Name);
        const QStringList databases = server->rows(kDatabasesSql);
        for (const QString &command : {QStringLiteral("start"), QStringLiteral("reset")}) {
            SCOPED_TRACE((f.folder + QLatin1Char(' ') + command).toStdString());
            const Outcome refused =
                runDb({command}, {},
                      {{QStringLiteral("TARVELO_DB_DIR"), f.folder},
                       {QStringLiteral("TARVELO_DB_PORT"), QString::number(freePort())}});
            EXPECT_EQ(refused.code, 1) << refused.all().toStdString();
            EXPECT_EQ(refused.err,
                      QStringLiteral("db: TARVELO_DB_DIR is %1, %2the data folder of a database "
                                     "server: a private server made there would put its files "
                                     "among that server's databases. Nothing was changed. Give "
                                     "TARVELO_DB_DIR a folder of its own, outside every database "
                                     "server's data folder.\n")
                          .arg(f.folder, f.inside));
            EXPECT_EQ(QDir(f.dataFolder).entryList(all, QDir::Name), before);
            EXPECT_EQ(server->rows(kDatabasesSql), databases);
        }
    }
}

} // namespace
