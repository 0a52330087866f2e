#include "platform/ui/conventions.h"
#include "platform/ui/look.h"
#include "platform/ui/offscreen.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The tests of the display lane run on the X server that the lane's set-up started, whose
// display it writes to a file (tests/support/display), through the window system's own
// platform.
void useLaneDisplay()
{
    const QString named = qEnvironmentVariable("TARVELO_TEST_DISPLAY_FILE");
    if (named.isEmpty())
        return;
    QFile file(named);
    if (file.open(QIODevice::ReadOnly))
        qputenv("DISPLAY", ":" + file.readAll().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

// Every test process gets settings and a data folder of its own, and the offscreen platform
// or the display lane's X server.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests shows no window: it needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    useLaneDisplay();
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    platform::useOffscreenPlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));
    platform::installLook(app);
    platform::installButtonKeys(app);
    return RUN_ALL_TESTS();
}
