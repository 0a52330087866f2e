/*
 * Checks the image-upload window. It reads the Web/PhotoServer setting, opens that server's photo
 * page through the desktop double and shows the address in its WB label. Settings that are not
 * http or https addresses with a host are refused with one Information message. The last test sees
 * photoUploadServer() return the notification server's address.
 */
#include "legacy/photopage.h"
#include "legacy/ui/frmUploadImage.h"
#include "legacy/ui/registration.h"
#include "platform/settings.h"
#include "platform/ui/windows.h"
#include "support/doubles.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

class UploadImageTest : public DbTest
{
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        legacy::ui::registerWindows();
    }
    void TearDown() override
    {
        // Closes every upload window and flushes deferred deletes. The loop tests call this after
        // each case so that no window carries over into the next.
        while (QWidget *w = platform::Windows::find(QStringLiteral("frmUploadImage")))
            platform::unloadWindow(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void setServer(const QString &server)
    {
        platform::Settings::setValue(QStringLiteral("Web"), QStringLiteral("PhotoServer"), server);
    }
};

// The second case shows the setting trimmed and its path and query dropped: scheme, host and port
// stay, and /update_erp/photo.php is appended.
TEST_F(UploadImageTest, OpensThePageOfTheConfiguredServerOnceAndShowsIt)
{
    const struct
    {
        const char *server;
        const char *page;
    } cases[] = {
        {"http://192.168.1.20", "http://192.168.1.20/update_erp/photo.php"},
        {" https://photos.example.org:8443/old/path?x=1 ",
            "https://photos.example.org:8443/update_erp/photo.php"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.server);
        setServer(QString::fromLatin1(c.server));
        testsupport::PromptsDouble prompts;
        testsupport::DesktopDouble desktop;
        QWidget *w = platform::Windows::showByName(QStringLiteral("frmUploadImage"));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Upload Image"));
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(desktop.opened, QStringList{QString::fromLatin1(c.page)});
        EXPECT_TRUE(prompts.shown.empty());
        auto *wb = w->findChild<QLabel *>(QStringLiteral("WB"));
        ASSERT_NE(wb, nullptr);
        EXPECT_TRUE(wb->text().contains(QString::fromLatin1(c.page)));
        TearDown();
    }
}

TEST_F(UploadImageTest, RefusesAServerThatIsNotAWebAddress)
{
    // Each entry is blank, a file path, a non-web scheme or a scheme with no host. Each one gets a
    // single Information message and opens no page.
    for (const char *server : {"", "   ", "C:\\photos", "/srv/photos", "file:///srv/photos",
             "ftp://192.168.1.20", "http://"}) {
        SCOPED_TRACE(server);
        setServer(QString::fromLatin1(server));
        testsupport::PromptsDouble prompts;
        testsupport::DesktopDouble desktop;
        platform::Windows::showByName(QStringLiteral("frmUploadImage"));
        EXPECT_TRUE(desktop.opened.isEmpty());
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, frmUploadImage::kBadServer);
        EXPECT_EQ(prompts.shown[0].icon, platform::Icon::Information);
        TearDown();
    }
}

TEST_F(UploadImageTest, TheServerDefaultsToTheNotificationServer)
{
    platform::Settings::setValue(QStringLiteral("Web"), QStringLiteral("NotificationServer"),
        QStringLiteral("https://notify.example.org"));
    EXPECT_EQ(legacy::photoUploadServer(), QStringLiteral("https://notify.example.org"));
}

} // namespace
