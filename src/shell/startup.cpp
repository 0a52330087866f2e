#include "startup.h"

#include "platform/settings.h"

#include <algorithm>

namespace shell {

using platform::Settings;

namespace {
const QString kVersionSql =
    QStringLiteral("Select * from tarvelo.versionmaster where pack_code='hr'");
const QString kStepTableSql = QStringLiteral(
    "select count(*) from information_schema.tables where table_schema='hr0910' and "
    "table_name='hr_schema_step'");
const QString kStepsSql =
    QStringLiteral("select step_no, step_name from hr0910.hr_schema_step");
const QString kSchemaWorkSql = QStringLiteral("select is_free_lock(?)");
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

SchemaCheck checkSchemaSteps(platform::Db &db, int buildSteps)
{
    SchemaCheck check;
    if (db.singleValue(kSchemaWorkSql, {kSchemaWorkLock}) == QStringLiteral("0")) {
        check.state = SchemaState::Working;
        return check;
    }
    QList<int> have;
    // A database made before steps were recorded has no table of them.
    if (db.singleValue(kStepTableSql).toInt() > 0) {
        const platform::Reader r = db.query(kStepsSql);
        for (const QVariantList &row : r.rows()) {
            if (row.value(0).toInt() == 0 && row.value(1).toString() == kInstallBegun) {
                check.state = SchemaState::Unfinished;
                return check;
            }
            if (row.value(0).toInt() > 0)
                have << row.value(0).toInt();
        }
    }
    for (int step = 1; step <= buildSteps; ++step) {
        if (!have.contains(step))
            check.missing << step;
    }
    for (int step : have)
        check.newest = std::max(check.newest, step);
    if (check.newest > buildSteps)
        check.state = SchemaState::Newer;
    else if (!check.missing.isEmpty())
        check.state = SchemaState::Earlier;
    return check;
}

QString schemaNotice(const SchemaCheck &check, const QString &serverIp)
{
    if (check.state == SchemaState::Working)
        return QStringLiteral(
                   "The administrator's scripts/db is working on the database on the server "
                   "%1 now (an install, an upgrade, or a new unit or company).\n\n"
                   "Start the program again once that work has ended. Nothing was written.")
            .arg(serverIp);
    if (check.state == SchemaState::Unfinished)
        return QStringLiteral(
                   "The database on the server %1 was not installed to the end: its install "
                   "began and stopped before it ended.\n\n"
                   "The administrator removes what it made with the command "
                   "scripts/db undo-install and installs it again. Nothing was written.")
            .arg(serverIp);
    if (check.state == SchemaState::Newer)
        return QStringLiteral(
                   "The database on the server %1 is of a newer version than this program: it "
                   "has upgrade step %2, which this program does not know.\n\n"
                   "Every workstation runs the same build of the program. Install the newest "
                   "build on this workstation before working with this database. Nothing was "
                   "written.")
            .arg(serverIp)
            .arg(check.newest);
    QStringList steps;
    for (int step : check.missing)
        steps << QString::number(step);
    return QStringLiteral("The database on the server %1 is of an earlier version than this "
                          "program: it lacks upgrade %2 %3.\n\n"
                          "The administrator brings it up to date with the command "
                          "scripts/db upgrade. Start the program again once that is done. "
                          "Nothing was written.")
        .arg(serverIp,
             steps.size() == 1 ? QStringLiteral("step") : QStringLiteral("steps"),
             steps.join(QStringLiteral(", ")));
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
