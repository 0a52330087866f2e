#include "startup.h"

#include "dbstate/schemawords.h"
#include "platform/settings.h"

namespace shell {

using platform::Settings;

namespace {
const QString kVersionSql =
    QStringLiteral("Select * from tarvelo.versionmaster where pack_code='hr'");
const QString kUnitSql =
    QStringLiteral("Select unit_code,unit_name from tarvelo.unitmaster where unit_code=?");
}

bool isLocalServer(const QString &serverIp)
{
    return serverIp == kLocalServer;
}

platform::ConnectionParams connectionFor(const QString &serverIp)
{
    platform::ConnectionParams p;
    p.port = Settings::port();
    p.database = QStringLiteral("hr0910");
    if (isLocalServer(serverIp)) {
        p.host = kLocalServer;
        p.user = Settings::localUser();
        p.password = Settings::localPassword();
    } else {
        p.host = serverIp;
        p.user = Settings::networkUser();
        p.password = Settings::networkPassword();
    }
    return p;
}

VersionState checkVersion(platform::Db &db, const QString &appVersion)
{
    platform::Reader r = db.query(kVersionSql);
    if (r.eof())
        return VersionState::NoRow;
    if (r.isNull(QStringLiteral("version_code")))
        return VersionState::NullVersion;
    // Exact: letter case and blanks count.
    return r.text(QStringLiteral("version_code")) == appVersion ? VersionState::Same
                                                                : VersionState::Differs;
}

QString updateNotice(const QString &appVersion)
{
    return QStringLiteral("Software Updated ") + QStringLiteral("\r\n")
           + QStringLiteral("You are running Version [") + appVersion + QStringLiteral("].")
           + QStringLiteral("\r\n") + QStringLiteral("Latest Update is available at '")
           + Settings::publicUpdatePage() + QStringLiteral("'.");
}

QString updatePageFor(const QString &serverIp)
{
    if (isLocalServer(serverIp) || Settings::privateServers().contains(serverIp))
        return Settings::localUpdatePage();
    return Settings::publicUpdatePage();
}

QString schemaNotice(const SchemaCheck &check, const QString &serverIp, int port)
{
    const auto command = [&](const QString &name, const QString &more = {}) {
        return dbstate::adminCommand(name, serverIp, port, QStringLiteral("ACCOUNT"), more)
               + QStringLiteral(" (ACCOUNT being the administrator's account on the server)");
    };
    const QString held =
        QStringLiteral("The server %1 %2.").arg(serverIp, dbstate::heldText(check));
    switch (check.state) {
    case SchemaState::Working:
        return QStringLiteral(
                   "The administrator's scripts/db is working on the database on the server "
                   "%1 now (an install or its undo, an upgrade, or a new unit or company).\n\n"
                   "Start the program again once that work has ended. Nothing was written.")
            .arg(serverIp);
    case SchemaState::Begun:
        if (!check.organisation.isEmpty())
            return held
                   + QStringLiteral(
                         "\n\nThe administrator's scripts/db undo-install removes nothing of an "
                         "organisation: the administrator backs up the schemas %1, removes them "
                         "himself once nothing of them is needed, and installs again with the "
                         "command %2. Nothing was written.")
                         .arg(dbstate::listed(check.existing),
                              command(QStringLiteral("install"), dbstate::kInstallOptionsToFill));
        return held
               + QStringLiteral("\n\nThe administrator removes what it made with the command "
                                "%1, and installs it again. Nothing was written.")
                     .arg(command(QStringLiteral("undo-install")));
    case SchemaState::None:
        return held
               + QStringLiteral("\n\nThe administrator installs the program's database with "
                                "the command %1. Nothing was written.")
                     .arg(command(QStringLiteral("install"), dbstate::kInstallOptionsToFill));
    case SchemaState::Some:
        if (check.record == dbstate::kInstallEnded)
            return held
                   + QStringLiteral("\n\nThe program needs all of it: the administrator "
                                    "restores the database from its backup, or gives the "
                                    "account of this workstation its rights on what it lacks "
                                    "(the server shows an account only what it may use). "
                                    "Nothing was written.");
        return held
               + QStringLiteral("\n\nThe program needs all three schemas whole, made by the "
                                "administrator's command scripts/db install. Nothing was "
                                "written.");
    case SchemaState::Installed:
    case SchemaState::Unrecorded:
        break;
    }
    if (check.newer())
        return QStringLiteral(
                   "The database on the server %1 is of a newer version than this program: it "
                   "has upgrade step %2, which this program does not know.\n\n"
                   "Every workstation runs the same build of the program. Install the newest "
                   "build on this workstation before working with this database. Nothing was "
                   "written.")
            .arg(serverIp)
            .arg(check.newest);
    return QStringLiteral("The database on the server %1 is of an earlier version than this "
                          "program: it lacks upgrade %2.\n\n"
                          "The administrator brings it up to date with the command %3. Start "
                          "the program again once that is done. Nothing was written.")
        .arg(serverIp, dbstate::stepsText(check.missing), command(QStringLiteral("upgrade")));
}

std::optional<UnitRow> workstationUnit(platform::Db &db)
{
    platform::Reader r = db.query(kUnitSql, {Settings::workstationUnit()});
    if (r.eof())
        return std::nullopt;
    return UnitRow{r.text(0), r.text(1)};
}

QString settingsNotice(const QList<platform::SettingProblem> &problems, const QString &filePath)
{
    QStringList texts;
    for (const platform::SettingProblem &p : problems)
        texts << p.text;
    return QStringLiteral("The settings file %1 cannot be read as it was written:\n\n%2\n\n"
                          "The program did not connect to the server. Correct the file and "
                          "start the program again.")
        .arg(filePath, texts.join(QStringLiteral("\n\n")));
}

QString runTimeError(const QString &description)
{
    return QStringLiteral("Run-time error:\n\n") + description;
}

} // namespace shell
