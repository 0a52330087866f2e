// The controls of the older employee window and how its four tabs lay them out.

#include "frmEmployee2.h"

#include "employees/ui/controls.h"
#include "employees/ui/employeetabs.h"
#include "employees/ui/recordcontrols.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using employees::ui::addRow;
using employees::ui::datePicker;
using employees::ui::label;
using employees::ui::list;
using employees::ui::textBox;
using employees::ui::tick;

void frmEmployee2::createControls()
{
    // The title and the buttons come first, with kNewCaption as the title text.
    createTitleAndButtons(kNewCaption);

    // "Employee Details"
    createIdentityBoxes();
    // Each box gets its object name and, where given, a width; the checks focus boxes by these
    // names, so a rename must match them.
    TxEmpType = textBox(this, "TxEmpType", 220);
    TxClass = textBox(this, "TxClass", 220);
    TxGroup = textBox(this, "TxGroup", 220);
    TxBloodGroup = textBox(this, "TxBloodGroup", 150);
    TxSalaryScale = textBox(this, "TxSalaryScale");
    DtScale = datePicker(this, "DtScale");
    TxWorkTime = textBox(this, "TxWorkTime");
    TxProductCode = textBox(this, "TxProductCode");
    // The category and gender lists are plain combo boxes; the category's negative index is what
    // checkEntry refuses.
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
    // The photo column is created after the locking loop, so its controls keep whatever
    // editability they are given there.
    createPhotoColumn();
    // The fingerprint reader's place on the form; the attendance station reads prints.
    CZKEM1 = label(this, "CZKEM1");

    createPersonalBoxes();
    createQualificationGrid();

    // "Other Details"
    createStatutoryBoxes();
    ChAddPFFlag = tick(this, "ChAddPFFlag", employees::kAdditionalPfCaption);
    TxAdditionalPFRate = textBox(this, "TxAdditionalPFRate", 70);
    ChEmpEsiFlag = tick(this, "ChEmpEsiFlag", employees::kEmployeeEsiCaption);
    ChEmplrEsiFlag = tick(this, "ChEmplrEsiFlag", employees::kEmployerEsiCaption);
    createFundTicksAndDeductionGrid();
    createAdditionControls();
    // Each weekday option is named for its box and carries a three-letter day label.
    ChMon = dayOption("ChMon", QStringLiteral("MON"));
    ChTue = dayOption("ChTue", QStringLiteral("TUE"));
    ChWed = dayOption("ChWed", QStringLiteral("WED"));
    ChThurs = dayOption("ChThurs", QStringLiteral("THU"));
    ChFri = dayOption("ChFri", QStringLiteral("FRI"));
    ChSat = dayOption("ChSat", QStringLiteral("SAT"));
    ChSun = dayOption("ChSun", QStringLiteral("SUN"));
    // The button group makes the seven options exclusive, so only one weekly off day can be
    // ticked.
    auto *days = new QButtonGroup(this);
    for (QRadioButton *o : {ChMon, ChTue, ChWed, ChThurs, ChFri, ChSat, ChSun})
        days->addButton(o);
    // The membership number and the two leave boxes are among the values a cleared record keeps
    // from the employee shown before.
    TxMembershipNo = textBox(this, "TxMembershipNo", 150);
    TxCasual = textBox(this, "TxCasual", 70);
    TxEarned = textBox(this, "TxEarned", 70);

    for (QLineEdit *amount :
         {TxBasicPay, TxDA, TxAdditionalPFRate, TxPFLimit, TxCasual, TxEarned, TxAge})
        amount->setAlignment(Qt::AlignRight);
    // limitToColumns is called on the whole window once every control exists, so it reaches all of
    // them.
    employees::ui::limitToColumns(*this);
}

QWidget *frmEmployee2::employeeDetailsTab()
{
    // The page is a two-column grid: the first column fills rows 0 to 3 from grid column 0, then
    // row is reset so the second column starts again at row 0 from grid column 3.
    auto *page = new QWidget;
    int row = 0;
    QGridLayout *grid = detailsGrid(page, row);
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
    // The age label belongs to Frame2 and sits in the date-of-birth row between the picker and the
    // age box.
    auto *age = new QLabel(QStringLiteral("Age"), Frame2);
    addRow(grid, row++, 3, QStringLiteral("D.O.B"), {DtDob, age, TxAge});
    addRow(grid, row++, 3, QStringLiteral("D.O.J"), {DtDoj});
    addRow(grid, row++, 3, QStringLiteral("E-Mail"), {Txemail}, true);
    addRow(grid, row++, 3, QStringLiteral("Alternate E-mail"), {TxAlternateEMail}, true);
    // The fingerprint reader's label is kept but never shown on this page.
    CZKEM1->hide();
    // Ten rows fill the right column, leaving row at 10; std::max(10, 11) finishes the page with
    // 11.
    finishDetailsPage(page, grid, std::max(row, 11));
    return page;
}

QWidget *frmEmployee2::otherDetailsTab()
{
    auto *page = new QWidget;
    // The statutory numbers layout and the additions and deductions frames are built here, from
    // the controls already created, with their amounts in AmountUnits::Shown.
    QLayout *numbers = employees::ui::statutoryNumbers(*this);
    Frame8 = employees::ui::additionsFrame(*this, employees::ui::AmountUnits::Shown);
    Frame7 = employees::ui::deductionsFrame(*this, employees::ui::AmountUnits::Shown);
    // The weekly-off frame receives the seven options in Monday-to-Sunday order.
    weeklyOffFrame(page, {ChMon, ChTue, ChWed, ChThurs, ChFri, ChSat, ChSun});
    societyFrame(page);
    leaveFrame(page, true);
    // Frames 9, 10 and 11 are handed over with 1, 0 and 0 beside them, with the numbers layout
    // built above.
    return otherDetailsPage(page, numbers, {{Frame9, 1}, {Frame10, 0}, {Frame11, 0}});
}
