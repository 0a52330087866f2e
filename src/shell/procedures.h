#pragma once

#include "platform/db.h"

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

} // namespace mdlTarvelo
