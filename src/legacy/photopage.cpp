/*
 * Works out the address of the photo-upload page from a configured server address, keeping only
 * the server's scheme, host and port.
 */
#include "photopage.h"

#include "platform/settings.h"

namespace legacy {

std::optional<QUrl> photoUploadPage(const QString &server)
{
    const QUrl base(server.trimmed(), QUrl::StrictMode);
    const QString scheme = base.scheme().toLower();
    if (!base.isValid() || base.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        return std::nullopt;
    }
    QUrl page = base.adjusted(
        QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    page.setPath(kPhotoPagePath);
    return page;
}

QString photoUploadServer()
{
    return platform::Settings::value(QStringLiteral("Web"), QStringLiteral("PhotoServer"),
        platform::Settings::notificationServer());
}

} // namespace legacy
