#pragma once

#include "platform/db.h"
#include "platform/namedlock.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What a server holds of the program's database, as the program's start-up and the
// administrator's commands (tarvelo-admin) both read it: the one place that names the schemas,
// the tables every build made, what makes an organisation, the lock of the schema work, the
// install's record and the table of upgrade steps.
namespace dbstate {

// The upgrade steps of the database (db/upgrade) this build works with: steps 1 to
// kSchemaSteps, each recorded in hr_schema_step once applied.
inline constexpr int kSchemaSteps = 4;

// The program's schemas, in the order the install makes them.
inline const QStringList kSchemas{QStringLiteral("tarvelo"), QStringLiteral("hr0910"),
                                  QStringLiteral("accs_21_22")};
// The accounts schema an install makes; the program reads the one its settings name.
inline const QString kAccountsSchema = QStringLiteral("accs_21_22");
// The schemas as the bound values of an "in" list, and that list: "in (?,?,?)".
platform::Params schemaNames(const QStringList &schemas = kSchemas);
QString schemasIn(const QStringList &schemas = kSchemas);
// The schema that holds the install's record and the steps.
inline const QString kRecordSchema = QStringLiteral("hr0910");
inline const QString kStepTable = QStringLiteral("hr_schema_step");

// Whose rows a table of the program holds: an organisation's own, from its units and companies
// to its salary runs, which the benchmarks' generator replaces; or rows of the program's set-up,
// which it keeps: the version, the users and their access, the counters, the seed's pay heads
// and leave and employee types, the holiday and leave rules, and the company tables of the
// suite's other applications.
enum class Rows { Organisation, Setup };

// The tables of the schema files (db/schema), each as "schema.table": every build made them,
// those of before installs and steps were recorded too. The tables that upgrade steps add are
// not among them. A test holds the list to the schema files.
struct BuildTable
{
    QString table;
    Rows rows;
};
extern const QList<BuildTable> kBuildTables;

// The tables the upgrade steps add, each with the step that makes it. A test holds the list to
// the steps' files.
struct StepTable
{
    int step;
    QString table; // "schema.table"
    Rows rows;
};
extern const QList<StepTable> kStepTables;

// The names of the tables of the builds, in the order of the schema files.
QStringList buildTableNames();

// The tables the builds and their steps make, the step table among them, with `accountsSchema`
// in place of accs_21_22. Any other table, and every view, routine and event, in the schemas is
// an administrator's: no command makes, changes or removes it.
QStringList programTables(const QString &accountsSchema = kAccountsSchema);

// The tables of the builds and the steps that hold an organisation's own rows: what the
// benchmarks' generator replaces.
QStringList organisationTables();

// The named lock an administrator's command holds, on the very connection that does its work,
// for as long as it installs the database or undoes an install, brings it up to date, adds a
// unit or company, or empties the private server. No second command works on the database
// meanwhile, and the program does not open it. The server lets the lock go when that
// connection ends, and the work ends with it.
inline const QString kSchemaWorkLock = QStringLiteral("tarvelo.schema");

// That lock on a connection: every command that works on the database takes it this one way.
class SchemaWorkLock : public platform::NamedLock
{
public:
    explicit SchemaWorkLock(platform::Db &db)
        : platform::NamedLock(db, kSchemaWorkLock)
    {
    }
};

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
    None,       // none of the schemas holds anything (a table, view, routine or event)
    Some,       // part of the database, and no install record that says what to do with it
    Begun,      // an install began and did not end
    Installed,  // an install ended, and its three schemas are there
    // every table of the builds, no install record and no table of a step unrecorded: a database
    // of an earlier build
    Unrecorded,
    Working,    // another session holds the lock of the schema work
};

struct SchemaCheck
{
    SchemaState state = SchemaState::None;
    // The schemas checked: kSchemas, with the accounts schema the check was given.
    QStringList schemas = kSchemas;
    QStringList present;  // the schemas that hold anything, in the order of `schemas`
    QStringList existing; // the schemas that are there, empty ones too, in the same order
    // Of each schema that is there, its character set and collation: "latin1/latin1_swedish_ci".
    QMap<QString, QString> settings;
    // What the schemas hold that neither the builds nor their steps make, an administrator's,
    // as "the procedure hr0910.totals" or "the view tarvelo.heads": every view, routine and
    // event, and the tables of other names.
    QStringList foreign;
    bool stepTable = false;
    QString record; // the install's record: kInstallBegun, kInstallEnded or none
    // Of a database without a record whose schemas are all there: the tables of the builds
    // (kBuildTables) it lacks.
    QStringList missingTables;
    // Of a database without a record whose tables of the builds are all there: the tables of
    // upgrade steps it holds with no record of their step, which no earlier build made.
    QStringList unrecordedStepTables;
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
    // The schemas the server lacks, in the order of `schemas`.
    QStringList absent() const;
    // The schemas that are there and hold nothing.
    QStringList empty() const;
};

// What the server of the connection holds, with `accountsSchema` in place of accs_21_22; the
// lock of the schema work held by the connection itself is no other session's work. Throws
// platform::DbError when a statement fails.
SchemaCheck checkSchema(platform::Db &db, int buildSteps = kSchemaSteps,
                        const QString &accountsSchema = kAccountsSchema);

// Of each of the schemas that is there, its character set and collation (see SchemaCheck).
QMap<QString, QString> schemaSettings(platform::Db &db, const QStringList &schemas = kSchemas);

// What the schemas hold of an organisation (a unit, company, user or employee), as "2 units",
// "1 user"...; a table that is not there holds none. Nothing of an organisation is ever removed
// by a command.
QStringList organisationOf(platform::Db &db);

} // namespace dbstate
