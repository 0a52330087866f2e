#pragma once

#include "platform/db.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace shell {

struct LookupColumn
{
    int width = 0; // twips; 0 hides the column (its value still comes back)
    QString caption;
};

// What a code box asks the lookup list for: a statement with its bound values, the
// number of fields to show and the layout of columns 1 to 10.
struct LookupQuery
{
    QString sql;
    platform::Params params;
    int fields = 0; // 0: as many as columns are given
    QString caption;
    int width = 4000; // the window's width in twips
    std::array<LookupColumn, 11> columns; // [1] to [10]; [0] is not used

    LookupQuery() = default;
    LookupQuery(QString statement, platform::Params values, QString windowCaption,
                int windowWidth, std::initializer_list<LookupColumn> cols);

    int fieldCount() const;
};

// The chosen row: value(1) to value(10) are its columns 1 to 10, "" beyond the
// query's fields.
struct LookupRow
{
    std::array<QString, 11> values;
    const QString &value(int column) const { return values.at(size_t(column)); }
    const QString &code() const { return values[1]; }
    const QString &name() const { return values[2]; }
};

// The rows of a lookup that a typed text names: those whose code (column 1) or name
// (column 2) is the text, as the server compares texts (case and trailing blanks aside);
// blanks around the typed text do not count. Throws platform::DbError.
std::vector<LookupRow> namedEntries(platform::Db &db, const LookupQuery &query,
                                    const QString &text);

// A box's text as the pattern of a "like" that finds it anywhere, as typed: "%", "_" and
// the backslash are escaped, so each finds only the names that hold it.
QString likeContains(const QString &text);

// The units, by name, with the code hidden.
LookupQuery unitLookup();

} // namespace shell
