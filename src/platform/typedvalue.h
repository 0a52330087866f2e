#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>
#include <vector>

namespace platform {

// The years a clerk may type into a date box: a year typed outside them (27 for 2027, a slip
// such as 3112 for 2026) is refused rather than taken.
inline constexpr int kFirstTypedYear = 1900;
inline constexpr int kLastTypedYear = 2099;

// Whether `date` lies in those years: the range of a date box, for typing, stepping and the
// calendar alike.
bool inTypedRange(const QDate &date);

// What the whole text typed into a date or time box names.
//
// A date is read day first, in any of the usual ways: d-M-yyyy or d-MMM-yyyy with "-", "/",
// "." or a blank between the parts (or a month name right against the numbers: 5jun2026),
// the digits alone (ddMMyyyy: 05062026; six digits d|M|yyyy: 562026), or yyyy-MM-dd. A month
// is a number or a name of the locale (Jun, June). Three, five or seven digits alone split
// two ways, a day of one digit and a month of two or the other way round (d|MM, dd|M, then
// the year): where both name a date (1122026: 01-12-2026 or 11-02-2026) the text is
// ambiguous, never taken one way. A day alone is that day of the month and year shown, a day
// and a month that month of the year shown. A year has four digits: one of two digits (5-12-26,
// 51226, or 150326, whose d|M|yyyy year is none a clerk types) is refused, never given a
// century.
//
// A time is h:mm or h:mm:ss (or "." between), or the digits alone (h, hh, hmm, hhmm,
// hhmmss), with A, P, AM or PM after it. A time typed is the time it names, whatever the box
// showed: the parts it leaves out are zero (9 is 09:00:00), and without A or P its hour is
// the 24-hour clock's (0915 is 09:15 AM, 12 is noon, 1830 is 06:30 PM). With A or P the hour
// is one of the twelve (9P is 09:00 PM, 12A midnight).
//
// Nothing is read from a text holding a character that shows nothing (a control or format
// character, a line or paragraph break) or digits other than 0 to 9: the refusal says so.
struct TypedReading
{
    enum Outcome {
        Value,           // the text names `date` or `time`
        NoValue,         // no date or time of the box
        YearOutOfRange,  // a date whose year lies outside the years a clerk may type
        Ambiguous,       // digits alone that name two dates, `named` and `otherNamed`
        TwoDigitYear,    // a date whose year has two digits: `named` (and `otherNamed`, where
                         // the digits split two ways) with the year in four
        HiddenCharacter, // a text holding a character that shows nothing
        ForeignDigits,   // a text holding digits other than 0 to 9
    };

    Outcome outcome = NoValue;
    QDate date;
    QTime time;
    // The date read, written in the box's form with a year of four digits ("31-02-2026" for 31
    // typed in February): what an ambiguous text, or one with a year of two digits, is refused
    // with. Dates only.
    QString named;
    // The second date such a text names, in the box's form.
    QString otherNamed;
    // The year typed, where it is out of range.
    QString year;
};

// `format` is the box's display format: "dd-MM-yyyy", "dd-MMM-yyyy", "HH:mm", "hh:mm:ss AP".
TypedReading readTypedDate(const QString &text, const QString &format, const QDate &held,
                           const QLocale &locale);
TypedReading readTypedTime(const QString &text, const QString &format, const QLocale &locale);

// The field of a display format that starts at `at` (its first letter): "AP" or "ap" whole,
// else the run of one letter ("dd", "MMM", "yyyy").
QString formatFieldAt(const QString &format, qsizetype at);

// The message refusing `text`, read as `reading`, in a box of dates or times whose display
// format is `format`. It quotes the text as typed, never a date the clerk did not type: a
// character that shows nothing is shown as U+FFFD, and a text of right-to-left letters or
// digits shows left to right in the order typed, set apart so that it cannot turn the
// message's direction.
QString typedRefusal(const QString &text, const TypedReading &reading, const QString &format);

// Where one part of a value's text lies, as its display format writes it.
struct ValuePart
{
    QString field; // the format's letters for it ("dd", "MMM", "AP")
    qsizetype start = 0;
    qsizetype length = 0;
};
// The parts of `value` written in `format`, in their order.
std::vector<ValuePart> valueParts(const QDateTime &value, const QString &format,
                                  const QLocale &locale);

// What the up and down keys make of a box's value: the part of its text that `at` lies in (or
// the last one before it) moved by `steps`: a day, a month, a year, an hour, a minute, a
// second, half a day; with where the part lies in the new value's text. A date part moves the
// date across months and years; a time part moves the time round the clock and leaves the
// date. Nothing when the date would leave the years a clerk may type.
struct SteppedValue
{
    QDateTime value;
    ValuePart part;
};
std::optional<SteppedValue> steppedValue(const QDateTime &value, const QString &format,
                                         const QLocale &locale, qsizetype at, int steps);

} // namespace platform
