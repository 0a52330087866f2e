/*
 * Shared helpers: statements on the program's one connection (GetSingleValue, IsHoliday) or on a
 * given Db (counters, product names, holiday ranges), and text helpers for codes and fixed-width
 * fields. allocateCode reads a counter under a row lock and writes IncrementCode of it back in the
 * same transaction, returning the value it read. The returning PadText builds on the appending
 * one.
 */
#include "procedures.h"

#include "platform/format.h"
#include "shell/session.h"

namespace mdlTarvelo {

QString GetSingleValue(const QString &sql, const platform::Params &params)
{
    return Conn().singleValue(sql, params);
}

QString IncrementCode(const QString &code)
{
    const QString c = code.trimmed();
    int start = c.size();
    // Walks back over the trailing ASCII digits of the trimmed code: "E0009" splits into "E" and
    // "0009" and gives "E0010"; "ABC" has no digits, starts from "0" and gives "ABC1".
    while (start > 0 && c.at(start - 1) >= QLatin1Char('0') && c.at(start - 1) <= QLatin1Char('9'))
        --start;
    const QString prefix = c.left(start);
    const QString digits = c.mid(start);
    // Digits are added as text so that long numbers never overflow.
    QString next = digits.isEmpty() ? QStringLiteral("0") : digits;
    int i = next.size() - 1;
    while (i >= 0) {
        if (next[i] == QLatin1Char('9')) {
            next[i] = QLatin1Char('0');
            --i;
        } else {
            next[i] = QChar(next[i].unicode() + 1);
            break;
        }
    }
    // Every digit carried: "A99" becomes "A00" here and then "A100".
    if (i < 0)
        next.prepend(QLatin1Char('1'));
    return prefix + next;
}

std::optional<QString> readNumberSetup(platform::Db &db, const QString &counterId)
{
    // Reads the counter's current value without locking or advancing it; the unqualified table is
    // found in the connection's current schema.
    platform::Reader r =
        db.query(QStringLiteral("Select * from numbersetup Where no_id=?"), {counterId});
    if (r.eof())
        return std::nullopt;
    return r.text(QStringLiteral("no_value"));
}

std::optional<QString> allocateCode(platform::Db &db, const QString &counterId,
                                    const QString &table)
{
    // Any other table name falls to the tarvelo counter; only these two literals enter the
    // statement text, and the counter id is bound.
    const QString schemaTable = table == QLatin1String("numbersetup")
                                    ? QStringLiteral("hr0910.numbersetup")
                                    : QStringLiteral("tarvelo.numbersetup");
    platform::Transaction t(db);
    platform::Reader r = db.query(QStringLiteral("Select no_value from ") + schemaTable
                                      + QStringLiteral(" Where no_id=? for update"),
                                  {counterId});
    if (r.eof())
        return std::nullopt;
    const QString code = r.text(0);
    // Stores the next code and returns the one read: a counter at E0009 returns E0009 and is left
    // at E0010.
    db.exec(QStringLiteral("Update ") + schemaTable
                + QStringLiteral(" set no_value=? Where no_id=?"),
            {IncrementCode(code), counterId});
    t.commit(); // joins the caller's transaction, which commits or rolls back both
    return code;
}

const QString kProductNameSql =
    QStringLiteral("Select product_name from tarvelo.productmaster where product_code=?");

std::optional<QString> readProductName(platform::Db &db, const QString &productCode)
{
    platform::Reader r = db.query(kProductNameSql, {productCode});
    if (r.eof())
        return std::nullopt;
    return r.text(QStringLiteral("product_name"));
}

const QString kHolidaySql = QStringLiteral("Select * from hr_holiday_master where holiday_date=?");

bool IsHoliday(const QDate &day, const QString &unitCode)
{
    Q_UNUSED(unitCode);
    // The unit is ignored; each call is one query, so ranges go through holidaysBetween.
    return !Conn().query(kHolidaySql, {platform::sqlDate(day)}).eof();
}

QSet<QDate> holidaysBetween(platform::Db &db, const QDate &from, const QDate &to)
{
    static const QString sql = QStringLiteral(
        "Select distinct holiday_date from hr_holiday_master where holiday_date>=? and "
        "holiday_date<=?");
    QSet<QDate> days;
    const platform::Reader r = db.query(sql, {platform::sqlDate(from), platform::sqlDate(to)});
    // Both ends are included; each row's first field becomes a QDate.
    for (const QVariantList &row : r.rows())
        days.insert(row.value(0).toDate());
    return days;
}

QString PadText(const QString &text, int width, const QString &alignment)
{
    QString field;
    PadText(field, text, width, alignment);
    return field;
}

void PadText(QString &line, QStringView text, int width, const QString &alignment)
{
    // A width of 0 or less appends nothing.
    if (width <= 0)
        return;
    const QStringView cut = text.left(width);
    const qsizetype blanks = width - cut.size();
    // Any alignment other than "R" pads on the right: "AB" at width 5 is "AB   ", or "   AB" with
    // "R"; "ABCDEF" at width 4 is "ABCD".
    const bool right = alignment == QLatin1String("R");
    if (right)
        line.resize(line.size() + blanks, QLatin1Char(' '));
    line.append(cut);
    if (!right)
        line.resize(line.size() + blanks, QLatin1Char(' '));
}

QString StripCodeZeros(const QString &code)
{
    int start = int(code.size());
    while (start > 0 && code.at(start - 1) >= QLatin1Char('0')
           && code.at(start - 1) <= QLatin1Char('9'))
        --start;
    // The number is kept as text, so a long run of digits never overflows.
    QString number = code.mid(start);
    // Leading zeros go one by one: "E0009" keeps "9", and "0000" empties and becomes "0".
    while (number.startsWith(QLatin1Char('0')))
        number.remove(0, 1);
    return code.left(start) + (number.isEmpty() ? QStringLiteral("0") : number);
}

QString EscapeQuotes(const QString &text)
{
    QString escaped = text;
    // Changes the copy only: it's becomes it''s.
    return escaped.replace(QLatin1Char('\''), QStringLiteral("''"));
}

} // namespace mdlTarvelo
