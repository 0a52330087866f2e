#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The SQL files of the build (db/ of the checkout it was built from), which the build keeps in
// the program as resources: a command installs and upgrades exactly its build's schema and
// steps, whatever the checkout holds by the time it runs.
namespace admin {

// The schema files (db/schema), in the order of their names.
QStringList schemaFiles();

inline const QString kSeedFile = QStringLiteral(":/db/seed/01_seed.sql");
// The private server's: the demo's codes, which its install enters the seed rows with, and the
// demo organisation.
inline const QString kDemoCodesFile = QStringLiteral(":/db/demo/00_codes.sql");
inline const QString kDemoFile = QStringLiteral(":/db/demo/01_demo.sql");
inline const QString kUnitFile = QStringLiteral(":/db/organisation/unit.sql");
inline const QString kCompanyFile = QStringLiteral(":/db/organisation/company.sql");
inline const QString kCountersFile = QStringLiteral(":/db/organisation/counters.sql");
// The temporary tables that name the units and companies counters.sql makes counter rows for,
// which its caller fills in the same session: dropped once the file has run.
inline const QString kDropCounterTablesSql =
    QStringLiteral("DROP TEMPORARY TABLE IF EXISTS hr0910.counter_units, hr0910.counter_companies");
inline const QString kAdministratorFile = QStringLiteral(":/db/organisation/administrator.sql");

struct UpgradeStep
{
    int number = 0;
    QString name; // the file's name, NNNN-words.sql, as the step is recorded
    QString path;
};

// The upgrade steps (db/upgrade/NNNN-words.sql) in order.
QList<UpgradeStep> upgradeSteps();

// Why the build's steps cannot be applied, or an empty text: they are numbered 1, 2, ...
// without a gap, named NNNN-words.sql, and as many as the program knows (dbstate::kSchemaSteps).
QString stepsProblem(const QList<UpgradeStep> &steps);

// The statements of a file of the build; throws std::runtime_error when the build lacks it.
QStringList statementsOf(const QString &path);

} // namespace admin
