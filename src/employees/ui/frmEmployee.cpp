/*
 * The Employee Master window built on EmployeeForm; this class supplies its store calls for the
 * next serial, the check, insert and update, and handles Edit, Cancel, Discontinue and photo
 * upload. Each store call opens an EmployeeStore on the session connection at the moment it is
 * needed. Edit checks the right, asks the store whether the employee may be edited and then keeps
 * a copy of the entries as they stood, so that Discontinue can refuse while unsaved changes exist.
 * Discontinuing takes two presses: the first shows the exit date, the second asks twice and then
 * stores it.
 */
#include "frmEmployee.h"

#include "employees/employeecheck.h"
#include "employees/employeestore.h"
#include "platform/format.h"
#include "platform/ui/datebox.h"
#include "platform/ui/prompts.h"
#include "platform/ui/typedboxes.h"
#include "shell/rights.h"
#include "shell/session.h"
#include "shell/ui/tag.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using employees::EmployeeRecord;
using employees::EmployeeStore;
using employees::Problem;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using shell::rights::Right;
using shell::ui::setTag;
using shell::ui::Tag;

namespace {

// switchDiscontinuation compares LbExit's tag with kNullExit, and a stored discontinuation sets
// the tag to kExitDate.
const QString kNullExit = QStringLiteral("NULL");
const QString kExitDate = QStringLiteral("Not NULL");

// Two records hold the same entries; the exit date is the discontinuation's own box and
// the photo is stored by its own button.
bool sameEntries(EmployeeRecord a, EmployeeRecord b)
{
    // The parameters are copies, so blanking the exit date and the photo in them leaves the
    // callers' records untouched.
    a.exitDate = b.exitDate = QDate();
    a.photo = b.photo = QByteArray();
    return a == b;
}

} // namespace

frmEmployee::frmEmployee(QWidget *parent)
    : EmployeeForm(parent)
{
    setObjectName(QStringLiteral("frmEmployee"));
    setWindowTitle(QStringLiteral("Employee Master"));

    // Controls are created and laid out before their signals are connected, and FormLoad runs
    // last, with everything in place.
    createControls();
    layOut();

    connectButtons();
    connectFields();

    FormLoad();
}

void frmEmployee::setStartState()
{
    // Shown by the mode switch and the discontinuation only.
    LbExit->hide();
    DtExit->hide();
    TxCasual->setEnabled(false);
    TxEarned->setEnabled(false);
    DtScale->setEnabled(false);
}

void frmEmployee::switchDiscontinuation(bool editing)
{
    // For a discontinued employee, Discontinue is usable only while editing, and unless the tag is
    // kNullExit the exit date shows only outside editing. For a current employee, Discontinue is
    // usable only in view mode, and the exit date shows only while editing.
    if (LbStatus->text() == employees::kDiscontinuedStatus) {
        CmDiscontinue->setEnabled(editing);
        if (Tag(LbExit) != kNullExit) {
            LbExit->setVisible(!editing);
            DtExit->setVisible(!editing);
            DtExit->setEnabled(editing);
        }
    } else {
        CmDiscontinue->setEnabled(!editing);
        LbExit->setVisible(editing);
        DtExit->setVisible(editing);
        // Shown only: an edit never stores an exit date; the discontinuation does.
        DtExit->setEnabled(false);
    }
}

std::optional<QString> frmEmployee::nextSerial()
{
    return EmployeeStore(mdlTarvelo::Conn()).nextSerial();
}

std::optional<Problem> frmEmployee::checkEntry(const EmployeeRecord &entered,
                                               const employees::PlacementLists &lists) const
{
    return employees::checkEmployee(entered, lists);
}

employees::InsertResult frmEmployee::insert(const EmployeeRecord &entered)
{
    return EmployeeStore(mdlTarvelo::Conn()).insert(entered);
}

employees::UpdateResult frmEmployee::update(const EmployeeRecord &entered)
{
    return EmployeeStore(mdlTarvelo::Conn()).update(entered);
}

void frmEmployee::CmEdit_Click()
{
    // Without the edit right nothing else happens.
    if (!permitted(Right::EditEmployee, employees::kNotAllowedToEnter))
        return;
    // F3 while a record is entered would turn a new employee into an update.
    if (entering())
        return;
    // An empty m_serial means no stored employee is loaded, so there is nothing to edit.
    if (m_serial.isEmpty()) {
        platform::inform(employees::kNoStoredEmployee);
        return;
    }
    std::optional<Problem> refusal;
    // A database error stops here with no edit begun; a refusal from the store is shown with its
    // tab and focus.
    if (!platform::showingErrors(
            [&] { refusal = EmployeeStore(mdlTarvelo::Conn()).editRefusal(m_serial); }))
        return;
    if (refusal) {
        showProblem(*refusal);
        return;
    }
    beginEdit();
    // The copy is taken right after beginEdit, while it still holds the entries as loaded, for
    // sameEntries to compare in CmDiscontinue_Click.
    m_atEdit = record();
}

void frmEmployee::CmCancel_Click()
{
    SetEditMode(false);
}

void frmEmployee::ShowEmployee(const QString &serial)
{
    // While a record is being entered, an employee chosen elsewhere is not loaded over it.
    if (entering())
        return;
    LoadEmployee(serial);
    SetEditMode(false);
}

void frmEmployee::CmDiscontinue_Click()
{
    if (!platform::typedValuesHold(this))
        return;
    if (!permitted(Right::DiscontinueEmployee, employees::kNotAllowedToDiscontinue))
        return;
    // While editing, any change other than the exit date or the photo makes Discontinue refuse
    // until the change is saved or cancelled.
    if (entering() && !sameEntries(record(), m_atEdit)) {
        platform::inform(kUnsavedChanges);
        return;
    }
    // First press: the exit date appears, set to today unless the employee is already
    // discontinued, and takes the focus; the store is not touched until a second press.
    if (DtExit->isHidden()) {
        if (LbStatus->text() != employees::kDiscontinuedStatus)
            DtExit->setDate(QDate::currentDate());
        LbExit->show();
        DtExit->show();
        DtExit->setEnabled(true);
        focusOn(DtExit);
        return;
    }
    // Cancelling the first question leaves edit mode altogether; cancelling the second keeps the
    // date box open for another try.
    if (platform::msgBox(employees::kDisableQuestion, Icon::Information, Buttons::OkCancel)
        != Answer::Ok) {
        SetEditMode(false);
        return;
    }
    const QString question = employees::kExitDateQuestion + platform::longDate(DtExit->date())
                             + QStringLiteral("... ");
    if (platform::msgBox(question, Icon::Information, Buttons::OkCancel) != Answer::Ok) {
        focusOn(DtExit);
        return;
    }
    EmployeeStore store(mdlTarvelo::Conn());
    // The store is keyed by TxCode's text; when stored reports a failure, the window is left as it
    // was.
    if (!stored(store.discontinue(TxCode->text(), DtExit->date())))
        return;
    // On success the status and the tag mark the employee as discontinued, and both the date box
    // and the button are disabled before edit mode ends.
    LbStatus->setText(employees::kDiscontinuedStatus);
    setTag(LbExit, kExitDate);
    DtExit->setEnabled(false);
    CmDiscontinue->setEnabled(false);
    SetEditMode(false);
}

void frmEmployee::CmUploadImage_Click()
{
    // uploadPhotoOf gets TxCode's text, the same key the discontinuation uses.
    uploadPhotoOf(TxCode->text());
}
