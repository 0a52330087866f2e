#include "db.h"

#include "storedvalue.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>

#include <netdb.h>
#include <sys/socket.h>

namespace platform {

namespace {

// The prepared statements a connection keeps: enough for the texts a salary run sends for
// every employee, whose lines' inserts differ by their number of lines and the columns each
// carries. When they are all taken they are all dropped, so texts made anew for each call
// (an "in" list of every length) never pile up.
constexpr qsizetype kMostKept = 64;

// The name the client library takes for its local socket, whatever the port.
const QString kLocalHostName = QStringLiteral("localhost");

const QString kConnectionLost = QStringLiteral(
    "The connection to the database was lost. Check whether your last work was saved before "
    "going on. (%1)");

const QString kSessionMode = QStringLiteral("SET SESSION sql_mode='NO_ENGINE_SUBSTITUTION'");
const QString kSessionNames = QStringLiteral("SET NAMES utf8mb4 COLLATE utf8mb4_general_ci");
// A table that the administrator's change of the database or a backup holds is waited for as
// long as a record that another workstation's work holds, not the server's day for such locks,
// so the clerk is told who may hold it instead of facing a program that does not answer.
const QString kSessionTableWait =
    QStringLiteral("SET SESSION lock_wait_timeout=@@SESSION.innodb_lock_wait_timeout");
const QString kCommitAndChain = QStringLiteral("COMMIT AND CHAIN");
// Set outside a transaction, the level holds for the next transaction alone.
const QString kRepeatableRead =
    QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ");
const QString kAskSession = QStringLiteral("DO 0");
// How long a connection sits idle before its next statement asks whether the server still has
// the session: a press after the clerk read the screen, never the statements of one piece of
// work, which follow each other at once.
constexpr qint64 kIdleBeforeAsking = 1000;

// Whether a failed call's error says the session is gone: the client lost the connection or
// found it closed, the server ended the session in the middle of a statement, or the server
// is shutting down.
bool losesConnection(const QSqlError &error)
{
    return losesSession(error.nativeErrorCode().toInt());
}

} // namespace

QStringList tcpAddresses(const QString &host)
{
    if (host != kLocalHostName)
        return {host};
    QStringList addresses;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(kLocalHostName.toLatin1().constData(), nullptr, &hints, &found) == 0) {
        for (const addrinfo *a = found; a; a = a->ai_next) {
            char text[NI_MAXHOST];
            if (getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0,
                            NI_NUMERICHOST)
                == 0) {
                const QString address = QString::fromLatin1(text);
                if (!addresses.contains(address))
                    addresses << address;
            }
        }
        freeaddrinfo(found);
    }
    return addresses.isEmpty() ? QStringList{QStringLiteral("127.0.0.1")} : addresses;
}

QString errorWords(const QSqlError &error)
{
    const QString words = error.databaseText().trimmed();
    if (!words.isEmpty())
        return words;
    switch (error.type()) {
    case QSqlError::ConnectionError:
        return QStringLiteral("The connection to the database server could not be made, and "
                              "the server gave no reason.");
    case QSqlError::TransactionError:
        return QStringLiteral("The database server did not begin, save or undo the "
                              "transaction, and gave no reason.");
    default:
        return QStringLiteral("The database server did not carry out the statement, and gave "
                              "no reason.");
    }
}

Reader::Reader(QStringList fields, std::vector<QVariantList> rows)
    : m_fields(std::move(fields))
    , m_rows(std::move(rows))
{
}

int Reader::indexOf(const QString &field) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw DbError(QStringLiteral("Item cannot be found in the collection: %1").arg(field));
}

QVariant Reader::value(int index) const
{
    if (eof())
        throw DbError(QStringLiteral("Either BOF or EOF is True."));
    return m_rows[m_pos].value(index);
}

QVariant Reader::value(const QString &field) const
{
    return value(indexOf(field));
}

QString Reader::text(int index) const
{
    const QVariant v = value(index);
    return v.isNull() ? QString() : v.toString();
}

QString Reader::text(const QString &field) const
{
    return text(indexOf(field));
}

double Reader::number(const QString &field) const
{
    return value(field).toDouble();
}

int Reader::integer(const QString &field) const
{
    return value(field).toInt();
}

bool Reader::isNull(const QString &field) const
{
    return value(field).isNull();
}

Db::Db(const QString &connectionName)
    : m_name(connectionName)
{
}

Db::~Db()
{
    close();
}

