#include "frmEmployee.h"

#include "employees/employeecheck.h"
#include "employees/employeestore.h"
#include "employees/ui/detailgrids.h"
#include "employees/ui/employeewindow.h"
#include "employees/ui/tag.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/ui/celleditor.h"
#include "platform/ui/conventions.h"
#include "platform/ui/desktop.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"
#include "shell/rights.h"
#include "shell/session.h"
#include "shell/ui/procedures_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using employees::EmployeeRecord;
using employees::EmployeeStore;
using employees::Problem;
using employees::Tone;
using employees::ui::setTag;
using employees::ui::Tag;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using shell::rights::Right;

namespace {

const QString kNullExit = QStringLiteral("NULL");
const QString kExitDate = QStringLiteral("Not NULL");

// Two records hold the same entries; the exit date is the discontinuation's own box and
// the photo is stored by its own button.
bool sameEntries(EmployeeRecord a, EmployeeRecord b)
{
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

    createControls();
    layOut();

    connectButtons();
    connectFields();

    FormLoad();
}

void frmEmployee::FormLoad()
{
    showDefaultPicture();
    CmGender->addItems(employees::kGenderItems);
    CmGender->setCurrentIndex(-1);
    CmMStatus->addItems(employees::kMaritalStatusItems);
    CmMStatus->setCurrentIndex(-1);
    employees::ui::setUpQualificationGrid(GrQual);
    employees::ui::setUpItemGrid(GrAdditions, employees::kAdditionHeadings, 2750);
    employees::ui::setUpItemGrid(GrDeductions, employees::kDeductionHeadings, 2550);
    for (platform::CellEditor *editor : {m_qualEditor, m_addEditor, m_dedEditor})
        employees::ui::fitEditorToGrid(editor);
    CmEnrollFP->setEnabled(false);
    CmUploadImage->setEnabled(false);
    SSTab1->setCurrentIndex(0);
    employees::ui::numberRows(GrAdditions);
    CbCategory->addItems(employees::kCategoryItems);
    CbCategory->setCurrentIndex(-1);

    // Shown by the mode switch and the discontinuation only.
    LbExit->hide();
    DtExit->hide();
    TxCug->hide();
    TxCasual->setEnabled(false);
    TxEarned->setEnabled(false);
    DtScale->setEnabled(false);

    const QString serial = mdlTarvelo::session().PassCode;
    if (!serial.isEmpty())
        LoadEmployee(serial);
    setWindowTitle(QStringLiteral("Employee Master - ") + mdlTarvelo::session().CompName);
}

void frmEmployee::SetEditMode(bool editing)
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
    CmClose->setEnabled(!editing);
    CmCancel->setEnabled(editing);
    CmNew->setText(editing ? kSaveCaption : kNewCaption);

    // A click on a grid opens its editor only while a record is entered or edited.
    for (platform::CellEditor *editor : {m_qualEditor, m_addEditor, m_dedEditor})
        editor->setEditing(editing);
}

bool frmEmployee::entering() const
{
    return CmNew->text() != kNewCaption;
}

void frmEmployee::CmNew_Click()
{
    if (!shell::rights::allowed(Right::EnterEmployee)) {
        platform::msgBox(employees::kNotAllowedToEnter, Icon::Critical);
        return;
    }
    if (entering()) {
        save();
        return;
    }
    CmNew->setText(kSaveCaption);
    m_editFlag = false;
    ClearEmployee();
    m_storedSerial.clear();
    try {
        TxCode->setText(mdlTarvelo::GetNumberSetup(EmployeeStore::counterId()));
    } catch (const platform::DbError &e) {
        platform::msgBox(e.text(), Icon::Information);
        TxCode->clear();
    }
    SetEditMode(true);
    focusOn(TxEmpCodeChar);
}

