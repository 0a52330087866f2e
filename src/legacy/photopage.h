#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace legacy {

// The photo-upload page's path on its server.
inline const QString kPhotoPagePath = QStringLiteral("/update_erp/photo.php");

// The photo-upload page on `server`: the server's scheme, host and port with
// the page's path; nothing when the server is not an http or https address with
// a host.
std::optional<QUrl> photoUploadPage(const QString &server);

// The server of the photo-upload page: the setting Web/PhotoServer, else the
// server of the notification pages.
QString photoUploadServer();

} // namespace legacy
