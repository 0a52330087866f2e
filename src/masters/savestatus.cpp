/*
 * Helpers the master stores share: the audit stamp from the workstation clock, the trimmed
 * capitalised form of a name, the check made before the database is asked, and a text that never
 * binds as NULL.
 */
#include "savestatus.h"

#include <QDateTime>

namespace masters {

AuditStamp AuditStamp::now()
{
    const QDateTime now = QDateTime::currentDateTime();
    return {now.toString(QStringLiteral("yyyy/MM/dd")), now.toString(QStringLiteral("HH:mm:ss"))};
}

QString upperTrimmed(const QString &typed)
{
    return nonNull(typed.trimmed().toUpper());
}

std::optional<SaveResult> refusal(bool mayChange, const QString &name)
{
    if (!mayChange)
        return SaveResult{Outcome::NotAllowed, {}, {}};
    if (name.isEmpty())
        return SaveResult{Outcome::EmptyName, {}, {}};
    return std::nullopt;
}

QString nonNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace masters
