// The employee record in the form's controls: reading it for a save, showing a
// loaded one, clearing for a new one, and the photo frame.

#include "frmEmployee.h"

#include "employees/employeeloader.h"
#include "employees/ui/detailgrids.h"
#include "employees/ui/tag.h"
#include "platform/ui/prompts.h"
#include "shell/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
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
    EmployeeRecord r;
    r.serial = TxCode->text();
    r.codeChar = TxEmpCodeChar->text();
    r.code = TxEmpCode->text();
    r.name = TxName->text();
    r.deptCode = TxDeptCode->text();
    r.deptName = TxDeptName->text();
    r.desigCode = TxDesigCode->text();
    r.desigName = TxDesigName->text();
    r.typeCode = Tag(TxEmpType);
    r.typeName = TxEmpType->text();
    r.classCode = Tag(TxClass);
    r.className = TxClass->text();
    r.groupCode = Tag(TxGroup);
    r.groupName = TxGroup->text();
    r.category = CbCategory->currentIndex();
    r.gender = CmGender->currentIndex();
    r.bloodGroup = TxBloodGroup->text();
    r.dob = DtDob->date();
    r.age = TxAge->text();
    r.doj = DtDoj->date();
    r.unitCode = TxUnitCode->text();
    r.unitName = TxUnitName->text();
    r.compCode = TxCompCode->text();
    r.compName = TxCompName->text();
    r.productCode = Tag(TxProductCode);
    r.productName = TxProductCode->text();
    r.workTimeCode = Tag(TxWorkTime);
    r.workTimeName = TxWorkTime->text();
    r.scaleCode = Tag(TxSalaryScale);
    r.scaleName = TxSalaryScale->text();
    r.scaleDate = DtScale->date();
    r.email = Txemail->text();
    r.altEmail = TxAlternateEMail->text();

    r.discontinued = LbStatus->text() == employees::kDiscontinuedStatus;
    r.exitDate = DtExit->date();
    r.cardNo = LbCard->text();
    r.companyMobile = TxCug->text();
    r.photo = m_photo;
    r.hasFingerprint = !CmEnrollFP->isEnabled();

    r.address1 = TxAddress1->text();
    r.address2 = TxAddress2->text();
    r.address3 = TxAddress3->text();
    r.pin = TxPinCode->text();
    r.phone = TxPhone->text();
    r.mobile = TxMobile->text();
    r.pAddress1 = TxPAddress1->text();
    r.pAddress2 = TxPAddress2->text();
    r.pAddress3 = TxPAddress3->text();
    r.pPin = TxPPinCode->text();
    r.pPhone = TxPPhone->text();
    r.pMobile = TxPMobile->text();
    r.eName = TxEContactname->text();
    r.eRelation = TxERelationship->text();
    r.eAddress = TxEAddress->text();
    r.ePhone = TxEPhone->text();
    r.eMobile = TxEMobile->text();
    r.maritalStatus = CmMStatus->currentIndex();
    r.fatherName = TxFatherName->text();
    r.motherName = TxMotherName->text();
    r.spouse = TxSpouse->text();
    r.child1 = TxChild1->text();
    r.child2 = TxChild2->text();
    r.child3 = TxChild3->text();

    r.qualifications = employees::ui::qualificationsOf(GrQual);

    r.pan = TxPanNo->text();
    r.pfAccount = TxPFAcNo->text();
    r.bankAccount = TxBankAcNo->text();
    r.esiNo = TXESINo->text();
    r.pf = ChPF->isChecked();
    r.pension = ChPension->isChecked();
    r.pfLimit = TxPFLimit->text();
    r.basicPay = TxBasicPay->text();
    r.da = TxDA->text();
    r.interimRelief = TxInterimRelief->text();
    r.performanceAllowance = TxPerformancAllowance->text();
    r.additions = employees::ui::itemsOf(GrAdditions);
    r.employeeEsi = ChEmpEsiFlag->isChecked();
    r.employerEsi = ChEmplrEsiFlag->isChecked();
    r.additionalPf = ChAddPFFlag->isChecked();
    r.additionalPfRate = TxAdditionalPFRate->text();
    r.welfareFund = ChWelfare->isChecked();
    r.lwFund = ChLWFund->isChecked();
    r.deductions = employees::ui::itemsOf(GrDeductions);
    r.earned = TxEarned->text();
    r.casual = TxCasual->text();
    r.earnedAsLoaded = m_earnedAsLoaded;
    r.casualAsLoaded = m_casualAsLoaded;
    r.membershipNo = TxMembershipNo->text();
    const QRadioButton *days[] = {ChSun, ChMon, ChTue, ChWed, ChThurs, ChFri, ChSat};
    r.offDay = 0;
    for (int d = 0; d < 7; ++d) {
        if (days[d]->isChecked()) {
            r.offDay = d + 1;
            break;
        }
    }
    return r;
}

