#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <optional>

// A test executable of the display lane run by hand off an X server fails at once, before any
// test, and says what it needs: it never falls back to a platform where the clerk's presses
// would not be a clerk's.
TEST(DisplayLane, AnExecutableOffAnXServerFailsSayingWhatItNeeds)
{
    struct Case
    {
        const char *name;
        std::optional<QString> display; // none: no DISPLAY at all
    };
    const Case cases[] = {
        {"no DISPLAY", std::nullopt},
        {"a DISPLAY no server answers on", QStringLiteral(":4093")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("TARVELO_TEST_DISPLAY_FILE"));
        environment.remove(QStringLiteral("DISPLAY"));
        if (c.display)
            environment.insert(QStringLiteral("DISPLAY"), *c.display);
        QProcess lane;
        lane.setProcessEnvironment(environment);
        lane.start(QStringLiteral(TARVELO_DISPLAY_LANE_EXECUTABLE), {});
        ASSERT_TRUE(lane.waitForFinished(30000));
        EXPECT_NE(lane.exitCode(), 0);
        const QString said = QString::fromLocal8Bit(lane.readAllStandardError());
        EXPECT_TRUE(said.contains(QStringLiteral("on an X server with a window manager: no X "
                                                 "server answers on DISPLAY")))
            << said.toStdString();
        EXPECT_FALSE(QString::fromLocal8Bit(lane.readAllStandardOutput())
                         .contains(QStringLiteral("[ RUN")));
    }
}
