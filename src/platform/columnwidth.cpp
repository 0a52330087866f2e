/*
 * Measures texts against the widths the server reports for its text columns, so a store can refuse
 * a text before writing it. readWidths reads every column's width with one information_schema
 * query, and columnWidth keeps the result under the connection's openingId. A lost connection that
 * is reopened keeps its id and so reuses the widths, while a new opening reads them again.
 * requireFits and requireRowFits compare the code-point count of a text with that width.
 * boundTexts builds an insert's or update's column list, placeholders and values from one list, so
 * the three stay in the same order.
 */
#include "columnwidth.h"

#include "db.h"
#include "storedvalue.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// Every column of the program's schemas, with the characters it holds when it holds text.
const QString kColumns = QStringLiteral(
    "select lower(concat(table_schema, '.', table_name, '.', column_name)), "
    "case when data_type in (?, ?, ?, ?, ?, ?) then character_maximum_length end, database() "
    "from information_schema.columns where table_schema not in (?, ?, ?, ?)");

const QString kWidthsUnread = QStringLiteral(
    "Nothing was saved: the database did not say how many characters its texts hold. "
    "Save again. (%1)");

const QString kUnlisted = QStringLiteral(
    "Nothing was saved: the database does not show this account the column %1. Ask for "
    "rights on it and save again.");

const QString kTooLong = QStringLiteral("A text of %1 characters is longer than the %2 its place "
                                        "holds. Shorten it and save again.");

struct Widths
{
    QString defaultSchema;
    QHash<QString, int> byColumn; // 0 for a column that holds no text
};

Widths readWidths(Db &db)
{
    Widths widths;
    // The six text types fill the first six placeholders and the four system schemas fill the last
    // four, so this list must keep the statement's order.
    const Reader rows = db.query(
        kColumns, {QStringLiteral("char"), QStringLiteral("varchar"), QStringLiteral("tinytext"),
                   QStringLiteral("text"), QStringLiteral("mediumtext"),
                   QStringLiteral("longtext"), QStringLiteral("information_schema"),
                   QStringLiteral("mysql"), QStringLiteral("performance_schema"),
                   QStringLiteral("sys")});
    for (const QVariantList &row : rows.rows()) {
        // A column that holds no text gives NULL, which toLongLong turns into 0. A longtext's
        // 4294967295 is capped at 1073741824 so that it fits in an int.
        widths.byColumn.insert(row.at(0).toString(),
                               int(std::min<qlonglong>(row.at(1).toLongLong(), 1 << 30)));
        // Every row carries the same database(), so the last value assigned is the session's
        // default schema.
        widths.defaultSchema = row.at(2).toString().toLower();
    }
    // An account that may see none of the tables is told no width, and a text would be
    // measured against nothing.
    if (widths.byColumn.isEmpty())
        throw DbError(QStringLiteral("no column is described"));
    return widths;
}

// What is known of the connections, by opening: a connection opened anew, as another
// account, may see other columns.
struct Openings
{
    QHash<quint64, Widths> widths;
    QSet<quint64> everyColumnListed;
};

Openings &openings()
{
    // This static is shared by every Db and nothing is ever removed from it. Since opening ids are
    // never reused, widths read for one opening never answer for another.
    static Openings known;
    return known;
}

} // namespace

int columnWidth(Db &db, const QString &column)
{
    Openings &known = openings();
    auto it = known.widths.find(db.openingId());
    if (it == known.widths.end()) {
        try {
            it = known.widths.insert(db.openingId(), readWidths(db));
        } catch (const DbError &e) {
            throw DbError(kWidthsUnread.arg(e.text())); // asked again next time
        }
    }
    QString qualified = column;
    // A name like "pay.name" becomes "s.pay.name" when the default schema is s. Names with any
    // other number of dots are looked up as given.
    if (column.count(QLatin1Char('.')) == 1)
        qualified = it->defaultSchema + QLatin1Char('.') + column;
    const auto width = it->byColumn.constFind(qualified.toLower());
    if (width != it->byColumn.cend())
        return *width;
    // On a marked connection, a missing column is the program's mistake rather than the account's
    // rights.
    if (known.everyColumnListed.contains(db.openingId()))
        throw std::logic_error("no column " + column.toStdString() + " in the database");
    throw DbError(kUnlisted.arg(qualified));
}

void expectEveryColumnListed(const Db &db)
{
    openings().everyColumnListed.insert(db.openingId());
}

qsizetype storedLength(QStringView text)
{
    // A utf8mb4 column counts code points.
    return text.toUcs4().size();
}

int columnWidth(const QString &column)
{
    return columnWidth(Db::shared(), column);
}

void requireFits(Db &db, const QString &column, const QString &text)
{
    requireWholeCharacters(text);
    const int width = columnWidth(db, column);
    // A width of 0 means the column holds no text, so any length passes. The check for whole
    // characters still runs first.
    if (width > 0 && storedLength(text) > width)
        throw DbError(kTooLong.arg(storedLength(text)).arg(width));
}

void requireRowFits(Db &db, const QString &table, const std::vector<ColumnText> &texts)
{
    for (const auto &[column, text] : texts)
        requireFits(db, table + QLatin1Char('.') + QLatin1String(column), text);
}

BoundTexts boundTexts(const std::vector<ColumnText> &texts, QStringView each)
{
    BoundTexts bound;
    for (const auto &[column, text] : texts) {
        // Commas go only between entries: columns a and b with each "=?" give "a=?,b=?", values in
        // the same order, and placeholders "?,?".
        if (!bound.columns.isEmpty())
            bound.columns += QLatin1Char(',');
        bound.columns += QLatin1String(column);
        bound.columns += each;
        bound.values << text;
    }
    bound.placeholders = placeholders(qsizetype(texts.size()));
    return bound;
}

} // namespace platform
