#pragma once

#include "employees/problem.h"

#include <QWidget>

#include <initializer_list>
#include <utility>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class CellEditor;
class FlexGrid;
}

namespace employees::ui {

// The controls both employee windows share and the pieces of their four tabs that they
// lay out alike. Each window creates its controls by calling the create steps in its own
// order, with its own controls between them: the order of creation is the order the Tab
// key moves in.
class EmployeeForm : public QWidget
{
public:
    explicit EmployeeForm(QWidget *parent = nullptr);

    inline static const QString kAddressQuestion = QStringLiteral(
        "Do you want to make Communication Address as Permenant Address... ");

protected:
    // The title, the button bar (New carries `newCaption`) and the tabs.
    void createTitleAndButtons(const QString &newCaption);
    // Serial, employee code, name, department, designation, unit and company.
    void createIdentityBoxes();
    // The photo with its buttons and the status, CUG and card labels.
    void createPhotoColumn();
    void createPersonalBoxes();
    void createQualificationGrid();
    // PAN, PF, bank and ESI numbers, the PF ticks and the PF limit.
    void createStatutoryBoxes();
    // The pay amounts and the additions grid.
    void createAdditionControls();
    // The welfare and labour welfare fund ticks and the deductions grid.
    void createFundTicksAndDeductionGrid();
    QRadioButton *dayOption(const char *name, const QString &caption);

    // "Employee Details": Frame2 on `page` with the identity rows filled in; the window
    // adds its own rows from `row` on.
    QGridLayout *detailsGrid(QWidget *page, int &row);
    // The details grid's stretches and the photo column beside its `rows` rows.
    void finishDetailsPage(QWidget *page, QGridLayout *grid, int rows);

    // The frames of the bottom of "Other Details".
    QGroupBox *weeklyOffFrame(QWidget *page, std::initializer_list<QRadioButton *> days);
    QGroupBox *societyFrame(QWidget *page);
    // Earned and casual credits, casual first where `casualFirst`.
    QGroupBox *leaveFrame(QWidget *page, bool casualFirst);
    // "Other Details": the numbers, Frame8 and Frame7 side by side and the given frames
    // in a row below.
    QWidget *otherDetailsPage(QWidget *page, QLayout *numbers,
                              std::initializer_list<std::pair<QWidget *, int>> bottom);

    // The tabs in their order, the button bar and the window's size.
    void layOut();
    virtual QWidget *employeeDetailsTab() = 0;
    virtual QWidget *otherDetailsTab() = 0;

    // The buttons and the record keys: F2 and F5 are New and Save in either mode,
    // whatever the buttons' state; F6 and F7 press Discontinue and Service Book, as their
    // captions say. CmUpdate ("Enroll") answers its click with nothing.
    void connectButtons();
    virtual void CmNew_Click() = 0;
    virtual void CmEdit_Click() = 0;
    virtual void CmCancel_Click() = 0;
    virtual void CmClose_Click() = 0;
    virtual void CmDiscontinue_Click() = 0;
    virtual void CmUploadImage_Click() = 0;
    // The fingerprint enrolment of a named employee, and the service book.
    void CmEnrollFP_Click();
    void CmServiceBook_Click();

    // The communication address copied to the permanent one, when the user agrees.
    void copyCommunicationAddress();
    // Messages, and the tab and control they point at.
    void showProblem(const employees::Problem &problem);
    void focusOn(QWidget *control);

    // Title, buttons and tabs.
    QLabel *Lb = nullptr;
    QWidget *Frame1 = nullptr;
    QPushButton *CmNew = nullptr;
    QPushButton *CmEdit = nullptr;
    QPushButton *CmDiscontinue = nullptr;
    QPushButton *CmServiceBook = nullptr;
    QPushButton *CmCancel = nullptr;
    QPushButton *CmClose = nullptr;
    QTabWidget *SSTab1 = nullptr;

