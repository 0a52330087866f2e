/*
 * Builds the controls and layout that both employee windows share, and wires their buttons and
 * typing rules. A window calls the create steps first; each gives its control an object name,
 * which EmployeeEntry later uses to find it. layOut then places those controls on four tabs,
 * asking the window for its own Employee Details and Other Details pages. connectButtons sends
 * clicks and record keys to the window's overrides. connectEntry must come after all controls
 * exist, because EmployeeEntry looks each one up by name.
 */
#include "employeeform.h"

#include "employees/employeerecord.h"
#include "employees/ui/controls.h"
#include "employees/ui/employeeentry.h"
#include "employees/ui/employeetabs.h"
#include "employees/ui/employeewindow.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/celleditor.h"
#include "platform/ui/conventions.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"

#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace employees::ui {

namespace {

// The photo frame: a passport photo's proportions.
constexpr int kPhotoWidth = 132;
constexpr int kPhotoHeight = 160;

} // namespace

// Creates no controls itself; each window calls the create steps in its own order, and that order
// sets the Tab order.
EmployeeForm::EmployeeForm(QWidget *parent)
    : QWidget(parent)
{
}

void EmployeeForm::createTitleAndButtons(const QString &newCaption)
{
    Lb = masters::ui::titleLabel(this, QStringLiteral("Employee Master"), "Lb");

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The New button's caption comes from the caller, so a window can start with kNewCaption or
    // kSaveCaption.
    CmNew = button(Frame1, "CmNew", newCaption);
    CmEdit = button(Frame1, "CmEdit", QStringLiteral("Edit - F3"));
    CmDiscontinue = button(Frame1, "CmDiscontinue", QStringLiteral("Discontinue - F6"));
    CmServiceBook = button(Frame1, "CmServiceBook", QStringLiteral("Service Book -  F7"));
    CmCancel = button(Frame1, "CmCancel", QStringLiteral("Cancel - F8"));
    CmClose = button(Frame1, "CmClose", QStringLiteral("Close - F9"));

    // The tab widget starts empty; layOut adds the four pages once the window's controls exist.
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
}

void EmployeeForm::createIdentityBoxes()
{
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
}

void EmployeeForm::createPhotoColumn()
{
    LbStatus = label(this, "LbStatus");
    LbStatus->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    LbStatus->setAlignment(Qt::AlignCenter);
    TxCug = label(this, "TxCug");
    TxCug->setAlignment(Qt::AlignCenter);
    TxCug->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    LbCard = label(this, "LbCard");
    LbCard->setAlignment(Qt::AlignCenter);
    // Picture1 is never placed in a layout and is hidden in finishDetailsPage; Picture2 is the
    // framed box in the photo column.
    Picture1 = label(this, "Picture1");
    Picture2 = label(this, "Picture2");
    Picture2->setFixedSize(kPhotoWidth, kPhotoHeight);
    Picture2->setFrameShape(QFrame::Box);
    CmUploadImage = button(this, "CmUploadImage", QStringLiteral("Upload Image"));
    CmEnrollFP = button(this, "CmEnrollFP", QStringLiteral("Enroll Fingure Print"));
    CmUpdate = button(this, "CmUpdate", QStringLiteral("Enroll"));
}

void EmployeeForm::createPersonalBoxes()
{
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
}

void EmployeeForm::createQualificationGrid()
{
    GrQual = new platform::FlexGrid(this);
    GrQual->setObjectName(QStringLiteral("GrQual"));
    m_qualEditor = new platform::CellEditor(GrQual, QStringLiteral("TxMove"));
}

void EmployeeForm::createStatutoryBoxes()
{
    TxPanNo = textBox(this, "TxPanNo", 170);
    TxPFAcNo = textBox(this, "TxPFAcNo", 170);
    TxBankAcNo = textBox(this, "TxBankAcNo", 170);
    TXESINo = textBox(this, "TXESINo", 170);
    ChPF = tick(this, "ChPF", employees::kPfCaption);
    ChPension = tick(this, "ChPension", employees::kPensionCaption);
    TxPFLimit = textBox(this, "TxPFLimit", 100);
}

