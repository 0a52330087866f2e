#pragma once

#include "platform/db.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a server holds of the program's database, as the program's start-up and the
// administrator's commands (tarvelo-admin) both read it: the one place that names the schemas,
// the lock of the schema work, the install's record and the table of upgrade steps.
namespace shell {

// The upgrade steps of the database (db/upgrade) this build works with: steps 1 to
// kSchemaSteps, each recorded in hr_schema_step once applied.
inline constexpr int kSchemaSteps = 2;

// The program's schemas, in the order of their names.
inline const QStringList kSchemas{QStringLiteral("accs_21_22"), QStringLiteral("hr0910"),
                                  QStringLiteral("tarvelo")};

// The named lock an administrator's command holds, on the very connection that does its work,
// for as long as it installs the database or undoes an install, brings it up to date or adds a
// unit or company. No second command works on the database meanwhile, and the program does
// not open it. The server lets the lock go when that connection ends, and the work ends with
// it.
inline const QString kSchemaWorkLock = QStringLiteral("tarvelo.schema");

// The install records itself as step 0 of hr0910.hr_schema_step: "install-begun" with the
// first table it makes, "install-ended" once every schema, step, seed row and organisation row
// is in.
inline const QString kInstallBegun = QStringLiteral("install-begun");
inline const QString kInstallEnded = QStringLiteral("install-ended");

// Makes hr0910.hr_schema_step holding its step 0, named by the one bound value, in one
// statement (see schemastate.cpp for why nothing can be left of it half made).
extern const QString kMakeStepTableSql;
// Records a step (number, name) as applied now.
extern const QString kRecordStepSql;
// Names step 0 again (the one bound value): the install's record once it ended.
extern const QString kRenameInstallSql;

enum class SchemaState {
    None,       // none of the schemas holds a table (an empty schema holds nothing)
    Some,       // some of them hold tables, and no install of this program began there
    Begun,      // an install began and did not end
    Installed,  // an install ended
    Unrecorded, // all three hold tables and no install record: a database of an earlier build
    Working,    // another session holds the lock of the schema work
};

struct SchemaCheck
{
    SchemaState state = SchemaState::None;
    QStringList present; // the schemas that hold tables, in the order of their names
    bool stepTable = false;
    // What an install that did not end holds of an organisation ("1 unit", "2 employees"...):
    // rows entered since, which nothing of the install made and no undo may remove.
    QStringList organisation;
    QList<int> missing; // the steps of this build an installed or unrecorded database lacks
    int newest = 0;     // the database's last step
    int buildSteps = kSchemaSteps;

    // The database has a step this build does not know.
    bool newer() const { return newest > buildSteps; }
    // An installed (or unrecorded) database with every step of this build and none newer.
    bool current() const;
    // The schemas the server lacks, in the order of their names.
    QStringList absent() const;
};

// What the server of the connection holds; the lock of the schema work held by the connection
// itself is no other session's work. Throws platform::DbError when a statement fails.
SchemaCheck checkSchema(platform::Db &db, int buildSteps = kSchemaSteps);

// The administrator's command, as he types it in a checkout of the build: "scripts/db COMMAND"
// with the server options (each value quoted for the shell where it needs it) and then `more`
// as written; without a host, the command of the checkout's private server.
QString adminCommand(const QString &command, const QString &host = {}, int port = 0,
                     const QString &user = {}, const QString &more = {});

// The names as a sentence names them: "a", "a and b", "a, b and c".
QString listed(const QStringList &names);

// The options of an install's first unit, company and administrator, as the administrator fills
// them in.
inline const QString kInstallOptionsToFill = QStringLiteral(
    "--unit CODE --unit-name NAME --company CODE --company-name NAME --admin NAME");

// A value as one word of a shell command line.
QString shellWord(const QString &value);

} // namespace shell
