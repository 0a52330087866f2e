/*
 * Picks, checks and stores an employee's photo. PhotoFileDialog::instance gives the installed
 * replacement when one is set, otherwise the system Open dialog. PhotoStore::read keeps a file's
 * bytes only when Qt can decode them as an image. PhotoStore::store writes the bytes to the
 * employee's detail row over its own connection and turns any database error into a Problem.
 */
#include "photoupload.h"

#include "platform/db.h"
#include "shell/session.h"
#include "shell/startup.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>

namespace employees::ui {

namespace {

class SystemPhotoDialog : public PhotoFileDialog
{
public:
    QString openImage(QWidget *parent) override
    {
        return QFileDialog::getOpenFileName(parent, QString(), QString(), kPhotoFilter);
    }
};

// The one slot that instance() and install() share; it starts empty, so the system dialog is used
// until a replacement is installed.
PhotoFileDialog *&installed()
{
    static PhotoFileDialog *dialog = nullptr;
    return dialog;
}

// Every problem built here has the Information tone; its other fields are left empty or -1.
Problem problem(const QString &text)
{
    return Problem{text, Tone::Information, QString(), -1, QString()};
}

} // namespace

PhotoFileDialog &PhotoFileDialog::instance()
{
    static SystemPhotoDialog system;
    return installed() ? *installed() : system;
}

void PhotoFileDialog::install(PhotoFileDialog *dialog)
{
    installed() = dialog;
}

PhotoStore::Picked PhotoStore::read(const QString &path)
{
    Picked picked;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        picked.problem = problem(kPhotoUnreadable + file.errorString());
        return picked;
    }
    picked.bytes = file.readAll();
    // A file that is no picture would be stored and then shown as nothing.
    if (QImage::fromData(picked.bytes).isNull()) {
        picked.bytes.clear();
        picked.problem = problem(kPhotoNotPicture);
    }
    return picked;
}

static const QString kDetailRowSql =
    QStringLiteral("Select emp_slno from hr_emp_det WHERE emp_slno=?");
static const QString kStorePhotoSql =
    QStringLiteral("Update hr_emp_det set emp_photo=? WHERE emp_slno=?");

std::optional<Problem> PhotoStore::store(const QString &serial, const QByteArray &bytes)
{
    const QString slno = serial.trimmed();
    try {
        platform::Db own(kPhotoConnection);
        own.open(shell::connectionFor(mdlTarvelo::session().ServerIP));
        // An Update that matches no row raises no error, so the detail row is looked up first to
        // report a missing employee.
        if (own.query(kDetailRowSql, {slno}).eof())
            return problem(kPhotoNoEmployee);
        own.exec(kStorePhotoSql, {bytes, slno});
    } catch (const platform::DbError &e) {
        return problem(kPhotoNotStored + e.text());
    }
    return std::nullopt;
}

} // namespace employees::ui
