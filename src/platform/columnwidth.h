#pragma once

#include <QString>
#include <QVariantList>

#include <utility>
#include <vector>

namespace platform {

class Db;

// How many characters a text column of the database holds, read from the server's own
// description of its tables, so a box can never take more than its column stores (the
// session's sql_mode lets the server cut a longer text without a word).
//
// `column` is "table.column" in the connection's default schema or
// "schema.table.column"; names are matched without regard to case. The widths are read
// once per opening of the connection. 0 for a column that holds no text (a number, a date).
// Throws DbError, with a message of its own, when the server does not describe its columns,
// and when it does not list the column: a server lists only the columns the account has
// rights on, so the save that measures it fails with a message naming it. On a connection
// marked by expectEveryColumnListed an unlisted column is a name the program got wrong, and
// throws std::logic_error.
int columnWidth(const QString &column);
int columnWidth(Db &db, const QString &column);

// Marks the connection as opened for an account that is shown every column of the schemas
// (the tests' account), so that any test that measures a column finds a name the program
// got wrong.
void expectEveryColumnListed(const Db &db);

// Throws DbError, with a message of its own, when the text is longer than its column
// holds, counted as the column counts: by characters, so that an emoji, two halves in a
// QString, is one; and when it holds half of a character (see requireWholeCharacters). A
// column that holds no text takes any. Every store measures each text it writes with it, as
// the store's last line against a text cut on the way in.
void requireFits(Db &db, const QString &column, const QString &text);

// The characters a text column counts in the text: code points, so that an emoji, two halves
// in a QString, is one.
qsizetype storedLength(QStringView text);

// A text of a row, with the column of the row it is stored in.
using ColumnText = std::pair<const char *, QString>;
// requireFits for each text of one row of `table` ("table" or "schema.table").
void requireRowFits(Db &db, const QString &table, const std::vector<ColumnText> &texts);

// The texts of a row as a statement binds them, all from the one list so that they stay in
// step: the columns joined by commas, each followed by `each` ("=?" for the set list of an
// update, nothing for the column list of an insert), an insert's placeholders for them
// ("?,?,?"), and the values (Db's Params) in the same order.
struct BoundTexts
{
    QString columns;
    QString placeholders;
    QVariantList values;
};
BoundTexts boundTexts(const std::vector<ColumnText> &texts, QStringView each = {});

} // namespace platform
