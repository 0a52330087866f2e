#pragma once

#include "employees/employeerecord.h"
#include "employees/problem.h"
#include "employees/ui/employeeentry.h"

#include <QDate>
#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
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

// The older window of one employee: a stored employee (its serial in PassCode when the
// window opens), a new employee or the changes to the shown one, and the actions on the
// shown employee (discontinuation, fingerprint enrolment, service book, photo upload).
// No menu opens it; it is shown by name.
class frmEmployee2 : public QWidget
{
    Q_OBJECT

public:
    explicit frmEmployee2(QWidget *parent = nullptr);

    inline static const QString kNewCaption = QStringLiteral("New - F2");
    inline static const QString kSaveCaption = QStringLiteral("Save - F5");
    inline static const QString kCodeMissing =
        QStringLiteral("Please Enter the Employee Code.   ");
    inline static const QString kNameMissing = QStringLiteral("Please Enter the Employee Name.  ");
    inline static const QString kTypeMissing =
        QStringLiteral("Please Select the Employee Type.   ");
    inline static const QString kAddressMissing = QStringLiteral("Please Enter the Address.  ");
    inline static const QString kDepartmentMissing =
        QStringLiteral("Please Enter the Department.  ");
    inline static const QString kDesignationMissing =
        QStringLiteral("Please Enter the Designation.  ");
    inline static const QString kClassMissing = QStringLiteral("Please Select the Clas.  ");
    inline static const QString kCategoryMissing =
        QStringLiteral("Please Select the Employee Category.   ");
    inline static const QString kGroupMissing = QStringLiteral("Please Select Group.   ");
    inline static const QString kGenderMissing = employees::ui::kGenderMissing;
    inline static const QString kAddressQuestion = QStringLiteral(
        "Do you want to make Communication Address as Permenant Address... ");
    // The employee type whose employees need a class.
    inline static const QString kClassedType = QStringLiteral("EMPT000000001");

public Q_SLOTS:
    // Cancel: view mode; the boxes keep what they show.
    void CmCancel_Click();
    // Edit of the shown employee.
    void CmEdit_Click();
    // New in view mode, Save while a record is entered.
    void CmNew_Click();

private:
    // Construction: the controls, the four tabs, the buttons, the small handlers.
    void createControls();
    QWidget *employeeDetailsTab();
    QWidget *qualificationsTab();
    QWidget *otherDetailsTab();
    void layOut();
    void connectButtons();
    void connectSmallHandlers();
    void setUpGrids();
    void FormLoad();

    // The detail grids: the editor over the cell at (row, col), switching to the grid's
    // tab, and the Sl No columns.
    void PlaceQualificationEditor(int row, int col);
    void PlaceAdditionEditor(int row, int col);
    void PlaceDeductionEditor(int row, int col);
    void NumberAdditionRows();
    void NumberQualificationRows();

    // The record in the controls, and back.
    employees::EmployeeRecord record() const;
    void LoadEmployee(const QString &serial);
    void ClearEmployee();

    // The record cycle.
    void SetEditMode(bool editing);
    bool entering() const;
    std::optional<employees::Problem> checkEntry() const;
    void save();
    void CmClose_Click();

    // The actions on the shown employee.
    void CmDiscontinue_Click();
    void CmEnrollFP_Click();
    void CmServiceBook_Click();
    void CmUploadImage_Click();
    void copyCommunicationAddress();
    // Discontinue acts only on a stored employee who is not discontinued yet.
    bool mayDiscontinue() const;

    void showProblem(const employees::Problem &problem);
    void focusOn(QWidget *control);

    // Form state.
    bool m_editFlag = false;  // Save updates the shown employee
    QString m_editScaleCode;  // the scale code and date when Edit was pressed
    QDate m_editScaleDate;
    QString m_serial;         // the stored employee shown; empty for none
    QString m_casualAsLoaded;
    QString m_earnedAsLoaded;
    QByteArray m_photo;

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
    QLabel *CZKEM1 = nullptr;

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
