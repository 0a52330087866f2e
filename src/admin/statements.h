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

// A schema's, table's or column's name as a statement writes it, between backquotes (each one
// inside doubled), so that the server reads the very name whatever it holds: names read from
// the server's catalogue go into the statements that drop or copy them.
QString quotedName(const QString &name);

// "DROP DATABASE IF EXISTS `schema`".
QString dropSchemaSql(const QString &schema);

} // namespace admin
