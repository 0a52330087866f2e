#pragma once

#include <QString>
#include <QStringList>

namespace admin {

// The statements of an SQL file, in order, each without its ending ";". A ";" ends a statement
// only outside a quoted text ('...' or "...", where a backslash escapes the next character and
// a doubled quote stands for one), a quoted name (`...`) and a comment ("-- " or "#" to the
// end of the line, "/* ... */"). Comments stay in the statement they stand in; what holds
// nothing but blanks and comments is no statement.
QStringList splitStatements(const QString &text);

} // namespace admin
