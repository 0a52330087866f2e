#pragma once

#include "platform/db.h"
#include "platform/settingsfile.h"
#include "dbstate/schemastate.h"

#include <QList>
#include <QString>

#include <optional>

namespace shell {

using dbstate::SchemaCheck;
using dbstate::SchemaState;

inline const QString kAppVersion = QStringLiteral("V6.3");
inline const QString kLocalServer = QStringLiteral("127.0.0.1");

// The account is chosen by the server address alone: exactly "127.0.0.1" is the
// local account, anything else (an empty address too) the network account with the
// address passed on unchanged.
platform::ConnectionParams connectionFor(const QString &serverIp);
bool isLocalServer(const QString &serverIp);

enum class VersionState { NoRow, NullVersion, Same, Differs };

// Compares the program's version with the first "hr" row of the version table.
VersionState checkVersion(platform::Db &db, const QString &appVersion);

// The notice shown when the versions differ; it names the program's own version.
QString updateNotice(const QString &appVersion);

// The update page: the one on the local network for the local server and the two
// private-network servers, the public one for every other address.
QString updatePageFor(const QString &serverIp);

// What the clerk is told of a database the program does not open: one that is not of this
// build's version, or not whole, or being worked on by the administrator. A command it names
// carries the server and port of this workstation's settings and ACCOUNT for the
// administrator's account on the server; of a checkout's private server (`privateServer`), the
// words name its own commands.
QString schemaNotice(const SchemaCheck &check, const QString &serverIp, int port,
                     bool privateServer = false);

struct UnitRow
{
    QString code;
    QString name;
};

// The unit assigned to this workstation, or nothing when the unit master lacks it.
std::optional<UnitRow> workstationUnit(platform::Db &db);

// What the administrator is told of settings that cannot be read as written: each one named,
// with how to write it.
QString settingsNotice(const QList<platform::SettingProblem> &problems, const QString &filePath);

// The text of a failure that ends the start-up.
QString runTimeError(const QString &description);

} // namespace shell
