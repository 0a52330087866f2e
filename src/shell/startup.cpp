/*
 * Helpers for start-up. They build the connection parameters from the server address, look up the
 * "hr" version row and this workstation's unit, choose the update page, and word what the user is
 * told about a version change, a schema state, unreadable settings or a fatal error. The lookups
 * take an open Db and return plain values, so each decision is left to the caller. Ports,
 * accounts, pages and the unit come from platform::Settings calls made as each function runs.
 */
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
    // An exact string match, so "localhost" or an address with a trailing blank counts as a
    // network server.
    return serverIp == kLocalServer;
}

platform::ConnectionParams connectionFor(const QString &serverIp)
{
    platform::ConnectionParams p;
    p.port = Settings::port();
    // The database name is the same for every server; only the host and account vary.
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
    // A missing "hr" row is reported before any column is read.
    if (r.eof())
        return VersionState::NoRow;
    // NULL is tested before the text is read, so a NULL version is reported apart from a differing
    // value.
    if (r.isNull(QStringLiteral("version_code")))
        return VersionState::NullVersion;
    // Exact: letter case and blanks count.
    return r.text(QStringLiteral("version_code")) == appVersion ? VersionState::Same
                                                                : VersionState::Differs;
}

QString updateNotice(const QString &appVersion)
{
    // The lines are joined by CR LF. The page named is always the public one, whatever server is
    // in use, unlike the page updatePageFor picks.
    return QStringLiteral("Software Updated ") + QStringLiteral("\r\n")
           + QStringLiteral("You are running Version [") + appVersion + QStringLiteral("].")
           + QStringLiteral("\r\n") + QStringLiteral("Latest Update is available at '")
           + Settings::publicUpdatePage() + QStringLiteral("'.");
}

QString updatePageFor(const QString &serverIp)
{
    // The address must match an entry of the private-server list exactly.
    if (isLocalServer(serverIp) || Settings::privateServers().contains(serverIp))
        return Settings::localUpdatePage();
    return Settings::publicUpdatePage();
}

QString schemaNotice(const SchemaCheck &check, const QString &serverIp, int port,
                     bool privateServer)
{
    // Every command shows the literal ACCOUNT where the administrator's account goes, followed by
    // the words that explain it.
    const auto command = [&](const QString &name, const QString &more = {}) {
        return dbstate::adminCommand(name, serverIp, port, QStringLiteral("ACCOUNT"), more)
               + QStringLiteral(" (ACCOUNT being the administrator's account on the server)");
    };
    const dbstate::StateWords words = dbstate::stateWords(
        check, {QStringLiteral("the server %1").arg(serverIp),
                command(QStringLiteral("install"), dbstate::kInstallOptionsToFill),
                command(QStringLiteral("undo-install")), command(QStringLiteral("upgrade")),
                privateServer});
    // Only the first character of the held words is capitalised; the rest keeps its case. A full
    // stop and a blank line separate them from the mending words.
    return words.held.left(1).toUpper() + words.held.mid(1) + QStringLiteral(".\n\n")
           + words.mend + QStringLiteral(" Nothing was written.");
}

std::optional<UnitRow> workstationUnit(platform::Db &db)
{
    // The unit code comes from this workstation's settings and is passed as a bound value.
    platform::Reader r = db.query(kUnitSql, {Settings::workstationUnit()});
    if (r.eof())
        return std::nullopt;
    // The columns are read by position, in the select's order: code, then name.
    return UnitRow{r.text(0), r.text(1)};
}

QString settingsNotice(const QList<platform::SettingProblem> &problems, const QString &filePath)
{
    QStringList texts;
    for (const platform::SettingProblem &p : problems)
        texts << p.text;
    // Each problem's text is separated from the next by a blank line. An empty list leaves the
    // middle of the message empty.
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
