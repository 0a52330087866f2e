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

QString nonNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace masters
