// The employee record in the form's controls: reading it for a save, showing a
// loaded one and clearing for a new one.

#include "frmEmployee.h"

#include "employees/employeeloader.h"
#include "employees/ui/recordcontrols.h"
#include "platform/ui/datebox.h"
#include "shell/session.h"
#include "shell/ui/tag.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using employees::EmployeeRecord;
using shell::ui::setTag;

namespace {

const QString kNullExit = QStringLiteral("NULL");
const QString kExitDate = QStringLiteral("Not NULL");

} // namespace

EmployeeRecord frmEmployee::record() const
{
    EmployeeRecord r = EmployeeForm::record();
    r.exitDate = DtExit->date();
    return r;
}

void frmEmployee::showRecord(const EmployeeRecord &r, bool numberGrids)
{
    employees::ui::showRecord(*this, r, numberGrids);
    // The hidden eighth option is how the form shows no weekly off.
    if (r.offDay < 1 || r.offDay > 7)
        Option3->setChecked(true);
}

std::optional<employees::LoadedEmployee> frmEmployee::readEmployee(const QString &serial)
{
    return employees::EmployeeLoader(mdlTarvelo::Conn()).LoadEmployee(serial, QDate::currentDate());
}

void frmEmployee::showLoaded(const EmployeeRecord &r)
{
    showRecord(r, true);
    clearEmployeeState();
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
    m_asLoaded = {};
    clearStatusAndPhoto();
}
