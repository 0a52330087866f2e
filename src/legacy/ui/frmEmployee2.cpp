#include "frmEmployee2.h"

#include "employees/employeecheck.h"
#include "employees/ui/detailgrids.h"
#include "employees/ui/employeeentry.h"
#include "employees/ui/employeewindow.h"
#include "employees/ui/recordcontrols.h"
#include "employees/ui/tag.h"
#include "legacy/employeeload.h"
#include "legacy/employeesaves.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/ui/celleditor.h"
#include "platform/ui/conventions.h"
#include "platform/ui/desktop.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"
#include "shell/procedures.h"
#include "shell/rights.h"
#include "shell/session.h"
#include "shell/ui/procedures_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>

using employees::EmployeeRecord;
using employees::Problem;
using employees::Tone;
using employees::ui::setTag;
using employees::ui::Tag;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using shell::rights::Right;

namespace {

enum Tab { kDetailsTab = 0, kPersonalTab = 1, kQualificationsTab = 2, kOtherTab = 3 };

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

    FormLoad();
}

void frmEmployee2::connectSmallHandlers()
{
    employees::ui::EntryHooks hooks;
    hooks.focusOn = [this](QWidget *control) { focusOn(control); };
    hooks.copyAddress = [this] { copyCommunicationAddress(); };
    hooks.placeQualificationEditor = [this](int row, int col) {
        PlaceQualificationEditor(row, col);
    };
    hooks.placeAdditionEditor = [this](int row, int col) { PlaceAdditionEditor(row, col); };
    hooks.editScaleCode = &m_editScaleCode;
    hooks.editScaleDate = &m_editScaleDate;
    // Any key in the work-time box reminds of an empty unit too.
    hooks.workTimeNeedsUnit = true;
    employees::ui::EmployeeEntry entry(*this, m_qualEditor, m_addEditor, m_dedEditor, hooks);
    entry.connectFields();
    entry.connectEnterChain();
    entry.connectLookups();
    entry.connectGrids();

    employees::ui::onDoubleClick(Frame3, [this] { copyCommunicationAddress(); });
}

void frmEmployee2::setUpGrids()
{
    employees::ui::setUpQualificationGrid(GrQual);
    employees::ui::setUpItemGrid(GrAdditions, employees::kAdditionHeadings, 2750);
    employees::ui::setUpItemGrid(GrDeductions, employees::kDeductionHeadings, 2550);
    for (platform::CellEditor *editor : {m_qualEditor, m_addEditor, m_dedEditor})
        employees::ui::fitEditorToGrid(editor);
    // The designed rows: 19 qualifications and 9 items of each kind, more as loaded.
    employees::ui::showQualifications(GrQual, {}, false);
    GrQual->setRows(employees::ui::kQualificationRows - 1);
    employees::ui::showItems(GrAdditions, {}, false);
    employees::ui::showItems(GrDeductions, {}, false);
}

void frmEmployee2::PlaceQualificationEditor(int row, int col)
{
    SSTab1->setCurrentIndex(kQualificationsTab);
    m_qualEditor->place(row, col);
}

void frmEmployee2::PlaceAdditionEditor(int row, int col)
{
    SSTab1->setCurrentIndex(kOtherTab);
    m_addEditor->place(row, col);
}

void frmEmployee2::PlaceDeductionEditor(int row, int col)
{
    SSTab1->setCurrentIndex(kOtherTab);
    m_dedEditor->place(row, col);
}

void frmEmployee2::NumberAdditionRows()
{
    employees::ui::numberRows(GrAdditions);
}

void frmEmployee2::NumberQualificationRows()
{
    employees::ui::numberRows(GrQual);
}

void frmEmployee2::FormLoad()
{
    employees::ui::showDefaultPicture(Picture1, Picture2);
    CmGender->addItems(employees::kGenderItems);
    CmGender->setCurrentIndex(-1);
    CmMStatus->addItems(employees::kMaritalStatusItems);
    CmMStatus->setCurrentIndex(-1);
    setUpGrids();
    CmEnrollFP->setEnabled(false);
    CmUploadImage->setEnabled(false);
    SSTab1->setCurrentIndex(kDetailsTab);
    NumberAdditionRows();
    CbCategory->addItems(employees::kCategoryItems);
    CbCategory->setCurrentIndex(-1);

    // Shown once the load finds a number.
    TxCug->hide();
    // The window opens as in view mode: nothing is typed until New or Edit.
    SetEditMode(false);

    const QString serial = mdlTarvelo::session().PassCode;
    if (!serial.isEmpty())
        LoadEmployee(serial);
    setWindowTitle(QStringLiteral("Employee Master - ") + mdlTarvelo::session().CompName);
}

