#pragma once

#include "platform/db.h"

#include <QDate>
#include <QStringList>

#include <gtest/gtest.h>

namespace testdb {

// The private test server that scripts/test starts (TARVELO_TEST_PORT, root account).
platform::ConnectionParams params();

// Opens the shared connection on the test server (once per process), for an account shown
// every column: a column name the program got wrong fails the test that measures it.
platform::Db &connect();

// Puts the named tables ("hr0910.hr_employee", "tarvelo.unitmaster", ...) back to their
// seeded rows.
void reset(const QStringList &tables);

// Every table of the three schemas back to their seeded rows.
void resetAll();

// Row count of a table under an optional condition with bound values.
int count(const QString &table, const QString &where = QString(),
          const platform::Params &params = {});

// Makes every statement of one kind ("insert", "update" or "delete") on a table fail
// while it lives, as a lost connection would in the middle of a save.
class FailingStatements
{
public:
    explicit FailingStatements(const QString &table,
                               const QString &event = QStringLiteral("insert"));
    ~FailingStatements();
    FailingStatements(const FailingStatements &) = delete;
    FailingStatements &operator=(const FailingStatements &) = delete;
};

// Ends the shared connection's session from a second connection, as a restarted server
// would end it: the shared connection's next statement finds the connection lost.
void killSharedSession();

// An account of the test server with rights on one table only ("schema.table"), as a
// clerk's account may be: the server lists it the columns of that table alone. It connects
// to the table's schema, the only one it may use. Dropped when it goes.
class OneTableAccount
{
public:
    explicit OneTableAccount(const QString &table);
    ~OneTableAccount();
    OneTableAccount(const OneTableAccount &) = delete;
    OneTableAccount &operator=(const OneTableAccount &) = delete;
    platform::ConnectionParams params() const;

private:
    QString m_schema;
};

// The shared connection, which the windows use, opened for another account while it lives,
// then for the test account again.
class SharedConnectionAs
{
public:
    explicit SharedConnectionAs(const platform::ConnectionParams &params);
    ~SharedConnectionAs();
    SharedConnectionAs(const SharedConnectionAs &) = delete;
    SharedConnectionAs &operator=(const SharedConnectionAs &) = delete;
};

// The server's today for the shared connection's session moved to `day` while it lives, the
// workstation's clock left as it is: the server's clock stands at noon of that day.
class ServerToday
{
public:
    explicit ServerToday(const QDate &day);
    ~ServerToday();
    ServerToday(const ServerToday &) = delete;
    ServerToday &operator=(const ServerToday &) = delete;
};

// What a save answers when it measures a column ("schema.table.column") that the server
// does not list to the account.
QString unlistedColumn(const QString &column);

// The width of a text column as the server describes it ("table.column" in hr0910, or
// "schema.table.column"), read apart from the program's own lookup; 0 when unknown.
int serverColumnWidth(const QString &column);

} // namespace testdb

// A test over the real database: every table back to its seeded rows, a fresh session
// (unit TVM, company QM, user 1) before each test.
class DbTest : public ::testing::Test
{
protected:
    void SetUp() override;
    platform::Db &db() { return platform::Db::shared(); }
};