Db &Db::shared()
{
    // Lives for the whole run; the program closes it as it ends. Destroying it after the
    // application object would touch Qt SQL's registry once it is gone.
    static Db *db = new Db;
    return *db;
}

void Db::open(const ConnectionParams &params)
{
    close();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), m_name);
    if (!m_db.isValid())
        throw DbError(QStringLiteral("The MySQL driver of Qt SQL is not installed."));
    m_db.setPort(params.port);
    m_db.setUserName(params.user);
    m_db.setPassword(params.password);
    m_db.setDatabaseName(params.database);
    QString options = QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10");
    if (!params.socket.isEmpty())
        options += QStringLiteral(";UNIX_SOCKET=") + params.socket;
    m_db.setConnectOptions(options);
    // Each address is tried in turn while none takes the connection; an address that answers
    // and refuses (the account, say) ends the tries with its refusal.
    const QStringList hosts = params.socket.isEmpty() ? tcpAddresses(params.host)
                                                       : QStringList{params.host};
    bool opened = false;
    for (const QString &host : hosts) {
        m_db.setHostName(host);
        opened = m_db.open();
        if (opened || !noServerThere(m_db.lastError().nativeErrorCode().toInt()))
            break;
    }
    if (!opened) {
        const QSqlError error = m_db.lastError();
        close();
        throw DbError(errorWords(error), error.nativeErrorCode().toInt());
    }
    static std::atomic<quint64> openings = 0;
    m_openingId = ++openings;
    m_idle.start();
    setUpSession();
}

void Db::setUpSession()
{
    // The statements expect the server's lenient mode and utf8mb4 throughout.
    exec(kSessionMode);
    exec(kSessionNames);
    exec(kSessionTableWait);
}

Db::SessionPin::SessionPin(Db &db)
    : m_db(db)
{
    ++m_db.m_pins;
}

Db::SessionPin::~SessionPin()
{
    --m_db.m_pins;
}

void Db::askWhetherLost()
{
    QSqlQuery q(m_db);
    if (!q.exec(kAskSession) && losesConnection(q.lastError()))
        m_lost = true;
}

void Db::readySession()
{
    const bool free = m_depth == 0 && m_pins == 0;
    if (!m_lost && free && m_idle.isValid() && m_idle.hasExpired(kIdleBeforeAsking))
        askWhetherLost();
    if (!m_lost)
        return;
    if (m_depth > 0)
        throw lostTransaction();
    if (m_pins > 0)
        throw DbError(kConnectionLost.arg(QStringLiteral("the work under way held the session")),
                      kServerGone);
    // The connection keeps the host, account and options that open() gave it; the
    // statements prepared on the lost session went with it.
    m_db.close();
    m_kept.clear();
    if (!m_db.open())
        throw DbError(kConnectionLost.arg(errorWords(m_db.lastError())));
    m_lost = false;
    setUpSession();
}

DbError Db::lostTransaction()
{
    return DbError(kConnectionLost.arg(QStringLiteral("the transaction was undone")), kServerGone);
}

DbError Db::failure(const QSqlError &error)
{
    const int code = error.nativeErrorCode().toInt();
    if (code == kLockWaitTimeout)
        return DbError(kRecordHeldElsewhere, code);
    if (code == kDeadlock) {
        if (m_depth > 0)
            m_undone = true;
        return DbError(kChangeUndone, code);
    }
    if (!losesConnection(error))
        return DbError(errorWords(error), code);
    m_lost = true;
    return DbError(kConnectionLost.arg(errorWords(error)), code);
}

bool Db::isOpen() const
{
    return m_db.isValid() && m_db.isOpen();
}

