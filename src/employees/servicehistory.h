#pragma once

#include "platform/db.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace employees {

// A dated note in an employee's service book, as the window holds it while it is typed.
struct ServiceNote
{
    QString serial;   // the entry's serial (comment_slno)
    QString employee; // the employee's serial (emp_slno)
    QString comment;
    QDate date;
};

// A stored entry as the service book lists it.
struct ServiceEntry
{
    QDate date;
    QString comment;
    QString author; // the name of the employee behind the user who made the entry
    QString serial;
};

// What a save of a note came to.
struct ServiceNoteSave
{
    enum class Outcome { Saved, NothingChanged, Failed };
    Outcome outcome = Outcome::Failed;
    QString serial; // the serial the entry was stored under
    QString error;  // the server's text, or the counter's message
    bool saved() const { return outcome == Outcome::Saved; }
};

// Where the user and the session place a note: unit, company and user id.
struct ServiceNoteAuthor
{
    QString unitCode;
    QString compCode;
    int userId = 0;
};

// The service book of an employee: the entries and their counter.
class ServiceHistory
{
public:
    inline static const QString kCounterId = QStringLiteral("CMNT_TVM");

    explicit ServiceHistory(platform::Db &db);

    // The clock of the audit columns (tests set a fixed one).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // The serial the next entry is expected to get; nothing when the counter row is gone.
    std::optional<QString> nextSerial();

    // Stores a new entry under a serial drawn from the counter in the same transaction,
    // so two entries never share a serial. The comment is stored trimmed, in capitals. A note
    // without a date, or with a comment longer than its column, is not stored (nor changed)
    // and the error says so.
    ServiceNoteSave insert(const ServiceNote &note, const ServiceNoteAuthor &author);
    // Changes the comment and date of the employee's entry with the note's serial.
    ServiceNoteSave update(const ServiceNote &note, const ServiceNoteAuthor &author);

    // The employee's entries in the order of their serials. Throws DbError.
    std::vector<ServiceEntry> entries(const QString &employeeSerial);

    static QString storedComment(const QString &typed) { return typed.trimmed().toUpper(); }

private:
    platform::Db &m_db;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTime(); };
};

} // namespace employees
