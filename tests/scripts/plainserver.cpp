/*
 * Starts mariadbd servers of the test's own on data folders that mariadb-install-db makes, and
 * finds or holds TCP ports on loopback addresses. A PlainServer waits for its socket to answer a
 * mariadb-admin ping. It then opens a fresh platform::Db connection as root for each statement,
 * using the password it last set, so setRootPassword is the only way later statements learn a new
 * one. PortHolder keeps a bound socket open for its lifetime.
 */
#include "plainserver.h"

#include "platform/db.h"

#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace scriptserver {

namespace {

// The server hashes the password itself, so the ALTER USER statement carries only the server's own
// hex and never the clear text.
const QString kPasswordHashSql = QStringLiteral("SELECT PASSWORD(?)");
// Takes the hash, the server's own hex.
const QString kSetRootPasswordSql =
    QStringLiteral("ALTER USER root@localhost IDENTIFIED BY PASSWORD '%1'");

// mariadbd runs as this account, as scripts/db starts it.
QString systemAccount()
{
    // getpwuid can give null when the effective uid has no passwd entry; then "root" is named.
    const passwd *account = getpwuid(geteuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QStringLiteral("root");
}

sockaddr_in addressOf(const char *address, int port)
{
    sockaddr_in at = {};
    at.sin_family = AF_INET;
    at.sin_port = htons(quint16(port));
    inet_pton(AF_INET, address, &at.sin_addr);
    return at;
}

} // namespace

void installDataFolder(const QString &folder)
{
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral("mariadb-install-db"),
                  {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + folder,
                   QStringLiteral("--auth-root-authentication-method=normal"),
                   QStringLiteral("--user=") + systemAccount()});
    // A fatal failure here returns from this function alone, so callers need
    // ASSERT_NO_FATAL_FAILURE to stop with it.
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
}

int freePort()
{
    // Binding port 0 lets the kernel pick a free port, which getsockname then reads back. The port
    // is free again once the probe closes, so another process could take it before a server binds
    // it.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at = addressOf("127.0.0.1", 0);
    socklen_t size = sizeof at;
    bind(probe, reinterpret_cast<sockaddr *>(&at), size);
    getsockname(probe, reinterpret_cast<sockaddr *>(&at), &size);
    close(probe);
    return ntohs(at.sin_port);
}

bool answersAt(const QString &socket)
{
    QProcess ping;
    ping.start(QStringLiteral("mariadb-admin"),
               {QStringLiteral("--no-defaults"), QStringLiteral("--protocol=socket"),
                QStringLiteral("--socket=") + socket, QStringLiteral("ping")});
    // A crash, a timeout or a non-zero exit all count as not answering.
    return ping.waitForFinished(30000) && ping.exitStatus() == QProcess::NormalExit
           && ping.exitCode() == 0;
}

PortHolder::PortHolder(const char *address, int port, bool listening)
    : m_socket(socket(AF_INET, SOCK_STREAM, 0))
{
    const sockaddr_in at = addressOf(address, port);
    EXPECT_EQ(bind(m_socket, reinterpret_cast<const sockaddr *>(&at), sizeof at), 0) << port;
    if (listening) {
        EXPECT_EQ(listen(m_socket, 1), 0);
    }
}

PortHolder::~PortHolder()
{
    close(m_socket);
}

PlainServer::PlainServer(const QString &dataFolder, const QString &socket, int port)
    : m_socket(socket)
{
    QStringList arguments = {QStringLiteral("--no-defaults"),
                             QStringLiteral("--datadir=") + dataFolder,
                             QStringLiteral("--socket=") + socket,
                             QStringLiteral("--log-error=") + socket + QStringLiteral(".err"),
                             QStringLiteral("--pid-file=") + socket + QStringLiteral(".pid"),
                             QStringLiteral("--user=") + systemAccount()};
    // Port 0 means no TCP at all, only the Unix socket.
    if (port == 0)
        arguments << QStringLiteral("--skip-networking");
    else
        arguments << QStringLiteral("--port=%1").arg(port)
                  << QStringLiteral("--bind-address=127.0.0.1,127.0.0.2");
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start(QStringLiteral("mariadbd"), arguments);
    // There are 600 tries, 100 ms apart, so it waits a minute at most before the check below
    // reports the failure.
    for (int i = 0; i < 600 && !answers(); ++i)
        QThread::msleep(100);
    EXPECT_TRUE(answers()) << "the server at " << socket.toStdString() << " did not start";
}

PlainServer::~PlainServer()
{
    // A server that already stopped is left alone.
    if (m_server.state() == QProcess::NotRunning)
        return;
    // terminate sends SIGTERM, letting mariadbd shut down in its own way within two minutes.
    m_server.terminate();
    m_server.waitForFinished(120000);
}

platform::ConnectionParams PlainServer::root() const
{
    platform::ConnectionParams root;
    root.socket = m_socket;
    root.user = QStringLiteral("root");
    root.password = m_rootPassword;
    root.database = QString();
    return root;
}

QStringList PlainServer::rows(const QString &sql) const
{
    platform::Db db(QStringLiteral("plain"));
    db.open(root());
    QStringList rows;
    const platform::Reader read = db.query(sql);
    for (const QVariantList &row : read.rows()) {
        QStringList fields;
        for (const QVariant &field : row)
            fields << field.toString();
        // Each row becomes one string: a row of 1 and "x" gives "1\tx".
        rows << fields.join(QLatin1Char('\t'));
    }
    return rows;
}

void PlainServer::setRootPassword(const QString &password)
{
    platform::Db db(QStringLiteral("plain"));
    db.open(root());
    // The hash is read and ALTER USER runs on a connection opened with the old password;
    // m_rootPassword changes only afterwards, so later connections use the new one.
    db.exec(kSetRootPasswordSql.arg(db.singleValue(kPasswordHashSql, {password})));
    m_rootPassword = password;
}

} // namespace scriptserver
