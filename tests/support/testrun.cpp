#include "testrun.h"

#include "xserver.h"

#include "platform/ui/conventions.h"
#include "platform/ui/look.h"
#include "platform/ui/offscreen.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace testsupport {

namespace {

// The display the lane's set-up started writes its number to a file (tests/support/display),
// which ctest names; run by hand, the display is the one DISPLAY names.
void useLaneDisplay()
{
    const QString named = qEnvironmentVariable("TARVELO_TEST_DISPLAY_FILE");
    QFile file(named);
    if (!named.isEmpty() && file.open(QIODevice::ReadOnly))
        qputenv("DISPLAY", ":" + file.readAll().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int runTests(int argc, char **argv, Platform platform)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests shows no window: it needs no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (platform == Platform::Display) {
        useLaneDisplay();
        if (const std::optional<QString> missing = xserver::missing()) {
            std::fprintf(stderr,
                         "These tests press keys and click as a clerk does, on an X server "
                         "with a window manager: %s. Run them with ctest, which starts one "
                         "(ctest -L display), or on a desktop.\n",
                         qPrintable(*missing));
            return 1;
        }
    } else {
        platform::useOffscreenPlatform();
    }
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    QApplication::setOrganizationName(QStringLiteral("Tarvelo"));
    platform::installLook(app);
    platform::installButtonKeys(app);
    return RUN_ALL_TESTS();
}

} // namespace testsupport
