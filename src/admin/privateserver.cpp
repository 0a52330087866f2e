/*
 * Fills and copies the private server's rows through a SchemaWork, whose exec and execFile send
 * each statement. firstRows and loadDemo run their SQL files in a fixed order. copySeed keeps the
 * testseed schema's copy of the program's tables in step with their columns, then renews its copy
 * of the steps applied. columnsOf and table supply the column lists and quoted names that copySeed
 * compares and writes.
 */
#include "privateserver.h"

#include "admin/sqlfiles.h"
#include "admin/statements.h"
#include "dbstate/schemastate.h"


namespace admin::privateserver {

namespace {

const QString kCopySchema = QStringLiteral("testseed");

const QString kMakeCopySchemaSql = QStringLiteral(
    "CREATE DATABASE IF NOT EXISTS testseed CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
const QString kDropCopySchemaSql = QStringLiteral("DROP DATABASE IF EXISTS testseed");
// Takes the schemas' "in" list.
const QString kBaseTablesSql = QStringLiteral(
    "select table_schema, table_name from information_schema.tables where table_schema %1 and "
    "table_type='BASE TABLE' order by table_schema, table_name");
// Ordered by position, so copySeed counts a moved column as a change; a table that does not exist
// yields no columns.
const QString kColumnsSql =
    QStringLiteral("select column_name from information_schema.columns where table_schema=? and "
                   "table_name=? order by ordinal_position");
const QString kDropCopySql = QStringLiteral("DROP TABLE IF EXISTS testseed.tmp_copy");
const QString kCopyStepsSql = QStringLiteral(
    "DELETE FROM testseed.hr0910__hr_schema_step");
const QString kCopyStepsAgainSql = QStringLiteral(
    "INSERT INTO testseed.hr0910__hr_schema_step SELECT * FROM hr0910.hr_schema_step");

QString table(const QString &schema, const QString &name)
{
    return quotedName(schema) + QLatin1Char('.') + quotedName(name);
}

QStringList columnsOf(platform::Db &db, const QString &schema, const QString &name)
{
    QStringList columns;
    const platform::Reader rows = db.query(kColumnsSql, {schema, name});
    for (const QVariantList &row : rows.rows())
        columns << row.value(0).toString();
    return columns;
}

} // namespace

void firstRows(SchemaWork &work)
{
    work.execFile(kDemoCodesFile);
    work.execFile(kSeedFile);
    work.execFile(kCountersFile);
    work.exec(kDropCounterTablesSql);
}

void dropSeedCopy(SchemaWork &work)
{
    work.exec(kDropCopySchemaSql);
}

void copySeed(SchemaWork &work)
{
    platform::Db &db = work.db();
    work.exec(kMakeCopySchemaSql);
    const QStringList programs = dbstate::programTables();
    // %1 becomes dbstate::schemasIn(), and its placeholders are bound to dbstate::schemaNames().
    const platform::Reader tables = db.query(kBaseTablesSql.arg(dbstate::schemasIn()), dbstate::schemaNames());
    for (const QVariantList &row : tables.rows()) {
        const QString schema = row.value(0).toString();
        const QString name = row.value(1).toString();
        // The tests put back the program's tables alone: one made by hand is left as it is.
        if (!programs.contains(schema + QLatin1Char('.') + name))
            continue;
        const QString copyName = schema + QStringLiteral("__") + name;
        const QStringList columns = columnsOf(db, schema, name);
        const QStringList copied = columnsOf(db, kCopySchema, copyName);
        // Same names in the same order: the copy and its rows stay as they are.
        if (copied == columns)
            continue;
        const QString copy = table(kCopySchema, copyName);
        // There is no copy yet, so it is made now with the table's current rows.
        if (copied.isEmpty()) {
            work.exec(QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2")
                          .arg(copy, table(schema, name)));
            continue;
        }
        // Worked case: a copy with (id, a, b) and a table with (id, a, c) keep id and a. The
        // rebuilt copy has the table's columns, with id and a filled from the old copy's rows and
        // c left to what the insert gives a column it does not name.
        QStringList kept;
        for (const QString &column : copied) {
            if (columns.contains(column))
                kept << quotedName(column);
        }
        // Clears a tmp_copy that an earlier run, stopped before its rename, may have left.
        work.exec(kDropCopySql);
        work.exec(QStringLiteral("CREATE TABLE testseed.tmp_copy AS SELECT * FROM %1 LIMIT 0")
                      .arg(table(schema, name)));
        // With no column in common, the copy is rebuilt with no rows.
        if (!kept.isEmpty())
            work.exec(QStringLiteral("INSERT INTO testseed.tmp_copy (%1) SELECT %1 FROM %2")
                          .arg(kept.join(QLatin1Char(',')), copy));
        work.exec(QStringLiteral("DROP TABLE %1").arg(copy));
        work.exec(QStringLiteral("RENAME TABLE testseed.tmp_copy TO %1").arg(copy));
    }
    // Runs after every table, changed or not: the steps copy is emptied and refilled from
    // hr0910.hr_schema_step.
    work.exec(kCopyStepsSql);
    work.exec(kCopyStepsAgainSql);
}

void loadDemo(SchemaWork &work)
{
    // The statements are committed together; if one throws, commit is not reached.
    platform::Transaction rows(work.db());
    work.execFile(kDemoCodesFile);
    work.execFile(kCountersFile);
    work.execFile(kDemoFile);
    work.exec(kDropCounterTablesSql);
    work.commit(rows);
}

} // namespace admin::privateserver
