#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace platform {

// The checks that keep a value from being stored changed. The session's lenient sql_mode
// makes the server keep 0 for a NaN, the largest double for an infinity and 0000-00-00 for a
// date it cannot hold, and cut a text to its column, each without a word. Every check throws
// DbError with a message of its own, which a store shows as it shows a server error. A text
// is measured against its column by requireFits (columnwidth.h).

// A value no column holds as given: a number that is NaN or infinite, a date (or the date of
// a date and time) outside 1000-01-01..9999-12-31, a text holding half of a character. Db
// checks every value it binds.
void requireStorable(const QVariant &value);

// A text whole in its characters: the half of a character that a text cut between the two
// halves of an emoji keeps would be stored as "?".
void requireWholeCharacters(const QString &text);

// A date, where the store's column needs one: the server would store a missing date as Null
// or as 0000-00-00, or refuse it with its own text.
void requireDate(const QDate &date);

} // namespace platform
