#pragma once

#include <QDate>
#include <QString>

namespace platform {

// A period whose From is after its To holds no day: every window and run that takes a
// period refuses it before reading or writing anything, with this message where the
// window has no text of its own.
inline const QString kPeriodEndsBeforeItStarts =
    QStringLiteral("The period ends before it starts. Set From on or before To.");

inline bool endsBeforeItStarts(const QDate &from, const QDate &to)
{
    return from > to;
}

} // namespace platform
