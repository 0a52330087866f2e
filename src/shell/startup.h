#pragma once

#include "platform/db.h"
#include "platform/settingsfile.h"

#include <QList>
#include <QString>

#include <optional>

namespace shell {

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

// The upgrade steps of the database (db/upgrade) this build works with: steps 1 to
// kSchemaSteps, each recorded in hr_schema_step once applied.
inline constexpr int kSchemaSteps = 2;

// The named lock that scripts/db holds on the server for as long as it installs the database,
// brings it up to date or adds a unit or company: a program started meanwhile does not open
// the database.
inline const QString kSchemaWorkLock = QStringLiteral("tarvelo.schema");

// The install records itself in hr_schema_step as step 0: named "install-begun" when it
// begins and "install-ended" once every schema, step, seed row and organisation row is in.
inline const QString kInstallBegun = QStringLiteral("install-begun");

enum class SchemaState {
    Current,
    Earlier,
    Newer,
    Working,   // scripts/db is installing or upgrading the database now
    Unfinished // an install began and did not end
};

struct SchemaCheck
{
    SchemaState state = SchemaState::Current;
    QList<int> missing; // the steps of this build the database lacks
    int newest = 0;     // the database's last step
};

// Compares the upgrade steps the database has with those of this build; a database that
// scripts/db is working on, or whose install did not end, is never current.
SchemaCheck checkSchemaSteps(platform::Db &db, int buildSteps = kSchemaSteps);

// What the clerk is told of a database that is not of this build's version.
QString schemaNotice(const SchemaCheck &check, const QString &serverIp);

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
