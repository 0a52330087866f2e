#pragma once

#include "platform/db.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <future>
#include <thread>

// Rows the user-window tests start from, written straight into the shared tables.
namespace userbuilders {

struct UserRow
{
    int id = 0;
    QString name;
    QString group;
    QString unit = QStringLiteral("TVM");
    QString password;
    QString empSlno;
    int advt = 0;
    int acc = 0;
    int hr = 1;
    int circ = 0;
    int sys = 0;
    int inv = 0;
    QString fieldstaff;
};

// A user of TVM who may sign in to this program only.
UserRow userRow(int id, const QString &name, const QString &group);

void addGroup(const QString &unit, const QString &code, const QString &name);
void addUser(const UserRow &user);
void addFieldstaff(const QString &code, const QString &name, const QString &unit);
// An employee of the company, posted in the unit, with department and designation rows
// of that company.
void addEmployee(const QString &slno, const QString &codeChar, const QString &code,
                 const QString &name, const QString &company, const QString &unit,
                 int disabled = 0);

// The unit codes of the user's unit-access rows, in code order.
QStringList unitsOf(int userId);
// One column of the user's row, as text.
QString userColumn(int userId, const QString &column);
QString counterValue(const QString &counterId);

// A second workstation: `work` runs on a connection of its own, in a thread of its own,
// while the test goes on with the shared connection. join() waits for it to finish.
class OtherWorkstation
{
public:
    explicit OtherWorkstation(std::function<void(platform::Db &)> work);
    ~OtherWorkstation();
    OtherWorkstation(const OtherWorkstation &) = delete;
    OtherWorkstation &operator=(const OtherWorkstation &) = delete;

    void join();
    // The text of an error the work ended with, if any.
    QString error() const { return m_error; }
    // Waits until the work waits for a row lock (it has reached a row this connection holds);
    // false when it does not within 20 s. Tests running beside it on the server do not count.
    bool waitForLockWait();
    // The work's connection id on the server; 0 until the connection is open.
    qlonglong connectionId() const { return m_connectionId; }

private:
    std::thread m_thread;
    QString m_error;
    std::atomic<qlonglong> m_connectionId = 0;
};

// A second workstation whose work crosses the shared connection's. In a transaction of its
// own it runs `first`, which takes rows; once the shared connection waits for one of them, it
// runs `then`, which asks for a row the shared connection holds, and rolls back. The server
// finds the deadlock and undoes the transaction that wrote fewer rows: `first` writes more
// than the shared connection's work, so that the shared one is undone and `then` goes on.
class CrossingWorkstation
{
public:
    CrossingWorkstation(std::function<void(platform::Db &)> first,
                        std::function<void(platform::Db &)> then);
    // Waits until `first` has run; false when it failed or did not within 20 s. Asked once.
    bool holding();
    // Waits for the end of its work: true when the shared connection waited for it and its
    // work ended without an error.
    bool crossed();
    // The text of an error its work ended with, once crossed() returned.
    QString error() const { return m_work.error(); }

private:
    std::promise<bool> m_held;
    std::future<bool> m_holding;
    std::atomic<bool> m_waited = false;
    OtherWorkstation m_work;
};

// Waits until some transaction on the server waits for a row lock (the other
// workstation has reached a row this connection holds); false when none does. With a
// connection id, only a transaction of that connection counts: the server's table of
// transactions may still show one that ended a moment ago.
bool waitForLockWait(qlonglong connectionId = 0);
// The same, asked on another connection than the shared one: from a thread of its own.
bool waitForLockWait(platform::Db &asking, qlonglong connectionId);

} // namespace userbuilders
