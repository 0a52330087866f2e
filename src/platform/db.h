#pragma once

#include "dberror.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QSqlError;

namespace platform {

using Params = QVariantList;

// The rows of one statement, read forward. The rows are fetched at once, so a reader
// never holds the connection: a window may run other statements while it walks them.
class Reader
{
public:
    Reader() = default;
    Reader(QStringList fields, std::vector<QVariantList> rows);

    bool eof() const { return m_pos >= m_rows.size(); }
    void next() { ++m_pos; }
    int rowCount() const { return int(m_rows.size()); }
    int fieldCount() const { return int(m_fields.size()); }
    QString fieldName(int index) const { return m_fields.value(index); }

    // Field names are matched without regard to case, as the server does.
    QVariant value(int index) const;
    QVariant value(const QString &field) const;
    QString text(int index) const;
    QString text(const QString &field) const;
    double number(const QString &field) const;
    int integer(const QString &field) const;
    bool isNull(const QString &field) const;

    const std::vector<QVariantList> &rows() const { return m_rows; }

    // The position of a field, found by name as value(field) finds it: a loop over many
    // rows looks each field up once. Throws DbError for a name the statement lacks.
    int indexOf(const QString &field) const;

private:
    QStringList m_fields;
    std::vector<QVariantList> m_rows;
    size_t m_pos = 0;
};

struct ConnectionParams
{
    // A server named "localhost" is reached over TCP at the port, as every other name is
    // (see tcpAddresses); only `socket` reaches a server through a local socket.
    QString host;
    int port = 3306;
    QString user;
    QString password;
    QString database = QStringLiteral("hr0910");
    QString socket; // a local socket path, when set, instead of host and port
};

// The program's one connection. Every value is bound through "?" placeholders; no
// value is ever pasted into a statement. Errors are thrown as DbError. A value no column
// holds as given (see requireStorable) fails the statement before it is sent.
//
// A statement with bound values that returns no rows (an insert, update or delete) is
// prepared once for its text and kept while the connection lasts, so a loop that writes
// one statement per row sends only its values. The connection keeps at most 64 of them;
// reopening or closing it drops them all. A statement that returns rows is prepared for
// each use and closed after it.
//
// A statement that loses the connection (the server restarted or is shutting down, or ended
// the session, before or during the statement) throws a DbError saying so, and the
// connection is noted as lost. The next statement sent outside a transaction first opens it
// again, with the parameters and session settings of open(); the failed statement is never
// sent again. Inside a transaction nothing is reopened: the server has already undone the
// transaction, so its later statements and its commit fail until it is rolled back. Nor is it
// while a SessionPin lives. A statement sent outside a transaction after the connection sat
// idle for a second first asks the server whether the session is still there, and opens it
// again when the server ended it meanwhile (it restarted while the clerk read the screen), so
// the press that sends it does what it was pressed for.
//
// A deadlock inside a transaction undoes the whole of it on the server, and the session goes
// on outside any transaction: the later statements under the same guard, and its commit, are
// refused rather than written each on its own, until the guard rolls back.
class Db
{
public:
    // While a pin lives the connection is never opened again: work that keeps something in its
    // session (a named lock of the server) stops at its next statement once the session is
    // lost, rather than going on in a new session without it.
    class SessionPin
    {
    public:
        explicit SessionPin(Db &db);
        ~SessionPin();
        SessionPin(const SessionPin &) = delete;
        SessionPin &operator=(const SessionPin &) = delete;

    private:
        Db &m_db;
    };

    explicit Db(const QString &connectionName = QStringLiteral("tarvelo"));
    ~Db();
    Db(const Db &) = delete;
    Db &operator=(const Db &) = delete;

    // The shared connection every window uses.
    static Db &shared();

    void open(const ConnectionParams &params);
    bool isOpen() const;
    void close();
    // No two openings of the process's connections share this number (0 while closed), so
    // what is learned of one server and account is kept under it. Reopening a lost
    // connection keeps it: the server and the account are the same.
    quint64 openingId() const { return m_openingId; }

