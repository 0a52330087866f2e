// The controls of the older employee window and how its four tabs lay them out.

#include "frmEmployee2.h"

#include "employees/ui/controls.h"
#include "employees/ui/employeetabs.h"
#include "employees/ui/recordcontrols.h"
#include "platform/ui/celleditor.h"
#include "platform/ui/flexgrid.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using employees::ui::addRow;
using employees::ui::button;
using employees::ui::datePicker;
using employees::ui::formGrid;
using employees::ui::frame;
using employees::ui::label;
using employees::ui::list;
using employees::ui::textBox;
using employees::ui::tick;

namespace {

// The photo frame: a passport photo's proportions.
constexpr int kPhotoWidth = 132;
constexpr int kPhotoHeight = 160;

} // namespace

void frmEmployee2::createControls()
{
    Lb = new QLabel(QStringLiteral("Employee Master"), this);
    Lb->setObjectName(QStringLiteral("Lb"));
    QFont titleFont(QStringLiteral("Times New Roman"), 14);
    titleFont.setBold(true);
    Lb->setFont(titleFont);
    Lb->setStyleSheet(QStringLiteral("color: navy;"));
    Lb->setAlignment(Qt::AlignCenter);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    CmNew = button(Frame1, "CmNew", kNewCaption);
    CmEdit = button(Frame1, "CmEdit", QStringLiteral("Edit - F3"));
    CmDiscontinue = button(Frame1, "CmDiscontinue", QStringLiteral("Discontinue - F6"));
    CmServiceBook = button(Frame1, "CmServiceBook", QStringLiteral("Service Book -  F7"));
    CmCancel = button(Frame1, "CmCancel", QStringLiteral("Cancel - F8"));
    CmClose = button(Frame1, "CmClose", QStringLiteral("Close - F9"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    // "Employee Details"
    TxCode = textBox(this, "TxCode", 140);
    TxEmpCodeChar = textBox(this, "TxEmpCodeChar", 50);
    TxEmpCode = textBox(this, "TxEmpCode", 86);
    TxName = textBox(this, "TxName");
    TxDeptCode = textBox(this, "TxDeptCode", 110);
    TxDeptName = textBox(this, "TxDeptName");
    TxDesigCode = textBox(this, "TxDesigCode", 110);
    TxDesigName = textBox(this, "TxDesigName");
    TxUnitCode = textBox(this, "TxUnitCode", 110);
    TxUnitName = textBox(this, "TxUnitName");
    TxCompCode = textBox(this, "TxCompCode", 110);
    TxCompName = textBox(this, "TxCompName");
    TxEmpType = textBox(this, "TxEmpType", 220);
    TxClass = textBox(this, "TxClass", 220);
    TxGroup = textBox(this, "TxGroup", 220);
    TxBloodGroup = textBox(this, "TxBloodGroup", 150);
    TxSalaryScale = textBox(this, "TxSalaryScale");
    DtScale = datePicker(this, "DtScale");
    TxWorkTime = textBox(this, "TxWorkTime");
    TxProductCode = textBox(this, "TxProductCode");
    CbCategory = list(this, "CbCategory");
    CmGender = list(this, "CmGender");
    DtDob = datePicker(this, "DtDob");
    DtDoj = datePicker(this, "DtDoj");
    TxAge = textBox(this, "TxAge", 44);
    Txemail = textBox(this, "Txemail");
    TxAlternateEMail = textBox(this, "TxAlternateEMail");
    // The serial names the employee every save and the discontinuation change, and the
    // lookups fill the codes and names: none of them takes typing. The designation's
    // code box takes the text its lookup searches for.
    for (QLineEdit *locked : {TxCode, TxDeptCode, TxDeptName, TxDesigName, TxUnitCode,
                              TxUnitName, TxCompCode, TxCompName, TxEmpType, TxClass, TxGroup,
                              TxBloodGroup, TxSalaryScale, TxWorkTime, TxProductCode, TxAge})
        locked->setReadOnly(true);
    LbStatus = label(this, "LbStatus");
    LbStatus->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    LbStatus->setAlignment(Qt::AlignCenter);
    TxCug = label(this, "TxCug");
    TxCug->setAlignment(Qt::AlignCenter);
    TxCug->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    LbCard = label(this, "LbCard");
    LbCard->setAlignment(Qt::AlignCenter);
    Picture1 = label(this, "Picture1");
    Picture2 = label(this, "Picture2");
    Picture2->setFixedSize(kPhotoWidth, kPhotoHeight);
    Picture2->setFrameShape(QFrame::Box);
    CmUploadImage = button(this, "CmUploadImage", QStringLiteral("Upload Image"));
    CmEnrollFP = button(this, "CmEnrollFP", QStringLiteral("Enroll Fingure Print"));
    CmUpdate = button(this, "CmUpdate", QStringLiteral("Enroll"));
    // The fingerprint reader's place on the form; the attendance station reads prints.
    CZKEM1 = label(this, "CZKEM1");

    // "Personal Details"
    TxAddress1 = textBox(this, "TxAddress1");
    TxAddress2 = textBox(this, "TxAddress2");
    TxAddress3 = textBox(this, "TxAddress3");
    TxPinCode = textBox(this, "TxPinCode", 100);
    TxPhone = textBox(this, "TxPhone", 160);
    TxMobile = textBox(this, "TxMobile", 160);
    TxPAddress1 = textBox(this, "TxPAddress1");
    TxPAddress2 = textBox(this, "TxPAddress2");
    TxPAddress3 = textBox(this, "TxPAddress3");
    TxPPinCode = textBox(this, "TxPPinCode", 100);
    TxPPhone = textBox(this, "TxPPhone", 160);
    TxPMobile = textBox(this, "TxPMobile", 160);
    TxEContactname = textBox(this, "TxEContactname");
    TxERelationship = textBox(this, "TxERelationship", 160);
    TxEAddress = textBox(this, "TxEAddress");
    TxEPhone = textBox(this, "TxEPhone", 160);
    TxEMobile = textBox(this, "TxEMobile", 160);
    CmMStatus = list(this, "CmMStatus");
    TxFatherName = textBox(this, "TxFatherName");
    TxMotherName = textBox(this, "TxMotherName");
    TxSpouse = textBox(this, "TxSpouse");
    TxChild1 = textBox(this, "TxChild1");
    TxChild2 = textBox(this, "TxChild2");
    TxChild3 = textBox(this, "TxChild3");

    // "Educational Qualifications"
    GrQual = new platform::FlexGrid(this);
    GrQual->setObjectName(QStringLiteral("GrQual"));
    m_qualEditor = new platform::CellEditor(GrQual, QStringLiteral("TxMove"));

    // "Other Details"
    TxPanNo = textBox(this, "TxPanNo", 170);
    TxPFAcNo = textBox(this, "TxPFAcNo", 170);
    TxBankAcNo = textBox(this, "TxBankAcNo", 170);
    TXESINo = textBox(this, "TXESINo", 170);
    ChPF = tick(this, "ChPF", employees::kPfCaption);
    ChPension = tick(this, "ChPension", employees::kPensionCaption);
    TxPFLimit = textBox(this, "TxPFLimit", 100);
    ChAddPFFlag = tick(this, "ChAddPFFlag", employees::kAdditionalPfCaption);
    TxAdditionalPFRate = textBox(this, "TxAdditionalPFRate", 70);
    ChEmpEsiFlag = tick(this, "ChEmpEsiFlag", employees::kEmployeeEsiCaption);
    ChEmplrEsiFlag = tick(this, "ChEmplrEsiFlag", employees::kEmployerEsiCaption);
    ChWelfare = tick(this, "ChWelfare", employees::kWelfareFundCaption);
    ChLWFund = tick(this, "ChLWFund", employees::kLwFundCaption);
    GrDeductions = new platform::FlexGrid(this);
    GrDeductions->setObjectName(QStringLiteral("GrDeductions"));
    m_dedEditor = new platform::CellEditor(GrDeductions, QStringLiteral("TxDedMove"),
                                           QStringLiteral("DtMove"));
    TxBasicPay = textBox(this, "TxBasicPay", 100);
    TxDA = textBox(this, "TxDA", 100);
    TxInterimRelief = textBox(this, "TxInterimRelief", 100);
    TxPerformancAllowance = textBox(this, "TxPerformancAllowance", 100);
    GrAdditions = new platform::FlexGrid(this);
    GrAdditions->setObjectName(QStringLiteral("GrAdditions"));
    m_addEditor = new platform::CellEditor(GrAdditions, QStringLiteral("TxAddMove"),
                                           QStringLiteral("DTAddMove"));
    const auto option = [this](const char *name, const QString &caption) {
        auto *o = new QRadioButton(caption, this);
        o->setObjectName(QString::fromLatin1(name));
        return o;
    };
    ChMon = option("ChMon", QStringLiteral("MON"));
    ChTue = option("ChTue", QStringLiteral("TUE"));
    ChWed = option("ChWed", QStringLiteral("WED"));
    ChThurs = option("ChThurs", QStringLiteral("THU"));
    ChFri = option("ChFri", QStringLiteral("FRI"));
    ChSat = option("ChSat", QStringLiteral("SAT"));
    ChSun = option("ChSun", QStringLiteral("SUN"));
    auto *days = new QButtonGroup(this);
    for (QRadioButton *o : {ChMon, ChTue, ChWed, ChThurs, ChFri, ChSat, ChSun})
        days->addButton(o);
    TxMembershipNo = textBox(this, "TxMembershipNo", 150);
    TxCasual = textBox(this, "TxCasual", 70);
    TxEarned = textBox(this, "TxEarned", 70);

    for (QLineEdit *amount :
         {TxBasicPay, TxDA, TxAdditionalPFRate, TxPFLimit, TxCasual, TxEarned, TxAge})
        amount->setAlignment(Qt::AlignRight);
    employees::ui::limitToColumns(*this);
}

QWidget *frmEmployee2::employeeDetailsTab()
{
    auto *page = new QWidget;
    Frame2 = frame(page, "Frame2", QString());
    auto *grid = formGrid(Frame2);
    grid->setVerticalSpacing(9);
    int row = 0;
    addRow(grid, row++, 0, QStringLiteral("Serial No"), {TxCode});
    addRow(grid, row++, 0, QStringLiteral("Employee Code"), {TxEmpCodeChar, TxEmpCode});
    addRow(grid, row++, 0, QStringLiteral("Employee Name"), {TxName}, true);
    addRow(grid, row++, 0, QStringLiteral("Department"), {TxDeptCode, TxDeptName}, true);
    addRow(grid, row++, 0, QStringLiteral("Designation"), {TxDesigCode, TxDesigName}, true);
    addRow(grid, row++, 0, QStringLiteral("Unit"), {TxUnitCode, TxUnitName}, true);
    addRow(grid, row++, 0, QStringLiteral("Company"), {TxCompCode, TxCompName}, true);
    addRow(grid, row++, 0, QStringLiteral("Type"), {TxEmpType});
    addRow(grid, row++, 0, QStringLiteral("Class"), {TxClass});
    addRow(grid, row++, 0, QStringLiteral("Group"), {TxGroup});
    addRow(grid, row++, 0, QStringLiteral("Category"), {CbCategory});

    row = 0;
    addRow(grid, row++, 3, QStringLiteral("Gender"), {CmGender});
    addRow(grid, row++, 3, QStringLiteral("Blood Group"), {TxBloodGroup});
    addRow(grid, row++, 3, QStringLiteral("Salary Scale"), {TxSalaryScale}, true);
    addRow(grid, row++, 3, QStringLiteral("Scale Date"), {DtScale});
    addRow(grid, row++, 3, QStringLiteral("Work Time"), {TxWorkTime}, true);
    addRow(grid, row++, 3, employees::kProductCaption, {TxProductCode}, true);
    auto *age = new QLabel(QStringLiteral("Age"), Frame2);
    addRow(grid, row++, 3, QStringLiteral("D.O.B"), {DtDob, age, TxAge});
    addRow(grid, row++, 3, QStringLiteral("D.O.J"), {DtDoj});
    addRow(grid, row++, 3, QStringLiteral("E-Mail"), {Txemail}, true);
    addRow(grid, row++, 3, QStringLiteral("Alternate E-mail"), {TxAlternateEMail}, true);
    row = std::max(row, 11);
    grid->setRowStretch(row, 1);
    grid->setColumnMinimumWidth(2, 14);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);

    auto *photo = new QVBoxLayout;
    photo->setSpacing(6);
    photo->addWidget(Picture2, 0, Qt::AlignHCenter);
    photo->addWidget(CmUploadImage);
    photo->addWidget(CmEnrollFP);
    photo->addWidget(CmUpdate);
    photo->addSpacing(10);
    photo->addWidget(LbStatus);
    photo->addWidget(TxCug);
    photo->addWidget(LbCard);
    photo->addStretch();
    Picture1->hide();
    CZKEM1->hide();
    grid->addLayout(photo, 0, 6, row, 1);
    grid->setColumnMinimumWidth(5, 14);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Frame2);
    return page;
}

