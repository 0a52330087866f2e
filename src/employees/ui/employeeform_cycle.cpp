// The record cycle both employee windows share: the load, the modes, New and Save, Edit,
// the loaded employee and its photo.

#include "employeeform.h"

#include "employees/ui/detailgrids.h"
#include "employees/ui/employeewindow.h"
#include "employees/ui/recordcontrols.h"
#include "platform/db.h"
#include "platform/ui/celleditor.h"
#include "platform/ui/datebox.h"
#include "platform/ui/desktop.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"
#include "platform/ui/savedrecords.h"
#include "platform/ui/typedboxes.h"
#include "platform/ui/windows.h"
#include "shell/procedures.h"
#include "shell/session.h"
#include "shell/ui/tag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace employees::ui {

using platform::Icon;
using shell::rights::Right;
using shell::ui::Tag;

// Clears the window to a blank record and then loads an employee only when the session's PassCode
// holds a serial. Without one, no employee is loaded and the window keeps its start state.
void EmployeeForm::FormLoad()
{
    showDefaultPicture();
    CmGender->addItems(employees::kGenderItems);
    // Index -1 leaves the list with nothing chosen, so a blank record shows an empty box rather
    // than the first item.
    CmGender->setCurrentIndex(-1);
    CmMStatus->addItems(employees::kMaritalStatusItems);
    CmMStatus->setCurrentIndex(-1);
    setUpGrids();
    // Enroll and Upload stay off here; only LoadEmployee turns them on, as the loaded employee
    // lacks a fingerprint or a photo.
    CmEnrollFP->setEnabled(false);
    CmUploadImage->setEnabled(false);
    SSTab1->setCurrentIndex(kDetailsTab);
    numberRows(GrAdditions);
    CbCategory->addItems(employees::kCategoryItems);
    CbCategory->setCurrentIndex(-1);
    // Shown once the load finds a number.
    TxCug->hide();
    setStartState();

    // openEmployeeForm writes PassCode just before it shows this window, so a fresh window loads
    // the chosen employee.
    const QString serial = mdlTarvelo::session().PassCode;
    if (!serial.isEmpty())
        LoadEmployee(serial);
    setWindowTitle(QStringLiteral("Employee Master - ") + mdlTarvelo::session().CompName);
}

// The three cell editors are fitted only after all three grids have been given their headings and
// widths.
void EmployeeForm::setUpGrids()
{
    setUpQualificationGrid(GrQual);
    setUpItemGrid(GrAdditions, employees::kAdditionHeadings, 2750);
    setUpItemGrid(GrDeductions, employees::kDeductionHeadings, 2550);
    for (platform::CellEditor *editor : {m_qualEditor, m_addEditor, m_dedEditor})
        fitEditorToGrid(editor);
}

// When the read throws, showingErrors returns false and nothing on the window changes.
void EmployeeForm::LoadEmployee(const QString &serial)
{
    std::optional<LoadedEmployee> loaded;
    if (!platform::showingErrors([&] { loaded = readEmployee(serial); }))
        return;
    // No employee has the serial: the window stays as it is, with nothing to upload to.
    if (!loaded)
        return;
    // A notice is shown, but the load still goes on.
    if (loaded->notice)
        showProblem(*loaded->notice);
    const EmployeeRecord &r = loaded->record;
    m_serial = r.serial.trimmed();
    // The earned, casual and basic pay values as read go back out through record(), so a later
    // save has the values the record had when it was loaded.
    m_asLoaded = r.asLoaded;
    showLoaded(r);

    m_photo = r.photo;
    // Upload is offered only for an employee with no stored photo. Enroll is offered only while
    // the record has no fingerprint, and record() reads that state back from the button.
    if (m_photo.isEmpty()) {
        CmUploadImage->setEnabled(true);
    } else {
        CmUploadImage->setEnabled(false);
        showPhoto(m_photo);
    }
    CmEnrollFP->setEnabled(!r.hasFingerprint);
}

