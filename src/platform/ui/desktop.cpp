/*
 * Hands out one Desktop for the program: the double that install set, else a static SystemDesktop,
 * which opens only addresses isWebAddress accepts and starts programs detached from this one.
 */
#include "desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform {

namespace {
Desktop *g_installed = nullptr;
}

Desktop &Desktop::instance()
{
    static SystemDesktop real;
    return g_installed ? *g_installed : real;
}

void Desktop::install(Desktop *desktop)
{
    // Installing nullptr brings back the system desktop.
    g_installed = desktop;
}

bool isWebAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // "http:/page" has the scheme but no host, so it is refused.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

bool SystemDesktop::openUrl(const QString &address)
{
    if (!isWebAddress(address))
        return false;
    return QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

bool SystemDesktop::startProgram(const QString &program, const QStringList &arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace platform
