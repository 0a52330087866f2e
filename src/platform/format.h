#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace platform {

// Money and number texts. Every rounding judges a half on the number as its text
// shows it at 15 significant digits, not on its binary expansion: 199.975 is a half.

// The "0.00" format (as many "0" after the point as decimals): half away from zero,
// "." as the point whatever the locale, no sign on a value that rounds to zero.
QString formatAmount(double value, int decimals = 2);

// Rounds half away from zero to `decimals` places (the rounding of formatAmount).
double roundAway(double value, int decimals = 2);

// Rounds half to even to `decimals` places: Round(2.5) = 2, Round(3.5) = 4.
double Round(double value, int decimals = 0);

// Raises to the next whole rupee (a ceiling); a whole amount stays as it is.
double raiseToRupee(double value);

// The number at the start of a text, read leniently as typed amounts are: blanks are
// skipped anywhere, then a sign, digits, one "." and an exponent; reading stops at
// the first other character. A text with no number gives 0.
double Val(const QString &text);

// The shortest text of a number up to 15 significant digits, "." as the point:
// 0.5 gives "0.5", 1030 gives "1030", 0.1 + 0.2 gives "0.3", 1e16 gives "1E+16".
QString numberText(double value);

// The number numberText(value) reads back as: an amount as a table holds it once written
// as its text.
double numberAsWritten(double value);

// The share of a run done, "NN %": the whole part of done / total x 100 (100 when the
// run has nothing to do).
QString percentDone(int done, int total);

// Date and time texts of the conventions.
// "yyyy-mm-dd", as stored and compared; no date gives the empty text. A date no column holds
// (outside 1000-01-01..9999-12-31) throws DbError, as Db refuses it bound as a date.
QString sqlDate(const QDate &date);
QString auditDate(const QDate &date);   // "yyyy/mm/dd" of created_date / modified_date
QString auditTime(const QTime &time);   // "HH:mm:ss"
QString gridDate(const QDate &date);    // "dd-MM-yyyy" of grids and titles
QString longDate(const QDate &date);    // "dd-MMM-yyyy", English month names

// The workstation's short date: the format of the program's locale (the system's unless
// a test sets another), for the places that show a date as the desktop shows dates.
// A window that reads such a date back keeps the QDate beside the text; the text is
// never parsed. No date gives the empty text.
QString shortDateFormat();
QString shortDate(const QDate &date);

// A salary period "dd-MMM-yyyy To dd-MMM-yyyy" and back.
struct Period
{
    QDate from;
    QDate to;
};
QString periodText(const QDate &from, const QDate &to);
// The last day of the month that starts on `from`, by two rules that differ only where the
// next month lacks From's day; 1 March gives 31 March under both.
// By date addition: one calendar month later, the later month's last day standing in for a
// day it lacks, less one day. 31 January gives 27 February (28 in a leap year).
QDate clampedMonthEnd(const QDate &from);
// A whole month: the day before From's day in the next month, or that month's last day when
// it lacks From's day. 31 January gives 28 February (29 in a leap year), 31 March 30 April.
QDate wholeMonthEnd(const QDate &from);
// Reads the first and the last 11 characters; nothing when either is not a date.
std::optional<Period> parsePeriod(const QString &text);
// "dd-MMM-yyyy" back to a date (invalid when it is not one).
QDate parseLongDate(const QString &text);

} // namespace platform
