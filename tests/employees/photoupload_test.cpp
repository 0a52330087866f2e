/*
 * Tests the employee window's photo upload from end to end. The test's Open dialog double answers
 * with a JPEG written into a temporary directory, or with an empty path to stand for Cancel. Each
 * check then reads three things: the bytes stored in hr_emp_det.emp_photo for the sample employee,
 * whether the CmUploadImage button is still enabled, and whether Picture2 shows a framed picture.
 * The first test follows a good upload through a fresh opening of the window. The second test runs
 * the ways an upload can fail, and each of them must leave the row and the window as they were.
 */
#include "photouploadtest.h"

using photos::jpegOfSize;
using photos::writeFile;

TEST_F(PhotoUploadTest, JpegIsStoredByteForByteAndShownOnTheNextOpening)
{
    // The padding after the end marker brings the file to exactly 40000 bytes. The next two
    // asserts check that size, and that the padded bytes still decode as a picture.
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

    // This second opening reads the photo back from the database. The pixmap must match the
    // label's contents rect, so the stored picture is scaled to fill the frame.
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
    // A null file makes the dialog return an empty path, which is treated as Cancel. An empty
    // message means that no prompt may be shown at all.
    const Case cases[] = {
        {"the dialog cancelled", QByteArray(), [] {}, QString(), 1},
        {"a file that is no picture", QByteArray("not a picture at all"), [] {},
         employees::ui::kPhotoNotPicture, 1},
        {"the server refuses the account", jpegOfSize(5000),
         [] {
             // This setting stays in force once the case runs. Because this case is last, the
             // earlier cases still sign in with the settings SetUp left.
             platform::Settings::setValue(QStringLiteral("Database"),
                                          QStringLiteral("LocalPassword"),
                                          QStringLiteral("wrong"));
         },
         employees::ui::kPhotoNotStored, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // The counter is reset here, so `dialogs` counts only the dialogs this case's click
        // opened.
        m_dialog.opened = 0;
        m_dialog.path = c.file.isNull() ? QString()
                                        : writeFile(m_dir, QStringLiteral("pick.jpg"), c.file);
        open(m_serial);
        // Prompts are cleared after the opening, so only messages raised by the upload are
        // compared.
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
        // storedPhoto reads "(no row)" when the row is missing. An empty array therefore means the
        // row exists and holds no photo.
        EXPECT_EQ(storedPhoto(), QByteArray());
        EXPECT_TRUE(button("CmUploadImage")->isEnabled());
        EXPECT_FALSE(framed());
    }
}