void EmployeeForm::createAdditionControls()
{
    TxBasicPay = textBox(this, "TxBasicPay", 100);
    TxDA = textBox(this, "TxDA", 100);
    TxInterimRelief = textBox(this, "TxInterimRelief", 100);
    TxPerformancAllowance = textBox(this, "TxPerformancAllowance", 100);
    GrAdditions = new platform::FlexGrid(this);
    GrAdditions->setObjectName(QStringLiteral("GrAdditions"));
    // This editor gets a second name, while the qualification editor gets only one.
    m_addEditor = new platform::CellEditor(GrAdditions, QStringLiteral("TxAddMove"),
                                           QStringLiteral("DTAddMove"));
}

void EmployeeForm::createFundTicksAndDeductionGrid()
{
    ChWelfare = tick(this, "ChWelfare", employees::kWelfareFundCaption);
    ChLWFund = tick(this, "ChLWFund", employees::kLwFundCaption);
    GrDeductions = new platform::FlexGrid(this);
    GrDeductions->setObjectName(QStringLiteral("GrDeductions"));
    m_dedEditor = new platform::CellEditor(GrDeductions, QStringLiteral("TxDedMove"),
                                           QStringLiteral("DtMove"));
}

// Parented to the form for now; adding it to Frame9's layout in weeklyOffFrame moves it into that
// group box.
QRadioButton *EmployeeForm::dayOption(const char *name, const QString &caption)
{
    auto *o = new QRadioButton(caption, this);
    o->setObjectName(QString::fromLatin1(name));
    return o;
}

// Resets `row` and fills seven identity rows, so `row` is 7 on return and the window's own rows
// start there.
QGridLayout *EmployeeForm::detailsGrid(QWidget *page, int &row)
{
    Frame2 = frame(page, "Frame2", QString());
    auto *grid = formGrid(Frame2);
    grid->setVerticalSpacing(9);
    row = 0;
    addRow(grid, row++, 0, QStringLiteral("Serial No"), {TxCode});
    addRow(grid, row++, 0, QStringLiteral("Employee Code"), {TxEmpCodeChar, TxEmpCode});
    addRow(grid, row++, 0, QStringLiteral("Employee Name"), {TxName}, true);
    addRow(grid, row++, 0, QStringLiteral("Department"), {TxDeptCode, TxDeptName}, true);
    addRow(grid, row++, 0, QStringLiteral("Designation"), {TxDesigCode, TxDesigName}, true);
    addRow(grid, row++, 0, QStringLiteral("Unit"), {TxUnitCode, TxUnitName}, true);
    addRow(grid, row++, 0, QStringLiteral("Company"), {TxCompCode, TxCompName}, true);
    return grid;
}

// `rows` is the number of rows used. The stretch goes on the row after the last, so the fields
// stay packed at the top; with 12 rows, row 12 takes the spare height. Columns 1 and 4 share the
// extra width, columns 2 and 5 are gaps of at least 14 pixels, and the photo column is column 6.
void EmployeeForm::finishDetailsPage(QWidget *page, QGridLayout *grid, int rows)
{
    grid->setRowStretch(rows, 1);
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
    // Picture1 is still a child of the form but in no layout, so without this it would be drawn at
    // its own position over the page.
    Picture1->hide();
    grid->addLayout(photo, 0, 6, rows, 1);
    grid->setColumnMinimumWidth(5, 14);

    // formGrid put the grid on Frame2; the page gets only a vertical layout holding that frame.
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(Frame2);
}

// Sets Frame9 as well as returning it. The day buttons end up as siblings in one group box, so,
// being radio buttons, only one weekly off day can be checked at a time.
QGroupBox *EmployeeForm::weeklyOffFrame(QWidget *page,
                                        std::initializer_list<QRadioButton *> days)
{
    Frame9 = frame(page, "Frame9", QStringLiteral("Weekly Off Settings"));
    auto *week = new QHBoxLayout(Frame9);
    for (QRadioButton *o : days)
        week->addWidget(o);
    return Frame9;
}

