#pragma once

#include "admin/decision.h"
#include "admin/request.h"
#include "dbstate/schemastate.h"
#include "platform/dberror.h"

#include <QString>

namespace admin {

// What a command says, in the administrator's words: why it changed nothing, what it did, and
// where it stopped. Each command it names carries the options that name the server.
class Words
{
public:
    explicit Words(const Request &request);

    // --- Refusals -------------------------------------------------------------------------
    QString refusal(Refusal refusal, const dbstate::SchemaCheck &check) const;
    // The server did not take the connection.
    QString notConnected(const platform::DbError &error) const;
    // The private server's socket is not one that scripts/db made (`dataFolder` is where its
    // data would be).
    QString notThePrivateServer(const QString &dataFolder) const;
    // A unit or company of the code is there already, under `name`.
    QString thereAlready(const QString &name) const;

    // --- What the work did ----------------------------------------------------------------
    QString installed() const;
    QString reinstalled() const;
    // `removed`: the schemas that were there.
    QString undone(const QStringList &removed) const;
    QString recordedAsInstalled() const;
    QString stepApplied(const QString &step) const;
    QString upToDate() const;
    // `others`: how many companies get the new unit's counter rows, or units the company's.
    QString added(int others) const;
    QString demoLoaded() const;

    // --- Where it stopped -----------------------------------------------------------------
    // The statement that failed, and why.
    QString stopped(const platform::DbError &error) const;
    // The signal that asked the command to end (Ctrl-C, SIGTERM, SIGHUP) before a statement.
    QString interrupted(int signal) const;
    // The work whose connection was lost once its last statement was sent is whole.
    QString doneThough() const;
    // What the server holds after the stop, as `check` reads it.
    QString holdsNow(const dbstate::SchemaCheck &check) const;
    // The unit or company of a stopped command is not there.
    QString notAdded() const;
    QString unreadable() const;

private:
    QString server() const;
    QString installCommand() const;
    QString undoCommand() const;
    QString upgradeCommand() const;
    QString holdsSome(const dbstate::SchemaCheck &check) const;
    QString holdsBegunOrganisation(const dbstate::SchemaCheck &check) const;
    // "the unit BR", "the company AM"
    QString unitOrCompany() const;

    const Request &m_request;
};

} // namespace admin
