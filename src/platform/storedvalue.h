#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

namespace platform {

class Db;

// The checks that keep a value from being stored changed. The session's lenient sql_mode
// makes the server keep 0 for a NaN, the largest double for an infinity and 0000-00-00 for a
// date it cannot hold, and cut a text to its column, each without a word. Every check throws
// DbError with a message of its own, which a store shows as it shows a server error.

// A value no column holds as given: a number that is NaN or infinite, a date (or the date of
// a date and time) outside 1000-01-01..9999-12-31. Db checks every value it binds.
void requireStorable(const QVariant &value);

// A date, where the store's column needs one: the server would store a missing date as Null
// or as 0000-00-00, or refuse it with its own text.
void requireDate(const QDate &date);

// Whether a text fits its column ("table.column", as columnWidth names it), counted as the
// column counts: by characters, so that an emoji, two halves in a QString, is one. True when
// the column's width is unknown.
bool fitsColumn(Db &db, const QString &column, const QString &text);
// Throws DbError when the text does not fit.
void requireFits(Db &db, const QString &column, const QString &text);

} // namespace platform
