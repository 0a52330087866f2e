#include "scriptserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace scriptserver {

int serverPort()
{
    const int testPort = qEnvironmentVariableIntValue("TARVELO_TEST_PORT");
    return (testPort ? testPort : 3318) + 30;
}

QTemporaryDir &serverDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tarvelo-dbscript-XXXXXX"));
    return dir;
}

namespace {

Outcome run(const QString &program, const QStringList &arguments, const QByteArray &input,
            const QString &folder = kRoot, const QStringList &environment = {})
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TARVELO_DB_DIR"), serverDir().path());
    env.insert(QStringLiteral("TARVELO_DB_PORT"), QString::number(serverPort()));
    for (const QString &variable : environment) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        env.insert(variable.left(equals), variable.mid(equals + 1));
    }
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.start(program, arguments);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(300000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

Outcome runDb(const QStringList &arguments, const QByteArray &input)
{
    return run(kScript, arguments, input);
}

Outcome runInCheckout(const QString &commandLine, const QByteArray &input)
{
    return runInFolder(kRoot, commandLine, input);
}

Outcome runInFolder(const QString &folder, const QString &commandLine, const QByteArray &input,
                    const QStringList &environment)
{
    return run(QStringLiteral("bash"), {QStringLiteral("-c"), commandLine}, input, folder,
               environment);
}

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
    p.database = QString();
    return p;
}

QString single(const QString &sql)
{
    platform::Db db(QStringLiteral("single"));
    db.open(rootAccount());
    return db.singleValue(sql);
}

void dropTheSchemas()
{
    platform::Db db(QStringLiteral("drop"));
    db.open(rootAccount());
    for (const QString &schema : kSchemas + QStringList{QStringLiteral("testseed")})
        db.exec(QStringLiteral("drop database if exists ") + schema);
}

namespace {

class ServerOfTheseTests : public ::testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_TRUE(serverDir().isValid());
        const Outcome started = runDb({QStringLiteral("start")});
        ASSERT_EQ(started.code, 0) << started.all().toStdString();
    }
    void TearDown() override { runDb({QStringLiteral("stop")}); }
};

} // namespace

} // namespace scriptserver

int main(int argc, char **argv)
{
    // The workstations of these tests keep their settings apart from the machine's.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new scriptserver::ServerOfTheseTests);
    return RUN_ALL_TESTS();
}