QGroupBox *EmployeeForm::societyFrame(QWidget *page)
{
    // TxMembershipNo is not created by any step in this file, so the window must create it before
    // calling this; TxEarned and TxCasual likewise for leaveFrame.
    Frame10 = frame(page, "Frame10", employees::kSocietyCaption);
    auto *society = new QHBoxLayout(Frame10);
    society->addWidget(new QLabel(QStringLiteral("Membership No"), Frame10));
    society->addWidget(TxMembershipNo);
    return Frame10;
}

QGroupBox *EmployeeForm::leaveFrame(QWidget *page, bool casualFirst)
{
    Frame11 = frame(page, "Frame11", QStringLiteral("Leave Credits"));
    auto *leave = new QHBoxLayout(Frame11);
    const std::pair<QString, QLineEdit *> earned{QStringLiteral("Earned Credits"), TxEarned};
    const std::pair<QString, QLineEdit *> casual{QStringLiteral("Casual Credit"), TxCasual};
    // Both references point to the local pairs above, which live until the function returns; only
    // their order changes.
    const auto &first = casualFirst ? casual : earned;
    const auto &second = casualFirst ? earned : casual;
    leave->addWidget(new QLabel(first.first, Frame11));
    leave->addWidget(first.second);
    leave->addSpacing(10);
    leave->addWidget(new QLabel(second.first, Frame11));
    leave->addWidget(second.second);
    return Frame11;
}

// Frame8 and Frame7 must already be set by the window. They get equal stretch, so they split the
// width evenly. In `bottom`, each frame comes with its stretch factor; for example, {Frame9, 2}
// and {Frame10, 1} would give Frame9 two thirds of the spare width.
QWidget *EmployeeForm::otherDetailsPage(QWidget *page, QLayout *numbers,
                                        std::initializer_list<std::pair<QWidget *, int>> bottom)
{
    auto *middle = new QHBoxLayout;
    middle->addWidget(Frame8, 1);
    middle->addWidget(Frame7, 1);
    auto *row = new QHBoxLayout;
    for (const auto &[frameBox, stretch] : bottom)
        row->addWidget(frameBox, stretch);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(numbers);
    layout->addLayout(middle, 1);
    layout->addLayout(row);
    return page;
}

void EmployeeForm::layOut()
{
    auto *buttons = new QHBoxLayout(Frame1);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *b : {CmNew, CmEdit, CmDiscontinue, CmServiceBook, CmCancel, CmClose})
        buttons->addWidget(b);

    // The order of addTab must match the Tab enum (0 to 3): placeQualificationEditor and
    // placeAdditionEditor switch tabs by those numbers.
    SSTab1->addTab(employeeDetailsTab(), QStringLiteral("Employee Details"));
    SSTab1->addTab(personalDetailsPage(*this), QStringLiteral("Personal Details"));
    // Frame3 is created inside personalDetailsPage, so it is looked up by name afterwards;
    // findChild returns null if that page has no Frame3.
    Frame3 = findChild<QGroupBox *>(QStringLiteral("Frame3"));
    auto *qualifications = new QWidget;
    auto *qualificationsLayout = new QVBoxLayout(qualifications);
    // Left alignment keeps the grid at its own width instead of stretching it across the page.
    qualificationsLayout->addWidget(GrQual, 1, Qt::AlignLeft);
    SSTab1->addTab(qualifications, QStringLiteral("Educational Qualifications"));
    SSTab1->addTab(otherDetailsTab(), QStringLiteral("Other Details"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Lb);
    layout->addWidget(SSTab1, 1);
    layout->addWidget(Frame1);
    resize(1010, 640);
}

