#pragma once

#include "platform/db.h"

#include <QDate>
#include <QSet>
#include <QString>

#include <optional>

namespace mdlTarvelo {

// First field of the first row as text; "" for no row or NULL.
QString GetSingleValue(const QString &sql, const platform::Params &params = {});

// The code that follows `code`: trailing number plus one, its width kept (it grows
// only when the number needs another digit).
QString IncrementCode(const QString &code);

// The next code of a counter row, or nothing when the row is missing (the window
// then shows kNumberSetupMissing and an empty code).
std::optional<QString> readNumberSetup(platform::Db &db, const QString &counterId);

// Takes the next code of a counter inside the caller's transaction: the row is
// locked until the transaction ends, the counter is advanced, and the code taken is
// returned. Two saves drawing the same counter at once get different codes; a save
// that rolls back leaves the counter as it was. Nothing when the row is missing.
// `table` is "numbersetup" (personnel schema) or "tarvelo.numbersetup".
std::optional<QString> allocateCode(platform::Db &db, const QString &counterId,
                                    const QString &table = QStringLiteral("numbersetup"));

inline const QString kNumberSetupMissing =
    QStringLiteral("Error in Number Setup!!!.   \nContact System Administrator.   ");

// The name of a publication by its code, whether or not it is offered to this
// program; nothing when the code is not in the product master (the window then shows
// kProductMasterMissing).
std::optional<QString> readProductName(platform::Db &db, const QString &productCode);

inline const QString kProductMasterMissing =
    QStringLiteral("Error in Product Master!!!.   \nContact System Administrator.   ");

// Whether the day is in the holiday master. The holidays of every company count, and
// the unit does not matter: callers pass it, the test does not use it.
bool IsHoliday(const QDate &day, const QString &unitCode);

// The days from `from` to `to` (both included) that IsHoliday finds, in one statement.
QSet<QDate> holidaysBetween(platform::Db &db, const QDate &from, const QDate &to);

// Text of exactly `width` characters for the fixed-width fields of the slips: cut to
// its first `width` characters, then blanks after it ("L") or before it ("R").
QString PadText(const QString &text, int width, const QString &alignment);
// The same field appended to `line`, for lines built field by field in one buffer.
void PadText(QString &line, QStringView text, int width, const QString &alignment);

// The code without the leading zeros of its trailing number: E0009 gives E9, 0000
// gives 0, and a code without a trailing number gets a 0 (ABC gives ABC0).
QString StripCodeZeros(const QString &code);

// Doubles every single quote. For texts that are shown or stored as built, never for
// values of SQL statements, which are always bound.
QString EscapeQuotes(const QString &text);

} // namespace mdlTarvelo
