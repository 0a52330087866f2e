#pragma once

#include "employeewindow.h"

#include "employees/ui/photoupload.h"
#include "platform/settings.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace photos {

// Answers the Open dialog with a file, or cancels when it has none.
class PhotoDialogDouble : public employees::ui::PhotoFileDialog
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
inline QByteArray jpegOfSize(int size)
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

inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

} // namespace photos

// An employee window (named by the test) over a stored sample employee, with the Open
// dialog answered by the test.
class PhotoUploadTest : public EmployeeWindowTest
{
protected:
    explicit PhotoUploadTest(QString window = QStringLiteral("frmEmployee"))
        : EmployeeWindowTest(std::move(window))
    {
    }

    void SetUp() override
    {
        EmployeeWindowTest::SetUp();
        // The upload signs in with the main connection's account for the local server.
        platform::Settings::setValue(QStringLiteral("Database"), QStringLiteral("Port"),
                                     testdb::params().port);
        m_serial = employeebuilders::storeEmployee(employeebuilders::sampleEmployee());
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
    photos::PhotoDialogDouble m_dialog;
    QString m_serial;
};

