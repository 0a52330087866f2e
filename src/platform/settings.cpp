#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace platform {

namespace {

SettingsFile readFile()
{
    QFile file(Settings::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return SettingsFile();
    return SettingsFile(QString::fromUtf8(file.readAll()));
}

} // namespace

QString Settings::value(const QString &section, const QString &name, const QString &fallback)
{
    return readFile().value(section, name).value_or(fallback);
}

bool Settings::setValue(const QString &section, const QString &name, const QVariant &value)
{
    SettingsFile file = readFile();
    if (!file.setValue(section, name, value.toString()))
        return false;
    const QString path = filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(file.text().toUtf8());
    return out.commit();
}

QString Settings::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Tarvelo/Tarvelo.ini");
}

QList<SettingProblem> Settings::problems()
{
    return readFile().problems();
}

QString Settings::serverIp()
{
    return value(QStringLiteral("ServerIp"), QStringLiteral("ServerIP"));
}

QString Settings::lastUser()
{
    return value(QStringLiteral("Login"), QStringLiteral("AUser"));
}

void Settings::setLastUser(const QString &name)
{
    setValue(QStringLiteral("Login"), QStringLiteral("AUser"), name);
}

int Settings::port()
{
    return value(QStringLiteral("Database"), QStringLiteral("Port"), QStringLiteral("3306")).toInt();
}

QString Settings::localUser()
{
    return value(QStringLiteral("Database"), QStringLiteral("LocalUser"), QStringLiteral("root"));
}

QString Settings::localPassword()
{
    return value(QStringLiteral("Database"), QStringLiteral("LocalPassword"),
                 QStringLiteral("9417"));
}

QString Settings::networkUser()
{
    return value(QStringLiteral("Database"), QStringLiteral("NetworkUser"),
                 QStringLiteral("wendhaven"));
}

QString Settings::networkPassword()
{
    return value(QStringLiteral("Database"), QStringLiteral("NetworkPassword"),
                 QStringLiteral("meadowlarkin"));
}

QString Settings::publicUpdatePage()
{
    return value(QStringLiteral("Web"), QStringLiteral("PublicUpdatePage"),
                 QStringLiteral("http://www.tarvelo.in/updates/hr"));
}

QString Settings::localUpdatePage()
{
    return value(QStringLiteral("Web"), QStringLiteral("LocalUpdatePage"),
                 QStringLiteral("http://192.168.1.10/updates/hr"));
}

QStringList Settings::privateServers()
{
    return {value(QStringLiteral("Web"), QStringLiteral("PrivateServer1"),
                  QStringLiteral("192.168.1.10")),
            value(QStringLiteral("Web"), QStringLiteral("PrivateServer2"),
                  QStringLiteral("192.168.1.11"))};
}

QString Settings::notificationServer()
{
    return value(QStringLiteral("Web"), QStringLiteral("NotificationServer"),
                 QStringLiteral("http://192.168.1.10"));
}

QString Settings::spoolerProgram()
{
    return value(QStringLiteral("Printing"), QStringLiteral("Spooler"),
                 QStringLiteral("tolmerax.exe"));
}

QString Settings::accountsSchema()
{
    return value(QStringLiteral("Accounts"), QStringLiteral("Schema"),
                 QStringLiteral("accs_21_22"));
}

QString Settings::workstationUnit()
{
    return value(QStringLiteral("Workstation"), QStringLiteral("Unit"), QStringLiteral("TVM"));
}

} // namespace platform