void Db::close()
{
    if (m_db.isValid()) {
        m_db.close();
        m_kept.clear();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    m_depth = 0;
    m_undone = false;
    m_lost = false;
    m_idle.invalidate();
    m_openingId = 0;
}

std::shared_ptr<QSqlQuery> Db::prepared(const QString &sql)
{
    if (const auto kept = m_kept.constFind(sql); kept != m_kept.cend())
        return *kept;
    auto q = std::make_shared<QSqlQuery>(m_db);
    q->setForwardOnly(true);
    if (!q->prepare(sql))
        throw failure(q->lastError());
    // A statement that returns rows is not kept: the client library frees its rows only when
    // it is sent again or closed, so a kept one would hold a report's rows long after the
    // report. Never kept, it is never sent again while a forEachRow still reads it.
    if (!q->isSelect()) {
        if (m_kept.size() >= kMostKept)
            m_kept.clear();
        m_kept.insert(sql, q);
    }
    return q;
}

std::shared_ptr<QSqlQuery> Db::run(const QString &sql, const Params &params)
{
    // Refused before anything is sent: the server would store another value in its place.
    for (const QVariant &p : params)
        requireStorable(p);
    if (m_undone)
        throw DbError(kChangeUndone, kDeadlock);
    readySession();
    if (!isOpen())
        throw DbError(QStringLiteral("The connection to the database is not open."));
    std::shared_ptr<QSqlQuery> statement;
    bool ok;
    if (params.isEmpty()) {
        statement = std::make_shared<QSqlQuery>(m_db);
        statement->setForwardOnly(true);
        ok = statement->exec(sql);
    } else {
        statement = prepared(sql);
        QSqlQuery &q = *statement;
        for (const QVariant &p : params)
            q.addBindValue(p);
        ok = q.exec();
    }
    m_idle.start();
    if (!ok)
        throw failure(statement->lastError());
    return statement;
}

Reader Db::query(const QString &sql, const Params &params)
{
    const std::shared_ptr<QSqlQuery> statement = run(sql, params);
    QSqlQuery &q = *statement;
    QStringList fields;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        fields << rec.fieldName(i);
    std::vector<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            row << q.value(i);
        rows.push_back(std::move(row));
    }
    return Reader(fields, std::move(rows));
}

void Db::forEachRow(const QString &sql, const Params &params,
                    const std::function<void(const QSqlQuery &)> &row)
{
    const std::shared_ptr<QSqlQuery> statement = run(sql, params);
    while (statement->next())
        row(*statement);
}

int Db::exec(const QString &sql, const Params &params)
{
    return run(sql, params)->numRowsAffected();
}

QString Db::singleValue(const QString &sql, const Params &params)
{
    Reader r = query(sql, params);
    if (r.eof() || r.fieldCount() == 0)
        return QString();
    return r.text(0);
}

void Db::begin()
{
    if (m_depth > 0) {
        ++m_depth;
        return; // nested guards share the outer transaction
    }
    readySession();
    m_aborted = false;
    const bool begun = m_db.transaction();
    m_idle.start();
    if (!begun)
        throw failure(m_db.lastError());
    m_depth = 1;
}

void Db::commit()
{
    if (m_depth == 0) {
        // An inner guard rolled the whole transaction back: the outer save must not
        // report success.
        if (m_aborted)
            throw DbError(QStringLiteral("The transaction was rolled back."));
        return;
    }
    if (m_undone && m_depth == 1) {
        // Nothing of it is left to commit; the rollback ends whatever the server kept open.
        rollback();
        throw DbError(kChangeUndone, kDeadlock);
    }
    if (--m_depth > 0)
        return;
    if (m_lost)
        throw lostTransaction();
    const bool committed = m_db.commit();
    m_idle.start();
    if (!committed)
        throw failure(m_db.lastError());
}

void Db::commitAndChain()
{
    if (m_depth == 0) {
        throw DbError(m_aborted ? QStringLiteral("The transaction was rolled back.")
                                : QStringLiteral("No transaction is open."));
    }
    // Inside a nested guard it would commit the outer guard's work before that guard does.
    if (m_depth > 1)
        throw DbError(QStringLiteral("Only the outermost transaction can be committed."));
    if (m_lost)
        throw lostTransaction();
    run(kCommitAndChain, {});
}

void Db::rollback()
{
    if (m_depth == 0)
        return;
    m_depth = 0;
    m_aborted = true;
    m_undone = false;
    m_db.rollback();
    m_idle.start();
}

Transaction::Transaction(Db &db)
    : m_db(db)
{
    m_db.begin();
}

Transaction::~Transaction()
{
    if (!m_done)
        m_db.rollback();
}

void Transaction::commit()
{
    m_db.commit();
    m_done = true;
}

void Transaction::commitAndChain()
{
    m_db.commitAndChain();
}

Db &ConsistentRead::inRepeatableRead(Db &db)
{
    db.exec(kRepeatableRead);
    return db;
}

ConsistentRead::ConsistentRead(Db &db)
    : m_transaction(inRepeatableRead(db))
{
}

QString comparedKey(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end).toUpper();
}

QString placeholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QLatin1Char(','));
}

} // namespace platform
