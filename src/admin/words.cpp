/*
 * Builds every sentence a command says to the administrator from its request: the server's name,
 * the commands that mend a state, refusals, what the work did and where it stopped. Command lines
 * come from Server::command, so they carry the options of the server the request named, or none
 * for the private server. Refusals and states take dbstate's wording through mending(), which
 * bundles the server's name with its install, undo and upgrade commands. Every method is const and
 * reads only the request and its arguments, so they may be called in any order.
 */
#include "words.h"

#include "dbstate/privatemark.h"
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
    // Three cases: the private server's install takes no options; an Install request repeats its
    // own values, each made a shell word so a name with blanks can be pasted back whole; any other
    // command gets dbstate::kInstallOptionsToFill for the administrator to fill in.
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
    // Any command but AddUnit is worded as the company.
    if (m_request.command == Command::AddUnit)
        return QStringLiteral("the unit %1").arg(m_request.unit);
    return QStringLiteral("the company %1").arg(m_request.company);
}

// --- Refusals -------------------------------------------------------------------------------

dbstate::Mending Words::mending() const
{
    // Built anew on each call from the request; the last field tells dbstate whether the server is
    // the private one.
    return {server(), installCommand(), undoCommand(), upgradeCommand(),
            m_request.server.privateServer()};
}

QString Words::state(const SchemaCheck &check, const QString &between) const
{
    const dbstate::StateWords words = dbstate::stateWords(check, mending());
    // The held text, the caller's joiner, then the mending text: with ". Nothing was changed. " a
    // refusal reads as what is held, then that sentence, then what to run.
    return words.held + between + words.mend;
}

QString Words::refusal(Refusal refusal, const SchemaCheck &check) const
{
    const QString words = refusalOf(refusal, check);
    // What the program never makes is named with what the server holds when it is part of a
    // database or an install that did not end, and by a reset's refusal; otherwise here.
    const bool named = refusal == Refusal::HoldsForeign || check.state == SchemaState::Some
                       || check.state == SchemaState::Begun;
    // Nothing foreign, or the foreign already named: the words stand alone; else dbstate::keptText
    // follows after one blank.
    if (named || check.foreign.isEmpty())
        return words;
    return words + QLatin1Char(' ') + dbstate::keptText(check);
}

QString Words::refusalOf(Refusal refusal, const SchemaCheck &check) const
{
    // The first cases carry sentences of their own; the Holds cases, Newer and LacksSteps break
    // out to the database's state wording below.
    switch (refusal) {
    case Refusal::NothingToUndo:
        return QStringLiteral("%1 %2: there is no install to undo. Nothing was changed.")
            .arg(server(), dbstate::heldText(check));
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
    case Refusal::Working: {
        // The lock was not had: nothing of the database was read.
        SchemaCheck working;
        // A fresh check holding only the Working state, so dbstate words a lock held elsewhere
        // with none of the caller's findings.
        working.state = SchemaState::Working;
        return state(working, QStringLiteral(". Nothing was changed. "));
    }
    case Refusal::HoldsForeign: {
        // dbstate's reset wording instead of its state wording, joined by the same sentence as the
        // other refusals.
        const dbstate::StateWords words = dbstate::resetWords(check, mending());
        return words.held + QStringLiteral(". Nothing was changed. ") + words.mend;
    }
    case Refusal::HoldsNone:
    case Refusal::HoldsSome:
    case Refusal::HoldsBegun:
    case Refusal::HoldsBegunOrganisation:
    case Refusal::Newer:
    case Refusal::LacksSteps:
        break;
    }
    // The database's own state, as the program's start-up says it too.
    return state(check, QStringLiteral(". Nothing was changed. "));
}

QString Words::notConnected(const platform::DbError &error) const
{
    const Server &s = m_request.server;
    // Tested in this order, the first match wins: a refused account, then the private server's
    // socket, then an unknown host name, then nothing listening, then a session ended early, else
    // the server's own code and text.
    if (kAccountRefused.contains(error.code()))
        return QStringLiteral("%1 refused the account %2: the password is wrong, or the account "
                              "may not sign in from this machine. Nothing was changed.")
            .arg(server(), s.user);
    // Checked before the host and port cases, since the private server is named by its socket, not
    // by a host and port.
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
    // The one connection failure whose words ask for the command to be run again.
    if (platform::losesSession(error.code()))
        return QStringLiteral("%1 took the connection and ended it before it was set up (the "
                              "server is stopping or restarting, or its administrator ended the "
                              "session). Nothing was changed; run the command again.")
            .arg(server());
    // Any other code lands here with the server's number and text, so the cause is still shown.
    return QStringLiteral("%1 did not take the connection of the account %2 (its error %3: %4). "
                          "Nothing was changed.")
        .arg(server(), s.user)
        .arg(error.code())
        .arg(error.text());
}