    Reader query(const QString &sql, const Params &params = {});
    // Hands each row of the statement to `row` as it is read, keeping none: for statements
    // of very many rows that are summed or counted as they come. `row` reads the values
    // with QSqlQuery::value, and may run statements of its own, even of the same text.
    void forEachRow(const QString &sql, const Params &params,
                    const std::function<void(const QSqlQuery &)> &row);
    int exec(const QString &sql, const Params &params = {});
    // First field of the first row as text; "" when there is no row or it is NULL.
    QString singleValue(const QString &sql, const Params &params = {});

    void begin();
    void commit();
    // Commits the open transaction and begins the next in the same round trip (COMMIT AND
    // CHAIN): a loop that commits each item alone keeps one transaction open throughout, so
    // it must let no other work onto the connection until its last commit(). Only the
    // outermost guard commits: inside a nested one, or with none open, it throws.
    void commitAndChain();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

private:
    // The statement, sent, with its result; every failure goes through failure().
    std::shared_ptr<QSqlQuery> run(const QString &sql, const Params &params);
    // The statement kept for the text, or one prepared for it now (and kept when it returns
    // no rows).
    std::shared_ptr<QSqlQuery> prepared(const QString &sql);
    void setUpSession();
    // Makes the session ready for a statement: one idle for a while is asked whether it is
    // still there, and a lost one is reopened when no transaction or pin holds it; throws
    // while one does.
    void readySession();
    // Whether the server still has the session, noting a lost connection.
    void askWhetherLost();
    // The error of a failed call, noting a lost connection.
    DbError failure(const QSqlError &error);
    static DbError lostTransaction();

    QString m_name;
    QSqlDatabase m_db;
    // Prepared statements of this session that return no rows, by their text.
    QHash<QString, std::shared_ptr<QSqlQuery>> m_kept;
    int m_depth = 0;
    bool m_aborted = false;
    // The server undid the open transaction (a deadlock).
    bool m_undone = false;
    bool m_lost = false;
    int m_pins = 0;
    // Since the last statement ended.
    QElapsedTimer m_idle;
    quint64 m_openingId = 0;
};

// Begins a transaction; rolls it back when it leaves scope without commit().
class Transaction
{
public:
    explicit Transaction(Db &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();
    // Commits what was done so far and goes on in a new transaction under the same guard.
    void commitAndChain();

private:
    Db &m_db;
    bool m_done = false;
};

// Several reads that see the database at one moment, whatever isolation level the server
// gives its sessions: what another session commits meanwhile is seen by none of them. It
// writes nothing, and ends when it leaves scope.
class ConsistentRead
{
public:
    explicit ConsistentRead(Db &db);
    ConsistentRead(const ConsistentRead &) = delete;
    ConsistentRead &operator=(const ConsistentRead &) = delete;

private:
    static Db &inRepeatableRead(Db &db);

    Transaction m_transaction;
};

// The addresses a connection to `host` is tried at over TCP: the host itself, or for
// "localhost", which the client library would take for its local socket and so ignore the
// port, the addresses that name stands for on this machine (127.0.0.1 when it has none).
// The server sees the connection come from that address, as a client that asked for TCP
// to "localhost" is seen.
QStringList tcpAddresses(const QString &host);

// What a failed call says: the server's words (or the client library's, for a connection it
// could not make), which tell what went wrong. The text Qt SQL makes of an error adds its
// driver's words ("QMYSQL: Unable to prepare statement"), which name only the call that failed
// and mean nothing to a clerk or an administrator; where the server gave no words, the failure
// is said in plain ones. Every DbError of a failed call carries these words.
QString errorWords(const QSqlError &error);

// "?,?,?": the placeholders of an "in" list of `count` values.
QString placeholders(qsizetype count);

// A text as the server compares it in joins and groups: trailing blanks dropped, upper
// case. Equal keys name what the server takes for one value.
QString comparedKey(const QString &text);

} // namespace platform
