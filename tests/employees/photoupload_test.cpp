#include "employeewindow.h"

#include "employees/ui/photoupload.h"
#include "platform/settings.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace employeebuilders;
using employees::ui::PhotoFileDialog;

namespace {

// Answers the Open dialog with a file, or cancels when it has none.
class PhotoDialogDouble : public PhotoFileDialog
{
public:
    PhotoDialogDouble() { install(this); }
    ~PhotoDialogDouble() override { install(nullptr); }
    QString openImage(QWidget *) override
    {
        ++opened;
        return path;
    }

    QString path;
    int opened = 0;
};

// A JPEG of exactly `size` bytes: a noisy picture, padded after its end marker.
QByteArray jpegOfSize(int size)
{
    QImage image(200, 240, QImage::Format_RGB32);
    QRandomGenerator noise(42);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, noise.generate() | 0xff000000u);
    }
    QByteArray bytes;
    for (int quality = 90; quality > 0; quality -= 10) {
        bytes.clear();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", quality);
        if (bytes.size() <= size)
            break;
    }
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace

class PhotoUploadTest : public EmployeeWindowTest
{
protected:
    void SetUp() override
    {
        EmployeeWindowTest::SetUp();
        // The upload signs in with the main connection's account for the local server.
        platform::Settings::setValue(QStringLiteral("Database"), QStringLiteral("Port"),
                                     testdb::params().port);
        m_serial = storeEmployee(sampleEmployee());
    }

    QByteArray storedPhoto()
    {
        const platform::Reader r = db().query(
            QStringLiteral("select emp_photo from hr_emp_det where emp_slno=?"), {m_serial});
        return r.eof() ? QByteArray("(no row)") : r.value(0).toByteArray();
    }

    bool framed() const
    {
        const QPixmap shown = control<QLabel>("Picture2")->pixmap();
        return !shown.isNull() && shown.toImage().pixelColor(5, 5) != QColor(226, 230, 236);
    }

    QTemporaryDir m_dir;
    PhotoDialogDouble m_dialog;
    QString m_serial;
};

TEST_F(PhotoUploadTest, JpegIsStoredByteForByteAndShownOnTheNextOpening)
{
    const QByteArray jpeg = jpegOfSize(40000);
    ASSERT_EQ(jpeg.size(), 40000);
    ASSERT_FALSE(QImage::fromData(jpeg).isNull());
    m_dialog.path = writeFile(m_dir, QStringLiteral("photo.jpg"), jpeg);

    open(m_serial);
    ASSERT_TRUE(button("CmUploadImage")->isEnabled());
    EXPECT_FALSE(framed());
    click("CmUploadImage");
    EXPECT_TRUE(prompts.shown.empty()) << prompts.lastText().toStdString();
    EXPECT_EQ(storedPhoto(), jpeg);
    EXPECT_FALSE(button("CmUploadImage")->isEnabled());
    EXPECT_TRUE(framed());

    open(m_serial);
    EXPECT_FALSE(button("CmUploadImage")->isEnabled());
    EXPECT_TRUE(framed());
    EXPECT_EQ(control<QLabel>("Picture2")->pixmap().size(),
              control<QLabel>("Picture2")->contentsRect().size());
}

TEST_F(PhotoUploadTest, FailedUploadIsReportedAndStoresNothing)
{
    struct Case
    {
        const char *name;
        QByteArray file;
        std::function<void()> arrange;
        QString message; // the start of the message
        int dialogs;
    };
    const Case cases[] = {
        {"the dialog cancelled", QByteArray(), [] {}, QString(), 1},
        {"a file that is no picture", QByteArray("not a picture at all"), [] {},
         employees::ui::kPhotoNotPicture, 1},
        {"the server refuses the account", jpegOfSize(5000),
         [] {
             platform::Settings::setValue(QStringLiteral("Database"),
                                          QStringLiteral("LocalPassword"),
                                          QStringLiteral("wrong"));
         },
         employees::ui::kPhotoNotStored, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        m_dialog.opened = 0;
        m_dialog.path = c.file.isNull() ? QString()
                                        : writeFile(m_dir, QStringLiteral("pick.jpg"), c.file);
        open(m_serial);
        prompts.shown.clear();
        click("CmUploadImage");
        EXPECT_EQ(m_dialog.opened, c.dialogs);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts.shown.empty());
        } else {
            ASSERT_EQ(prompts.shown.size(), 1u);
            EXPECT_TRUE(prompts.shown[0].text.startsWith(c.message))
                << prompts.shown[0].text.toStdString();
        }
        EXPECT_EQ(storedPhoto(), QByteArray());
        EXPECT_TRUE(button("CmUploadImage")->isEnabled());
        EXPECT_FALSE(framed());
    }
}
