/*
 * The older employee window builds on EmployeeForm and supplies only what differs: its controls
 * and tabs, how a record is read, shown, cleared and checked, and which legacy store inserts,
 * updates and discontinues the employee. The constructor builds and lays out the controls and
 * connects them before FormLoad runs. The serial in m_serial is state several methods share:
 * record() stamps it on every save, mayDiscontinue() requires it, and the photo upload uses it.
 * Discontinuation passes through the right, the loaded state and a confirmation before anything is
 * written.
 */
#include "frmEmployee2.h"

#include "employees/employeecheck.h"
#include "employees/ui/detailgrids.h"
#include "employees/ui/employeeentry.h"
#include "employees/ui/recordcontrols.h"
#include "legacy/employeeload.h"
#include "legacy/employeesaves.h"
#include "platform/ui/desktop.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"
#include "shell/rights.h"
#include "shell/session.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using employees::EmployeeRecord;
using employees::Problem;
using employees::Tone;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using shell::rights::Right;

namespace {

// Packs one failed check: the message, its tone, an empty third field, the tab and the object name
// of the control to focus. The tab stays -1 unless a check passes one; only the first address
// check passes kPersonalTab.
Problem problem(const QString &text, Tone tone, const char *focus, int tab = -1)
{
    return Problem{text, tone, QString(), tab, QString::fromLatin1(focus)};
}

} // namespace

frmEmployee2::frmEmployee2(QWidget *parent)
    : EmployeeForm(parent)
{
    setObjectName(QStringLiteral("frmEmployee2"));
    setWindowTitle(QStringLiteral("Employee Master"));

    createControls();
    layOut();

    connectButtons();
    connectSmallHandlers();

    // FormLoad comes last, so it finds every control built and every handler connected.
    FormLoad();
}

void frmEmployee2::connectSmallHandlers()
{
    // Any key in the work-time box reminds of an empty unit too.
    connectEntry(true);
    // A double-click on Frame3 copies the communication address; no key or button does this.
    employees::ui::onDoubleClick(Frame3, [this] { copyCommunicationAddress(); });
}

void frmEmployee2::setUpGrids()
{
    // The base sets the grids up first; these calls then give each grid its designed contents.
    EmployeeForm::setUpGrids();
    // The designed rows: 19 qualifications and 9 items of each kind, more as loaded.
    employees::ui::showQualifications(GrQual, {}, false);
    // The qualification grid gets one row fewer than kQualificationRows.
    GrQual->setRows(employees::ui::kQualificationRows - 1);
    employees::ui::showItems(GrAdditions, {}, false);
    employees::ui::showItems(GrDeductions, {}, false);
}

void frmEmployee2::setStartState()
{
    // The window opens as in view mode: nothing is typed until New or Edit.
    SetEditMode(false);
}

EmployeeRecord frmEmployee2::record() const
{
    EmployeeRecord r = EmployeeForm::record();
    // The saves and the discontinuation act on the employee the window loaded, whatever
    // the serial box shows.
    r.serial = m_serial;
    return r;
}

std::optional<employees::LoadedEmployee> frmEmployee2::readEmployee(const QString &serial)
{
    // Today's date goes to the loader with the serial, on the shared connection.
    return legacy::LoadEmployee(mdlTarvelo::Conn(), serial, QDate::currentDate());
}

void frmEmployee2::showLoaded(const EmployeeRecord &r)
{
    employees::ui::showRecord(*this, r, true);
    // A discontinued employee only gets the status text; the company mobile is shown only for one
    // who is still active and has a number.
    if (r.discontinued) {
        LbStatus->setText(employees::kDiscontinuedStatus);
    } else if (!r.companyMobile.isEmpty()) {
        TxCug->setText(r.companyMobile);
        TxCug->show();
    }
    // Discontinue is enabled only for a stored, active employee while no entry is in progress.
    CmDiscontinue->setEnabled(mayDiscontinue() && !entering());
}

void frmEmployee2::ClearEmployee()
{
    // A new record keeps the scale date, the age, the fund ticks, the weekly off, the
    // membership number, the leave credits and the card label of the employee shown
    // before; everything else goes, the codes kept behind the names included.
    const EmployeeRecord shown = employees::ui::readRecord(*this);
    // readRecord has to run before showRecord below overwrites the boxes. The cleared record for
    // today then takes nine values back from the shown one, so two employees typed one after
    // another share these values without retyping.
    EmployeeRecord r = employees::ClearEmployee(QDate::currentDate());
    r.scaleDate = shown.scaleDate;
    r.age = shown.age;
    r.welfareFund = shown.welfareFund;
    r.lwFund = shown.lwFund;
    r.offDay = shown.offDay;
    r.membershipNo = shown.membershipNo;
    r.casual = shown.casual;
    r.earned = shown.earned;
    r.cardNo = shown.cardNo;
    employees::ui::showRecord(*this, r, false);
    clearStatusAndPhoto();
}