// Turns every entry box on or off together. The leave balances need editing and the
// ChangeLeaveBalance right as well: without that right, Casual and Earned stay off even in edit
// mode.
void EmployeeForm::SetEditMode(bool editing)
{
    const QList<QWidget *> entries = {
        TxCode, TxEmpCodeChar, TxEmpCode, TxName, TxDeptCode, TxDeptName, TxDesigCode,
        TxDesigName, TxBloodGroup, TxEmpType, TxUnitCode, TxUnitName, TxCompCode, TxCompName,
        Txemail, DtDob, DtDoj, TxClass, TxProductCode, TxGroup, CbCategory, ChWelfare, ChLWFund,
        TxAlternateEMail, CmGender, TxSalaryScale, TxWorkTime, ChSun, ChMon, ChTue, ChWed,
        ChThurs, ChFri, ChSat, TxMembershipNo, TxAddress1, TxAddress2, TxAddress3, TxPhone,
        TxMobile, TxPinCode, CmMStatus, TxFatherName, TxMotherName, TxSpouse, TxChild1, TxChild2,
        TxChild3, TxPAddress1, TxPAddress2, TxPAddress3, TxPPhone, TxPMobile, TxPPinCode,
        TxEContactname, TxERelationship, TxEAddress, TxEPhone, TxEMobile, TxPanNo, TxPFAcNo,
        TxBankAcNo, ChPension, ChPF, TXESINo, TxPFLimit, ChAddPFFlag, ChEmpEsiFlag,
        ChEmplrEsiFlag, TxDA, TxAdditionalPFRate, TxBasicPay, TxPerformancAllowance,
        TxInterimRelief};
    for (QWidget *w : entries)
        w->setEnabled(editing);
    const bool keepsLeave = editing && shell::rights::allowed(Right::ChangeLeaveBalance);
    TxCasual->setEnabled(keepsLeave);
    TxEarned->setEnabled(keepsLeave);

    CmEdit->setEnabled(!editing);
    switchDiscontinuation(editing);
    CmClose->setEnabled(!editing);
    CmCancel->setEnabled(editing);
    // The caption is the form's mode flag, which entering() reads.
    CmNew->setText(editing ? kSaveCaption : kNewCaption);

    // A click on a grid opens its editor only while a record is entered or edited.
    for (platform::CellEditor *editor : {m_qualEditor, m_addEditor, m_dedEditor})
        editor->setEditing(editing);
}

// True while New shows anything but its New caption. After SetEditMode(true), from New or from
// Edit, it shows Save.
bool EmployeeForm::entering() const
{
    return CmNew->text() != kNewCaption;
}

// The refusal message is shown only when the right is missing.
bool EmployeeForm::permitted(Right right, const QString &refusal) const
{
    if (shell::rights::allowed(right))
        return true;
    platform::refuse(refusal);
    return false;
}

// New and Save share one button. The EnterEmployee right is checked before the caption is read, so
// saving an edited record needs that right too.
void EmployeeForm::CmNew_Click()
{
    // Save reads the date boxes, and the older window's New keeps the scale date shown.
    if (!platform::typedValuesHold(this))
        return;
    if (!permitted(Right::EnterEmployee, employees::kNotAllowedToEnter))
        return;
    if (entering()) {
        save();
        return;
    }
    CmNew->setText(kSaveCaption);
    // A new record is inserted, even after an Edit that was cancelled.
    m_editFlag = false;
    m_serial.clear();
    ClearEmployee();
    // When no number can be drawn, or the read throws, the user is told and the code box is left
    // empty. The form still goes into edit mode.
    try {
        const std::optional<QString> next = nextSerial();
        if (!next)
            platform::inform(mdlTarvelo::kNumberSetupMissing);
        TxCode->setText(next.value_or(QString()));
    } catch (const platform::DbError &e) {
        platform::inform(e.text());
        TxCode->clear();
    }
    SetEditMode(true);
    focusOn(TxEmpCodeChar);
}

