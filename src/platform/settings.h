#pragma once

#include "platform/settingsfile.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace platform {

// The program's local configuration: the server's address ("ServerIp"/"ServerIP"), the
// last user name ("Login"/"AUser") and the values that would otherwise be built into the
// program. The file follows XDG_CONFIG_HOME (Tarvelo/Tarvelo.ini) and is read as
// SettingsFile describes; a missing file or key, or a value that cannot be read, takes the
// fallback.
class Settings
{
public:
    static QString value(const QString &section, const QString &key,
                         const QString &fallback = QString());
    // Writes the one line of the key and keeps every other line of the file as it is; false
    // when the value holds a line break or the file cannot be written.
    static bool setValue(const QString &section, const QString &key, const QVariant &value);
    static QString filePath();

    // The values of the file that cannot be read as written; the start-up reports them
    // before it tries the server.
    static QList<SettingProblem> problems();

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
