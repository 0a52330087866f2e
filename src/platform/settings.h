#pragma once

#include <QString>
#include <QVariant>

namespace platform {

// The program's local configuration: the server's address ("ServerIp"/"ServerIP"), the
// last user name ("Login"/"AUser") and the values that would otherwise be built into the
// program. The file follows XDG_CONFIG_HOME (Tarvelo/Tarvelo.conf).
class Settings
{
public:
    static QString value(const QString &section, const QString &key,
                         const QString &fallback = QString());
    static void setValue(const QString &section, const QString &key, const QVariant &value);
    static QString filePath();

    // The registry values.
    static QString serverIp();
    static QString lastUser();
    static void setLastUser(const QString &name);

    // Values whose defaults are the ones the program shipped with.
    static int port();
    static QString localUser();
    static QString localPassword();
    static QString networkUser();
    static QString networkPassword();
    static QString publicUpdatePage();
    static QString localUpdatePage();
    static QStringList privateServers();
    static QString notificationServer(); // the notification page is on this server
    static QString spoolerProgram();
    static QString accountsSchema();
    static QString workstationUnit();
};

} // namespace platform
