#pragma once

#include "platform/db.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace bench {

// A NULL for any column. Text is always written as text: Qt would bind an empty
// QString() as NULL, which a NOT NULL column refuses, so the writer sends it as ''.
inline const QVariant kSqlNull = QVariant::fromValue(nullptr);

// Collects rows of one table and sends them as multi-row inserts with bound values,
// a few hundred rows per statement. The caller owns the transaction around it.
class RowWriter
{
public:
    // columns: the column names joined by commas, "unit_code, comp_code, ...".
    RowWriter(platform::Db &db, QString table, const QString &columns);

    // Takes one row (one value per column); sends the batch once it is full.
    void add(const QVariantList &row);
    // Sends the rows still held.
    void flush();

    const QString &table() const { return m_table; }
    qint64 rows() const { return m_rows; }

private:
    QString statementFor(int rowCount) const;

    platform::Db &m_db;
    QString m_table;
    QStringList m_columns;
    int m_batchRows;
    QVariantList m_values;
    int m_pending = 0;
    qint64 m_rows = 0;
    QString m_fullStatement;
};

} // namespace bench