QWidget *frmEmployee2::qualificationsTab()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(GrQual, 1, Qt::AlignLeft);
    return page;
}

QWidget *frmEmployee2::otherDetailsTab()
{
    auto *page = new QWidget;
    QLayout *numbers = employees::ui::statutoryNumbers(*this);
    Frame8 = employees::ui::additionsFrame(*this, employees::ui::AmountUnits::Shown);
    Frame7 = employees::ui::deductionsFrame(*this, employees::ui::AmountUnits::Shown);

    Frame9 = frame(page, "Frame9", QStringLiteral("Weekly Off Settings"));
    auto *week = new QHBoxLayout(Frame9);
    for (QRadioButton *o : {ChMon, ChTue, ChWed, ChThurs, ChFri, ChSat, ChSun})
        week->addWidget(o);
    Frame10 = frame(page, "Frame10", employees::kSocietyCaption);
    auto *society = new QHBoxLayout(Frame10);
    society->addWidget(new QLabel(QStringLiteral("Membership No"), Frame10));
    society->addWidget(TxMembershipNo);
    Frame11 = frame(page, "Frame11", QStringLiteral("Leave Credits"));
    auto *leave = new QHBoxLayout(Frame11);
    leave->addWidget(new QLabel(QStringLiteral("Casual Credit"), Frame11));
    leave->addWidget(TxCasual);
    leave->addSpacing(10);
    leave->addWidget(new QLabel(QStringLiteral("Earned Credits"), Frame11));
    leave->addWidget(TxEarned);

    auto *middle = new QHBoxLayout;
    middle->addWidget(Frame8, 1);
    middle->addWidget(Frame7, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Frame9, 1);
    bottom->addWidget(Frame10);
    bottom->addWidget(Frame11);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(numbers);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    return page;
}

void frmEmployee2::layOut()
{
    auto *buttons = new QHBoxLayout(Frame1);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *b : {CmNew, CmEdit, CmDiscontinue, CmServiceBook, CmCancel, CmClose})
        buttons->addWidget(b);

    SSTab1->addTab(employeeDetailsTab(), QStringLiteral("Employee Details"));
    SSTab1->addTab(employees::ui::personalDetailsPage(*this), QStringLiteral("Personal Details"));
    Frame3 = findChild<QGroupBox *>(QStringLiteral("Frame3"));
    SSTab1->addTab(qualificationsTab(), QStringLiteral("Educational Qualifications"));
    SSTab1->addTab(otherDetailsTab(), QStringLiteral("Other Details"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Lb);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(Frame1);
    resize(1010, 640);
}
