#include "commands.h"

#include "admin/codes.h"
#include "admin/decision.h"
#include "admin/interruption.h"
#include "admin/privateserver.h"
#include "admin/schemawork.h"
#include "admin/sqlfiles.h"
#include "admin/statements.h"
#include "admin/words.h"
#include "dbstate/privatemark.h"
#include "dbstate/schemastate.h"
#include "dbstate/schemawords.h"
#include "platform/db.h"

#include <QList>
#include <QMap>

#include <optional>
#include <stdexcept>

namespace admin {

using dbstate::SchemaCheck;
using dbstate::SchemaState;

namespace {

const QString kMakeFirstSchemaSql = QStringLiteral(
    "CREATE DATABASE IF NOT EXISTS hr0910 CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
const QString kFirstUnitSql = QStringLiteral("SET @first_unit = ?, @first_company = ?");
const QString kNewUnitSql = QStringLiteral("SET @unit_code = ?, @unit_name = ?");
const QString kNewCompanySql = QStringLiteral("SET @company_code = ?, @company_name = ?");
const QString kAdministratorSql = QStringLiteral("SET @admin_name = ?, @admin_password = ?");
// The units and companies whose counter rows counters.sql makes: every one of the organisation.
const QString kCounterUnitsSql = QStringLiteral(
    "CREATE TEMPORARY TABLE hr0910.counter_units AS SELECT unit_code FROM tarvelo.unitmaster");
const QString kCounterCompaniesSql = QStringLiteral(
    "CREATE TEMPORARY TABLE hr0910.counter_companies AS "
    "SELECT comp_code FROM tarvelo.acc_companymaster");
const QString kUnitsSql =
    QStringLiteral("select unit_code from tarvelo.unitmaster order by unit_code");
const QString kCompaniesSql =
    QStringLiteral("select comp_code from tarvelo.acc_companymaster order by comp_code");
const QString kUnitNameSql =
    QStringLiteral("select unit_name from tarvelo.unitmaster where unit_code=?");
const QString kCompanyNameSql =
    QStringLiteral("select comp_name from tarvelo.acc_companymaster where comp_code=?");
const QString kRecordTablesSql = QStringLiteral(
    "select table_name from information_schema.tables where table_schema=? and table_name<>? "
    "order by table_name");

// The stopped work's session holds the lock of the schema work until the server has ended it,
// which can be a while after its connection was lost (a statement that was running finishes
// or rolls back first). What the server holds is read once that session has let the lock go.
const QString kAwaitStoppedWorkSql = QStringLiteral("SELECT GET_LOCK(?, ?)");
constexpr int kStoppedWorkSeconds = 30;

QStringList column(platform::Db &db, const QString &sql)
{
    QStringList values;
    const platform::Reader rows = db.query(sql);
    for (const QVariantList &row : rows.rows())
        values << row.value(0).toString();
    return values;
}

class CommandRun
{
public:
    CommandRun(const Request &request, const QString &password,
               const AskAdminPassword &askAdminPassword)
        : m_request(request)
        , m_server(request.server)
        , m_password(password)
        , m_askAdminPassword(askAdminPassword)
        , m_words(request)
    {
    }

    Outcome run()
    {
        platform::Db db(QStringLiteral("tarvelo-admin"));
        try {
            db.open(params());
        } catch (const platform::DbError &e) {
            return {{}, m_words.notConnected(e)};
        }
        try {
            if (m_server.privateServer() && !dbstate::isPrivateServer(db))
                return {{}, m_words.notThePrivateServer(dbstate::dataFolderOf(db))};
            SchemaWork work(db);
            if (!work.lock())
                return {{}, m_words.refusal(Refusal::Working, {})};
            const SchemaCheck check = dbstate::checkSchema(db);
            const Decision decision = decide(m_request.command, check, m_server.privateServer());
            if (const Refusal *refusal = std::get_if<Refusal>(&decision))
                return {{}, m_words.refusal(*refusal, check)};
            m_work = std::get<Work>(decision);
            if (const QString kept = dbstate::keptText(check); !kept.isEmpty())
                m_said << kept;
            if (const std::optional<QString> refused = perform(work, check))
                return {{}, *refused};
            if (m_server.privateServer())
                afterwards(work);
            return {m_said, {}};
        } catch (const Interrupted &i) {
            return stopped(m_words.interrupted(i.signal), false);
        } catch (const platform::DbError &e) {
            // A signal that broke off the client's wait for the server's answer asked the
            // command to end.
            if (const int signal = Interruption::asked())
                return stopped(m_words.interrupted(signal), false);
            return stopped(m_words.stopped(e), true);
        } catch (const std::exception &e) {
            return {m_said, QString::fromStdString(e.what())};
        }
    }

private:
    platform::ConnectionParams params() const
    {
        platform::ConnectionParams p;
        p.host = m_server.host;
        p.port = m_server.port;
        p.user = m_server.user;
        p.password = m_password;
        p.socket = m_server.socket;
        // hr0910 may not be there: what the server holds is asked first.
        p.database = QString();
        return p;
    }

    // The work decide() chose; a refusal that only the work's own reads find (a unit that is
    // there, codes that meet, the administrator's password) changes nothing either.
    std::optional<QString> perform(SchemaWork &work, const SchemaCheck &check)
    {
        switch (*m_work) {
        case Work::Install:
            return install(work, check.settings);
        case Work::Reinstall:
            privateserver::dropSeedCopy(work);
            dropSchemas(work);
            return install(work, {});
        case Work::Undo:
            undo(work, check);
            break;
        case Work::RecordAndUpgrade:
            if (check.stepTable)
                work.exec(dbstate::kRecordStepSql, {0, dbstate::kInstallEnded});
            else
                work.exec(dbstate::kMakeStepTableSql, {dbstate::kInstallEnded});
            m_said << m_words.recordedAsInstalled();
            upgrade(work, check.missing);
            break;
        case Work::Upgrade:
            upgrade(work, check.missing);
            break;
        case Work::AddUnit:
        case Work::AddCompany:
            return addUnitOrCompany(work);
        }
        return std::nullopt;
    }

    // --- Install ------------------------------------------------------------------------

    // `settings`: those of the empty schemas that were there, which the install fills.
    std::optional<QString> install(SchemaWork &work, const QMap<QString, QString> &settings)
    {
        QString adminPassword;
        if (!m_server.privateServer()) {
            const CodePair pair{m_request.company, m_request.unit};
            if (const auto problem = pairProblem({pair}, {pair}))
                return *problem;
            const AdminPassword typed = m_askAdminPassword();
            if (!typed.refusal.isEmpty())
                return typed.refusal;
            adminPassword = typed.password;
        }
        m_ending = m_work == Work::Reinstall ? m_words.reinstalled() : m_words.installed();
        makeSchemas(work);
        // The rows and the record of the install's end are committed together: an install
        // stopped before that commit is one that began and did not end, holding nothing of an
        // organisation, which its undo removes; once it is in, the install ended whole.
        platform::Transaction rows(work.db());
        if (m_server.privateServer()) {
            privateserver::firstRows(work);
        } else {
            work.exec(kFirstUnitSql, {m_request.unit, m_request.company});
            work.execFile(kSeedFile);
            work.exec(kNewUnitSql, {m_request.unit, m_request.unitName});
            work.execFile(kUnitFile);
            work.exec(kNewCompanySql, {m_request.company, m_request.companyName});
            work.execFile(kCompanyFile);
            makeCounters(work);
            work.exec(kAdministratorSql, {m_request.admin, adminPassword});
            work.execFile(kAdministratorFile);
        }
        work.exec(dbstate::kRenameInstallSql, {dbstate::kInstallEnded});
        work.commit(rows);
        m_said << m_ending;
        const QMap<QString, QString> now = dbstate::schemaSettings(work.db());
        for (auto it = settings.begin(); it != settings.end(); ++it) {
            if (now.value(it.key()) != it.value())
                m_said << m_words.settingsSet(it.key(), it.value(), now.value(it.key()));
        }
        return std::nullopt;
    }

    // The schemas and every step. The install's record is made with the first table: from
    // there on, wherever it stops, the server holds an install that began and did not end.
    void makeSchemas(SchemaWork &work)
    {
        // An empty schema holds nothing: a stop here leaves a server that holds none.
        work.exec(kMakeFirstSchemaSql);
        work.exec(dbstate::kMakeStepTableSql, {dbstate::kInstallBegun});
        for (const QString &file : schemaFiles())
            work.execFile(file);
        applySteps(work, stepNumbers(), false);
    }

    static QList<int> stepNumbers()
    {
        QList<int> all;
        for (const UpgradeStep &step : upgradeSteps())
            all << step.number;
        return all;
    }

    // The counter rows of every unit and company; the temporary tables that name them go
    // before the transaction's commit, so that the commit is the work's last statement.
    void makeCounters(SchemaWork &work)
    {
        work.exec(kCounterUnitsSql);
        work.exec(kCounterCompaniesSql);
        work.execFile(kCountersFile);
        work.exec(kDropCounterTablesSql);
    }

    // Applies the steps, in order, each recorded once it has run (and said, when `say`). A
    // step keeps every row and may run twice, so one that failed, or ran without being
    // recorded, is simply run again.
    void applySteps(SchemaWork &work, const QList<int> &missing, bool say = true)
    {
        for (const UpgradeStep &step : upgradeSteps()) {
            if (!missing.contains(step.number))
                continue;
            work.execFile(step.path);
            work.exec(dbstate::kRecordStepSql, {step.number, step.name});
            if (say)
                m_said << m_words.stepApplied(step.name);
        }
    }

    // --- Undo ---------------------------------------------------------------------------

    void undo(SchemaWork &work, const SchemaCheck &check)
    {
        m_ending = m_words.undone(check);
        dropSchemas(work);
        m_said << m_ending;
    }

    // The program's schemas, the install's record last of all: the other schemas, then every
    // table of the record's schema but the step table, then the step table and the schema. A
    // stop anywhere (the command killed, the server down) leaves the record while anything of
    // the install is left, so the next undo (on the private server, reset or demo) goes on from
    // there; the last statement drops a schema that holds nothing, which counts as none, and
    // which an undo then removes alone.
    static void dropSchemas(SchemaWork &work)
    {
        const auto dropRecordTable = [&](const QString &table) {
            work.exec(QStringLiteral("DROP TABLE IF EXISTS %1.%2")
                          .arg(quotedName(dbstate::kRecordSchema), quotedName(table)));
        };
        for (const QString &schema : dbstate::kSchemas) {
            if (schema != dbstate::kRecordSchema)
                work.exec(dropSchemaSql(schema));
        }
        const platform::Reader tables =
            work.db().query(kRecordTablesSql, {dbstate::kRecordSchema, dbstate::kStepTable});
        for (const QVariantList &row : tables.rows())
            dropRecordTable(row.value(0).toString());
        dropRecordTable(dbstate::kStepTable);
        work.exec(dropSchemaSql(dbstate::kRecordSchema));
    }

    // --- Upgrade ------------------------------------------------------------------------

    void upgrade(SchemaWork &work, const QList<int> &missing)
    {
        m_ending = m_words.upToDate();
        applySteps(work, missing);
        if (missing.isEmpty())
            m_said << m_ending;
    }

    // --- A unit or company more ---------------------------------------------------------

    std::optional<QString> addUnitOrCompany(SchemaWork &work)
    {
        platform::Db &db = work.db();
        const bool unit = m_work == Work::AddUnit;
        const QString code = unit ? m_request.unit : m_request.company;
        const platform::Reader there = db.query(unit ? kUnitNameSql : kCompanyNameSql, {code});
        if (!there.eof())
            return m_words.thereAlready(there.text(0));

        const QStringList units = column(db, kUnitsSql);
        const QStringList companies = column(db, kCompaniesSql);
        QList<CodePair> all;
        for (const QString &c : companies) {
            for (const QString &u : units)
                all.append({c, u});
        }
        QList<CodePair> made;
        if (unit) {
            for (const QString &c : companies)
                made.append({c, code});
        } else {
            for (const QString &u : units)
                made.append({code, u});
        }
        if (const auto problem = pairProblem(made, all + made))
            return *problem;

        m_ending = m_words.added(int(unit ? companies.size() : units.size()));
        platform::Transaction rows(db);
        if (unit) {
            work.exec(kNewUnitSql, {code, m_request.unitName});
            work.execFile(kUnitFile);
        } else {
            work.exec(kNewCompanySql, {code, m_request.companyName});
            work.execFile(kCompanyFile);
        }
        makeCounters(work);
        work.commit(rows);
        m_said << m_ending;
        return std::nullopt;
    }

    // --- The private server ---------------------------------------------------------------

    // The tests' copy of the seeded tables follows what the work made, and the demo goes into
    // a server emptied for it, or one that holds no organisation, in the same session. A start
    // without the demo says when there is none (a reset, or a demo stopped before its rows
    // were in), and how to load it.
    void afterwards(SchemaWork &work)
    {
        m_afterwards = true;
        const bool made = m_work == Work::Install || m_work == Work::Reinstall
                          || m_work == Work::Upgrade || m_work == Work::RecordAndUpgrade;
        if (!made)
            return;
        privateserver::copySeed(work);
        const bool none = dbstate::organisationOf(work.db()).isEmpty();
        if (m_request.command == Command::Demo || (m_request.demo && none)) {
            privateserver::loadDemo(work);
            m_said << m_words.demoLoaded();
        } else if (m_request.command == Command::Start && none) {
            m_said << m_words.demoNotLoaded();
        }
    }

    // --- Stops --------------------------------------------------------------------------

    // Where the work stopped (`where`), and what the server holds now, read on a connection of
    // its own once the stopped session has let the lock go. Work that a statement's error
    // stopped (`mayBeWhole`) and that was whole all the same (its commit went through, and only
    // its answer was lost) is said as done; work that was asked to end sent no statement more.
    Outcome stopped(const QString &where, bool mayBeWhole) const
    {
        platform::Db db(QStringLiteral("tarvelo-admin-after"));
        SchemaCheck check;
        try {
            db.open(params());
            db.singleValue(kAwaitStoppedWorkSql, {dbstate::kSchemaWorkLock, kStoppedWorkSeconds});
            check = dbstate::checkSchema(db);
            if (mayBeWhole && m_work && !m_afterwards && whole(db, check))
                return {m_said + QStringList{m_words.doneThough(), m_ending}, {}};
        } catch (const platform::DbError &) {
            return {m_said, where + QLatin1Char('\n') + m_words.unreadable()};
        }
        QString now = m_words.holdsNow(check);
        if ((m_work == Work::AddUnit || m_work == Work::AddCompany) && check.current())
            now = m_words.notAdded();
        return {m_said, where + QLatin1Char('\n') + now};
    }

    // Whether the server holds the whole of the work.
    bool whole(platform::Db &db, const SchemaCheck &check) const
    {
        switch (*m_work) {
        case Work::Install:
        case Work::Reinstall:
            return check.state == SchemaState::Installed;
        case Work::Undo:
            return check.state == SchemaState::None && check.existing.isEmpty();
        case Work::Upgrade:
        case Work::RecordAndUpgrade:
            return check.current();
        case Work::AddUnit:
            return check.current() && !db.query(kUnitNameSql, {m_request.unit}).eof();
        case Work::AddCompany:
            return check.current() && !db.query(kCompanyNameSql, {m_request.company}).eof();
        }
        return false;
    }

    const Request &m_request;
    const Server &m_server;
    const QString m_password;
    const AskAdminPassword &m_askAdminPassword;
    const Words m_words;
    // The work decide() chose, once it began.
    std::optional<Work> m_work;
    QStringList m_said;
    // What the work says once it has ended, known before its last statement.
    QString m_ending;
    // The private server's work after the command's own.
    bool m_afterwards = false;
};

} // namespace

Outcome runCommand(const Request &request, const QString &password,
                   const AskAdminPassword &askAdminPassword)
{
    return CommandRun(request, password, askAdminPassword).run();
}

} // namespace admin