void EmployeeForm::connectButtons()
{
    // Each lambda calls a member, and the pure virtual ones run the window's own override.
    connect(CmNew, &QPushButton::clicked, this, [this] { CmNew_Click(); });
    connect(CmEdit, &QPushButton::clicked, this, [this] { CmEdit_Click(); });
    connect(CmCancel, &QPushButton::clicked, this, [this] { CmCancel_Click(); });
    connect(CmClose, &QPushButton::clicked, this, [this] { CmClose_Click(); });
    connect(CmDiscontinue, &QPushButton::clicked, this, [this] { CmDiscontinue_Click(); });
    connect(CmServiceBook, &QPushButton::clicked, this, [this] { CmServiceBook_Click(); });
    connect(CmEnrollFP, &QPushButton::clicked, this, [this] { CmEnrollFP_Click(); });
    connect(CmUploadImage, &QPushButton::clicked, this, [this] { CmUploadImage_Click(); });

    // Only New/Save, Edit, Cancel and Close are given to recordKeys here.
    platform::RecordActions keys;
    keys.newSave = [this] { CmNew_Click(); };
    keys.edit = [this] { CmEdit_Click(); };
    keys.cancel = [this] { CmCancel_Click(); };
    keys.close = [this] { CmClose_Click(); };
    platform::recordKeys(this, keys);
}

void EmployeeForm::CmEnrollFP_Click()
{
    // With an empty name, the click does nothing and shows no message.
    if (!TxName->text().isEmpty())
        showEnrollment(TxCode->text(), TxName->text());
}

void EmployeeForm::CmServiceBook_Click()
{
    // The employee code is passed as its two parts joined, so "E" and "104" become "E104".
    showServiceBook(TxCode->text(), TxName->text(), TxEmpCodeChar->text() + TxEmpCode->text());
}

void EmployeeForm::connectEntry(bool workTimeNeedsUnit)
{
    EntryHooks hooks;
    hooks.focusOn = [this](QWidget *control) { focusOn(control); };
    hooks.copyAddress = [this] { copyCommunicationAddress(); };
    hooks.placeQualificationEditor = [this](int row, int col) {
        placeQualificationEditor(row, col);
    };
    hooks.placeAdditionEditor = [this](int row, int col) { placeAdditionEditor(row, col); };
    // Pointers rather than copies, so the entry rules read the scale code and date as they stand
    // when a rule runs, not as they were at connect time.
    hooks.editScaleCode = &m_editScaleCode;
    hooks.editScaleDate = &m_editScaleDate;
    hooks.workTimeNeedsUnit = workTimeNeedsUnit;
    // The EmployeeEntry is a local; it ends when this function returns, after its four connect
    // calls.
    EmployeeEntry entry(*this, m_qualEditor, m_addEditor, m_dedEditor, hooks);
    entry.connectFields();
    entry.connectEnterChain();
    entry.connectLookups();
    entry.connectGrids();
}

void EmployeeForm::placeQualificationEditor(int row, int col)
{
    // Switches to the grid's tab first, so the cell the editor is placed over is on screen.
    SSTab1->setCurrentIndex(kQualificationsTab);
    m_qualEditor->place(row, col);
}

void EmployeeForm::placeAdditionEditor(int row, int col)
{
    SSTab1->setCurrentIndex(kOtherTab);
    m_addEditor->place(row, col);
}

void EmployeeForm::copyCommunicationAddress()
{
    // Any answer other than Ok leaves the permanent address as it is and puts the clerk in its
    // first box to type it.
    if (platform::msgBox(kAddressQuestion, platform::Icon::Information,
                         platform::Buttons::OkCancel)
        != platform::Answer::Ok) {
        focusOn(TxPAddress1);
        return;
    }
    // Copies the three address lines, PIN, phone and mobile, then skips past the permanent boxes
    // to marital status.
    TxPAddress1->setText(TxAddress1->text());
    TxPAddress2->setText(TxAddress2->text());
    TxPAddress3->setText(TxAddress3->text());
    TxPPinCode->setText(TxPinCode->text());
    TxPPhone->setText(TxPhone->text());
    TxPMobile->setText(TxMobile->text());
    focusOn(CmMStatus);
}

void EmployeeForm::showProblem(const Problem &problem)
{
    // Passes the tab widget so the shared routine can switch to the tab of the control the problem
    // points at.
    employees::ui::showProblem(SSTab1, problem);
}

void EmployeeForm::focusOn(QWidget *control)
{
    // Goes through platform::focusOn, the same path EntryHooks.focusOn takes.
    platform::focusOn(control);
}

} // namespace employees::ui
