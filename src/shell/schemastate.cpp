#include "schemastate.h"

#include <QRegularExpression>

#include <algorithm>

namespace shell {

// The step table comes into being with its row 0 already in it: MariaDB (10.6 and later, which
// the program requires) makes CREATE TABLE atomic, and a CREATE TABLE ... SELECT that fails, is
// killed or is cut off by a crash of the server drops the table it was making. So there is
// either no table, and the server holds nothing of an install, or a table holding step 0: never
// a table without its record, which no command could tell from a database of an earlier build.
const QString kMakeStepTableSql = QStringLiteral(
    "CREATE TABLE hr0910.hr_schema_step ("
    " step_no INT NOT NULL,"
    " step_name VARCHAR(100) NOT NULL,"
    " applied_at DATETIME NOT NULL,"
    " PRIMARY KEY (step_no)"
    ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci"
    " SELECT 0 AS step_no, ? AS step_name, NOW() AS applied_at");
const QString kRecordStepSql = QStringLiteral(
    "INSERT INTO hr0910.hr_schema_step (step_no, step_name, applied_at) VALUES (?, ?, NOW())");
const QString kRenameInstallSql = QStringLiteral(
    "UPDATE hr0910.hr_schema_step SET step_name=?, applied_at=NOW() WHERE step_no=0");

namespace {

// 1 while a session other than this one holds the lock.
const QString kHeldElsewhereSql =
    QStringLiteral("select coalesce(is_used_lock(?) <> connection_id(), 0)");
const QString kPresentSql = QStringLiteral(
    "select table_schema from information_schema.tables where table_schema in (?,?,?) "
    "group by table_schema order by table_schema");
const QString kStepTableSql = QStringLiteral(
    "select count(*) from information_schema.tables where table_schema='hr0910' and "
    "table_name='hr_schema_step'");
const QString kStepsSql =
    QStringLiteral("select step_no, step_name from hr0910.hr_schema_step order by step_no");
const QString kTableThereSql = QStringLiteral(
    "select count(*) from information_schema.tables where table_schema=? and table_name=?");

// The rows that make an organisation.
struct OrganisationTable
{
    const char *schema;
    const char *table;
    const char *one;
    const char *many;
    const char *countSql;
};
const OrganisationTable kOrganisationTables[] = {
    {"tarvelo", "unitmaster", "unit", "units", "select count(*) from tarvelo.unitmaster"},
    {"tarvelo", "acc_companymaster", "company", "companies",
     "select count(*) from tarvelo.acc_companymaster"},
    {"tarvelo", "userdetails", "user", "users", "select count(*) from tarvelo.userdetails"},
    {"hr0910", "hr_employee", "employee", "employees", "select count(*) from hr0910.hr_employee"},
};

// What the schemas hold of an organisation, as "2 units", "1 user"...; a table that is not
// there holds none.
QStringList organisationOf(platform::Db &db)
{
    QStringList held;
    for (const OrganisationTable &t : kOrganisationTables) {
        if (db.singleValue(kTableThereSql,
                           {QString::fromLatin1(t.schema), QString::fromLatin1(t.table)})
                .toInt()
            == 0)
            continue;
        const int rows = db.singleValue(QString::fromLatin1(t.countSql)).toInt();
        if (rows > 0)
            held << QStringLiteral("%1 %2").arg(rows).arg(
                QString::fromLatin1(rows == 1 ? t.one : t.many));
    }
    return held;
}

} // namespace

bool SchemaCheck::current() const
{
    return (state == SchemaState::Installed || state == SchemaState::Unrecorded)
           && missing.isEmpty() && !newer();
}

QStringList SchemaCheck::absent() const
{
    QStringList names;
    for (const QString &schema : kSchemas) {
        if (!present.contains(schema))
            names << schema;
    }
    return names;
}

SchemaCheck checkSchema(platform::Db &db, int buildSteps)
{
    SchemaCheck check;
    check.buildSteps = buildSteps;
    if (db.singleValue(kHeldElsewhereSql, {kSchemaWorkLock}) == QStringLiteral("1")) {
        check.state = SchemaState::Working;
        return check;
    }
    const platform::Reader present = db.query(kPresentSql, {kSchemas[0], kSchemas[1], kSchemas[2]});
    for (const QVariantList &row : present.rows())
        check.present << row.value(0).toString();

    QString record;
    QList<int> have;
    check.stepTable = db.singleValue(kStepTableSql).toInt() > 0;
    if (check.stepTable) {
        const platform::Reader steps = db.query(kStepsSql);
        for (const QVariantList &row : steps.rows()) {
            const int step = row.value(0).toInt();
            if (step == 0)
                record = row.value(1).toString();
            else
                have << step;
        }
    }
    if (record == kInstallBegun) {
        check.state = SchemaState::Begun;
        check.organisation = organisationOf(db);
        return check;
    }
    if (record == kInstallEnded)
        check.state = SchemaState::Installed;
    else if (check.present.isEmpty())
        check.state = SchemaState::None;
    else if (check.present.size() == kSchemas.size())
        check.state = SchemaState::Unrecorded;
    else
        check.state = SchemaState::Some;
    if (check.state != SchemaState::Installed && check.state != SchemaState::Unrecorded)
        return check;

    for (int step = 1; step <= buildSteps; ++step) {
        if (!have.contains(step))
            check.missing << step;
    }
    for (int step : have)
        check.newest = std::max(check.newest, step);
    return check;
}

QString listed(const QStringList &names)
{
    if (names.size() < 2)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ")
           + names.last();
}

QString shellWord(const QString &value)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.:@%+=,/-]+$"));
    if (plain.match(value).hasMatch())
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString adminCommand(const QString &command, const QString &host, int port, const QString &user,
                     const QString &more)
{
    QString line = QStringLiteral("scripts/db ") + command;
    if (!host.isEmpty()) {
        line += QStringLiteral(" --host ") + shellWord(host) + QStringLiteral(" --port ")
                + QString::number(port) + QStringLiteral(" --user ") + shellWord(user);
    }
    if (!more.isEmpty())
        line += QLatin1Char(' ') + more;
    return line;
}

} // namespace shell
