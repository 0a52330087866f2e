#pragma once

#include "platform/db.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// Database servers of a test's own that scripts/db did not start: an organisation's server, or a
// private server as an earlier build left it. Their data folders are made by mariadb-install-db,
// the root without a password as the tool leaves it, and they run plain, as an administrator
// starts one.
namespace scriptserver {

// A data folder made by mariadb-install-db in FOLDER.
void installDataFolder(const QString &folder);

// A port that nothing listens on or is bound to now.
int freePort();

// Whether a server answers at the socket, whoever's it is.
bool answersAt(const QString &socket);

// A socket of the test's own on the port of 127.0.0.1 or 127.0.0.2, listening or only bound,
// which a program that starts a server there finds in use. Closed when it goes.
class PortHolder
{
public:
    PortHolder(const char *address, int port, bool listening);
    ~PortHolder();
    PortHolder(const PortHolder &) = delete;
    PortHolder &operator=(const PortHolder &) = delete;

private:
    int m_socket = -1;
};

class PlainServer
{
public:
    // mariadbd on the data folder, answering at the socket, and listening at PORT on 127.0.0.1
    // and 127.0.0.2 (on no port with 0); its error log beside the socket.
    PlainServer(const QString &dataFolder, const QString &socket, int port = 0);
    // Stops it, unless it has stopped.
    ~PlainServer();
    PlainServer(const PlainServer &) = delete;
    PlainServer &operator=(const PlainServer &) = delete;

    // The rows of the statement as its root reads them, each row's fields joined by tabs.
    QStringList rows(const QString &sql) const;
    // Gives its root the password ("" for none), by which the test's statements then sign in.
    void setRootPassword(const QString &password);
    bool answers() const { return answersAt(m_socket); }

private:
    platform::ConnectionParams root() const;

    QString m_socket;
    QString m_rootPassword;
    QProcess m_server;
};

} // namespace scriptserver
