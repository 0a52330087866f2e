/*
 * Helpers shared by the two employee windows, written as free functions that work on the controls
 * passed in or on windows found by name, so no state is kept here. A message goes through
 * platform::msgBox and then moves the tab and the focus. Photos are drawn into a pair of labels.
 * An upload runs from the file dialog through PhotoStore's read and then its store. Other windows
 * are opened by their registered name and handed the employee.
 */
#include "employeewindow.h"

#include "employees/ui/photoupload.h"
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"

#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>

namespace employees::ui {

void showProblem(QTabWidget *tabs, const Problem &problem)
{
    using platform::Icon;
    // Only a critical tone gets the critical icon; every other tone shows as information.
    const Icon icon = problem.tone == Tone::Critical ? Icon::Critical : Icon::Information;
    platform::msgBox(problem.text, icon, platform::Buttons::Ok, problem.title);
    // The tab is switched before the focus moves, so the control is on the visible page. A
    // negative tab leaves the current tab as it is. An empty focus name, or a name that no child
    // of the window carries, moves no focus.
    if (problem.tab >= 0)
        tabs->setCurrentIndex(problem.tab);
    if (!problem.focus.isEmpty()) {
        if (auto *control = tabs->window()->findChild<QWidget *>(problem.focus))
            platform::focusOn(control);
    }
}

void showPhoto(QLabel *photo, QLabel *frame, const QByteArray &bytes)
{
    QPixmap picture;
    // Bytes that QPixmap cannot decode, an empty array included, clear both labels instead of
    // leaving the previous employee's picture in place.
    if (!picture.loadFromData(bytes)) {
        photo->clear();
        frame->clear();
        return;
    }
    photo->setPixmap(picture);
    // The whole photo fills the whole frame.
    frame->setPixmap(picture.scaled(frame->contentsRect().size(), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation));
}

void showDefaultPicture(QLabel *photo, QLabel *frame)
{
    // The default is a 120 by 150 light-grey card with a head ellipse and rounded shoulders in a
    // darker grey; the painter is ended before the pixmap is copied into the labels.
    QPixmap blank(120, 150);
    blank.fill(QColor(226, 230, 236));
    QPainter painter(&blank);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(160, 170, 184));
    painter.drawEllipse(QRectF(36, 26, 48, 54));
    painter.drawRoundedRect(QRectF(16, 88, 88, 80), 36, 36);
    painter.end();
    photo->setPixmap(blank);
    frame->setPixmap(blank.scaled(frame->contentsRect().size(), Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation));
}

std::optional<Upload> uploadPhoto(QWidget *parent, const QString &serial)
{
    const QString path = PhotoFileDialog::instance().openImage(parent);
    if (path.isEmpty())
        return std::nullopt;
    // Each failure returns an Upload with empty bytes and the problem, which keeps it apart from
    // the nullopt of a cancelled dialog. The bytes come back for display only when both the read
    // and the store succeed.
    const PhotoStore::Picked picked = PhotoStore::read(path);
    if (picked.problem)
        return Upload{QByteArray(), picked.problem};
    if (auto problem = PhotoStore::store(serial, picked.bytes))
        return Upload{QByteArray(), std::move(problem)};
    return Upload{picked.bytes, std::nullopt};
}

void showEnrollment(const QString &serial, const QString &name)
{
    // If showByName returns no window, nothing is handed over; otherwise the boxes are filled by
    // object name, and a box that is not found is skipped.
    QWidget *window = platform::Windows::showByName(kEnrollmentWindow);
    if (!window)
        return;
    if (auto *code = window->findChild<QLineEdit *>(QStringLiteral("TxCode")))
        code->setText(serial);
    if (auto *box = window->findChild<QLineEdit *>(QStringLiteral("TxName")))
        box->setText(name);
}

void showServiceBook(const QString &serial, const QString &name, const QString &code)
{
    // Reached by name: the service book is registered with the employee lists.
    QWidget *book = platform::Windows::showByName(kServiceBookWindow);
    if (!book)
        return;
    // SetForm is reached through Qt's meta-object system by its name, so the book window only
    // needs to expose it as a slot. DirectConnection runs it before this call returns.
    QMetaObject::invokeMethod(book, "SetForm", Qt::DirectConnection, Q_ARG(QString, serial),
                              Q_ARG(QString, name), Q_ARG(QString, code));
}

} // namespace employees::ui
