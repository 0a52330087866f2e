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

    // What the administrator corrects in the file before the program tries the server, in the
    // order of the file: the values that cannot be read as written, and a port that is not a
    // number from 1 to 65535 (a port line that cannot be read is named as that, with how to
    // write a port). The last user name is not among them: one that cannot be read leaves the
    // sign-in's name box empty, and the next sign-in writes it again.
    static QList<SettingProblem> problems();

    // The registry values.
    static QString serverIp();
    static QString lastUser();
    static void setLastUser(const QString &name);

    // Values whose defaults are the ones the program shipped with.
    // The default port also stands for one that problems() names.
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
