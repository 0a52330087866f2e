/*
 * Buffers the rows of one table and sends them as multi-row INSERT statements with bound
 * placeholders. The constructor splits and trims the column list, sizes a batch from the
 * placeholder and row limits, and builds the full-batch statement once. add appends each row's
 * values to one flat list and flushes when the batch is full. flush sends what is pending and
 * builds a shorter statement only for a partial batch, so the caller must call flush after the
 * last add.
 */
#include "rowwriter.h"

#include <algorithm>

namespace bench {

namespace {

// Keeps a statement well below the server's 65,535 placeholders and its packets small.
constexpr int kMaxPlaceholders = 24000;
// Caps the rows of a narrow table, which the placeholder limit alone would let run to thousands
// per statement.
constexpr int kMaxRows = 500;

} // namespace

// m_columns is declared before m_batchRows, so it is filled first and the batch size can use its
// count. With 30 columns the placeholder limit allows 800 rows, clamped to 500; with 60 columns it
// allows 400. An empty column list counts as one column to avoid dividing by zero.
RowWriter::RowWriter(platform::Db &db, QString table, const QString &columns)
    : m_db(db)
    , m_table(std::move(table))
    , m_columns(columns.split(QLatin1Char(','), Qt::SkipEmptyParts))
    , m_batchRows(
          std::clamp(kMaxPlaceholders / int(std::max<qsizetype>(1, m_columns.size())), 1, kMaxRows))
{
    // Trimming follows the split, so "a, b" yields the names "a" and "b"; the count, and with it
    // the batch size, is unchanged.
    for (QString &c : m_columns)
        c = c.trimmed();
    m_values.reserve(qsizetype(m_batchRows) * m_columns.size());
    m_fullStatement = statementFor(m_batchRows);
}

void RowWriter::add(const QVariantList &row)
{
    if (row.size() != m_columns.size()) {
        throw platform::DbError(QStringLiteral("%1: a row of %2 values for %3 columns")
                                    .arg(m_table)
                                    .arg(row.size())
                                    .arg(m_columns.size()));
    }
    for (const QVariant &v : row) {
        // A null QString is swapped for an empty one so that it is bound as '' rather than as
        // NULL.
        if (v.typeId() == QMetaType::QString
            && static_cast<const QString *>(v.constData())->isNull())
            m_values.append(QString(QLatin1String("")));
        else
            m_values.append(v);
    }
    if (++m_pending == m_batchRows)
        flush();
}

void RowWriter::flush()
{
    if (m_pending == 0)
        return;
    // A full batch reuses the prebuilt statement; only the final partial batch builds its own.
    m_db.exec(m_pending == m_batchRows ? m_fullStatement : statementFor(m_pending), m_values);
    m_rows += m_pending;
    m_pending = 0;
    m_values.clear();
}

QString RowWriter::statementFor(int rowCount) const
{
    // For columns a,b,c and two rows this gives "INSERT INTO t (a,b,c) VALUES (?,?,?),(?,?,?)".
    QString one = QStringLiteral("(");
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        one += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
    one += QLatin1Char(')');

    QString sql = QStringLiteral("INSERT INTO ") + m_table + QStringLiteral(" (")
        + m_columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES ");
    sql.reserve(sql.size() + rowCount * (one.size() + 1));
    for (int r = 0; r < rowCount; ++r) {
        if (r > 0)
            sql += QLatin1Char(',');
        sql += one;
    }
    return sql;
}

} // namespace bench
