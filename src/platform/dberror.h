#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// A database error with the server's own text, which windows show as it is; the checks that
// keep a value from being stored changed throw it too, with a text of their own.
class DbError : public std::runtime_error
{
public:
    explicit DbError(const QString &text, int code = 0)
        : std::runtime_error(text.toStdString())
        , m_text(text)
        , m_code(code)
    {
    }
    QString text() const { return m_text; }
    // The server's or the client library's number of the error; 0 for the program's own.
    int code() const { return m_code; }

private:
    QString m_text;
    int m_code;
};

// The numbers of the errors after which the session is gone: the client's "server has gone
// away", "lost connection during query" and "lost connection to server" (2006, 2013, 2055),
// and the server's "connection was killed" (1927, the session ended while it ran a statement)
// and "server shutdown in progress" (1053).
inline constexpr int kServerGone = 2006;
inline bool losesSession(int code)
{
    return code == kServerGone || code == 2013 || code == 2055 || code == 1927 || code == 1053;
}

// The client's "cannot connect through the socket" and "cannot connect to the server on the
// host" (2002, 2003): nothing took the connection at that address.
inline bool noServerThere(int code)
{
    return code == 2002 || code == 2003;
}
// The client's "unknown server host" (2005): no machine is known by the name.
inline constexpr int kUnknownHost = 2005;

// The server's number of a lock wait that ran out: another session held the row, or the
// table (a change of the table or a backup waits for it, or holds it).
inline constexpr int kLockWaitTimeout = 1205;
// What such an error says in place of the server's words, which would have the clerk start the
// work again at once.
inline const QString kRecordHeldElsewhere = QStringLiteral(
    "The database stopped waiting for a record that the work of another workstation, or the "
    "administrator's (a change of the database or a backup, say), holds. Try again when that "
    "work has ended.");

// The server's number of a deadlock: this session and another each waited for a row the other
// held, and the server undid this session's whole transaction so that the other could go on.
inline constexpr int kDeadlock = 1213;
// What such an error says in place of the server's words: nothing of the change stays, and the
// clerk may make it again at once.
inline const QString kChangeUndone = QStringLiteral(
    "Nothing of the change under way was saved: it and the work of another workstation each "
    "waited for a record that the other held, and the database undid this change so that the "
    "other could go on. Press the same button again to make the change.");

} // namespace platform
