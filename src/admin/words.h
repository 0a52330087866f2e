#pragma once

#include "admin/decision.h"
#include "admin/request.h"
#include "dbstate/schemastate.h"
#include "dbstate/schemawords.h"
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
    // The server at the private server's socket is not one that scripts/db made: its data
    // folder `dataFolder` holds no mark of it.
    QString notThePrivateServer(const QString &dataFolder) const;
    // A unit or company of the code is there already, under `name`.
    QString thereAlready(const QString &name) const;

    // --- What the work did ----------------------------------------------------------------
    QString installed() const;
    QString reinstalled() const;
    // Of the database `check` read before the undo.
    QString undone(const dbstate::SchemaCheck &check) const;
    // An empty schema the install filled, with its settings ("charset/collation") before and
    // after.
    QString settingsSet(const QString &schema, const QString &before,
                        const QString &after) const;
    QString recordedAsInstalled() const;
    QString stepApplied(const QString &step) const;
    QString upToDate() const;
    // `others`: how many companies get the new unit's counter rows, or units the company's.
    QString added(int others) const;
    QString demoLoaded() const;
    // The private server holds no organisation after a start without the demo.
    QString demoNotLoaded() const;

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
    dbstate::Mending mending() const;
    // The refusal, without naming what the program never makes.
    QString refusalOf(Refusal refusal, const dbstate::SchemaCheck &check) const;
    // The database's state in the words dbstate gives it, `between` what it holds and what to do.
    QString state(const dbstate::SchemaCheck &check, const QString &between) const;
    // "the unit BR", "the company AM"
    QString unitOrCompany() const;

    const Request &m_request;
};

} // namespace admin
