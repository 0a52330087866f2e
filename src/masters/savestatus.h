#pragma once

#include <QString>

#include <optional>

namespace masters {

// What became of a save. The stores never show anything; the windows turn each outcome
// into their own message.
enum class Outcome {
    Saved,
    NotAllowed,     // the signed-in user may not add or change rows of this master
    EmptyName,      // the name (or description) is empty once trimmed
    Duplicate,      // the normalised name (or the date) is taken in the master's scope
    NothingSaved,   // the row to change is not one this unit or company can change
    CounterMissing, // the counter row that hands out the codes is missing
    Failed,         // a database error, or a value no column holds as given; `error` holds
                    // the server's text or our own
};

struct SaveResult
{
    Outcome outcome = Outcome::Failed;
    QString code;  // the code the row was stored under
    QString error; // the server's text, or our own, when the save failed

    bool saved() const { return outcome == Outcome::Saved; }
};

// The audit columns' date and time: the workstation's clock, as text.
struct AuditStamp
{
    QString date; // "yyyy/MM/dd"
    QString time; // "HH:mm:ss"

    static AuditStamp now();
};

// The form in which most masters store a name: without outer blanks, in capitals.
QString upperTrimmed(const QString &typed);

// Why a save stops before the database is asked: NotAllowed when the user may not
// change the master, else EmptyName when the name (in its stored form) is empty.
std::optional<SaveResult> refusal(bool mayChange, const QString &name);

// An empty text that binds as '' rather than NULL (the text columns are NOT NULL).
QString nonNull(const QString &text);

} // namespace masters
