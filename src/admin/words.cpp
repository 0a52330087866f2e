#include "words.h"

#include "dbstate/schemawords.h"

#include <QList>

#include <csignal>

namespace admin {

using dbstate::SchemaCheck;
using dbstate::SchemaState;

namespace {

// The server's numbers of the errors that say the account was refused.
const QList<int> kAccountRefused{1044, 1045, 1130, 1698};

} // namespace

Words::Words(const Request &request)
    : m_request(request)
{
}

QString Words::server() const
{
    return m_request.server.name();
}

QString Words::installCommand() const
{
    const Server &s = m_request.server;
    if (s.privateServer())
        return s.command(QStringLiteral("install"));
    if (m_request.command == Command::Install)
        return s.command(QStringLiteral("install"),
                         QStringList{QStringLiteral("--unit"), dbstate::shellWord(m_request.unit),
                                     QStringLiteral("--unit-name"),
                                     dbstate::shellWord(m_request.unitName),
                                     QStringLiteral("--company"),
                                     dbstate::shellWord(m_request.company),
                                     QStringLiteral("--company-name"),
                                     dbstate::shellWord(m_request.companyName),
                                     QStringLiteral("--admin"), dbstate::shellWord(m_request.admin)}
                             .join(QLatin1Char(' ')));
    return s.command(QStringLiteral("install"), dbstate::kInstallOptionsToFill);
}

QString Words::undoCommand() const
{
    return m_request.server.command(QStringLiteral("undo-install"));
}

QString Words::upgradeCommand() const
{
    return m_request.server.command(QStringLiteral("upgrade"));
}

QString Words::unitOrCompany() const
{
    if (m_request.command == Command::AddUnit)
        return QStringLiteral("the unit %1").arg(m_request.unit);
    return QStringLiteral("the company %1").arg(m_request.company);
}

// --- Refusals -------------------------------------------------------------------------------

QString Words::holdsSome(const SchemaCheck &check) const
{
    const QString held = QStringLiteral("%1 %2").arg(server(), dbstate::heldText(check));
    if (check.record == dbstate::kInstallEnded)
        return held
               + QStringLiteral(". Nothing was changed: the program needs all of it, and "
                                "scripts/db neither completes nor removes what an install that "
                                "ended made. Restore the database from its backup.");
    return held
           + QStringLiteral(
                 ": the program needs all three whole, as scripts/db install makes them. Nothing "
                 "was changed. scripts/db neither completes nor removes schemas it did not make: "
                 "if they hold nothing the organisation needs (an install of an earlier build "
                 "that stopped, say), back them up, remove them (DROP DATABASE) and run %1; if "
                 "another application keeps its data there, install the program on a server of "
                 "its own.")
                 .arg(installCommand());
}

QString Words::holdsBegunOrganisation(const SchemaCheck &check) const
{
    return QStringLiteral("%1 %2: scripts/db undo-install removes nothing of an organisation. "
                          "Nothing was changed. Back up the schemas %3; remove them yourself "
                          "(DROP DATABASE) only once nothing of them is needed, then %4 begins "
                          "again.")
        .arg(server(), dbstate::heldText(check), dbstate::listed(check.existing),
             installCommand());
}

QString Words::refusal(Refusal refusal, const SchemaCheck &check) const
{
    switch (refusal) {
    case Refusal::Working:
        return QStringLiteral("another scripts/db command (an install or its undo, an upgrade, "
                              "or a new unit or company) is working on the database of %1 now. "
                              "Nothing was changed; run this one again once it has ended.")
            .arg(server());
    case Refusal::HoldsNone:
        return QStringLiteral("%1 %2. Nothing was changed; %3 makes them.")
            .arg(server(), dbstate::heldText(check), installCommand());
    case Refusal::NothingToUndo:
        return QStringLiteral("%1 %2: there is no install to undo. Nothing was changed.")
            .arg(server(), dbstate::heldText(check));
    case Refusal::HoldsSome:
        return holdsSome(check);
    case Refusal::HoldsBegun:
        return QStringLiteral("%1 %2 (it stopped, or its command was ended, on its way). Nothing "
                              "was changed. %3 removes what it made (it holds no organisation "
                              "yet); then %4 begins again.")
            .arg(server(), dbstate::heldText(check), undoCommand(), installCommand());
    case Refusal::HoldsBegunOrganisation:
        return holdsBegunOrganisation(check);
    case Refusal::AlreadyInstalled:
        return QStringLiteral("%1 already holds the schemas %2. Nothing was changed; %3 brings "
                              "them up to date.")
            .arg(server(), dbstate::schemasText(), upgradeCommand());
    case Refusal::InstallEnded:
        return QStringLiteral("the install on %1 ended: scripts/db undo-install removes only an "
                              "install that did not end. Nothing was changed.")
            .arg(server());
    case Refusal::EarlierBuild:
        return QStringLiteral("%1 holds the schemas %2 of an earlier build, which recorded no "
                              "install: scripts/db undo-install removes only an install that "
                              "began and did not end. Nothing was changed; %3 brings them up to "
                              "date.")
            .arg(server(), dbstate::schemasText(), upgradeCommand());
    case Refusal::Newer:
        return QStringLiteral("the database on %1 has upgrade step %2, which this build does "
                              "not have: a newer build brought it up to date. Nothing was "
                              "changed; bring this checkout up to date.")
            .arg(server())
            .arg(check.newest);
    case Refusal::LacksSteps:
        return QStringLiteral("the database on %1 lacks upgrade %2 of this build. Nothing was "
                              "changed; %3 applies %4 first.")
            .arg(server(), dbstate::stepsText(check.missing), upgradeCommand(),
                 check.missing.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    }
    return {};
}

QString Words::notConnected(const platform::DbError &error) const
{
    const Server &s = m_request.server;
    if (kAccountRefused.contains(error.code()))
        return QStringLiteral("%1 refused the account %2: the password is wrong, or the account "
                              "may not sign in from this machine. Nothing was changed.")
            .arg(server(), s.user);
    if (s.privateServer() && platform::noServerThere(error.code()))
        return QStringLiteral("no database server answered at the private server's socket %1 "
                              "(it is not running). Nothing was changed.")
            .arg(s.socket);
    if (error.code() == platform::kUnknownHost)
        return QStringLiteral("cannot reach a database server at %1:%2: no machine is known by "
                              "the name %1. Nothing was changed.")
            .arg(s.host)
            .arg(s.port);
    if (platform::noServerThere(error.code()))
        return QStringLiteral("cannot reach a database server at %1:%2: no database server "
                              "answered there (it is not running, listens on another port, or a "
                              "firewall is in the way). Nothing was changed.")
            .arg(s.host)
            .arg(s.port);
    if (platform::losesSession(error.code()))
        return QStringLiteral("%1 took the connection and ended it before it was set up (the "
                              "server is stopping or restarting, or its administrator ended the "
                              "session). Nothing was changed; run the command again.")
            .arg(server());
    return QStringLiteral("%1 did not take the connection of the account %2 (its error %3: %4). "
                          "Nothing was changed.")
        .arg(server(), s.user)
        .arg(error.code())
        .arg(error.text());
}

QString Words::notThePrivateServer(const QString &dataFolder) const
{
    return QStringLiteral("the server at the socket %1 is not a private server that scripts/db "
                          "made: its data are not in %2. Nothing was changed.")
        .arg(m_request.server.socket, dataFolder);
}

QString Words::thereAlready(const QString &name) const
{
    return QStringLiteral("%1 is there already (%2). Nothing was changed.")
        .arg(unitOrCompany(), name);
}

// --- What the work did ----------------------------------------------------------------------

QString Words::installed() const
{
    if (m_request.server.privateServer())
        return QStringLiteral("Installed the schemas %1 with their seed rows.")
            .arg(dbstate::schemasText());
    return QStringLiteral("Installed the schemas %1 with every upgrade step and the seed rows, "
                          "the unit %2, the company %3 and the administrator %4 (user 1).")
        .arg(dbstate::schemasText(), m_request.unit, m_request.company, m_request.admin);
}

QString Words::reinstalled() const
{
    return QStringLiteral("Emptied the private server and installed the schemas %1 with their "
                          "seed rows.")
        .arg(dbstate::schemasText());
}

QString Words::undone(const QStringList &removed) const
{
    return QStringLiteral("Removed the schemas of the install that did not end (%1); %2 can "
                          "begin again.")
        .arg(dbstate::listed(removed), installCommand());
}

QString Words::recordedAsInstalled() const
{
    return QStringLiteral("The database, made by an earlier build before installs were "
                          "recorded, is recorded as installed.");
}

QString Words::stepApplied(const QString &step) const
{
    return QStringLiteral("Upgrade step %1 applied.").arg(step);
}

QString Words::upToDate() const
{
    return QStringLiteral("The database is up to date: it has every upgrade step (the last is "
                          "%1).")
        .arg(dbstate::kSchemaSteps);
}

QString Words::added(int others) const
{
    if (m_request.command == Command::AddUnit)
        return QStringLiteral("Added the unit %1 with its counter rows for each of the "
                              "organisation's companies (%2).")
            .arg(m_request.unit)
            .arg(others);
    return QStringLiteral("Added the company %1 with its payroll settings row and its counter "
                          "rows for each of the organisation's units (%2).")
        .arg(m_request.company)
        .arg(others);
}

QString Words::demoLoaded() const
{
    return QStringLiteral("Loaded the demo organisation.");
}

// --- Where it stopped -----------------------------------------------------------------------

QString Words::stopped(const platform::DbError &error) const
{
    if (platform::losesSession(error.code()))
        return QStringLiteral("the connection to %1 was lost while scripts/db %2 worked: it "
                              "stopped there, since its work goes on only in the session that "
                              "holds the lock of the work, which the server lets go as it ends "
                              "that session.")
            .arg(server(), m_request.name);
    return QStringLiteral("scripts/db %1 stopped: %2 refused one of its statements (its error "
                          "%3: %4).")
        .arg(m_request.name, server())
        .arg(error.code())
        .arg(error.text());
}

QString Words::interrupted(int signal) const
{
    const QString by = signal == SIGINT    ? QStringLiteral("Ctrl-C (SIGINT)")
                       : signal == SIGTERM ? QStringLiteral("SIGTERM")
                       : signal == SIGHUP  ? QStringLiteral("SIGHUP")
                                           : QStringLiteral("signal %1").arg(signal);
    return QStringLiteral("scripts/db %1 was ended by %2 while it worked on %3: it stopped "
                          "there, before its next statement.")
        .arg(m_request.name, by, server());
}

QString Words::doneThough() const
{
    return QStringLiteral("The connection to %1 was lost as scripts/db %2 ended, once its work "
                          "was in: the server holds it whole.")
        .arg(server(), m_request.name);
}

QString Words::holdsNow(const SchemaCheck &check) const
{
    switch (check.state) {
    case SchemaState::Working:
        return QStringLiteral("%1 has not let the lock of the work go yet (the session of the "
                              "work that stopped is still ending, or another command began "
                              "there): the next command says what it holds.")
            .arg(server());
    case SchemaState::None:
        return QStringLiteral("%1 holds nothing of an install now; %2 begins again.")
            .arg(server(), installCommand());
    case SchemaState::Some:
        return holdsSome(check);
    case SchemaState::Begun:
        if (!check.organisation.isEmpty())
            return holdsBegunOrganisation(check);
        return QStringLiteral("%1 now %2: %3 removes what it made; then %4 begins again.")
            .arg(server(), dbstate::heldText(check), undoCommand(), installCommand());
    case SchemaState::Installed:
    case SchemaState::Unrecorded:
        break;
    }
    if (check.newer())
        return refusal(Refusal::Newer, check);
    if (!check.missing.isEmpty())
        return QStringLiteral("The database on %1 lacks upgrade %2: %3 applies %4.")
            .arg(server(), dbstate::stepsText(check.missing), upgradeCommand(),
                 check.missing.size() == 1 ? QStringLiteral("it") : QStringLiteral("them"));
    return QStringLiteral("The database on %1 has every upgrade step of this build.")
        .arg(server());
}

QString Words::notAdded() const
{
    return QStringLiteral("The database on %1 has every upgrade step of this build, and %2 is "
                          "not there: nothing of the work was kept.")
        .arg(server(), unitOrCompany());
}

QString Words::unreadable() const
{
    return QStringLiteral("What %1 holds now cannot be read: the next command says it.")
        .arg(server());
}

} // namespace admin