void frmEmployee::save()
{
    const EmployeeRecord entered = record();
    if (const auto problem = employees::checkEmployee(entered)) {
        showProblem(*problem);
        return;
    }
    EmployeeStore store(mdlTarvelo::Conn());
    if (!m_editFlag) {
        const employees::InsertResult result = store.insert(entered);
        for (const Problem &p : result.problems)
            showProblem(p);
        if (!result.saved)
            return;
        // The serial drawn by the save, which another workstation may have moved on.
        TxCode->setText(result.serial);
        m_storedSerial = result.serial;
        m_casualAsLoaded = TxCasual->text();
        m_earnedAsLoaded = TxEarned->text();
        SetEditMode(false);
        // Announced only now that the employee is stored.
        if (result.notification)
            platform::Desktop::instance().openUrl(
                result.notification->toString(QUrl::FullyEncoded));
        return;
    }
    const employees::SaveResult result = store.update(entered);
    for (const Problem &p : result.problems)
        showProblem(p);
    if (!result.saved)
        return;
    m_casualAsLoaded = TxCasual->text();
    m_earnedAsLoaded = TxEarned->text();
    m_editFlag = false;
    SetEditMode(false);
}

void frmEmployee::CmEdit_Click()
{
    if (!shell::rights::allowed(Right::EditEmployee)) {
        platform::msgBox(employees::kNotAllowedToEnter, Icon::Critical);
        return;
    }
    // F3 while a record is entered would turn a new employee into an update.
    if (entering())
        return;
    if (m_storedSerial.isEmpty()) {
        platform::msgBox(employees::kNoStoredEmployee, Icon::Information);
        return;
    }
    try {
        if (const auto refusal = EmployeeStore(mdlTarvelo::Conn()).editRefusal(m_storedSerial)) {
            showProblem(*refusal);
            return;
        }
    } catch (const platform::DbError &e) {
        platform::msgBox(e.text(), Icon::Information);
        return;
    }
    m_editFlag = true;
    m_editScaleCode = Tag(TxSalaryScale);
    m_editScaleDate = DtScale->date();
    SetEditMode(true);
    m_atEdit = record();
}

void frmEmployee::CmCancel_Click()
{
    SetEditMode(false);
}

void frmEmployee::ShowEmployee(const QString &serial)
{
    if (entering())
        return;
    LoadEmployee(serial);
    SetEditMode(false);
}

void frmEmployee::CmClose_Click()
{
    platform::unloadWindow(this);
}

void frmEmployee::CmDiscontinue_Click()
{
    if (!shell::rights::allowed(Right::DiscontinueEmployee)) {
        platform::msgBox(employees::kNotAllowedToDiscontinue, Icon::Critical);
        return;
    }
    if (entering() && !sameEntries(record(), m_atEdit)) {
        platform::msgBox(kUnsavedChanges, Icon::Information);
        return;
    }
    if (DtExit->isHidden()) {
        if (LbStatus->text() != employees::kDiscontinuedStatus)
            DtExit->setDate(QDate::currentDate());
        LbExit->show();
        DtExit->show();
        DtExit->setEnabled(true);
        focusOn(DtExit);
        return;
    }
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
    const employees::SaveResult result = store.discontinue(TxCode->text(), DtExit->date());
    for (const Problem &p : result.problems)
        showProblem(p);
    if (!result.saved)
        return;
    LbStatus->setText(employees::kDiscontinuedStatus);
    setTag(LbExit, kExitDate);
    DtExit->setEnabled(false);
    CmDiscontinue->setEnabled(false);
    SetEditMode(false);
}

void frmEmployee::CmUploadImage_Click()
{
    const auto upload = employees::ui::uploadPhoto(this, TxCode->text());
    if (!upload)
        return;
    if (upload->problem) {
        showProblem(*upload->problem);
        return;
    }
    // A photo is uploaded once per opening of the form, as the load allows it.
    m_photo = upload->bytes;
    showPhoto(m_photo);
    CmUploadImage->setEnabled(false);
}
