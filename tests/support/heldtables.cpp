/*
 * Takes and releases locks on a test server table from connections other than the shared one, so a
 * test can watch its own statements wait and then give up. Each HeldElsewhere constructor takes
 * one kind of hold. For a change of the table, a third connection in a thread of its own runs the
 * ALTER, and the constructor polls the process list until it sees that connection queued. The
 * destructor first releases the hold, then joins that thread, then closes its session.
 * ShortLockWaits shortens how long the shared connection waits for any of these holds.
 */
#include "heldtables.h"

#include "support/testdb.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace testdb {

namespace {

// Counts the process-list rows for one connection id that wait for a table metadata lock; a count
// above zero tells startChange that the ALTER is queued.
const QString kChangeWaits =
    QStringLiteral("select count(*) from information_schema.processlist where id=? and "
                   "state='Waiting for table metadata lock'");

} // namespace

// The table and column names come from the test's own text, never from data.
HeldElsewhere::HeldElsewhere(Holder holder, const QString &table, const QString &keyColumn,
                             const QString &key)
    : m_holder(holder)
    , m_session(QStringLiteral("held-elsewhere"))
{
    m_session.open(params());
    switch (holder) {
    case Holder::AnotherWorkstation:
        m_session.begin();
        // FOR UPDATE takes a row lock that lasts as long as the transaction begun above, which
        // stays open until the destructor rolls it back.
        m_session.query(QStringLiteral("select 1 from %1 where %2=? for update")
                            .arg(table, keyColumn),
                        {key});
        break;
    case Holder::TableLock:
        // A LOCK TABLES hold ends only with UNLOCK TABLES, not with a rollback, which is why the
        // destructor tells the holders apart.
        m_session.exec(QStringLiteral("lock tables %1 write").arg(table));
        break;
    case Holder::Backup:
        m_session.exec(QStringLiteral("flush tables with read lock"));
        break;
    case Holder::TableChange:
        // The open transaction's read holds the table's metadata lock, and the ALTER started next
        // must queue behind it.
        m_session.begin();
        m_session.query(QStringLiteral("select count(*) from %1").arg(table));
        startChange(table);
        break;
    }
}

void HeldElsewhere::startChange(const QString &table)
{
    // The thread works on members of this object, so the destructor must join it before the object
    // goes away.
    m_change = std::thread([this, table] {
        platform::Db change(QStringLiteral("table-change"));
        try {
            change.open(params());
            // Written by the thread and read by the polling loop below, hence the atomic; it stays
            // 0 until the connection is known.
            m_changeConnection =
                change.singleValue(QStringLiteral("select connection_id()")).toLongLong();
            // Rebuilds the table as it is: nothing of it changes once the change goes through.
            change.exec(QStringLiteral("set session lock_wait_timeout=60"));
            change.exec(QStringLiteral("alter table %1 force").arg(table));
        } catch (const platform::DbError &e) {
            // Catching here turns a server error into a test failure, because an exception that
            // leaves a std::thread's function terminates the program.
            ADD_FAILURE() << "the change of the table failed: " << e.text().toStdString();
        }
        change.close();
    });
    QElapsedTimer clock;
    clock.start();
    // The loop polls every 20 ms for at most 20 s, so about 1000 looks; it returns as soon as the
    // ALTER is seen waiting.
    while (clock.elapsed() < 20000) {
        const qlonglong id = m_changeConnection;
        // While the id is still 0 the thread has no connection yet, so there is nothing to look
        // up.
        if (id != 0 && m_session.singleValue(kChangeWaits, {id}).toInt() > 0)
            return;
        QThread::msleep(20);
    }
    ADD_FAILURE() << "the change of the table never waited for the transaction that read it";
}

HeldElsewhere::~HeldElsewhere()
{
    if (m_holder == Holder::TableLock || m_holder == Holder::Backup)
        m_session.exec(QStringLiteral("unlock tables"));
    else
        m_session.rollback();
    // The join comes after the release, because the ALTER waits for m_session's transaction;
    // joining first would block until its 60 s lock wait ran out.
    if (m_change.joinable())
        m_change.join();
    m_session.close();
}

ShortLockWaits::ShortLockWaits()
{
    // This setting bounds the shared connection's waits for row locks, such as a row read for
    // update.
    connect().exec(QStringLiteral("set session innodb_lock_wait_timeout=1"));
    // This setting bounds waits for metadata and table locks, such as LOCK TABLES, a global read
    // lock or a queued ALTER.
    connect().exec(QStringLiteral("set session lock_wait_timeout=1"));
}

ShortLockWaits::~ShortLockWaits()
{
    connect().exec(QStringLiteral("set session innodb_lock_wait_timeout=default"));
    // This must run after the line above, because it copies the value that line has just restored.
    connect().exec(QStringLiteral("set session lock_wait_timeout=@@session.innodb_lock_wait_timeout"));
}

} // namespace testdb
