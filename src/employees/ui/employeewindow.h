#pragma once

#include "employees/problem.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QLabel;
class QTabWidget;
class QWidget;

// What the two employee windows do alike outside their record: messages that point at a
// control, the photo frame, the photo upload and the windows they hand an employee to.
namespace employees::ui {

// Shows a message with its icon and title, then its tab and the control it names.
void showProblem(QTabWidget *tabs, const Problem &problem);

// `photo` holds the picture as read, `frame` shows it stretched over its whole area. A
// stored photo that is no picture leaves both empty.
void showPhoto(QLabel *photo, QLabel *frame, const QByteArray &bytes);
// The outline of a person, until a photo is loaded.
void showDefaultPicture(QLabel *photo, QLabel *frame);

// Upload Image: the Open dialog, the file's check and the store over the photo's own
// connection. Nothing when the user cancelled; otherwise the stored bytes, or the
// problem when nothing was stored.
struct Upload
{
    QByteArray bytes;
    std::optional<Problem> problem;
};
std::optional<Upload> uploadPhoto(QWidget *parent, const QString &serial);

// The fingerprint enrolment window with the employee's serial and name.
void showEnrollment(const QString &serial, const QString &name);
// The service book of the employee: serial, name and displayed code, in that order.
void showServiceBook(const QString &serial, const QString &name, const QString &code);

inline const QString kServiceBookWindow = QStringLiteral("frmEmpServiceHistory");
inline const QString kEnrollmentWindow = QStringLiteral("Enrollment");

} // namespace employees::ui
