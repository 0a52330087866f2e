#pragma once

#include "platform/db.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a server holds of the program's database, as the program's start-up and the
// administrator's commands (tarvelo-admin) both read it: the one place that names the schemas,
// the tables every build made, what makes an organisation, the lock of the schema work, the
// install's record and the table of upgrade steps.
namespace dbstate {

// The upgrade steps of the database (db/upgrade) this build works with: steps 1 to
// kSchemaSteps, each recorded in hr_schema_step once applied.
inline constexpr int kSchemaSteps = 3;

// The program's schemas, in the order the install makes them.
inline const QStringList kSchemas{QStringLiteral("tarvelo"), QStringLiteral("hr0910"),
                                  QStringLiteral("accs_21_22")};
// The schemas as the bound values of an "in (?,?,?)".
platform::Params schemaNames();
// The schema that holds the install's record and the steps.
inline const QString kRecordSchema = QStringLiteral("hr0910");
inline const QString kStepTable = QStringLiteral("hr_schema_step");

// The tables of the schema files (db/schema) as "schema.table": every build made them, those of
// before installs and steps were recorded too. The tables that upgrade steps add are not among
// them. A test holds the list to the schema files.
extern const QStringList kBuildTables;

// The named lock an administrator's command holds, on the very connection that does its work,
// for as long as it installs the database or undoes an install, brings it up to date, adds a
// unit or company, or empties the private server. No second command works on the database
// meanwhile, and the program does not open it. The server lets the lock go when that
// connection ends, and the work ends with it.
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
    Some,       // part of the database, and no install record that says what to do with it
    Begun,      // an install began and did not end
    Installed,  // an install ended, and its three schemas are there
    Unrecorded, // every table of the builds and no install record: a database of an earlier build
    Working,    // another session holds the lock of the schema work
};

struct SchemaCheck
{
    SchemaState state = SchemaState::None;
    QStringList present;  // the schemas that hold tables, in the order of kSchemas
    QStringList existing; // the schemas that are there, empty ones too, in the same order
    bool stepTable = false;
    QString record; // the install's record: kInstallBegun, kInstallEnded or none
    // Of a database without a record whose schemas are all there: the tables of the builds
    // (kBuildTables) it lacks.
    QStringList missingTables;
    // What the schemas hold of an organisation ("1 unit", "2 employees"...): of an install that
    // did not end, rows entered since, which nothing of the install made and no undo may remove.
    QStringList organisation;
    QList<int> missing; // the steps of this build an installed or unrecorded database lacks
    int newest = 0;     // the database's last step
    int buildSteps = kSchemaSteps;

    // The database has a step this build does not know.
    bool newer() const { return newest > buildSteps; }
    // An installed (or unrecorded) database with every step of this build and none newer.
    bool current() const;
    // The schemas the server lacks, in the order of kSchemas.
    QStringList absent() const;
};

// What the server of the connection holds; the lock of the schema work held by the connection
// itself is no other session's work. Throws platform::DbError when a statement fails.
SchemaCheck checkSchema(platform::Db &db, int buildSteps = kSchemaSteps);

// What the schemas hold of an organisation (a unit, company, user or employee), as "2 units",
// "1 user"...; a table that is not there holds none. Nothing of an organisation is ever removed
// by a command.
QStringList organisationOf(platform::Db &db);

} // namespace dbstate
