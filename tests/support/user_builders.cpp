/*
 * Test data for the user windows: free functions write groups, users, field staff and employees
 * through the shared connection and read back unit access, one user column or a counter.
 * OtherWorkstation runs work on a second connection in a thread of its own and publishes that
 * connection's server id. CrossingWorkstation builds on it to stage a deadlock, with a promise
 * telling the test when `first` holds its rows. Both lock waits poll the server's InnoDB
 * transaction table for up to 20 s.
 */
#include "user_builders.h"

#include "support/testdb.h"

#include <QElapsedTimer>
#include <QThread>

namespace userbuilders {

namespace {
platform::Db &db()
{
    return platform::Db::shared();
}

qlonglong sessionId(platform::Db &connection)
{
    // The server's id of this connection; waitForLockWait matches it against trx_mysql_thread_id.
    return connection.singleValue(QStringLiteral("select connection_id()")).toLongLong();
}

// The text columns are NOT NULL; an unset QString would bind as NULL.
QString text(const QString &s)
{
    return s.isNull() ? QString::fromLatin1("") : s;
}
} // namespace

UserRow userRow(int id, const QString &name, const QString &group)
{
    UserRow u;
    u.id = id;
    u.name = name;
    u.group = group;
    return u;
}

void addGroup(const QString &unit, const QString &code, const QString &name)
{
    db().exec(QStringLiteral("insert into tarvelo.usergroups (unit_code,user_group_code,"
                             "user_group_name) values (?,?,?)"),
              {unit, code, name});
}

void addUser(const UserRow &u)
{
    // Every text column goes through text(), so a row from userRow with no password, employee or
    // field staff binds empty strings, not NULL.
    db().exec(QStringLiteral(
                  "insert into tarvelo.userdetails (unit_code,user_id,user_name,user_group_code,"
                  "user_password,user_emp_slno,user_login_advt,user_login_acc,user_login_hr,"
                  "user_login_circ,user_login_sys,user_login_inv,user_fieldstaff_code) "
                  "values (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
              {text(u.unit), u.id, text(u.name), text(u.group), text(u.password),
               text(u.empSlno), u.advt, u.acc, u.hr, u.circ, u.sys, u.inv, text(u.fieldstaff)});
}

void addFieldstaff(const QString &code, const QString &name, const QString &unit)
{
    db().exec(QStringLiteral("insert into tarvelo.advt_fieldstaff (fieldstaff_code,"
                             "fieldstaff_name,unit_code) values (?,?,?)"),
              {code, name, unit});
}

void addEmployee(const QString &slno, const QString &codeChar, const QString &code,
                 const QString &name, const QString &company, const QString &unit, int disabled)
{
    // The codes derive from the serial: slno 7 gives DPT7 and DSG7, which the employee row below
    // names.
    const QString dept = QStringLiteral("DPT") + slno;
    const QString desig = QStringLiteral("DSG") + slno;
    db().exec(QStringLiteral("insert into hr0910.hr_department (comp_code,dept_code,dept_name) "
                             "values (?,?,?)"),
              {company, dept, QStringLiteral("DEPT OF ") + name});
    db().exec(QStringLiteral("insert into hr0910.hr_designation (comp_code,desig_code,desig_name) "
                             "values (?,?,?)"),
              {company, desig, QStringLiteral("DESIG OF ") + name});
    db().exec(QStringLiteral("insert into hr0910.hr_employee (unit_code,comp_code,emp_slno,"
                             "emp_name,emp_code_char,emp_code,emp_dept_code,emp_desig_code,"
                             "emp_unit_code,emp_disable) values (?,?,?,?,?,?,?,?,?,?)"),
              {unit, company, slno, name, codeChar, code, dept, desig, unit, disabled});
}

QStringList unitsOf(int userId)
{
    const platform::Reader r = db().query(
        QStringLiteral("select unit_code from tarvelo.unitaccess where user_id=? order by "
                       "unit_code"),
        {userId});
    QStringList out;
    for (const QVariantList &row : r.rows())
        out << row.value(0).toString();
    return out;
}

QString userColumn(int userId, const QString &column)
{
    // The column name comes from the test itself, never from input.
    return db().singleValue(QStringLiteral("select ") + column
                                + QStringLiteral(" from tarvelo.userdetails where user_id=?"),
                            {userId});
}

QString counterValue(const QString &counterId)
{
    return db().singleValue(
        QStringLiteral("select no_value from tarvelo.numbersetup where no_id=?"), {counterId});
}

OtherWorkstation::OtherWorkstation(std::function<void(platform::Db &)> work)
{
    m_thread = std::thread([this, work = std::move(work)] {
        platform::Db other(QStringLiteral("other-workstation"));
        // Only a DbError is caught, into m_error; the connection is closed whether the work ended
        // or failed. The id is stored before the work runs, so a non-zero id means the connection
        // is open.
        try {
            other.open(testdb::params());
            m_connectionId = sessionId(other);
            work(other);
        } catch (const platform::DbError &e) {
            m_error = e.text();
        }
        other.close();
    });
}

OtherWorkstation::~OtherWorkstation()
{
    join();
}

void OtherWorkstation::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

bool OtherWorkstation::waitForLockWait()
{
    QElapsedTimer opening;
    opening.start();
    // Polls every 5 ms for the id; if opening failed it stays 0 and this returns false after 20 s.
    while (m_connectionId == 0 && opening.elapsed() < 20000)
        QThread::msleep(5);
    return m_connectionId != 0 && userbuilders::waitForLockWait(m_connectionId);
}

CrossingWorkstation::CrossingWorkstation(std::function<void(platform::Db &)> first,
                                         std::function<void(platform::Db &)> then)
    : m_holding(m_held.get_future())
    , m_work([this, first = std::move(first), then = std::move(then),
              shared = sessionId(db())](platform::Db &own) {
        platform::Transaction t(own);
        try {
            first(own);
        } catch (...) {
            // A failing `first` answers holding() with false at once instead of leaving it to wait
            // 20 s; the rethrow lets OtherWorkstation record a DbError.
            m_held.set_value(false);
            throw;
        }
        m_held.set_value(true);
        // Asked on this thread's own connection, because the shared one is waiting on a lock; the
        // shared id keeps other tests' waits out.
        m_waited = waitForLockWait(own, shared);
        then(own);
    })
{
}

bool CrossingWorkstation::holding()
{
    return m_holding.wait_for(std::chrono::seconds(20)) == std::future_status::ready
           && m_holding.get();
}

bool CrossingWorkstation::crossed()
{
    // After the join, m_waited and the error are final.
    m_work.join();
    return m_waited && m_work.error().isEmpty();
}

bool waitForLockWait(qlonglong connectionId)
{
    return waitForLockWait(db(), connectionId);
}

bool waitForLockWait(platform::Db &asking, qlonglong connectionId)
{
    QString sql = QStringLiteral(
        "select count(*) from information_schema.innodb_trx where trx_state='LOCK WAIT'");
    platform::Params params;
    if (connectionId != 0) {
        sql += QStringLiteral(" and trx_mysql_thread_id=?");
        params << connectionId;
    }
    QElapsedTimer clock;
    clock.start();
    // Each round takes about 250 ms (150 before the read, 100 after), so 20 s allow about 80
    // reads; with connectionId 0 any waiting transaction counts.
    while (clock.elapsed() < 20000) {
        // The server refreshes that table only when it was not read for 0.1 s: read sooner, it
        // still shows the wait that a test read a moment ago, one that may have ended since.
        QThread::msleep(150);
        const QString waiting = asking.singleValue(sql, params);
        if (waiting.toInt() > 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

} // namespace userbuilders
