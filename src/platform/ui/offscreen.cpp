#include "offscreen.h"

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

namespace platform {

namespace {

// The platform has no window system to hand a window's size limits to, and says so each
// time a window gets them.
constexpr QLatin1String kSizeHintsNotice("This plugin does not support propagateSizeHints()");

QtMessageHandler nextHandler = nullptr;

void dropSizeHintsNotice(QtMsgType type, const QMessageLogContext &context,
                         const QString &message)
{
    if (type == QtWarningMsg && message == kSizeHintsNotice)
        return;
    if (nextHandler)
        nextHandler(type, context, message);
}

} // namespace

void useOffscreenPlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Called twice, it must not pass messages on to itself.
    if (const QtMessageHandler previous = qInstallMessageHandler(dropSizeHintsNotice);
        previous != dropSizeHintsNotice)
        nextHandler = previous;
}

} // namespace platform
