/*
 * Builds the link that announces an employee on the notification server. The server setting is
 * accepted only as an http or https address with a host. Seven key=value pairs, each value
 * percent-encoded, form the query under the path "/quillpath/" plus the page. The one-argument
 * form takes the server from the settings and uses the default page.
 */
#include "notification.h"

#include "platform/settings.h"

#include <utility>

namespace employees {

std::optional<QUrl> notificationUrl(const EmployeeRecord &record, const QString &server,
                                    const QString &page)
{
    // The setting is trimmed first, so stray spaces around it don't make it invalid.
    const QUrl base(server.trimmed());
    const QString scheme = base.scheme().toLower();
    if (!base.isValid() || base.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return std::nullopt;
    }
    const std::pair<const char *, QString> items[] = {
        {"empcode", record.codeChar + record.code},
        {"empname", record.name},
        {"unit", record.unitName},
        {"dept", record.deptName},
        {"des", record.desigName},
        {"email", record.email},
        {"ph", record.companyMobile},
    };
    QByteArray query;
    for (const auto &[key, value] : items) {
        if (!query.isEmpty())
            query += '&';
        query += key;
        query += '=';
        query += QUrl::toPercentEncoding(value);
    }
    // The server's path, query, fragment and user info are dropped; only the scheme, host and port
    // remain.
    QUrl url = base.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                             | QUrl::RemoveUserInfo);
    url.setPath(QStringLiteral("/quillpath/") + page);
    // The query is already encoded, so StrictMode keeps it unchanged: a name like "A & B" arrives
    // as "A%20%26%20B".
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

std::optional<QUrl> notificationUrl(const EmployeeRecord &record)
{
    return notificationUrl(record, platform::Settings::notificationServer());
}

} // namespace employees
