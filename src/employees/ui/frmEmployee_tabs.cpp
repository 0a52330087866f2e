// The controls of the employee form and how the four tabs lay them out.

#include "frmEmployee.h"

#include "employees/ui/controls.h"
#include "employees/ui/employeetabs.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using employees::ui::addRow;
using employees::ui::datePicker;
using employees::ui::list;
using employees::ui::textBox;
using employees::ui::tick;

void frmEmployee::createControls()
{
    // The title and buttons come first; the tab builders below place the controls created here.
    createTitleAndButtons(kNewCaption);

    // "Employee Details"
    createIdentityBoxes();
    // The serial names the employee every save and the discontinuation change, so it
    // is never typed over.
    TxCode->setReadOnly(true);
    // The names come from the lookups; a typed name would have no code behind it.
    for (QLineEdit *name : {TxDeptName, TxDesigName, TxUnitName, TxCompName})
        name->setReadOnly(true);
    // The trailing number is the box's width.
    TxClass = textBox(this, "TxClass", 220);
    TxEmpType = textBox(this, "TxEmpType", 220);
    TxGroup = textBox(this, "TxGroup", 220);
    CmGender = list(this, "CmGender");
    TxBloodGroup = textBox(this, "TxBloodGroup", 150);
    Txemail = textBox(this, "Txemail");
    TxAlternateEMail = textBox(this, "TxAlternateEMail");
    TxSalaryScale = textBox(this, "TxSalaryScale");
    DtScale = datePicker(this, "DtScale");
    TxWorkTime = textBox(this, "TxWorkTime");
    DtDob = datePicker(this, "DtDob");
    TxAge = textBox(this, "TxAge", 44);
    // The age is worked out by the load only.
    TxAge->setEnabled(false);
    DtDoj = datePicker(this, "DtDoj");
    TxProductCode = textBox(this, "TxProductCode");
    CbCategory = list(this, "CbCategory");
    // The exit label and date go in the last row of the details tab; the form shows them only for
    // a discontinued employee with an exit date.
    LbExit = new QLabel(QStringLiteral("D.O.Exit"), this);
    LbExit->setObjectName(QStringLiteral("LbExit"));
    DtExit = datePicker(this, "DtExit");
    createPhotoColumn();

    createPersonalBoxes();
    createQualificationGrid();

    // "Other Details"
    createStatutoryBoxes();
    createAdditionControls();
    ChEmpEsiFlag = tick(this, "ChEmpEsiFlag", employees::kEmployeeEsiCaption);
    ChEmplrEsiFlag = tick(this, "ChEmplrEsiFlag", employees::kEmployerEsiCaption);
    ChAddPFFlag = tick(this, "ChAddPFFlag", employees::kAdditionalPfCaption);
    TxAdditionalPFRate = textBox(this, "TxAdditionalPFRate", 80);
    createFundTicksAndDeductionGrid();
    TxEarned = textBox(this, "TxEarned", 70);
    TxCasual = textBox(this, "TxCasual", 70);
    TxMembershipNo = textBox(this, "TxMembershipNo", 150);
    ChSun = dayOption("ChSun", QStringLiteral("Sun"));
    ChMon = dayOption("ChMon", QStringLiteral("Mon"));
    ChTue = dayOption("ChTue", QStringLiteral("Tue"));
    ChWed = dayOption("ChWed", QStringLiteral("Wed"));
    ChThurs = dayOption("ChThurs", QStringLiteral("Thurs"));
    ChFri = dayOption("ChFri", QStringLiteral("Fri"));
    ChSat = dayOption("ChSat", QStringLiteral("Sat"));
    // The group's eighth option is never shown: choosing it is how the form shows "no
    // weekly off" with the seven days all unchosen.
    Option3 = dayOption("Option3", QStringLiteral("Sun"));
    Option3->hide();
    // A QButtonGroup is exclusive by default, so checking Option3 unchecks all seven days, and
    // choosing any day unchecks Option3.
    auto *days = new QButtonGroup(this);
    for (QRadioButton *o : {ChSun, ChMon, ChTue, ChWed, ChThurs, ChFri, ChSat, Option3})
        days->addButton(o);
}

QWidget *frmEmployee::employeeDetailsTab()
{
    auto *page = new QWidget;
    int row = 0;
    // Two columns are filled side by side: column 0 first, then row goes back to 0 for column 3,
    // so both start at the top.
    QGridLayout *grid = detailsGrid(page, row);
    addRow(grid, row++, 0, QStringLiteral("Class"), {TxClass});
    addRow(grid, row++, 0, QStringLiteral("Type"), {TxEmpType});
    addRow(grid, row++, 0, QStringLiteral("Group"), {TxGroup});

    row = 0;
    addRow(grid, row++, 3, QStringLiteral("Gender"), {CmGender});
    addRow(grid, row++, 3, QStringLiteral("Blood Group"), {TxBloodGroup});
    addRow(grid, row++, 3, QStringLiteral("E-Mail"), {Txemail}, true);
    addRow(grid, row++, 3, QStringLiteral("Alternate E-mail"), {TxAlternateEMail}, true);
    addRow(grid, row++, 3, QStringLiteral("Salary Scale"), {TxSalaryScale}, true);
    addRow(grid, row++, 3, QStringLiteral("Scale Date"), {DtScale});
    addRow(grid, row++, 3, QStringLiteral("Work Time"), {TxWorkTime}, true);
    auto *age = new QLabel(QStringLiteral("Age"), Frame2);
    addRow(grid, row++, 3, QStringLiteral("D.O.B"), {DtDob, age, TxAge});
    addRow(grid, row++, 3, QStringLiteral("D.O.J"), {DtDoj});
    addRow(grid, row++, 3, employees::kProductCaption, {TxProductCode}, true);
    addRow(grid, row++, 3, QStringLiteral("Category"), {CbCategory});
    // The exit date sits in column 4 beside its label, on the row after Category.
    grid->addWidget(LbExit, row, 3);
    grid->addWidget(DtExit, row++, 4);
    // Passed the row count, so the page knows where the filled rows end.
    finishDetailsPage(page, grid, row);
    return page;
}

QWidget *frmEmployee::otherDetailsTab()
{
    auto *page = new QWidget;
    QLayout *numbers = employees::ui::statutoryNumbers(*this);
    Frame8 = employees::ui::additionsFrame(*this, employees::ui::AmountUnits::Hidden);
    Frame7 = employees::ui::deductionsFrame(*this, employees::ui::AmountUnits::Hidden);
    leaveFrame(page, false);
    societyFrame(page);
    // Only the seven days are laid out; Option3 stays out of the frame and hidden.
    weeklyOffFrame(page, {ChSun, ChMon, ChTue, ChWed, ChThurs, ChFri, ChSat});
    return otherDetailsPage(page, numbers, {{Frame11, 0}, {Frame10, 0}, {Frame9, 1}});
}
