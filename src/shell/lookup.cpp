/*
 * Holds the generic lookup query, counts its shown fields, finds the rows whose code or name
 * equals a typed text, and escapes text for a LIKE match. Columns are stored from slot 1 with slot
 * 0 unused, and namedEntries reads field c from record column c-1.
 */
#include "lookup.h"

namespace shell {

LookupQuery::LookupQuery(QString statement, platform::Params values, QString windowCaption,
                         int windowWidth, std::initializer_list<LookupColumn> cols)
    : sql(std::move(statement))
    , params(std::move(values))
    , caption(std::move(windowCaption))
    , width(windowWidth)
{
    // Slot 0 is skipped; columns beyond the array's capacity are dropped, and fields records how
    // many were stored.
    size_t c = 1;
    for (const LookupColumn &col : cols) {
        if (c >= columns.size())
            break;
        columns[c++] = col;
    }
    fields = int(c - 1);
}

int LookupQuery::fieldCount() const
{
    // An explicit count wins but is capped at 10; otherwise the highest slot with a caption or a
    // width counts, so an empty slot below it still counts.
    if (fields > 0)
        return std::min(fields, 10);
    int n = 0;
    for (int c = 1; c <= 10; ++c) {
        if (!columns[size_t(c)].caption.isEmpty() || columns[size_t(c)].width > 0)
            n = c;
    }
    return n;
}

std::vector<LookupRow> namedEntries(platform::Db &db, const LookupQuery &query,
                                    const QString &text)
{
    const QString key = platform::comparedKey(text.trimmed());
    const int fields = query.fieldCount();
    std::vector<LookupRow> named;
    const platform::Reader r = db.query(query.sql, query.params);
    for (const QVariantList &record : r.rows()) {
        LookupRow row;
        for (int c = 1; c <= fields; ++c) {
            const QVariant v = record.value(c - 1);
            row.values[size_t(c)] = v.isNull() ? QString() : v.toString();
        }
        // Both sides pass through comparedKey and must match exactly, not as a substring; rows
        // matching by code or by name are kept in query order.
        if (platform::comparedKey(row.code()) == key || platform::comparedKey(row.name()) == key)
            named.push_back(row);
    }
    return named;
}

QString likeContains(const QString &text)
{
    // The server's escape character in a "like" is the backslash (the session leaves
    // NO_BACKSLASH_ESCAPES off), so it goes first, before it is used on the wildcards.
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    escaped.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    // Example: a_b% becomes %a\_b\%%, so the typed wildcards match only themselves.
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

LookupQuery unitLookup()
{
    return LookupQuery(
        QStringLiteral("Select unit_code,unit_name from tarvelo.unitmaster order by unit_priority"),
        {}, QStringLiteral("Unit Help"), 4000,
        {{0, QStringLiteral("Unit Code")}, {4000, QStringLiteral("Unit Name")}});
}

} // namespace shell