void frmEmployee2::switchDiscontinuation(bool editing)
{
    // While editing, Discontinue stays off; in view mode mayDiscontinue decides.
    CmDiscontinue->setEnabled(!editing && mayDiscontinue());
}

bool frmEmployee2::mayDiscontinue() const
{
    // Example: m_serial "" gives false whatever the status; a loaded serial with the status label
    // already showing kDiscontinuedStatus also gives false.
    return !m_serial.isEmpty() && LbStatus->text() != employees::kDiscontinuedStatus;
}

std::optional<QString> frmEmployee2::nextSerial()
{
    // The next serial comes from the legacy saves on the shared connection; no value means none
    // could be had.
    return legacy::EmployeeSaves(mdlTarvelo::Conn()).nextSerial();
}

std::optional<Problem> frmEmployee2::checkEntry(const EmployeeRecord &entered,
                                                const employees::PlacementLists &lists) const
{
    // The checks run in order and the first failure is returned. Example: a blank name and no type
    // give only the name message, with Information tone, not the Critical type message.
    const auto blank = [](const QString &text) { return text.trimmed().isEmpty(); };
    const QString type = entered.typeCode.trimmed();
    if (blank(entered.codeChar))
        return problem(kCodeMissing, Tone::Critical, "TxEmpCodeChar");
    if (blank(entered.code))
        return problem(kCodeMissing, Tone::Critical, "TxEmpCode");
    if (blank(entered.name))
        return problem(kNameMissing, Tone::Information, "TxName");
    if (type.isEmpty())
        return problem(kTypeMissing, Tone::Critical, "TxEmpType");
    if (blank(entered.address1))
        return problem(kAddressMissing, Tone::Information, "TxAddress1", kPersonalTab);
    if (blank(entered.address2))
        return problem(kAddressMissing, Tone::Information, "TxAddress2");
    if (blank(entered.address3))
        return problem(kAddressMissing, Tone::Information, "TxAddress3");
    if (blank(entered.deptName))
        return problem(kDepartmentMissing, Tone::Information, "TxDeptCode");
    if (blank(entered.desigName))
        return problem(kDesignationMissing, Tone::Information, "TxDesigCode");
    // The class is asked for only when the trimmed type code equals kClassedType.
    if (type == kClassedType && blank(entered.className))
        return problem(kClassMissing, Tone::Information, "TxClass");
    // A negative category counts as none chosen.
    if (entered.category < 0)
        return problem(kCategoryMissing, Tone::Critical, "CbCategory");
    // The group code is tested with isEmpty, not trimmed like the boxes above, so a code of spaces
    // passes here.
    if (entered.groupCode.isEmpty())
        return problem(kGroupMissing, Tone::Critical, "TxGroup");
    // Only after every field check passes are the placement and the pay heads checked against the
    // lists.
    return employees::checkPlacementAndPayHeads(entered, lists);
}

employees::InsertResult frmEmployee2::insert(const EmployeeRecord &entered)
{
    // Each save builds its own EmployeeSaves on the shared connection; the same holds for update
    // below.
    return legacy::EmployeeSaves(mdlTarvelo::Conn()).InsertEmployee(entered);
}

employees::UpdateResult frmEmployee2::update(const EmployeeRecord &entered)
{
    return legacy::EmployeeSaves(mdlTarvelo::Conn()).UpdateEmployee(entered);
}

void frmEmployee2::CmEdit_Click()
{
    // Without the EditEmployee right the user sees kNotAllowedToEnter and the window stays as it
    // is.
    if (permitted(Right::EditEmployee, employees::kNotAllowedToEnter))
        beginEdit();
}

void frmEmployee2::CmCancel_Click()
{
    // The edit flag is cleared before SetEditMode(false), which leaves the boxes showing what they
    // held.
    m_editFlag = false;
    SetEditMode(false);
}

void frmEmployee2::CmDiscontinue_Click()
{
    if (!permitted(Right::DiscontinueEmployee, employees::kNotAllowedToDiscontinue))
        return;
    // Repeats the button's enabled rule, so the action is refused even if the button is reached
    // while disabled or during entry.
    if (!mayDiscontinue() || entering())
        return;
    if (platform::msgBox(employees::kDisableQuestion, Icon::Information, Buttons::OkCancel)
        != Answer::Ok)
        return;
    // record() carries m_serial, so the employee discontinued is the loaded one, whatever the
    // serial box shows.
    const legacy::Discontinuation result =
        legacy::Discontinue(mdlTarvelo::Conn(), record());
    // When nothing was stored, the status and the button stay as they were.
    if (!stored(result))
        return;
    LbStatus->setText(employees::kDiscontinuedStatus);
    CmDiscontinue->setEnabled(false);
    // A notification, when returned, is opened through the desktop in fully encoded form.
    if (result.notification)
        platform::Desktop::instance().openUrl(result.notification->toString(QUrl::FullyEncoded));
}

void frmEmployee2::CmUploadImage_Click()
{
    // The photo belongs to the loaded serial, not to the text in the serial box.
    uploadPhotoOf(m_serial);
}