    // "Employee Details"
    QGroupBox *Frame2 = nullptr;
    QLineEdit *TxCode = nullptr;
    QLineEdit *TxEmpCodeChar = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLineEdit *TxName = nullptr;
    QLineEdit *TxDeptCode = nullptr;
    QLineEdit *TxDeptName = nullptr;
    QLineEdit *TxDesigCode = nullptr;
    QLineEdit *TxDesigName = nullptr;
    QLineEdit *TxUnitCode = nullptr;
    QLineEdit *TxUnitName = nullptr;
    QLineEdit *TxCompCode = nullptr;
    QLineEdit *TxCompName = nullptr;
    QLineEdit *TxEmpType = nullptr;
    QLineEdit *TxClass = nullptr;
    QLineEdit *TxGroup = nullptr;
    QLineEdit *TxBloodGroup = nullptr;
    QLineEdit *TxSalaryScale = nullptr;
    QDateEdit *DtScale = nullptr;
    QLineEdit *TxWorkTime = nullptr;
    QLineEdit *TxProductCode = nullptr;
    QComboBox *CbCategory = nullptr;
    QComboBox *CmGender = nullptr;
    QDateEdit *DtDob = nullptr;
    QDateEdit *DtDoj = nullptr;
    QLineEdit *TxAge = nullptr;
    QLineEdit *Txemail = nullptr;
    QLineEdit *TxAlternateEMail = nullptr;
    QLabel *LbStatus = nullptr;
    QLabel *TxCug = nullptr;
    QLabel *LbCard = nullptr;
    QLabel *Picture1 = nullptr;
    QLabel *Picture2 = nullptr;
    QPushButton *CmUploadImage = nullptr;
    QPushButton *CmEnrollFP = nullptr;
    QPushButton *CmUpdate = nullptr;

    // "Personal Details"
    QGroupBox *Frame3 = nullptr;
    QLineEdit *TxAddress1 = nullptr;
    QLineEdit *TxAddress2 = nullptr;
    QLineEdit *TxAddress3 = nullptr;
    QLineEdit *TxPhone = nullptr;
    QLineEdit *TxMobile = nullptr;
    QLineEdit *TxPinCode = nullptr;
    QLineEdit *TxPAddress1 = nullptr;
    QLineEdit *TxPAddress2 = nullptr;
    QLineEdit *TxPAddress3 = nullptr;
    QLineEdit *TxPPhone = nullptr;
    QLineEdit *TxPMobile = nullptr;
    QLineEdit *TxPPinCode = nullptr;
    QLineEdit *TxEContactname = nullptr;
    QLineEdit *TxERelationship = nullptr;
    QLineEdit *TxEAddress = nullptr;
    QLineEdit *TxEPhone = nullptr;
    QLineEdit *TxEMobile = nullptr;
    QComboBox *CmMStatus = nullptr;
    QLineEdit *TxFatherName = nullptr;
    QLineEdit *TxMotherName = nullptr;
    QLineEdit *TxSpouse = nullptr;
    QLineEdit *TxChild1 = nullptr;
    QLineEdit *TxChild2 = nullptr;
    QLineEdit *TxChild3 = nullptr;

    // "Educational Qualifications"
    platform::FlexGrid *GrQual = nullptr;
    platform::CellEditor *m_qualEditor = nullptr; // TxMove

    // "Other Details"
    QLineEdit *TxPanNo = nullptr;
    QLineEdit *TxPFAcNo = nullptr;
    QLineEdit *TxBankAcNo = nullptr;
    QLineEdit *TXESINo = nullptr;
    QCheckBox *ChPF = nullptr;
    QCheckBox *ChPension = nullptr;
    QLineEdit *TxPFLimit = nullptr;
    QGroupBox *Frame7 = nullptr;
    QCheckBox *ChAddPFFlag = nullptr;
    QLineEdit *TxAdditionalPFRate = nullptr;
    QCheckBox *ChEmpEsiFlag = nullptr;
    QCheckBox *ChEmplrEsiFlag = nullptr;
    QCheckBox *ChWelfare = nullptr;
    QCheckBox *ChLWFund = nullptr;
    platform::FlexGrid *GrDeductions = nullptr;
    platform::CellEditor *m_dedEditor = nullptr; // TxDedMove, DtMove
    QGroupBox *Frame8 = nullptr;
    QLineEdit *TxBasicPay = nullptr;
    QLineEdit *TxDA = nullptr;
    QLineEdit *TxInterimRelief = nullptr;
    QLineEdit *TxPerformancAllowance = nullptr;
    platform::FlexGrid *GrAdditions = nullptr;
    platform::CellEditor *m_addEditor = nullptr; // TxAddMove, DTAddMove
    QGroupBox *Frame9 = nullptr;
    QRadioButton *ChMon = nullptr;
    QRadioButton *ChTue = nullptr;
    QRadioButton *ChWed = nullptr;
    QRadioButton *ChThurs = nullptr;
    QRadioButton *ChFri = nullptr;
    QRadioButton *ChSat = nullptr;
    QRadioButton *ChSun = nullptr;
    QGroupBox *Frame10 = nullptr;
    QLineEdit *TxMembershipNo = nullptr;
    QGroupBox *Frame11 = nullptr;
    QLineEdit *TxCasual = nullptr;
    QLineEdit *TxEarned = nullptr;
};

} // namespace employees::ui
