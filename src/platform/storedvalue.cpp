/*
 * Checks a value before it is stored and throws DbError with a fixed message when the server would
 * change it. requireStorable picks the check by the variant's type: the day range for dates and
 * dates with times, whole characters for texts.
 */
#include "storedvalue.h"

#include "dberror.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace platform {

namespace {

const QDate kFirstStoredDay(1000, 1, 1);
const QDate kLastStoredDay(9999, 12, 31);

const QString kNotANumber =
    QStringLiteral("The number %1 cannot be stored. Enter the figure again and save.");
const QString kDateOutOfRange = QStringLiteral("The date %1 cannot be stored: enter a date from "
                                               "01-Jan-1000 to 31-Dec-9999.");
const QString kHalfCharacter = QStringLiteral(
    "A text holds half of a character, which cannot be stored. Type the text again and save.");
const QString kNoDate = QStringLiteral("A date is missing. Enter the date and save again.");

void requireStoredDay(const QDate &date)
{
    // An invalid date passes here, leaving a missing date to requireDate. The C locale keeps the
    // month's short name in English, as in 31-Dec-0999.
    if (date.isValid() && (date < kFirstStoredDay || date > kLastStoredDay))
        throw DbError(
            kDateOutOfRange.arg(QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"))));
}

} // namespace

void requireStorable(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // A float widened to double keeps NaN and infinity, so one test serves both types.
        if (!std::isfinite(value.toDouble()))
            throw DbError(kNotANumber.arg(value.toDouble()));
        return;
    case QMetaType::QDate:
        requireStoredDay(value.toDate());
        return;
    case QMetaType::QDateTime:
        // Only the day is checked, not the time.
        requireStoredDay(value.toDateTime().date());
        return;
    case QMetaType::QString:
        requireWholeCharacters(value.toString());
        return;
    // Every other type passes unchecked.
    default:
        return;
    }
}

void requireWholeCharacters(const QString &text)
{
    // False for a surrogate without its pair, such as a text cut after the first half of an emoji.
    if (!text.isValidUtf16())
        throw DbError(kHalfCharacter);
}

void requireDate(const QDate &date)
{
    if (!date.isValid())
        throw DbError(kNoDate);
}

} // namespace platform
