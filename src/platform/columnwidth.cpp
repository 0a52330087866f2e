#include "columnwidth.h"

#include "db.h"

#include <QHash>

#include <algorithm>

namespace platform {

namespace {

const QString kTextColumns = QStringLiteral(
    "select lower(concat(table_schema, '.', table_name, '.', column_name)), "
    "character_maximum_length, database() from information_schema.columns "
    "where character_maximum_length is not null and data_type in (?, ?, ?, ?, ?, ?)");

struct Widths
{
    QString defaultSchema;
    QHash<QString, int> byColumn;
};

Widths readWidths(Db &db)
{
    Widths widths;
    const Reader rows = db.query(kTextColumns,
                                 {QStringLiteral("char"), QStringLiteral("varchar"),
                                  QStringLiteral("tinytext"), QStringLiteral("text"),
                                  QStringLiteral("mediumtext"), QStringLiteral("longtext")});
    for (const QVariantList &row : rows.rows()) {
        widths.byColumn.insert(row.at(0).toString(),
                               int(std::min<qlonglong>(row.at(1).toLongLong(), 1 << 30)));
        widths.defaultSchema = row.at(2).toString().toLower();
    }
    if (widths.defaultSchema.isEmpty())
        widths.defaultSchema = db.singleValue(QStringLiteral("select database()")).toLower();
    return widths;
}

} // namespace

int columnWidth(Db &db, const QString &column)
{
    // One description per connection name; a test server reloaded with a changed schema
    // comes with a new process.
    static QHash<const Db *, Widths> cache;
    auto it = cache.find(&db);
    if (it == cache.end()) {
        try {
            it = cache.insert(&db, readWidths(db));
        } catch (const DbError &) {
            return 0; // no limit rather than no window; asked again next time
        }
    }
    QString key = column.toLower();
    if (key.count(QLatin1Char('.')) == 1)
        key = it->defaultSchema + QLatin1Char('.') + key;
    return it->byColumn.value(key, 0);
}

int columnWidth(const QString &column)
{
    return columnWidth(Db::shared(), column);
}

namespace {

const QString kTooLong = QStringLiteral("A text of %1 characters is longer than the %2 its place "
                                        "holds. Shorten it and save again.");

// The characters a utf8mb4 column counts: code points.
qsizetype storedLength(const QString &text)
{
    return text.toUcs4().size();
}

} // namespace

bool fitsColumn(Db &db, const QString &column, const QString &text)
{
    const int width = columnWidth(db, column);
    return width <= 0 || storedLength(text) <= width;
}

void requireFits(Db &db, const QString &column, const QString &text)
{
    if (!fitsColumn(db, column, text))
        throw DbError(kTooLong.arg(storedLength(text)).arg(columnWidth(db, column)));
}

} // namespace platform
