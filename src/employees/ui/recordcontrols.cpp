/*
 * Moves one employee record between a window's controls and an EmployeeRecord. A RecordControls is
 * built afresh for each call of readRecord or showRecord: its constructor finds every control by
 * object name in the window, and read or show then walks the controls in a fixed order. Plain
 * boxes carry their value as text. Lookup boxes carry a code in their Tag and a name as text.
 * Combo boxes carry an index. The three grids go through the helpers of detailgrids.
 * limitToColumns stands apart and pairs box names with the stored columns that bound their length.
 */
#include "recordcontrols.h"

#include "employees/problem.h"
#include "employees/ui/controls.h"
#include "employees/ui/detailgrids.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/textlimit.h"
#include "shell/ui/tag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using shell::ui::setTag;
using shell::ui::Tag;

namespace employees::ui {

namespace {

// The record's controls of one window.
class RecordControls
{
public:
    // Finds each control in the window by its object name; the window keeps ownership, and the
    // pointers are used only while this object lives.
    explicit RecordControls(const QWidget &window);
    // Builds a fresh record from what the controls hold now, touching none of them.
    EmployeeRecord read() const;
    // Writes the record into the controls in an order chosen so that one control's change handler
    // cannot overwrite a value set before it.
    void show(const EmployeeRecord &r, bool numberGrids) const;

private:
    QComboBox *CbCategory;
    QCheckBox *ChAddPFFlag;
    QCheckBox *ChEmpEsiFlag;
    QCheckBox *ChEmplrEsiFlag;
    QRadioButton *ChFri;
    QCheckBox *ChLWFund;
    QRadioButton *ChMon;
    QCheckBox *ChPF;
    QCheckBox *ChPension;
    QRadioButton *ChSat;
    QRadioButton *ChSun;
    QRadioButton *ChThurs;
    QRadioButton *ChTue;
    QRadioButton *ChWed;
    QCheckBox *ChWelfare;
    QComboBox *CmGender;
    QComboBox *CmMStatus;
    platform::DateBox *DtDob;
    platform::DateBox *DtDoj;
    platform::DateBox *DtScale;
    platform::FlexGrid *GrAdditions;
    platform::FlexGrid *GrDeductions;
    platform::FlexGrid *GrQual;
    // The card number is shown in a label, so the clerk cannot type it, but it is still read back
    // into the record.
    QLabel *LbCard;
    // Its text is the only thing that decides the record's discontinued flag.
    QLabel *LbStatus;
    QLineEdit *TXESINo;
    QLineEdit *TxAdditionalPFRate;
    QLineEdit *TxAddress1;
    QLineEdit *TxAddress2;
    QLineEdit *TxAddress3;
    QLineEdit *TxAge;
    QLineEdit *TxAlternateEMail;
    QLineEdit *TxBankAcNo;
    QLineEdit *TxBasicPay;
    QLineEdit *TxBloodGroup;
    QLineEdit *TxCasual;
    QLineEdit *TxChild1;
    QLineEdit *TxChild2;
    QLineEdit *TxChild3;
    QLineEdit *TxClass;
    QLineEdit *TxCode;
    QLineEdit *TxCompCode;
    QLineEdit *TxCompName;
    // A label despite its prefix: the company mobile is read back by read() but never written by
    // show().
    QLabel *TxCug;
    QLineEdit *TxDA;
    QLineEdit *TxDeptCode;
    QLineEdit *TxDeptName;
    QLineEdit *TxDesigCode;
    QLineEdit *TxDesigName;
    QLineEdit *TxEAddress;
    QLineEdit *TxEContactname;
    QLineEdit *TxEMobile;
    QLineEdit *TxEPhone;
    QLineEdit *TxERelationship;
    QLineEdit *TxEarned;
    QLineEdit *TxEmpCode;
    QLineEdit *TxEmpCodeChar;
    QLineEdit *TxEmpType;
    QLineEdit *TxFatherName;
    QLineEdit *TxGroup;
    QLineEdit *TxInterimRelief;
    QLineEdit *TxMembershipNo;
    QLineEdit *TxMobile;
    QLineEdit *TxMotherName;
    QLineEdit *TxName;
    QLineEdit *TxPAddress1;
    QLineEdit *TxPAddress2;
    QLineEdit *TxPAddress3;
    QLineEdit *TxPFAcNo;
    QLineEdit *TxPFLimit;
    QLineEdit *TxPMobile;
    QLineEdit *TxPPhone;
    QLineEdit *TxPPinCode;
    QLineEdit *TxPanNo;
    QLineEdit *TxPerformancAllowance;
    QLineEdit *TxPhone;
    QLineEdit *TxPinCode;
    QLineEdit *TxProductCode;
    QLineEdit *TxSalaryScale;
    QLineEdit *TxSpouse;
    QLineEdit *TxUnitCode;
    QLineEdit *TxUnitName;
    QLineEdit *TxWorkTime;
    QLineEdit *Txemail;
};

// Every pointer comes from `named` with the control's object name, so a control renamed in the
// window's design must be renamed here as well.
RecordControls::RecordControls(const QWidget &window)
    : CbCategory(named<QComboBox>(window, "CbCategory"))
    , ChAddPFFlag(named<QCheckBox>(window, "ChAddPFFlag"))
    , ChEmpEsiFlag(named<QCheckBox>(window, "ChEmpEsiFlag"))
    , ChEmplrEsiFlag(named<QCheckBox>(window, "ChEmplrEsiFlag"))
    , ChFri(named<QRadioButton>(window, "ChFri"))
    , ChLWFund(named<QCheckBox>(window, "ChLWFund"))
    , ChMon(named<QRadioButton>(window, "ChMon"))
    , ChPF(named<QCheckBox>(window, "ChPF"))
    , ChPension(named<QCheckBox>(window, "ChPension"))
    , ChSat(named<QRadioButton>(window, "ChSat"))
    , ChSun(named<QRadioButton>(window, "ChSun"))
    , ChThurs(named<QRadioButton>(window, "ChThurs"))
    , ChTue(named<QRadioButton>(window, "ChTue"))
    , ChWed(named<QRadioButton>(window, "ChWed"))
    , ChWelfare(named<QCheckBox>(window, "ChWelfare"))
    , CmGender(named<QComboBox>(window, "CmGender"))
    , CmMStatus(named<QComboBox>(window, "CmMStatus"))
    , DtDob(named<platform::DateBox>(window, "DtDob"))
    , DtDoj(named<platform::DateBox>(window, "DtDoj"))
    , DtScale(named<platform::DateBox>(window, "DtScale"))
    , GrAdditions(named<platform::FlexGrid>(window, "GrAdditions"))
    , GrDeductions(named<platform::FlexGrid>(window, "GrDeductions"))
    , GrQual(named<platform::FlexGrid>(window, "GrQual"))
    , LbCard(named<QLabel>(window, "LbCard"))
    , LbStatus(named<QLabel>(window, "LbStatus"))
    , TXESINo(named<QLineEdit>(window, "TXESINo"))
    , TxAdditionalPFRate(named<QLineEdit>(window, "TxAdditionalPFRate"))
    , TxAddress1(named<QLineEdit>(window, "TxAddress1"))
    , TxAddress2(named<QLineEdit>(window, "TxAddress2"))
    , TxAddress3(named<QLineEdit>(window, "TxAddress3"))
    , TxAge(named<QLineEdit>(window, "TxAge"))
    , TxAlternateEMail(named<QLineEdit>(window, "TxAlternateEMail"))
    , TxBankAcNo(named<QLineEdit>(window, "TxBankAcNo"))
    , TxBasicPay(named<QLineEdit>(window, "TxBasicPay"))
    , TxBloodGroup(named<QLineEdit>(window, "TxBloodGroup"))
    , TxCasual(named<QLineEdit>(window, "TxCasual"))
    , TxChild1(named<QLineEdit>(window, "TxChild1"))
    , TxChild2(named<QLineEdit>(window, "TxChild2"))
    , TxChild3(named<QLineEdit>(window, "TxChild3"))
    , TxClass(named<QLineEdit>(window, "TxClass"))
    , TxCode(named<QLineEdit>(window, "TxCode"))
    , TxCompCode(named<QLineEdit>(window, "TxCompCode"))
    , TxCompName(named<QLineEdit>(window, "TxCompName"))
    , TxCug(named<QLabel>(window, "TxCug"))
    , TxDA(named<QLineEdit>(window, "TxDA"))
    , TxDeptCode(named<QLineEdit>(window, "TxDeptCode"))
    , TxDeptName(named<QLineEdit>(window, "TxDeptName"))
    , TxDesigCode(named<QLineEdit>(window, "TxDesigCode"))
    , TxDesigName(named<QLineEdit>(window, "TxDesigName"))
    , TxEAddress(named<QLineEdit>(window, "TxEAddress"))
    , TxEContactname(named<QLineEdit>(window, "TxEContactname"))
    , TxEMobile(named<QLineEdit>(window, "TxEMobile"))
    , TxEPhone(named<QLineEdit>(window, "TxEPhone"))
    , TxERelationship(named<QLineEdit>(window, "TxERelationship"))
    , TxEarned(named<QLineEdit>(window, "TxEarned"))
    , TxEmpCode(named<QLineEdit>(window, "TxEmpCode"))
    , TxEmpCodeChar(named<QLineEdit>(window, "TxEmpCodeChar"))
    , TxEmpType(named<QLineEdit>(window, "TxEmpType"))
    , TxFatherName(named<QLineEdit>(window, "TxFatherName"))
    , TxGroup(named<QLineEdit>(window, "TxGroup"))
    , TxInterimRelief(named<QLineEdit>(window, "TxInterimRelief"))
    , TxMembershipNo(named<QLineEdit>(window, "TxMembershipNo"))
    , TxMobile(named<QLineEdit>(window, "TxMobile"))
    , TxMotherName(named<QLineEdit>(window, "TxMotherName"))
    , TxName(named<QLineEdit>(window, "TxName"))
    , TxPAddress1(named<QLineEdit>(window, "TxPAddress1"))
    , TxPAddress2(named<QLineEdit>(window, "TxPAddress2"))
    , TxPAddress3(named<QLineEdit>(window, "TxPAddress3"))
    , TxPFAcNo(named<QLineEdit>(window, "TxPFAcNo"))
    , TxPFLimit(named<QLineEdit>(window, "TxPFLimit"))
    , TxPMobile(named<QLineEdit>(window, "TxPMobile"))
    , TxPPhone(named<QLineEdit>(window, "TxPPhone"))
    , TxPPinCode(named<QLineEdit>(window, "TxPPinCode"))
    , TxPanNo(named<QLineEdit>(window, "TxPanNo"))
    , TxPerformancAllowance(named<QLineEdit>(window, "TxPerformancAllowance"))
    , TxPhone(named<QLineEdit>(window, "TxPhone"))
    , TxPinCode(named<QLineEdit>(window, "TxPinCode"))
    , TxProductCode(named<QLineEdit>(window, "TxProductCode"))
    , TxSalaryScale(named<QLineEdit>(window, "TxSalaryScale"))
    , TxSpouse(named<QLineEdit>(window, "TxSpouse"))
    , TxUnitCode(named<QLineEdit>(window, "TxUnitCode"))
    , TxUnitName(named<QLineEdit>(window, "TxUnitName"))
    , TxWorkTime(named<QLineEdit>(window, "TxWorkTime"))
    , Txemail(named<QLineEdit>(window, "Txemail"))
{
}

// Text boxes give their text as typed, combo boxes give their current index, and date boxes give
// their date. Lookup boxes give two values, the code from the Tag and the name from the text.
EmployeeRecord RecordControls::read() const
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
    // The employee type, class, group, product, work time and salary scale are all lookup boxes:
    // the Tag holds the chosen code and the text holds the shown name.
    r.typeCode = Tag(TxEmpType);
    r.typeName = TxEmpType->text();
    r.classCode = Tag(TxClass);
    r.className = TxClass->text();
    r.groupCode = Tag(TxGroup);
    r.groupName = TxGroup->text();
    // Category, gender and marital status are stored as list positions; QComboBox reports -1 when
    // no item is current.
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

