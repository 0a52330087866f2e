#include "commands.h"

#include "admin/codes.h"
#include "admin/schemawork.h"
#include "admin/sqlfiles.h"
#include "platform/db.h"
#include "shell/schemastate.h"

#include <QList>

#include <stdexcept>

namespace admin {

using shell::SchemaCheck;
using shell::SchemaState;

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
const QString kDropCountersSql =
    QStringLiteral("DROP TEMPORARY TABLE IF EXISTS hr0910.counter_units, hr0910.counter_companies");
const QString kUnitsSql =
    QStringLiteral("select unit_code from tarvelo.unitmaster order by unit_code");
const QString kCompaniesSql =
    QStringLiteral("select comp_code from tarvelo.acc_companymaster order by comp_code");
const QString kUnitNameSql =
    QStringLiteral("select unit_name from tarvelo.unitmaster where unit_code=?");
const QString kCompanyNameSql =
    QStringLiteral("select comp_name from tarvelo.acc_companymaster where comp_code=?");
// hr0910 goes last: it holds the install's record, so an undo stopped on its way is still
// known as an install that did not end, and undone again.
const QStringList kDropSchemasSql{QStringLiteral("DROP DATABASE IF EXISTS accs_21_22"),
                                  QStringLiteral("DROP DATABASE IF EXISTS tarvelo"),
                                  QStringLiteral("DROP DATABASE IF EXISTS hr0910")};

// The stopped work's session holds the lock of the schema work until the server has ended it,
// which can be a while after its connection was lost (a statement that was running finishes
// or rolls back first). What the server holds is read once that session has let the lock go.
const QString kAwaitStoppedWorkSql = QStringLiteral("SELECT GET_LOCK(?, ?)");
constexpr int kStoppedWorkSeconds = 30;

// The server's numbers of the errors that say why a connection was not made.
const QList<int> kAccountRefused{1044, 1045, 1130, 1698};
const QList<int> kNothingThere{2002, 2003};
constexpr int kUnknownHost = 2005;

QString joinedSteps(const QList<int> &steps)
{
    QStringList numbers;
    for (int step : steps)
        numbers << QString::number(step);
    return numbers.join(QStringLiteral(", "));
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
    {
    }

    Outcome run()
    {
        platform::Db db(QStringLiteral("tarvelo-admin"));
        if (const QString refused = open(db); !refused.isEmpty())
            return {{}, refused};
        try {
            SchemaWork work(db);
            if (!work.lock())
                return {{}, anotherCommand()};
            const SchemaCheck check = shell::checkSchema(db);
            switch (m_request.command) {
            case Command::Install:
                return install(work, check);
            case Command::UndoInstall:
                return undoInstall(work, check);
            case Command::Upgrade:
                return upgrade(work, check);
            case Command::AddUnit:
            case Command::AddCompany:
                return addUnitOrCompany(work, check);
            }
        } catch (const platform::DbError &e) {
            return {m_said, stopped(e)};
        } catch (const std::exception &e) {
            return {m_said, QString::fromStdString(e.what())};
        }
        return {};
    }

private:
    platform::ConnectionParams params() const
    {
        platform::ConnectionParams p;
        p.host = m_server.host;
        p.port = m_server.port;
        p.user = m_server.user;
        p.password = m_password;
        // hr0910 may not be there: what the server holds is asked first.
        p.database = QString();
        return p;
    }

    // Opens the connection, or says why it cannot be made.
    QString open(platform::Db &db) const
    {
        try {
            db.open(params());
            return {};
        } catch (const platform::DbError &e) {
            if (kAccountRefused.contains(e.code()))
                return QStringLiteral("%1 refused the account %2: the password is wrong, or the "
                                      "account may not sign in from this machine. Nothing was "
                                      "changed.")
                    .arg(m_server.name(), m_server.user);
            if (e.code() == kUnknownHost)
                return QStringLiteral("cannot reach a database server at %1:%2: no machine is "
                                      "known by the name %1. Nothing was changed.")
                    .arg(m_server.host)
                    .arg(m_server.port);
            if (kNothingThere.contains(e.code()) || platform::losesSession(e.code()))
                return QStringLiteral("cannot reach a database server at %1:%2: no database "
                                      "server answered there (it is not running, listens on "
                                      "another port, or a firewall is in the way). Nothing was "
                                      "changed.")
                    .arg(m_server.host)
                    .arg(m_server.port);
            return QStringLiteral("%1 did not take the connection of the account %2 (its error "
                                  "%3: %4). Nothing was changed.")
                .arg(m_server.name(), m_server.user)
                .arg(e.code())
                .arg(e.text());
        }
    }

    // --- The commands the refusals name, with the options that name the server -----------

    QString installCommand() const
    {
        if (m_server.privateServer)
            return m_server.command(QStringLiteral("install"));
        if (m_request.command == Command::Install)
            return m_server.command(
                QStringLiteral("install"),
                QStringList{QStringLiteral("--unit"), shell::shellWord(m_request.unit),
                            QStringLiteral("--unit-name"), shell::shellWord(m_request.unitName),
                            QStringLiteral("--company"), shell::shellWord(m_request.company),
                            QStringLiteral("--company-name"),
                            shell::shellWord(m_request.companyName), QStringLiteral("--admin"),
                            shell::shellWord(m_request.admin)}
                    .join(QLatin1Char(' ')));
        return m_server.command(QStringLiteral("install"),
                                shell::kInstallOptionsToFill);
    }

    QString undoCommand() const { return m_server.command(QStringLiteral("undo-install")); }
    QString upgradeCommand() const { return m_server.command(QStringLiteral("upgrade")); }

    // --- Refusals ---------------------------------------------------------------------------

    QString anotherCommand() const
    {
        return QStringLiteral("another scripts/db command (an install or its undo, an upgrade, "
                              "or a new unit or company) is working on the database of %1 now. "
                              "Nothing was changed; run this one again once it has ended.")
            .arg(m_server.name());
    }

    QString holdsNone() const
    {
        return QStringLiteral("%1 holds none of the schemas tarvelo, hr0910 and accs_21_22. "
                              "Nothing was changed; %2 makes them.")
            .arg(m_server.name(), installCommand());
    }

    // An install that did not end: the undo removes it while it holds no organisation.
    QString holdsBegun(const SchemaCheck &check) const
    {
        if (!check.organisation.isEmpty())
            return holdsBegunWithOrganisation(check.organisation);
        return QStringLiteral("%1 holds an install of the schemas that began and did not end "
                              "(it stopped, or its command was ended, on its way). Nothing was "
                              "changed. %2 removes what it made (it holds no organisation yet); "
                              "then %3 begins again.")
            .arg(m_server.name(), undoCommand(), installCommand());
    }

    // HELD: what the schemas hold of an organisation (SchemaCheck::organisation).
    QString holdsBegunWithOrganisation(const QStringList &held) const
    {
        return QStringLiteral("%1 holds an install of the schemas that began and did not end, "
                              "and an organisation's rows were entered there since (%2): "
                              "scripts/db undo-install removes nothing of an organisation. "
                              "Nothing was changed. Back the schemas up; remove them yourself "
                              "(DROP DATABASE) only once nothing of them is needed, then %3 "
                              "begins again.")
            .arg(m_server.name(), held.join(QStringLiteral(", ")), installCommand());
    }

    QString holdsSome(const SchemaCheck &check) const
    {
        return QStringLiteral(
                   "%1 holds the schemas %2 but not %3, and no install of this program began "
                   "there: the program needs all three, made by scripts/db install. Nothing was "
                   "changed. scripts/db neither completes nor removes schemas it did not make: "
                   "if they hold nothing the organisation needs (an install of an earlier build "
                   "that stopped, say), back them up, remove them (DROP DATABASE) and run %4; if "
                   "another application keeps its data there, install the program on a server "
                   "of its own.")
            .arg(m_server.name(), shell::listed(check.present), shell::listed(check.absent()),
                 installCommand());
    }

    QString holdsNewer(const SchemaCheck &check) const
    {
        return QStringLiteral("the database on %1 has upgrade step %2, which this build does "
                              "not have: a newer build brought it up to date. Nothing was "
                              "changed; bring this checkout up to date.")
            .arg(m_server.name())
            .arg(check.newest);
    }

    // The refusal of a database that is not installed (none, some, begun).
    QString notInstalled(const SchemaCheck &check) const
    {
        switch (check.state) {
        case SchemaState::None:
            return holdsNone();
        case SchemaState::Some:
            return holdsSome(check);
        case SchemaState::Begun:
            return holdsBegun(check);
        default:
            return {};
        }
    }

    // --- Stops --------------------------------------------------------------------------

    // Where the work stopped, and what the server holds now, read on a connection of its own.
    QString stopped(const platform::DbError &e) const
    {
        QString text;
        if (platform::losesSession(e.code()))
            text = QStringLiteral("the connection to %1 was lost while scripts/db %2 worked: it "
                                  "stopped there (the server let its lock go, so it could not "
                                  "go on).")
                       .arg(m_server.name(), m_request.name);
        else
            text = QStringLiteral("scripts/db %1 stopped: %2 refused one of its statements "
                                  "(its error %3: %4).")
                       .arg(m_request.name, m_server.name())
                       .arg(e.code())
                       .arg(e.text());
        return text + QLatin1Char('\n') + holdsNow();
    }

    QString holdsNow() const
    {
        platform::Db db(QStringLiteral("tarvelo-admin-after"));
        SchemaCheck check;
        try {
            db.open(params());
            db.singleValue(kAwaitStoppedWorkSql, {shell::kSchemaWorkLock, kStoppedWorkSeconds});
            check = shell::checkSchema(db);
        } catch (const platform::DbError &) {
            return QStringLiteral("What %1 holds now cannot be read: the next command says it.")
                .arg(m_server.name());
        }
        switch (check.state) {
        case SchemaState::Working:
            return QStringLiteral("%1 has not let the lock of the work go yet (the session of the "
                                  "work that stopped is still ending, or another command began "
                                  "there): the next command says what it holds.")
                .arg(m_server.name());
        case SchemaState::None:
            return QStringLiteral("%1 holds nothing of an install now; %2 begins again.")
                .arg(m_server.name(), installCommand());
        case SchemaState::Some:
            return holdsSome(check);
        case SchemaState::Begun:
            if (!check.organisation.isEmpty())
                return holdsBegunWithOrganisation(check.organisation);
            return QStringLiteral("%1 now holds an install of the schemas that began and did not "
                                  "end: %2 removes what it made; then %3 begins again.")
                .arg(m_server.name(), undoCommand(), installCommand());
        case SchemaState::Installed:
        case SchemaState::Unrecorded:
            break;
        }
        if (check.newer())
            return holdsNewer(check);
        if (!check.missing.isEmpty())
            return QStringLiteral("The database on %1 lacks upgrade steps %2: %3 applies them.")
                .arg(m_server.name(), joinedSteps(check.missing), upgradeCommand());
        return QStringLiteral("The database on %1 has every upgrade step of this build; nothing "
                              "of the work that stopped inside a transaction was kept.")
            .arg(m_server.name());
    }

    // --- Install ------------------------------------------------------------------------

    Outcome install(SchemaWork &work, const SchemaCheck &check)
    {
        if (check.state == SchemaState::Installed || check.state == SchemaState::Unrecorded)
            return {{}, QStringLiteral("%1 already holds the schemas %2. Nothing was changed; %3 "
                                       "brings them up to date.")
                            .arg(m_server.name(), shell::listed(shell::kSchemas), upgradeCommand())};
        if (check.state != SchemaState::None)
            return {{}, notInstalled(check)};
        const CodePair pair{m_request.company, m_request.unit};
        QString adminPassword;
        if (!m_server.privateServer) {
            if (const auto problem = pairProblem({pair}, {pair}))
                return {{}, *problem};
            const AdminPassword typed = m_askAdminPassword();
            if (!typed.refusal.isEmpty())
                return {{}, typed.refusal};
            adminPassword = typed.password;
        }
        makeSchemas(work);
        platform::Transaction rows(work.db());
        if (m_server.privateServer) {
            // The demo's codes: the tests and the demo work in them.
            work.execFile(kDemoCodesFile);
            work.execFile(kSeedFile);
            work.execFile(kCountersFile);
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
        work.exec(shell::kRenameInstallSql, {shell::kInstallEnded});
        rows.commit();
        work.db().exec(kDropCountersSql);
        if (m_server.privateServer)
            m_said << QStringLiteral(
                "Installed the schemas tarvelo, hr0910 and accs_21_22 with their seed rows.");
        else
            m_said << QStringLiteral(
                          "Installed the schemas tarvelo, hr0910 and accs_21_22 with every "
                          "upgrade step and the seed rows, the unit %1, the company %2 and the "
                          "administrator %3 (user 1).")
                          .arg(m_request.unit, m_request.company, m_request.admin);
        return {m_said, {}};
    }

    // The schemas and every step. The install's record is made with the first table: from
    // there on, wherever it stops, the server holds an install that began and did not end.
    void makeSchemas(SchemaWork &work)
    {
        // An empty schema holds nothing: a stop here leaves a server that holds none.
        work.exec(kMakeFirstSchemaSql);
        work.exec(shell::kMakeStepTableSql, {shell::kInstallBegun});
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

    void makeCounters(SchemaWork &work)
    {
        work.exec(kCounterUnitsSql);
        work.exec(kCounterCompaniesSql);
        work.execFile(kCountersFile);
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
            work.exec(shell::kRecordStepSql, {step.number, step.name});
            if (say)
                m_said << QStringLiteral("Upgrade step %1 applied.").arg(step.name);
        }
    }

    // --- Undo ---------------------------------------------------------------------------

    Outcome undoInstall(SchemaWork &work, const SchemaCheck &check)
    {
        switch (check.state) {
        case SchemaState::Begun:
            break;
        case SchemaState::None:
            return {{}, QStringLiteral("%1 holds none of the schemas tarvelo, hr0910 and "
                                       "accs_21_22: there is no install to undo. Nothing was "
                                       "changed.")
                            .arg(m_server.name())};
        case SchemaState::Installed:
            return {{}, QStringLiteral("the install on %1 ended: scripts/db undo-install removes "
                                       "only an install that did not end. Nothing was changed.")
                            .arg(m_server.name())};
        case SchemaState::Unrecorded:
            return {{}, QStringLiteral("%1 holds the schemas %2 of an earlier build, which "
                                       "recorded no install: scripts/db undo-install removes "
                                       "only an install that began and did not end. Nothing was "
                                       "changed; %3 brings them up to date.")
                            .arg(m_server.name(), shell::listed(shell::kSchemas), upgradeCommand())};
        default:
            return {{}, notInstalled(check)};
        }
        if (!check.organisation.isEmpty())
            return {{}, holdsBegunWithOrganisation(check.organisation)};
        for (const QString &drop : kDropSchemasSql)
            work.exec(drop);
        m_said << QStringLiteral("Removed the schemas of the install that did not end "
                                 "(accs_21_22, hr0910 and tarvelo); %1 can begin again.")
                      .arg(installCommand());
        return {m_said, {}};
    }

    // --- Upgrade ------------------------------------------------------------------------

    Outcome upgrade(SchemaWork &work, const SchemaCheck &check)
    {
        // The private server is installed where it holds nothing yet.
        if (m_server.privateServer && check.state == SchemaState::None)
            return install(work, check);
        if (check.state != SchemaState::Installed && check.state != SchemaState::Unrecorded)
            return {{}, notInstalled(check)};
        if (check.newer())
            return {{}, holdsNewer(check)};
        // A whole database made before installs recorded themselves is recorded as installed.
        if (check.state == SchemaState::Unrecorded) {
            if (check.stepTable)
                work.exec(shell::kRecordStepSql, {0, shell::kInstallEnded});
            else
                work.exec(shell::kMakeStepTableSql, {shell::kInstallEnded});
            m_said << QStringLiteral("The database, made by an earlier build before installs "
                                     "were recorded, is recorded as installed.");
        }
        applySteps(work, check.missing);
        if (check.missing.isEmpty())
            m_said << QStringLiteral("The database is up to date: it has every upgrade step (the "
                                     "last is %1).")
                          .arg(shell::kSchemaSteps);
        return {m_said, {}};
    }

    // --- A unit or company more ---------------------------------------------------------

    Outcome addUnitOrCompany(SchemaWork &work, const SchemaCheck &check)
    {
        if (check.state != SchemaState::Installed && check.state != SchemaState::Unrecorded)
            return {{}, notInstalled(check)};
        if (check.newer())
            return {{}, holdsNewer(check)};
        if (!check.missing.isEmpty())
            return {{}, QStringLiteral("the database on %1 lacks upgrade steps %2 of this build. "
                                       "Nothing was changed; %3 applies them first.")
                            .arg(m_server.name(), joinedSteps(check.missing), upgradeCommand())};
        platform::Db &db = work.db();
        const bool unit = m_request.command == Command::AddUnit;
        const QString kind = unit ? QStringLiteral("unit") : QStringLiteral("company");
        const QString code = unit ? m_request.unit : m_request.company;
        const platform::Reader there = db.query(unit ? kUnitNameSql : kCompanyNameSql, {code});
        if (!there.eof())
            return {{}, QStringLiteral("the %1 %2 is there already (%3). Nothing was changed.")
                            .arg(kind, code, there.text(0))};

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
            return {{}, *problem};

        platform::Transaction rows(db);
        if (unit) {
            work.exec(kNewUnitSql, {code, m_request.unitName});
            work.execFile(kUnitFile);
        } else {
            work.exec(kNewCompanySql, {code, m_request.companyName});
            work.execFile(kCompanyFile);
        }
        makeCounters(work);
        rows.commit();
        db.exec(kDropCountersSql);
        if (unit)
            m_said << QStringLiteral("Added the unit %1 with its counter rows for each of the "
                                     "organisation's companies (%2).")
                          .arg(code)
                          .arg(companies.size());
        else
            m_said << QStringLiteral("Added the company %1 with its payroll settings row and its "
                                     "counter rows for each of the organisation's units (%2).")
                          .arg(code)
                          .arg(units.size());
        return {m_said, {}};
    }

    static QStringList column(platform::Db &db, const QString &sql)
    {
        QStringList values;
        const platform::Reader r = db.query(sql);
        for (const QVariantList &row : r.rows())
            values << row.value(0).toString();
        return values;
    }

    const Request &m_request;
    const Server &m_server;
    const QString m_password;
    const AskAdminPassword &m_askAdminPassword;
    QStringList m_said;
};

} // namespace

Outcome runCommand(const Request &request, const QString &password,
                   const AskAdminPassword &askAdminPassword)
{
    return CommandRun(request, password, askAdminPassword).run();
}

} // namespace admin
