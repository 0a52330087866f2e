// The employee record in the form's controls: reading it for a save, showing a
// loaded one, clearing for a new one, and the photo frame.

#include "frmEmployee.h"

#include "employees/employeeloader.h"
#include "employees/ui/employeewindow.h"
#include "employees/ui/recordcontrols.h"
#include "employees/ui/tag.h"
#include "platform/ui/prompts.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using employees::EmployeeRecord;
using employees::ui::setTag;
using employees::ui::Tag;

namespace {

const QString kNullExit = QStringLiteral("NULL");
const QString kExitDate = QStringLiteral("Not NULL");

} // namespace

EmployeeRecord frmEmployee::record() const
{
    EmployeeRecord r = employees::ui::readRecord(*this);
    r.exitDate = DtExit->date();
    r.photo = m_photo;
    r.hasFingerprint = !CmEnrollFP->isEnabled();
    r.earnedAsLoaded = m_earnedAsLoaded;
    r.casualAsLoaded = m_casualAsLoaded;
    return r;
}

void frmEmployee::showRecord(const EmployeeRecord &r, bool numberGrids)
{
    employees::ui::showRecord(*this, r, numberGrids);
    // The hidden eighth option is how the form shows no weekly off.
    if (r.offDay < 1 || r.offDay > 7)
        Option3->setChecked(true);
}

void frmEmployee::LoadEmployee(const QString &serial)
{
    std::optional<employees::LoadedEmployee> loaded;
    try {
        employees::EmployeeLoader loader(mdlTarvelo::Conn());
        loaded = loader.LoadEmployee(serial, QDate::currentDate());
    } catch (const platform::DbError &e) {
        platform::msgBox(e.text(), platform::Icon::Information);
        return;
    }
    // No employee has the serial: the form stays as it is, with nothing to upload to.
    if (!loaded)
        return;
    if (loaded->notice)
        showProblem(*loaded->notice);
    const EmployeeRecord &r = loaded->record;
    showRecord(r, true);
    clearEmployeeState();
    m_storedSerial = r.serial.trimmed();
    m_casualAsLoaded = r.casualAsLoaded;
    m_earnedAsLoaded = r.earnedAsLoaded;

    if (r.discontinued) {
        LbStatus->setText(employees::kDiscontinuedStatus);
        CmDiscontinue->setEnabled(false);
        if (r.exitDate.isValid()) {
            setTag(LbExit, kExitDate);
            DtExit->setDate(r.exitDate);
        } else {
            setTag(LbExit, kNullExit);
            DtExit->hide();
            LbExit->hide();
        }
    } else if (!r.companyMobile.isEmpty()) {
        TxCug->setText(r.companyMobile);
        TxCug->show();
    }

    m_photo = r.photo;
    if (m_photo.isEmpty()) {
        CmUploadImage->setEnabled(true);
    } else {
        CmUploadImage->setEnabled(false);
        showPhoto(m_photo);
    }
    CmEnrollFP->setEnabled(!r.hasFingerprint);
}

void frmEmployee::clearEmployeeState()
{
    // The state the employee shown before set: another employee opened in the same form
    // starts from the form's own, so that nothing of the first reaches the second.
    LbStatus->clear();
    setTag(LbExit, QString());
    LbExit->hide();
    DtExit->hide();
    DtExit->setDate(QDate::currentDate());
    DtExit->setEnabled(false);
    TxCug->clear();
    TxCug->hide();
    CmDiscontinue->setEnabled(true);
    m_photo.clear();
    showDefaultPicture();
}

void frmEmployee::ClearEmployee()
{
    // Everything an entry holds goes, the codes kept behind the names included, so
    // nothing of the employee shown before reaches the new one.
    showRecord(employees::ClearEmployee(QDate::currentDate()), false);
    LbStatus->clear();
    TxCug->clear();
    m_casualAsLoaded.clear();
    m_earnedAsLoaded.clear();
    m_photo.clear();
    Picture1->clear();
    Picture2->clear();
}

void frmEmployee::showPhoto(const QByteArray &bytes)
{
    employees::ui::showPhoto(Picture1, Picture2, bytes);
}

void frmEmployee::showDefaultPicture()
{
    employees::ui::showDefaultPicture(Picture1, Picture2);
}
