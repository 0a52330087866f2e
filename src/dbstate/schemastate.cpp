/*
 * Holds the tables of the builds and of the upgrade steps, and derives from them the program's
 * tables, the organisation's tables and the build table names, putting in the given accounts
 * schema where asked. checkSchema reads the server in a fixed order: the lock of the schema work
 * first, then the schemas and their settings, then every table, routine and event of the schemas,
 * then the rows of the step table. From these it picks one SchemaState and returns at the first
 * test that decides it, so missing and newest are filled only for Installed and Unrecorded. The
 * methods of SchemaCheck only compare its lists and query nothing.
 */
#include "schemastate.h"

#include <algorithm>

namespace dbstate {

// The rows of each entry decide whether organisationTables lists it, and the order here is the
// order buildTableNames gives back. The names of the accounts schema are written as accs_21_22,
// and inSchemas renames them when a check names another accounts schema.
const QList<BuildTable> kBuildTables{
    {QStringLiteral("tarvelo.unitmaster"), Rows::Organisation},
    {QStringLiteral("tarvelo.acc_companymaster"), Rows::Organisation},
    {QStringLiteral("tarvelo.productmaster"), Rows::Organisation},
    {QStringLiteral("tarvelo.versionmaster"), Rows::Setup},
    {QStringLiteral("tarvelo.acc_telnomaster"), Rows::Organisation},
    {QStringLiteral("tarvelo.advt_fieldstaff"), Rows::Setup},
    {QStringLiteral("tarvelo.userdetails"), Rows::Setup},
    {QStringLiteral("tarvelo.usergroups"), Rows::Setup},
    {QStringLiteral("tarvelo.unitaccess"), Rows::Setup},
    {QStringLiteral("tarvelo.numbersetup"), Rows::Setup},
    {QStringLiteral("hr0910.numbersetup"), Rows::Setup},
    {QStringLiteral("hr0910.hr_department"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_group"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_class"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_sal_add"), Rows::Setup},
    {QStringLiteral("hr0910.hr_sal_ded"), Rows::Setup},
    {QStringLiteral("hr0910.hr_designation"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_bloodgroup"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_leavemaster"), Rows::Setup},
    {QStringLiteral("hr0910.hr_holiday_master"), Rows::Setup},
    {QStringLiteral("hr0910.hr_emptype"), Rows::Setup},
    {QStringLiteral("hr0910.hr_otherallowance"), Rows::Setup},
    {QStringLiteral("hr0910.hr_shift"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_master"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_bulk_update"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_ot_settings"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_da_slabs"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_leave_settings"), Rows::Setup},
    {QStringLiteral("hr0910.hr_sal_scale"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_hra"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_cca"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_hra_old"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_transallow"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_sal_scale_zaredevod"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_night_settings"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_night_settings_zaredevod"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_employee"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_det"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_qual"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_otheradditions"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_otherdeductions"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_ser_history"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_attendance"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_leave"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_sal_deductions"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_sal_additions"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_night_allowance"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_bonus"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_overtime"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_finalize"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_salary"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_sal_det"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_sal_basic"), Rows::Organisation},
    {QStringLiteral("hr0910.hr_emp_sal_statement"), Rows::Organisation},
    {QStringLiteral("hr0910.acc_companymaster"), Rows::Setup},
    {QStringLiteral("hr0910.Companymaster"), Rows::Setup},
    {QStringLiteral("hr0910.advt_Companymaster"), Rows::Setup},
    {QStringLiteral("accs_21_22.acc_tel_exp"), Rows::Organisation},
    {QStringLiteral("accs_21_22.acc_tel_exp_trans"), Rows::Organisation},
};

// checkSchema treats this table, when it is found with neither step 1 nor the install's record
// recorded, as a sign of a database that no earlier build made.
const QList<StepTable> kStepTables{
    {1, QStringLiteral("hr0910.hr_sal_run"), Rows::Organisation},
};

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
// Bound as (number, name). step_no is the primary key, so recording the same step twice makes the
// statement fail.
const QString kRecordStepSql = QStringLiteral(
    "INSERT INTO hr0910.hr_schema_step (step_no, step_name, applied_at) VALUES (?, ?, NOW())");
// Only row 0 changes, so the rows of the steps keep their own times.
const QString kRenameInstallSql = QStringLiteral(
    "UPDATE hr0910.hr_schema_step SET step_name=?, applied_at=NOW() WHERE step_no=0");

namespace {

// 1 while a session other than this one holds the lock.
const QString kHeldElsewhereSql =
    QStringLiteral("select coalesce(is_used_lock(?) <> connection_id(), 0)");
// Each of these takes the schemas' "in" list. Those that read what the schemas hold name it in
// the order of the names, whichever the server reads first.
const QString kExistingSql =
    QStringLiteral("select schema_name, default_character_set_name, default_collation_name "
                   "from information_schema.schemata where schema_name %1");
// A view (or sequence) is never the program's, whatever its name: the builds make tables alone.
const QString kTablesSql = QStringLiteral(
    "select table_schema, table_name, case table_type when 'BASE TABLE' then 'table' else "
    "lower(table_type) end from information_schema.tables where table_schema %1 order by 1, 2");
// The routine type is lowered to give the kind word that is put before the name in
// SchemaCheck::foreign.
const QString kRoutinesSql =
    QStringLiteral("select routine_schema, routine_name, lower(routine_type) from "
                   "information_schema.routines where routine_schema %1 order by 1, 2");
// Events get the fixed kind 'event' in the third column. All three queries then give rows of one
// shape (schema, name, kind) to the one loop in checkSchema.
const QString kEventsSql = QStringLiteral(
    "select event_schema, event_name, 'event' from information_schema.events where "
    "event_schema %1 order by 1, 2");
// Rows come in step order. Row 0 is the install's record and the others are the steps applied.
const QString kStepsSql =
    QStringLiteral("select step_no, step_name from hr0910.hr_schema_step order by step_no");
// Bound as (schema, table). organisationOf asks this first, so it never runs a count on a table
// that is not there.
const QString kTableThereSql = QStringLiteral(
    "select count(*) from information_schema.tables where table_schema=? and table_name=?");

// The rows that make an organisation.
struct OrganisationCount
{
    // schema and table are the name looked up with kTableThereSql before countSql runs.
    const char *schema;
    const char *table;
    // The word after the count: one for a count of exactly 1, many otherwise, as in "1 unit" and
    // "2 units".
    const char *one;
    const char *many;
    // Run as it stands, with no bound values.
    const char *countSql;
};
// The order of these entries is the order of the phrases organisationOf gives: units, companies,
// users, employees.
const OrganisationCount kOrganisationCounts[] = {
    {"tarvelo", "unitmaster", "unit", "units", "select count(*) from tarvelo.unitmaster"},
    {"tarvelo", "acc_companymaster", "company", "companies",
     "select count(*) from tarvelo.acc_companymaster"},
    {"tarvelo", "userdetails", "user", "users", "select count(*) from tarvelo.userdetails"},
    {"hr0910", "hr_employee", "employee", "employees", "select count(*) from hr0910.hr_employee"},
};

// The names of `among` that `found` holds, in the order of `among`.
QStringList inOrder(const QStringList &among, const QStringList &found)
{
    QStringList names;
    // Each name of among is added at most once, so a name repeated in found counts once, and a
    // name of found that is not in among is dropped.
    for (const QString &name : among) {
        if (found.contains(name))
            names << name;
    }
    return names;
}

// The schemas of a check: kSchemas, with `accounts` in place of the install's accounts schema.
QStringList checkedSchemas(const QString &accounts)
{
    QStringList schemas = kSchemas;
    // kSchemas holds kAccountsSchema, so indexOf finds it, and the given name takes its place last
    // in the list: for accounts "accs_22_23", the third name becomes accs_22_23.
    schemas.replace(schemas.indexOf(kAccountsSchema), accounts);
    return schemas;
}

// A table of the builds or the steps ("schema.table") in the schemas of a check.
QString inSchemas(const QString &table, const QString &accounts)
{
    // Example: "accs_21_22.acc_tel_exp" with accounts "accs_22_23": dot is 10 and left(10) is the
    // accounts schema, so the result is "accs_22_23.acc_tel_exp". A table of any other schema
    // comes back unchanged.
    const qsizetype dot = table.indexOf(QLatin1Char('.'));
    if (table.left(dot) != kAccountsSchema)
        return table;
    return accounts + table.mid(dot);
}

} // namespace

QStringList programTables(const QString &accountsSchema)
{
    // The step table comes first, then the build tables and the step tables with their accounts
    // names renamed. checkSchema matches the tables it finds against this list, and any table not
    // in it is foreign.
    QStringList tables{kRecordSchema + QLatin1Char('.') + kStepTable};
    for (const BuildTable &t : kBuildTables)
        tables << inSchemas(t.table, accountsSchema);
    for (const StepTable &t : kStepTables)
        tables << inSchemas(t.table, accountsSchema);
    return tables;
}

platform::Params schemaNames(const QStringList &schemas)
{
    // Each schema becomes one bound value, in the order of the list, to match the marks that
    // schemasIn writes for the same list.
    platform::Params names;
    for (const QString &schema : schemas)
        names << schema;
    return names;
}

QStringList buildTableNames()
{
    // The names stay as kBuildTables writes them, with accs_21_22 unrenamed, whatever accounts
    // schema an install uses.
    QStringList names;
    for (const BuildTable &t : kBuildTables)
        names << t.table;
    return names;
}

QStringList organisationTables()
{
    // The build tables come first and the step tables after, as their lists write them, with no
    // accounts schema renamed.
    QStringList tables;
    for (const BuildTable &t : kBuildTables) {
        if (t.rows == Rows::Organisation)
            tables << t.table;
    }
    for (const StepTable &t : kStepTables) {
        if (t.rows == Rows::Organisation)
            tables << t.table;
    }
    return tables;
}

QString schemasIn(const QStringList &schemas)
{
    // The number of marks follows the size of the list, so the values bound with it must come from
    // schemaNames of the same list.
    return QStringLiteral("in (%1)").arg(platform::placeholders(schemas.size()));
}

QMap<QString, QString> schemaSettings(platform::Db &db, const QStringList &schemas)
{
    QMap<QString, QString> settings;
    const platform::Reader rows =
        db.query(kExistingSql.arg(schemasIn(schemas)), schemaNames(schemas));
    // The keys are the names the server returns, so a schema that is not there gets no key. The
    // value joins the character set and the collation with a slash.
    for (const QVariantList &row : rows.rows())
        settings.insert(row.value(0).toString(),
                        row.value(1).toString() + QLatin1Char('/') + row.value(2).toString());
    return settings;
}

bool SchemaCheck::current() const
{
    // Working, Begun, Some and None are never current, whatever the steps. missing and newest are
    // filled only for Installed and Unrecorded, so for the other states the last two tests always
    // pass.
    return (state == SchemaState::Installed || state == SchemaState::Unrecorded)
           && missing.isEmpty() && !newer();
}

QStringList SchemaCheck::absent() const
{
    QStringList names;
    // Measured against present, not existing: a schema that is there but holds nothing is listed
    // too.
    for (const QString &schema : schemas) {
        if (!present.contains(schema))
            names << schema;
    }
    return names;
}

QStringList SchemaCheck::empty() const
{
    QStringList names;
    // Those in existing but not in present: there, but with no table, view, routine or event.
    for (const QString &schema : existing) {
        if (!present.contains(schema))
            names << schema;
    }
    return names;
}

QStringList organisationOf(platform::Db &db)
{
    QStringList held;
    for (const OrganisationCount &t : kOrganisationCounts) {
        // A table that is not there is skipped instead of counted, so its count never fails the
        // call.
        if (db.singleValue(kTableThereSql,
                           {QString::fromLatin1(t.schema), QString::fromLatin1(t.table)})
                .toInt()
            == 0)
            continue;
        const int rows = db.singleValue(QString::fromLatin1(t.countSql)).toInt();
        // A count of 0 adds nothing, so a server with no organisation rows gives an empty list.
        if (rows > 0)
            held << QStringLiteral("%1 %2").arg(rows).arg(
                QString::fromLatin1(rows == 1 ? t.one : t.many));
    }
    return held;
}

SchemaCheck checkSchema(platform::Db &db, int buildSteps, const QString &accountsSchema)
{
    SchemaCheck check;
    check.buildSteps = buildSteps;
    check.schemas = checkedSchemas(accountsSchema);
    // The lock is tested before anything is read. When another session holds it, the check returns
    // Working with only buildSteps and schemas filled. The comparison with connection_id makes
    // this connection's own lock count as free, and a free lock gives NULL, which coalesce turns
    // into 0.
    if (db.singleValue(kHeldElsewhereSql, {kSchemaWorkLock}) == QStringLiteral("1")) {
        check.state = SchemaState::Working;
        return check;
    }
    const QString in = schemasIn(check.schemas);
    const platform::Params names = schemaNames(check.schemas);
    check.settings = schemaSettings(db, check.schemas);
    // existing is made from the keys of settings, so it holds what information_schema.schemata
    // returned, put in the order of check.schemas.
    check.existing = inOrder(check.schemas, check.settings.keys());
    // The program's tables, and what else the schemas hold, which no install of this program
    // made: a schema that holds anything at all holds something.
    const QStringList programs = programTables(accountsSchema);
    QStringList tables;
    QStringList holding;
    // A row is a program table only when its kind is table and its name is in programs. Any other
    // table, and every view, sequence, routine and event, goes to foreign. Every row, the
    // program's or foreign, marks its schema as holding something.
    for (const QString &sql : {kTablesSql, kRoutinesSql, kEventsSql}) {
        const platform::Reader found = db.query(sql.arg(in), names);
        for (const QVariantList &row : found.rows()) {
            const QString schema = row.value(0).toString();
            const QString name = schema + QLatin1Char('.') + row.value(1).toString();
            const QString kind = row.value(2).toString();
            if (kind == QStringLiteral("table") && programs.contains(name))
                tables << name;
            else
                check.foreign << QStringLiteral("the %1 %2").arg(kind, name);
            holding << schema;
        }
    }
    // inOrder keeps each schema once, however many rows named it.
    check.present = inOrder(check.schemas, holding);

    QList<int> have;
    // The step table is read only when it was found among the program's tables. Its row 0 gives
    // record, and the other rows give the steps applied.
    check.stepTable = tables.contains(kRecordSchema + QLatin1Char('.') + kStepTable);
    if (check.stepTable) {
        const platform::Reader steps = db.query(kStepsSql);
        for (const QVariantList &row : steps.rows()) {
            const int step = row.value(0).toInt();
            if (step == 0)
                check.record = row.value(1).toString();
            else
                have << step;
        }
    }
    // A begun install wins over every later test. The organisation's rows are counted so the words
    // for this state can tell whether rows were entered since.
    if (check.record == kInstallBegun) {
        check.state = SchemaState::Begun;
        check.organisation = organisationOf(db);
        return check;
    }
    const bool recorded = check.record == kInstallEnded;
    // Nothing held anywhere gives None. When the record says the install ended, the state is Some
    // instead, so an ended install is never reported as an empty server.
    if (check.present.isEmpty()) {
        check.state = recorded ? SchemaState::Some : SchemaState::None;
        return check;
    }
    // Some schemas hold things while others are empty or absent: the state is Some whatever the
    // record says, and missingTables stays empty.
    if (check.present.size() < check.schemas.size()) {
        check.state = SchemaState::Some;
        return check;
    }
    // Reached only when every schema holds something. Each build table is looked for under its
    // renamed accounts name, and the ones not found are kept for the words.
    for (const BuildTable &t : kBuildTables) {
        if (!tables.contains(inSchemas(t.table, accountsSchema)))
            check.missingTables << inSchemas(t.table, accountsSchema);
    }
    if (!check.missingTables.isEmpty()) {
        check.state = SchemaState::Some;
        return check;
    }
    // Without the install's record, the tables of steps whose record is not there either make
    // a database that no earlier build made: its record was lost.
    if (!recorded) {
        for (const StepTable &t : kStepTables) {
            const QString table = inSchemas(t.table, accountsSchema);
            // Example: no record, every build table there, and hr0910.hr_sal_run found while step
            // 1 is not in the step table. The table is listed and the state becomes Some.
            if (tables.contains(table) && !have.contains(t.step))
                check.unrecordedStepTables << table;
        }
    }
    if (!check.unrecordedStepTables.isEmpty()) {
        check.state = SchemaState::Some;
        return check;
    }
    check.state = recorded ? SchemaState::Installed : SchemaState::Unrecorded;
    // The steps from 1 to buildSteps that are not recorded are missing, in order: with buildSteps
    // 4 and steps 1 and 2 recorded, missing is 3 and 4.
    for (int step = 1; step <= buildSteps; ++step) {
        if (!have.contains(step))
            check.missing << step;
    }
    // newest is the highest recorded step above 0, and stays 0 when there is none. Any value above
    // buildSteps makes newer() true.
    for (int step : have)
        check.newest = std::max(check.newest, step);
    return check;
}

} // namespace dbstate
