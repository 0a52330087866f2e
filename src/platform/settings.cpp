/*
 * Reads and writes named values in sections of the program's settings file, which SettingsFile
 * parses and turns back into text. The getters keep no cache: each one reads the file anew, so a
 * value saved by setValue shows at the next read. setValue rewrites the whole text, and problems()
 * reports the lines that cannot be read, with a message of its own for the port. Every getter
 * falls back to a built-in value when the key is absent.
 */
#include "settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace platform {

namespace {

const QString kLogin = QStringLiteral("Login");
const QString kLastUser = QStringLiteral("AUser");
const QString kDatabase = QStringLiteral("Database");
const QString kPort = QStringLiteral("Port");
constexpr int kDefaultPort = 3306;

const QString kNotAPort = QStringLiteral(
    "Database/Port, on line %1, is not a port number. Write the server's port as a number from "
    "1 to 65535 alone after the = (Port=3306); a note goes on a line of its own that begins "
    "with ; or #.");

// A file that is missing or cannot be opened gives a default-built SettingsFile, so every getter
// then returns its fallback.
SettingsFile readFile()
{
    QFile file(Settings::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return SettingsFile();
    return SettingsFile(QString::fromUtf8(file.readAll()));
}

// A port as the administrator writes it: digits alone, blanks around them allowed.
std::optional<int> portNumber(const QString &text)
{
    // The digit check comes before toInt because toInt also takes a sign. " 3306 " gives 3306,
    // while "+3306", "3306 ;x" and "" give nothing.
    const QString digits = text.trimmed();
    if (digits.isEmpty()
        || !std::all_of(digits.begin(), digits.end(),
                        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
        return std::nullopt;
    bool ok = false;
    const int port = digits.toInt(&ok);
    // The range check turns away "0" and "70000", which are digits alone but no port.
    if (!ok || port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

} // namespace

QString Settings::value(const QString &section, const QString &name, const QString &fallback)
{
    // value_or puts the fallback in place only when the file has no such key.
    return readFile().value(section, name).value_or(fallback);
}

bool Settings::setValue(const QString &section, const QString &name, const QVariant &value)
{
    // The file is read again just before the write, so the rewrite changes only this one value.
    SettingsFile file = readFile();
    // When SettingsFile refuses the value, nothing is written and the call reports false.
    if (!file.setValue(section, name, value.toString()))
        return false;
    const QString path = filePath();
    // The folder may not exist before the first save, and QSaveFile cannot create it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the old one only on commit. A write that
    // fails leaves the earlier settings whole.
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
    const SettingsFile file = readFile();
    QList<SettingProblem> problems;
    for (const SettingProblem &p : file.problems()) {
        // The last user name is the program's own: one it cannot read leaves the sign-in's
        // name box empty, and the next sign-in writes it again.
        if (p.section == kLogin && p.key == kLastUser)
            continue;
        // A port line that cannot be read is no number however it is read, and the general
        // advice, a text between quotes, would give a line the next start refuses as no port.
        if (p.section == kDatabase && p.key == kPort)
            problems << SettingProblem{kDatabase, kPort, p.line, kNotAPort.arg(p.line)};
        else
            problems << p;
    }
    // A line that parses but holds no valid port, such as "Port=3306 ;note", gets the same
    // message. Without it, port() would quietly use 3306.
    const std::optional<QString> port = file.value(kDatabase, kPort);
    if (port && !portNumber(*port)) {
        const int line = file.lineOf(kDatabase, kPort);
        problems << SettingProblem{kDatabase, kPort, line, kNotAPort.arg(line)};
    }
    // The sort orders the problems by line. Because it is stable, problems on the same line keep
    // the order in which they were found.
    std::stable_sort(problems.begin(), problems.end(),
                     [](const SettingProblem &a, const SettingProblem &b) {
                         return a.line < b.line;
                     });
    return problems;
}

QString Settings::serverIp()
{
    // This getter has no fallback, so a missing key gives the text of value()'s default argument.
    return value(QStringLiteral("ServerIp"), QStringLiteral("ServerIP"));
}

QString Settings::lastUser()
{
    return value(kLogin, kLastUser);
}

void Settings::setLastUser(const QString &name)
{
    // A name that no line reads back leaves no earlier user's name in the box.
    if (!setValue(kLogin, kLastUser, name))
        setValue(kLogin, kLastUser, QString());
}

int Settings::port()
{
    // A missing or unreadable port falls back to 3306. For example, "Port=0" gives 3306.
    return portNumber(value(kDatabase, kPort)).value_or(kDefaultPort);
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
    // The list always holds two entries, each taken from the file or from its own default.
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
    // The schema name is read as written, with nothing to check that it exists on the server.
    return value(QStringLiteral("Accounts"), QStringLiteral("Schema"),
                 QStringLiteral("accs_21_22"));
}

QString Settings::workstationUnit()
{
    return value(QStringLiteral("Workstation"), QStringLiteral("Unit"), QStringLiteral("TVM"));
}

} // namespace platform
