#include "platform/ui/offscreen.h"

#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QStringList &heard()
{
    static QStringList messages;
    return messages;
}

void hear(QtMsgType, const QMessageLogContext &, const QString &message)
{
    heard() << message;
}

// The tests run on the offscreen platform, which notes the size limits of every window
// with a layout: the benchmarks' output is no place for that.
TEST(OffscreenPlatformTest, AShownWindowLeavesNoNoticeAndOtherMessagesPassOn)
{
    heard().clear();
    const QtMessageHandler before = qInstallMessageHandler(hear);
    platform::useOffscreenPlatform();
    platform::useOffscreenPlatform();
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Salary Additions")));
        window.show();
        window.setMinimumSize(300, 200);
        qWarning("The benchmark's own warning");
    }
    qInstallMessageHandler(before);
    EXPECT_EQ(heard().join(QLatin1Char('\n')).toStdString(), "The benchmark's own warning");
}

// The test programs set the platform up as the benchmarks do, so their output carries no
// notice either: the handler in force is already the platform's, and a second call leaves it.
TEST(OffscreenPlatformTest, TheTestProgramsRunWithIt)
{
    const QtMessageHandler inForce = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(inForce);
    platform::useOffscreenPlatform();
    EXPECT_EQ(qInstallMessageHandler(inForce), inForce);
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
}

} // namespace
