#include "storedvalue.h"

#include "columnwidth.h"
#include "db.h"
#include "format.h"

#include <QDateTime>

#include <cmath>

namespace platform {

namespace {

const QDate kFirstStoredDay(1000, 1, 1);
const QDate kLastStoredDay(9999, 12, 31);

const QString kNotANumber =
    QStringLiteral("The number %1 cannot be stored. Enter the figure again and save.");
const QString kDateOutOfRange = QStringLiteral("The date %1 cannot be stored: enter a date from "
                                               "01-Jan-1000 to 31-Dec-9999.");
const QString kNoDate = QStringLiteral("A date is missing. Enter the date and save again.");
const QString kTooLong = QStringLiteral("A text of %1 characters is longer than the %2 its place "
                                        "holds. Shorten it and save again.");

void requireStoredDay(const QDate &date)
{
    if (date.isValid() && (date < kFirstStoredDay || date > kLastStoredDay))
        throw DbError(kDateOutOfRange.arg(longDate(date)));
}

// The characters a utf8mb4 column counts: code points.
qsizetype storedLength(const QString &text)
{
    return text.toUcs4().size();
}

} // namespace

void requireStorable(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        if (!std::isfinite(value.toDouble()))
            throw DbError(kNotANumber.arg(value.toDouble()));
        return;
    case QMetaType::QDate:
        requireStoredDay(value.toDate());
        return;
    case QMetaType::QDateTime:
        requireStoredDay(value.toDateTime().date());
        return;
    default:
        return;
    }
}

void requireDate(const QDate &date)
{
    if (!date.isValid())
        throw DbError(kNoDate);
}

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
