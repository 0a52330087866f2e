#pragma once

#include "employees/problem.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

namespace employees::ui {

// The Open dialog of the photo upload. Tests install a replacement that names a file.
class PhotoFileDialog
{
public:
    virtual ~PhotoFileDialog() = default;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString openImage(QWidget *parent) = 0;

    static PhotoFileDialog &instance();
    // nullptr restores the real dialog.
    static void install(PhotoFileDialog *dialog);
};

inline const QString kPhotoFilter = QStringLiteral("Image File (*.jpg)");
inline const QString kPhotoConnection = QStringLiteral("tarvelo_photo");

inline const QString kPhotoUnreadable = QStringLiteral("The photo file could not be read: ");
inline const QString kPhotoNotPicture =
    QStringLiteral("The chosen file is not a picture. Please choose a JPEG photo.   ");
inline const QString kPhotoNotStored = QStringLiteral("The photo was not stored: ");
inline const QString kPhotoNoEmployee =
    QStringLiteral("The photo was not stored: no employee has this Serial No.   ");

// Stores a photo as the employee's `emp_photo` over a connection of its own, opened with
// the account settings of the main connection for the configured server.
class PhotoStore
{
public:
    // The file's bytes when they are a picture; otherwise the message to show.
    struct Picked
    {
        QByteArray bytes;
        std::optional<Problem> problem;
    };
    static Picked read(const QString &path);

    // Nothing when the photo is stored, else what went wrong. Nothing is written
    // unless the employee's detail row exists.
    static std::optional<Problem> store(const QString &serial, const QByteArray &bytes);
};

} // namespace employees::ui