EmployeeRecord frmEmployee2::record() const
{
    EmployeeRecord r = employees::ui::readRecord(*this);
    // The saves and the discontinuation act on the employee the window loaded, whatever
    // the serial box shows.
    r.serial = m_serial;
    r.photo = m_photo;
    r.hasFingerprint = !CmEnrollFP->isEnabled();
    r.casualAsLoaded = m_casualAsLoaded;
    r.earnedAsLoaded = m_earnedAsLoaded;
    return r;
}

void frmEmployee2::LoadEmployee(const QString &serial)
{
    std::optional<employees::LoadedEmployee> loaded;
    try {
        loaded = legacy::LoadEmployee(mdlTarvelo::Conn(), serial, QDate::currentDate());
    } catch (const platform::DbError &e) {
        platform::msgBox(e.text(), Icon::Information);
        return;
    }
    // No employee has the serial: the window stays as it is, with nothing to upload to.
    if (!loaded)
        return;
    if (loaded->notice)
        showProblem(*loaded->notice);
    const EmployeeRecord &r = loaded->record;
    employees::ui::showRecord(*this, r, true);
    m_serial = r.serial.trimmed();
    m_casualAsLoaded = r.casualAsLoaded;
    m_earnedAsLoaded = r.earnedAsLoaded;

    if (r.discontinued) {
        LbStatus->setText(employees::kDiscontinuedStatus);
    } else if (!r.companyMobile.isEmpty()) {
        TxCug->setText(r.companyMobile);
        TxCug->show();
    }
    CmDiscontinue->setEnabled(mayDiscontinue() && !entering());

    m_photo = r.photo;
    if (m_photo.isEmpty()) {
        CmUploadImage->setEnabled(true);
    } else {
        CmUploadImage->setEnabled(false);
        employees::ui::showPhoto(Picture1, Picture2, m_photo);
    }
    CmEnrollFP->setEnabled(!r.hasFingerprint);
}

void frmEmployee2::ClearEmployee()
{
    // A new record keeps the scale date, the age, the fund ticks, the weekly off, the
    // membership number, the leave credits and the card label of the employee shown
    // before; everything else goes, the codes kept behind the names included.
    const EmployeeRecord shown = employees::ui::readRecord(*this);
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
    LbStatus->clear();
    TxCug->clear();
    m_photo.clear();
    Picture1->clear();
    Picture2->clear();
}