QString Words::notThePrivateServer(const QString &dataFolder) const
{
    // Refused before any work: the socket comes from the request, the data folder from the caller.
    return QStringLiteral("the server at the socket %1 is not a private server that scripts/db "
                          "made: its data folder %2 holds no mark %3 of scripts/db. Nothing was "
                          "changed. scripts/db runs this program on its checkout's private "
                          "server alone, which it marks as it makes it (and one an earlier "
                          "build made as it starts it).")
        .arg(m_request.server.socket, dataFolder, dbstate::kPrivateServerMark);
}

QString Words::thereAlready(const QString &name) const
{
    return QStringLiteral("%1 is there already (%2). Nothing was changed.")
        .arg(unitOrCompany(), name);
}

// --- What the work did ----------------------------------------------------------------------

QString Words::installed() const
{
    // A private-server install makes no unit, company or administrator, so only the schemas and
    // seed rows are named.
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

QString Words::undone(const SchemaCheck &check) const
{
    // State None: the schemas were there and empty; one of them reads "schema", two or more
    // "schemas".
    if (check.state == SchemaState::None)
        return QStringLiteral("Removed the empty %1 %2, which held nothing; %3 can begin.")
            .arg(check.existing.size() == 1 ? QStringLiteral("schema")
                                            : QStringLiteral("schemas"),
                 dbstate::listed(check.existing), installCommand());
    return QStringLiteral("Removed the schemas of the install that did not end (%1); %2 can "
                          "begin again.")
        .arg(dbstate::listed(check.existing), installCommand());
}

QString Words::settingsSet(const QString &schema, const QString &before,
                           const QString &after) const
{
    // Each text is split at "/" into set and collation; value() gives empty text for a missing
    // part, so "A" reads as set A with an empty collation.
    const QStringList was = before.split(QLatin1Char('/'));
    const QStringList is = after.split(QLatin1Char('/'));
    return QStringLiteral("The schema %1 was there, holding nothing, with the character set %2 "
                          "and the collation %3: the install set them to %4 and %5, which the "
                          "program's tables take.")
        .arg(schema, was.value(0), was.value(1), is.value(0), is.value(1));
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
    // The last step's number equals kSchemaSteps, since the steps run from 1 without a gap.
    return QStringLiteral("The database is up to date: it has every upgrade step (the last is "
                          "%1).")
        .arg(dbstate::kSchemaSteps);
}

QString Words::added(int others) const
{
    // others counts the other side's rows: a unit added to an organisation with three companies
    // reads "(3)".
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

QString Words::demoNotLoaded() const
{
    return QStringLiteral("The private server %1.").arg(dbstate::demoNotLoaded());
}

// --- Where it stopped -----------------------------------------------------------------------

QString Words::stopped(const platform::DbError &error) const
{
    // A lost session lets the server free the lock, so the work stopped instead of going on
    // without it.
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
    // Only SIGINT, SIGTERM and SIGHUP get names; any other signal reads as "signal" and its
    // number.
    const QString by = signal == SIGINT    ? QStringLiteral("Ctrl-C (SIGINT)")
                       : signal == SIGTERM ? QStringLiteral("SIGTERM")
                       : signal == SIGHUP  ? QStringLiteral("SIGHUP")
                                           : QStringLiteral("signal %1").arg(signal);
    // The request's name, such as "add-unit", is what scripts/db was asked to run.
    return QStringLiteral("scripts/db %1 was ended by %2 while it worked on %3: it stopped "
                          "there, before its next statement.")
        .arg(m_request.name, by, server());
}

QString Words::doneThough() const
{
    // Worded for a connection lost after the work was in, so there is nothing to mend.
    return QStringLiteral("The connection to %1 was lost as scripts/db %2 ended, once its work "
                          "was in: the server holds it whole.")
        .arg(server(), m_request.name);
}

QString Words::holdsNow(const SchemaCheck &check) const
{
    // Working comes first: while the lock is held elsewhere nothing of the database could be read
    // to describe.
    if (check.state == SchemaState::Working)
        return QStringLiteral("%1 has not let the lock of the work go yet (the session of the "
                              "work that stopped is still ending, or another command began "
                              "there): the next command says what it holds.")
            .arg(server());
    // current() means every step of this build is there; anything else falls to dbstate's state
    // wording after a plain ". ".
    if (check.current())
        return QStringLiteral("The database on %1 has every upgrade step of this build.")
            .arg(server());
    return state(check, QStringLiteral(". "));
}

QString Words::notAdded() const
{
    // Worded for add-unit and add-company whose rows were not kept although the schema is current.
    return QStringLiteral("The database on %1 has every upgrade step of this build, and %2 is "
                          "not there: nothing of the work was kept.")
        .arg(server(), unitOrCompany());
}

QString Words::unreadable() const
{
    // Leaves the description to the next command instead of guessing at what the server holds.
    return QStringLiteral("What %1 holds now cannot be read: the next command says it.")
        .arg(server());
}

} // namespace admin