    // Holds only when the status label's text equals kDiscontinuedStatus exactly; any other text,
    // empty included, counts as not discontinued.
    r.discontinued = LbStatus->text() == employees::kDiscontinuedStatus;
    // The card number and company mobile are read back as the labels show them.
    r.cardNo = LbCard->text();
    r.companyMobile = TxCug->text();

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

    // The qualifications, additions and deductions grids are turned into lists by the detailgrids
    // helpers.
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
    r.membershipNo = TxMembershipNo->text();
    // The weekly off is a 1-based position in Sunday-to-Saturday order, and the first checked
    // button decides. For example, with ChWed checked the loop stops at d = 3 and offDay becomes
    // 4. If no button is checked, offDay stays 0.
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

// Writes every field that read() takes back except the discontinued status and the company mobile,
// whose labels keep their text.
void RecordControls::show(const EmployeeRecord &r, bool numberGrids) const
{
    TxCode->setText(r.serial);
    TxEmpCodeChar->setText(r.codeChar);
    TxEmpCode->setText(r.code);
    TxName->setText(r.name);
    // A code's own change empties its name, so the code goes first.
    TxDeptCode->setText(r.deptCode);
    TxDeptName->setText(r.deptName);
    // The designation, unit and company follow the same rule as the department: code first, then
    // name.
    TxDesigCode->setText(r.desigCode);
    TxDesigName->setText(r.desigName);
    TxUnitCode->setText(r.unitCode);
    TxUnitName->setText(r.unitName);
    TxCompCode->setText(r.compCode);
    TxCompName->setText(r.compName);
    // Each lookup box gets its code in the Tag before its name becomes the text, which is the pair
    // that read() splits again.
    setTag(TxEmpType, r.typeCode);
    TxEmpType->setText(r.typeName);
    setTag(TxClass, r.classCode);
    TxClass->setText(r.className);
    setTag(TxGroup, r.groupCode);
    TxGroup->setText(r.groupName);
    CbCategory->setCurrentIndex(r.category);
    CmGender->setCurrentIndex(r.gender);
    TxBloodGroup->setText(r.bloodGroup);
    // The blood group is a typed box: its Tag is emptied so no code from the record shown before
    // stays with it.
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
    // Only the card label is set here; LbStatus and TxCug keep whatever they showed before.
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

    // The grids are cut to their designed rows, or more when the lists need them, and numbered
    // only when numberGrids holds.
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
    // The same Sunday-first order as read(): offDay 2 checks ChMon at index 1, and offDay 7 checks
    // ChSat.
    QRadioButton *days[] = {ChSun, ChMon, ChTue, ChWed, ChThurs, ChFri, ChSat};
    if (r.offDay >= 1 && r.offDay <= 7)
        days[r.offDay - 1]->setChecked(true);
    // The additions and deductions grids are filled last, after every box and button.
    employees::ui::showItems(GrAdditions, r.additions, numberGrids);
    employees::ui::showItems(GrDeductions, r.deductions, numberGrids);
}

} // namespace

// A temporary RecordControls finds the controls, reads them and is gone; nothing is kept between
// calls.
EmployeeRecord readRecord(const QWidget &window)
{
    return RecordControls(window).read();
}

// The same per-call lookup as readRecord, here used to write the record into the window.
void showRecord(QWidget &window, const EmployeeRecord &record, bool numberGrids)
{
    RecordControls(window).show(record, numberGrids);
}

// Each pair names a box and the table.column whose size bounds it; the lookup boxes and read-only
// labels are not in the list.
void limitToColumns(QWidget &window)
{
    const std::pair<const char *, const char *> stored[] = {
        {"TxEmpCodeChar", "hr_employee.emp_code_char"},
        {"TxEmpCode", "hr_employee.emp_code"},
        {"TxName", "hr_employee.emp_name"},
        {"Txemail", "hr_employee.emp_mail"},
        {"TxAlternateEMail", "hr_employee.emp_alt_mail"},
        {"TxAddress1", "hr_employee.emp_address"},
        {"TxAddress2", "hr_employee.emp_address2"},
        {"TxAddress3", "hr_employee.emp_address3"},
        {"TxPinCode", "hr_employee.emp_pin"},
        {"TxPhone", "hr_employee.emp_phone"},
        {"TxMobile", "hr_employee.emp_mobile"},
        {"TxPAddress1", "hr_employee.emp_p_address"},
        {"TxPAddress2", "hr_employee.emp_p_address2"},
        {"TxPAddress3", "hr_employee.emp_p_address3"},
        {"TxPPinCode", "hr_employee.emp_p_pin"},
        {"TxPPhone", "hr_employee.emp_p_phone"},
        {"TxPMobile", "hr_employee.emp_p_mobile"},
        {"TxFatherName", "hr_employee.emp_father_name"},
        {"TxMotherName", "hr_employee.emp_mother_name"},
        {"TxSpouse", "hr_employee.emp_spouse_name"},
        {"TxChild1", "hr_employee.emp_child1"},
        {"TxChild2", "hr_employee.emp_child2"},
        {"TxChild3", "hr_employee.emp_child3"},
        {"TxEContactname", "hr_employee.emp_e_name"},
        {"TxERelationship", "hr_employee.emp_e_relation"},
        {"TxEAddress", "hr_employee.emp_e_address"},
        {"TxEPhone", "hr_employee.emp_e_phone"},
        {"TxEMobile", "hr_employee.emp_e_mobile"},
        {"TxPanNo", "hr_employee.emp_pan"},
        {"TxPFAcNo", "hr_employee.emp_pf"},
        {"TxBankAcNo", "hr_employee.emp_bank"},
        {"TXESINo", "hr_employee.emp_esi"},
        {"TxMembershipNo", "hr_employee.emp_member_no"},
        {"TxBloodGroup", "hr_employee.emp_blood_group"},
    };
    // Each named box gets the length limit of its column, passed as text.
    for (const auto &[box, column] : stored) {
        platform::limitToColumn(named<QLineEdit>(window, box), QString::fromLatin1(column));
    }
}

} // namespace employees::ui