void frmEmployee2::SetEditMode(bool editing)
{
    const QList<QWidget *> entries = {
        TxCode, TxEmpCodeChar, TxEmpCode, TxName, TxDeptCode, TxDeptName, TxDesigCode,
        TxDesigName, TxBloodGroup, TxEmpType, TxUnitCode, TxUnitName, TxCompCode, TxCompName,
        Txemail, DtDob, DtDoj, TxClass, TxProductCode, TxGroup, CbCategory, ChWelfare, ChLWFund,
        TxAlternateEMail, CmGender, TxSalaryScale, TxWorkTime, ChMon, ChTue, ChWed, ChThurs,
        ChFri, ChSat, ChSun, TxMembershipNo, TxAddress1, TxAddress2, TxAddress3, TxPinCode,
        TxPhone, TxMobile, CmMStatus, TxFatherName, TxMotherName, TxSpouse, TxChild1, TxChild2,
        TxChild3, TxPAddress1, TxPAddress2, TxPAddress3, TxPPinCode, TxPPhone, TxPMobile,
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
    CmDiscontinue->setEnabled(!editing && mayDiscontinue());
    CmClose->setEnabled(!editing);
    CmCancel->setEnabled(editing);
    CmNew->setText(editing ? kSaveCaption : kNewCaption);

    // A click on a grid opens its editor only while a record is entered or edited.
    for (platform::CellEditor *editor : {m_qualEditor, m_addEditor, m_dedEditor})
        editor->setEditing(editing);
}

bool frmEmployee2::entering() const
{
    return CmNew->text() != kNewCaption;
}

bool frmEmployee2::mayDiscontinue() const
{
    return !m_serial.isEmpty() && LbStatus->text() != employees::kDiscontinuedStatus;
}

void frmEmployee2::CmNew_Click()
{
    // Saving is entering too: a user refused at New is refused at Save as well.
    if (!shell::rights::allowed(Right::EnterEmployee)) {
        platform::msgBox(employees::kNotAllowedToEnter, Icon::Critical);
        return;
    }
    if (entering()) {
        save();
        return;
    }
    CmNew->setText(kSaveCaption);
    // A new record is inserted, even after an Edit that was cancelled.
    m_editFlag = false;
    m_serial.clear();
    ClearEmployee();
    try {
        legacy::EmployeeSaves saves(mdlTarvelo::Conn());
        const std::optional<QString> next = saves.nextSerial();
        if (!next)
            platform::msgBox(mdlTarvelo::kNumberSetupMissing, Icon::Information);
        TxCode->setText(next.value_or(QString()));
    } catch (const platform::DbError &e) {
        platform::msgBox(e.text(), Icon::Information);
    }
    SetEditMode(true);
    focusOn(TxEmpCodeChar);
}

std::optional<Problem> frmEmployee2::checkEntry() const
{
    const auto blank = [](const QLineEdit *box) { return box->text().trimmed().isEmpty(); };
    const QString type = Tag(TxEmpType).trimmed();
    if (blank(TxEmpCodeChar))
        return problem(kCodeMissing, Tone::Critical, "TxEmpCodeChar");
    if (blank(TxEmpCode))
        return problem(kCodeMissing, Tone::Critical, "TxEmpCode");
    if (blank(TxName))
        return problem(kNameMissing, Tone::Information, "TxName");
    if (type.isEmpty())
        return problem(kTypeMissing, Tone::Critical, "TxEmpType");
    if (blank(TxAddress1))
        return problem(kAddressMissing, Tone::Information, "TxAddress1", kPersonalTab);
    if (blank(TxAddress2))
        return problem(kAddressMissing, Tone::Information, "TxAddress2");
    if (blank(TxAddress3))
        return problem(kAddressMissing, Tone::Information, "TxAddress3");
    if (blank(TxDeptName))
        return problem(kDepartmentMissing, Tone::Information, "TxDeptCode");
    if (blank(TxDesigName))
        return problem(kDesignationMissing, Tone::Information, "TxDesigCode");
    if (type == kClassedType && blank(TxClass))
        return problem(kClassMissing, Tone::Information, "TxClass");
    if (CbCategory->currentIndex() < 0)
        return problem(kCategoryMissing, Tone::Critical, "CbCategory");
    if (Tag(TxGroup).isEmpty())
        return problem(kGroupMissing, Tone::Critical, "TxGroup");
    return employees::checkPayHeads(record());
}

void frmEmployee2::save()
{
    if (const auto failed = checkEntry()) {
        showProblem(*failed);
        return;
    }
    const EmployeeRecord entered = record();
    legacy::EmployeeSaves saves(mdlTarvelo::Conn());
    if (m_editFlag) {
        const employees::SaveResult result = saves.UpdateEmployee(entered);
        for (const Problem &p : result.problems)
            showProblem(p);
        if (!result.saved)
            return;
        m_editFlag = false;
    } else {
        const employees::InsertResult result = saves.InsertEmployee(entered);
        for (const Problem &p : result.problems)
            showProblem(p);
        if (!result.saved)
            return;
        // The serial drawn by the save, which another workstation may have moved on.
        TxCode->setText(result.serial);
        m_serial = result.serial;
        // Announced only now that the employee is stored.
        if (result.notification)
            platform::Desktop::instance().openUrl(
                result.notification->toString(QUrl::FullyEncoded));
    }
    m_casualAsLoaded = TxCasual->text();
    m_earnedAsLoaded = TxEarned->text();
    SetEditMode(false);
}

void frmEmployee2::CmEdit_Click()
{
    if (!shell::rights::allowed(Right::EditEmployee)) {
        platform::msgBox(employees::kNotAllowedToEnter, Icon::Critical);
        return;
    }
    m_editFlag = true;
    m_editScaleCode = Tag(TxSalaryScale);
    m_editScaleDate = DtScale->date();
    SetEditMode(true);
}

void frmEmployee2::CmCancel_Click()
{
    m_editFlag = false;
    SetEditMode(false);
}

void frmEmployee2::CmClose_Click()
{
    platform::unloadWindow(this);
}

void frmEmployee2::CmDiscontinue_Click()
{
    if (!shell::rights::allowed(Right::DiscontinueEmployee)) {
        platform::msgBox(employees::kNotAllowedToDiscontinue, Icon::Critical);
        return;
    }
    if (!mayDiscontinue() || entering())
        return;
    if (platform::msgBox(employees::kDisableQuestion, Icon::Information, Buttons::OkCancel)
        != Answer::Ok)
        return;
    const legacy::Discontinuation result =
        legacy::Discontinue(mdlTarvelo::Conn(), record());
    for (const Problem &p : result.problems)
        showProblem(p);
    if (!result.saved)
        return;
    LbStatus->setText(employees::kDiscontinuedStatus);
    CmDiscontinue->setEnabled(false);
    if (result.notification)
        platform::Desktop::instance().openUrl(result.notification->toString(QUrl::FullyEncoded));
}

void frmEmployee2::CmUploadImage_Click()
{
    const auto upload = employees::ui::uploadPhoto(this, m_serial);
    if (!upload)
        return;
    if (upload->problem) {
        showProblem(*upload->problem);
        return;
    }
    m_photo = upload->bytes;
    employees::ui::showPhoto(Picture1, Picture2, m_photo);
    CmUploadImage->setEnabled(false);
}