// Records the salary scale code and date as they stand when editing begins, then switches the
// window to edit mode. Setting m_editFlag makes save() update the record instead of inserting one.
void EmployeeForm::beginEdit()
{
    m_editFlag = true;
    m_editScaleCode = Tag(TxSalaryScale);
    m_editScaleDate = DtScale->date();
    SetEditMode(true);
}

// Reads the entered record, checks it, then updates or inserts. On any problem it returns early,
// so the window stays in edit mode with the Save caption and the entries kept.
void EmployeeForm::save()
{
    const EmployeeRecord entered = record();
    // The Unit and Company lists as they are now, before a serial is drawn.
    std::optional<employees::PlacementLists> lists;
    if (!platform::showingErrors(
            [&] { lists = employees::placementLists(mdlTarvelo::Conn()); }))
        return;
    if (const auto problem = checkEntry(entered, *lists)) {
        showProblem(*problem);
        return;
    }
    if (m_editFlag) {
        const UpdateResult result = update(entered);
        if (!stored(result))
            return;
        showKeptValues(result);
        m_editFlag = false;
    } else {
        const InsertResult result = insert(entered);
        if (!stored(result))
            return;
        // The serial drawn by the save, which another workstation may have moved on.
        TxCode->setText(result.serial);
        m_serial = result.serial;
        // Announced only now that the employee is stored.
        if (result.notification)
            platform::Desktop::instance().openUrl(
                result.notification->toString(QUrl::FullyEncoded));
        // The values just saved become the as-loaded values that a later Edit and save carries.
        m_asLoaded = {TxEarned->text(), TxCasual->text(), TxBasicPay->text()};
    }
    // Edit mode ends only after a successful store; then other windows are told the employee table
    // changed.
    SetEditMode(false);
    platform::recordsSaved({employees::kEmployeeTable});
}

// Shows the name and the earned, casual and basic pay values that the update returned, and keeps
// those values as the new as-loaded ones.
void EmployeeForm::showKeptValues(const UpdateResult &saved)
{
    TxName->setText(saved.name);
    TxEarned->setText(saved.stored.earned);
    TxCasual->setText(saved.stored.casual);
    TxBasicPay->setText(saved.stored.basicPay);
    m_asLoaded = saved.stored;
}

// Every problem is shown, even when the record was saved; only `saved` decides whether the caller
// goes on.
bool EmployeeForm::stored(const SaveResult &result)
{
    for (const Problem &p : result.problems)
        showProblem(p);
    return result.saved;
}

// The photo comes from m_photo, not from the picture boxes. The fingerprint flag is read from the
// Enroll button, which LoadEmployee turned off for an employee who has one.
EmployeeRecord EmployeeForm::record() const
{
    EmployeeRecord r = readRecord(*this);
    r.photo = m_photo;
    r.hasFingerprint = !CmEnrollFP->isEnabled();
    r.asLoaded = m_asLoaded;
    return r;
}

// Empties the status label, the TxCug box, the held photo bytes and both picture boxes.
void EmployeeForm::clearStatusAndPhoto()
{
    LbStatus->clear();
    TxCug->clear();
    m_photo.clear();
    Picture1->clear();
    Picture2->clear();
}

void EmployeeForm::showPhoto(const QByteArray &bytes)
{
    employees::ui::showPhoto(Picture1, Picture2, bytes);
}

void EmployeeForm::showDefaultPicture()
{
    employees::ui::showDefaultPicture(Picture1, Picture2);
}

void EmployeeForm::uploadPhotoOf(const QString &serial)
{
    const auto upload = uploadPhoto(this, serial);
    // When uploadPhoto returns nothing, or returns a problem, the held photo and the Upload button
    // stay as they were.
    if (!upload)
        return;
    if (upload->problem) {
        showProblem(*upload->problem);
        return;
    }
    // A photo is uploaded once per loaded employee, as the load allows it.
    m_photo = upload->bytes;
    showPhoto(m_photo);
    CmUploadImage->setEnabled(false);
}

void EmployeeForm::CmClose_Click()
{
    platform::unloadWindow(this);
}

} // namespace employees::ui
