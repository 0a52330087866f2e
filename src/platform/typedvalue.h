#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace platform {

// The years a clerk may type into a date box: a year typed outside them (27 for 2027, a slip
// such as 3112 for 2026) is refused rather than taken.
inline constexpr int kFirstTypedYear = 1900;
inline constexpr int kLastTypedYear = 2099;

// What the whole text typed into a date or time box names.
//
// A date is read day first, in any of the usual ways: d-M-yyyy or d-MMM-yyyy with "-", "/",
// "." or a blank between the parts (or a month name right against the numbers: 5jun2026),
// the digits alone (ddMMyyyy: 05062026), or yyyy-MM-dd. A month is a number or a name of the
// locale (Jun, June). A time is h:mm or h:mm:ss (or "." between), or the digits alone
// (hmm, hhmm, hhmmss), with A, P, AM or PM after it: where the box shows no half of the day
// they make the hour one of the 24-hour clock (6:30P is 18:30).
//
// The parts a text leaves out are those of the value the box holds: a day alone is that day
// of the month and year shown, an hour alone keeps the minutes shown, a time without A or P
// keeps the half of the day shown.
struct TypedReading
{
    enum Outcome {
        Value,          // the text names `date` or `time`
        NoValue,        // no date or time of the box
        YearOutOfRange, // a date whose year lies outside the years a clerk may type
    };

    Outcome outcome = NoValue;
    QDate date;
    QTime time;
    // The parts read, written in the box's form ("31-02-2026" for 31 typed in February),
    // where the text has a number for each; else empty.
    QString named;
    // The year typed, where it is out of range.
    QString year;
};

// `format` is the box's display format: "dd-MM-yyyy", "dd-MMM-yyyy", "HH:mm", "hh:mm:ss AP".
TypedReading readTypedDate(const QString &text, const QString &format, const QDate &held,
                           const QLocale &locale);
TypedReading readTypedTime(const QString &text, const QString &format, const QTime &held,
                           const QLocale &locale);

// The field of a display format that starts at `at` (its first letter): "AP" or "ap" whole,
// else the run of one letter ("dd", "MMM", "yyyy").
QString formatFieldAt(const QString &format, qsizetype at);

// The message refusing `text`, read as `reading`, in a box of dates (`what` "date") or of
// times ("time").
QString typedRefusal(const QString &text, const TypedReading &reading, const QString &what);

} // namespace platform
