/*
 * Connects the tests to the private database server and puts it back in a known state. reset
 * copies each table's seeded rows back from the testseed schema, and DbTest::SetUp does this for
 * every seeded table, removes the settings file and fills a fresh session. The guard classes each
 * change the server for one scope (a failing trigger, a one-table account, the shared connection
 * under another account, a fixed server clock) and undo the change in their destructors. Most of
 * them go through connect(), which opens the shared connection when it is closed.
 */
#include "testdb.h"

#include "platform/columnwidth.h"
#include "platform/settings.h"
#include "shell/session.h"

#include <QDateTime>
#include <QFile>

namespace testdb {

using platform::Db;

platform::ConnectionParams params()
{
    platform::ConnectionParams p;
    p.host = QStringLiteral("127.0.0.1");
    // TARVELO_TEST_PORT chooses the port. When it is unset or not a number it reads as 0, and 3318
    // is used instead.
    p.port = qEnvironmentVariableIntValue("TARVELO_TEST_PORT");
    if (p.port == 0)
        p.port = 3318;
    p.user = QStringLiteral("root");
    p.password = QStringLiteral("9417");
    p.database = QStringLiteral("hr0910");
    return p;
}

Db &connect()
{
    Db &db = Db::shared();
    // The connection is opened only when it is closed, so connect is cheap to call anywhere. The
    // column check runs once for each opening, not on every call.
    if (!db.isOpen()) {
        db.open(params());
        platform::expectEveryColumnListed(db);
    }
    return db;
}

namespace {

QString seedCopy(const QString &table)
{
    QString t = table;
    // Seed copies live in the testseed schema, named with the dot replaced by two underscores:
    // hr0910.hr_employee is read from testseed.`hr0910__hr_employee`.
    t.replace(QLatin1Char('.'), QStringLiteral("__"));
    return QStringLiteral("testseed.`") + t + QLatin1Char('`');
}

QString quoted(const QString &table)
{
    // A name without a dot has no second part; value() returns an empty string for it instead of
    // failing.
    const QStringList parts = table.split(QLatin1Char('.'));
    return QLatin1Char('`') + parts.value(0) + QStringLiteral("`.`") + parts.value(1)
           + QLatin1Char('`');
}

} // namespace

void reset(const QStringList &tables)
{
    Db &db = connect();
    // A transaction left open by a failed test is rolled back first, so the reset does not run
    // inside it.
    if (db.inTransaction())
        db.rollback();
    for (const QString &t : tables) {
        // Each table is emptied and then refilled from its copy, so it ends up holding exactly the
        // seed rows, whatever the test added or removed.
        db.exec(QStringLiteral("DELETE FROM ") + quoted(t));
        db.exec(QStringLiteral("INSERT INTO ") + quoted(t) + QStringLiteral(" SELECT * FROM ")
                + seedCopy(t));
    }
}

void resetAll()
{
    Db &db = connect();
    const platform::Reader r = db.query(QStringLiteral(
        "select table_name from information_schema.tables where table_schema='testseed'"));
    QStringList tables;
    for (const QVariantList &row : r.rows()) {
        QString name = row.value(0).toString();
        // Reverses seedCopy's naming, so testseed's hr0910__hr_employee is reset as
        // hr0910.hr_employee.
        name.replace(QStringLiteral("__"), QStringLiteral("."));
        tables << name;
    }
    reset(tables);
}

int count(const QString &table, const QString &where, const platform::Params &params)
{
    // Table and condition are joined into the text, and only the values in params are bound, as in
    // count("hr0910.hr_employee", "emp_comp_code=?", {"QM"}).
    QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + table;
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    return connect().singleValue(sql, params).toInt();
}

static const QString kDropFailing =
    QStringLiteral("drop trigger if exists hr0910.test_failing_statements");

FailingStatements::FailingStatements(const QString &table, const QString &event)
{
    Db &db = connect();
    // All guards share one trigger name, so any earlier trigger is dropped first and a second
    // guard replaces the first one's trigger.
    db.exec(kDropFailing);
    // Table and event come from the test's own text, never from data.
    db.exec(QStringLiteral("create trigger hr0910.test_failing_statements before %1 on %2 for "
                           "each row signal sqlstate '45000' set message_text='forced failure'")
                .arg(event, table));
}

FailingStatements::~FailingStatements()
{
    // Dropping the trigger ends the forced failures. "if exists" keeps this from failing when a
    // later guard has already dropped it.
    connect().exec(kDropFailing);
}

void killSharedSession()
{
    // The shared session's server id is read first and then killed from a separate connection
    // named killer.
    const QString id = connect().singleValue(QStringLiteral("select connection_id()"));
    Db other(QStringLiteral("killer"));
    other.open(params());
    other.exec(QStringLiteral("KILL ?"), {id.toLongLong()});
}

namespace {

const QString kClerk = QStringLiteral("'tarvelo_clerk'@'127.0.0.1'");
const QString kClerkPassword = QStringLiteral("clerk");

} // namespace

OneTableAccount::OneTableAccount(const QString &table)
    : m_schema(table.section(QLatin1Char('.'), 0, 0))
{
    Db &db = connect();
    // A clerk left over from an interrupted test is dropped first, so that create user does not
    // meet an existing account.
    db.exec(QStringLiteral("drop user if exists ") + kClerk);
    // The names come from the test's own text, never from data.
    db.exec(QStringLiteral("create user %1 identified by '%2'").arg(kClerk, kClerkPassword));
    // The rights are select, insert and update on this one table; delete is not among them.
    db.exec(QStringLiteral("grant select, insert, update on %1 to %2").arg(table, kClerk));
}

OneTableAccount::~OneTableAccount()
{
    connect().exec(QStringLiteral("drop user if exists ") + kClerk);
}

platform::ConnectionParams OneTableAccount::params() const
{
    // The host and port are the root account's, but the user name and password are the clerk's,
    // and the database is the table's schema.
    platform::ConnectionParams p = testdb::params();
    p.user = QStringLiteral("tarvelo_clerk");
    p.password = kClerkPassword;
    p.database = m_schema;
    return p;
}

SharedConnectionAs::SharedConnectionAs(const platform::ConnectionParams &params)
{
    Db::shared().open(params);
}

SharedConnectionAs::~SharedConnectionAs()
{
    // Closes the other account's session, then connect() reopens the connection as the test
    // account and runs the column check again.
    Db::shared().close();
    connect();
}

ServerToday::ServerToday(const QDate &day)
{
    // set timestamp fixes this session's clock at noon of day, so the server's dates in this
    // session follow it.
    connect().exec(QStringLiteral("set timestamp=unix_timestamp(?)"),
                   {QDateTime(day, QTime(12, 0))});
}

ServerToday::~ServerToday()
{
    // Returns the session to the server's real clock.
    connect().exec(QStringLiteral("set timestamp=default"));
}

QString unlistedColumn(const QString &column)
{
    return QStringLiteral("Nothing was saved: the database does not show this account the "
                          "column %1. Ask for rights on it and save again.")
        .arg(column);
}

int serverColumnWidth(const QString &column)
{
    // A two-part name gets hr0910 in front, so "hr_employee.emp_name" is looked up as
    // hr0910.hr_employee.emp_name. Any other number of parts gives 0.
    QStringList parts = column.split(QLatin1Char('.'));
    if (parts.size() == 2)
        parts.prepend(QStringLiteral("hr0910"));
    if (parts.size() != 3)
        return 0;
    // Reads information_schema directly, so the result does not depend on the program's own width
    // lookup.
    return platform::Db::shared()
        .singleValue(QStringLiteral("select character_maximum_length from "
                                    "information_schema.columns where table_schema=? and "
                                    "table_name=? and column_name=?"),
                     {parts.at(0), parts.at(1), parts.at(2)})
        .toInt();
}

} // namespace testdb

void DbTest::SetUp()
{
    // Settings of an earlier test in the same process must not leak into this one.
    QFile::remove(platform::Settings::filePath());
    // Every seeded table is restored before the session is set up, so each test starts on the same
    // rows.
    testdb::resetAll();
    auto &s = mdlTarvelo::session();
    // Resetting to a default SessionState clears every field an earlier test set. Only then are
    // unit TVM, company QM and user 1 ADMIN filled in.
    s = mdlTarvelo::SessionState();
    s.AppVersion = QStringLiteral("V6.3");
    s.ServerIP = QStringLiteral("127.0.0.1");
    s.UnitCode = QStringLiteral("TVM");
    s.UnitName = QStringLiteral("HEAD OFFICE");
    s.CompCode = QStringLiteral("QM");
    s.CompName = QStringLiteral("QM");
    s.UserId = QStringLiteral("1");
    s.UserName = QStringLiteral("ADMIN");
}