void frmEmployee::showRecord(const EmployeeRecord &r, bool numberGrids)
{
    TxCode->setText(r.serial);
    TxEmpCodeChar->setText(r.codeChar);
    TxEmpCode->setText(r.code);
    TxName->setText(r.name);
    // A code's own change empties its name, so the code goes first.
    TxDeptCode->setText(r.deptCode);
    TxDeptName->setText(r.deptName);
    TxDesigCode->setText(r.desigCode);
    TxDesigName->setText(r.desigName);
    TxUnitCode->setText(r.unitCode);
    TxUnitName->setText(r.unitName);
    TxCompCode->setText(r.compCode);
    TxCompName->setText(r.compName);
    setTag(TxEmpType, r.typeCode);
    TxEmpType->setText(r.typeName);
    setTag(TxClass, r.classCode);
    TxClass->setText(r.className);
    setTag(TxGroup, r.groupCode);
    TxGroup->setText(r.groupName);
    CbCategory->setCurrentIndex(r.category);
    CmGender->setCurrentIndex(r.gender);
    TxBloodGroup->setText(r.bloodGroup);
    setTag(TxBloodGroup, QString());
    DtDob->setDate(r.dob);
    TxAge->setText(r.age);
    DtDoj->setDate(r.doj);
    setTag(TxProductCode, r.productCode);
    TxProductCode->setText(r.productName);
    setTag(TxWorkTime, r.workTimeCode);
    TxWorkTime->setText(r.workTimeName);
    // The scale's change moves the scale date, so the date comes after it.
    setTag(TxSalaryScale, r.scaleCode);
    TxSalaryScale->setText(r.scaleName);
    DtScale->setDate(r.scaleDate);
    Txemail->setText(r.email);
    TxAlternateEMail->setText(r.altEmail);
    LbCard->setText(r.cardNo);

    TxAddress1->setText(r.address1);
    TxAddress2->setText(r.address2);
    TxAddress3->setText(r.address3);
    TxPinCode->setText(r.pin);
    TxPhone->setText(r.phone);
    TxMobile->setText(r.mobile);
    TxPAddress1->setText(r.pAddress1);
    TxPAddress2->setText(r.pAddress2);
    TxPAddress3->setText(r.pAddress3);
    TxPPinCode->setText(r.pPin);
    TxPPhone->setText(r.pPhone);
    TxPMobile->setText(r.pMobile);
    TxEContactname->setText(r.eName);
    TxERelationship->setText(r.eRelation);
    TxEAddress->setText(r.eAddress);
    TxEPhone->setText(r.ePhone);
    TxEMobile->setText(r.eMobile);
    CmMStatus->setCurrentIndex(r.maritalStatus);
    TxFatherName->setText(r.fatherName);
    TxMotherName->setText(r.motherName);
    TxSpouse->setText(r.spouse);
    TxChild1->setText(r.child1);
    TxChild2->setText(r.child2);
    TxChild3->setText(r.child3);

    employees::ui::showQualifications(GrQual, r.qualifications, numberGrids);

    TxPanNo->setText(r.pan);
    TxPFAcNo->setText(r.pfAccount);
    TxBankAcNo->setText(r.bankAccount);
    TXESINo->setText(r.esiNo);
    ChPension->setChecked(r.pension);
    ChPF->setChecked(r.pf);
    TxPFLimit->setText(r.pfLimit);
    ChEmpEsiFlag->setChecked(r.employeeEsi);
    ChEmplrEsiFlag->setChecked(r.employerEsi);
    ChAddPFFlag->setChecked(r.additionalPf);
    TxAdditionalPFRate->setText(r.additionalPfRate);
    TxDA->setText(r.da);
    TxBasicPay->setText(r.basicPay);
    TxPerformancAllowance->setText(r.performanceAllowance);
    TxInterimRelief->setText(r.interimRelief);
    TxMembershipNo->setText(r.membershipNo);
    ChWelfare->setChecked(r.welfareFund);
    ChLWFund->setChecked(r.lwFund);
    TxCasual->setText(r.casual);
    TxEarned->setText(r.earned);
    QRadioButton *days[] = {Option3, ChSun, ChMon, ChTue, ChWed, ChThurs, ChFri, ChSat};
    days[r.offDay >= 1 && r.offDay <= 7 ? r.offDay : 0]->setChecked(true);
    employees::ui::showItems(GrAdditions, r.additions, numberGrids);
    employees::ui::showItems(GrDeductions, r.deductions, numberGrids);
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
    QPixmap photo;
    if (!photo.loadFromData(bytes)) {
        // A stored photo that is no picture shows an empty frame.
        Picture1->clear();
        Picture2->clear();
        return;
    }
    Picture1->setPixmap(photo);
    // The whole photo fills the whole frame.
    Picture2->setPixmap(photo.scaled(Picture2->contentsRect().size(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation));
}

void frmEmployee::showDefaultPicture()
{
    // The outline of a person, until a photo is loaded.
    QPixmap blank(120, 150);
    blank.fill(QColor(226, 230, 236));
    QPainter painter(&blank);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(160, 170, 184));
    painter.drawEllipse(QRectF(36, 26, 48, 54));
    painter.drawRoundedRect(QRectF(16, 88, 88, 80), 36, 36);
    painter.end();
    Picture1->setPixmap(blank);
    Picture2->setPixmap(blank.scaled(Picture2->contentsRect().size(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation));
}
