#pragma once

#include <QString>

namespace platform {

class Db;

// How many characters a text column of the database holds, read from the server's own
// description of its tables, so a box can never take more than its column stores (the
// session's sql_mode lets the server cut a longer text without a word).
//
// `column` is "table.column" in the connection's default schema or
// "schema.table.column"; names are matched without regard to case. The widths are read
// once per connection. 0 when the column is unknown or not a text column.
int columnWidth(const QString &column);
int columnWidth(Db &db, const QString &column);

// Whether a text fits its column, counted as the column counts: by characters, so that an
// emoji, two halves in a QString, is one. True when the column's width is unknown.
bool fitsColumn(Db &db, const QString &column, const QString &text);
// Throws DbError, with a message of its own, when the text does not fit.
void requireFits(Db &db, const QString &column, const QString &text);

} // namespace platform
