#include "platform/ui/conventions.h"
#include "platform/ui/look.h"
#include "platform/ui/offscreen.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test process gets settings and a data folder of its own and the offscreen platform.
int main(int argc, char **argv)
{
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
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
