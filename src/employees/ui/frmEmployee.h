#pragma once

#include "employees/employeerecord.h"
#include "employees/problem.h"
#include "employees/ui/employeeentry.h"

#include <QDate>
#include <QWidget>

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

// The window of one employee: a stored employee in view mode, a new employee or the
// changes to the shown one in edit mode, and the actions on one employee
// (discontinuation, fingerprint enrolment, service book, photo upload).
//
// Other windows show a stored employee by putting its serial into PassCode, showing the
// form (its load reads PassCode) and calling CmCancel_Click; they start a new employee
// by showing the form and calling CmNew_Click.
class frmEmployee : public QWidget
{
    Q_OBJECT

public:
    explicit frmEmployee(QWidget *parent = nullptr);

    inline static const QString kNewCaption = QStringLiteral("New - F2");
    inline static const QString kSaveCaption = QStringLiteral("Save - F5");
    inline static const QString kNameMissing = employees::ui::kNameMissing;
    inline static const QString kDepartmentMissing = employees::ui::kDepartmentMissing;
    inline static const QString kDesignationMissing = employees::ui::kDesignationMissing;
    inline static const QString kBloodGroupMissing = employees::ui::kBloodGroupMissing;
    inline static const QString kUnitMissing = employees::ui::kUnitMissing;
    inline static const QString kGenderMissing = employees::ui::kGenderMissing;
    inline static const QString kDetailsMissing = employees::ui::kDetailsMissing;
    inline static const QString kAddressQuestion = QStringLiteral(
        "Do you want to make Communication Address as Permenant Address... ");
    inline static const QString kEndDateQuestion = employees::ui::kEndDateQuestion;
    // The discontinuation ends edit mode; typed changes must not vanish with it.
    inline static const QString kUnsavedChanges = QStringLiteral(
        "Please Save or Cancel your changes before you Discontinue this Employee.   ");

public Q_SLOTS:
    // Cancel: view mode; the boxes keep what they show.
    void CmCancel_Click();
    // Another employee chosen in a list while the form is open: shown in view mode,
    // unless an entry is under way, which is kept.
    void ShowEmployee(const QString &serial);
    // Edit of the shown employee.
    void CmEdit_Click();
    // New in view mode, Save while a record is entered.
    void CmNew_Click();

private:
    // Construction.
    void createControls();
    QWidget *employeeDetailsTab();
    QWidget *qualificationsTab();
    QWidget *otherDetailsTab();
    void layOut();
    void connectButtons();
    void connectFields();
    void FormLoad();

    // The record in the controls, and back.
    employees::EmployeeRecord record() const;
    void showRecord(const employees::EmployeeRecord &record, bool numberGrids);
    void LoadEmployee(const QString &serial);
    void ClearEmployee();
    void clearEmployeeState();
    void showPhoto(const QByteArray &bytes);
    void showDefaultPicture();

    void SetEditMode(bool editing);
    bool entering() const;
    void save();
    void CmDiscontinue_Click();
    void CmClose_Click();
    void CmEnrollFP_Click();
    void CmServiceBook_Click();
    void CmUploadImage_Click();
    void copyCommunicationAddress();

    // Messages, and the tab and control they point at.
    void showProblem(const employees::Problem &problem);
    void focusOn(QWidget *control);
    void placeQualificationEditor(int row, int col);
    void placeAdditionEditor(int row, int col);

    // Form state.
    bool m_editFlag = false;               // EditFlag: Save updates the shown employee
    QString m_editScaleCode;               // EditScaleCode
    QDate m_editScaleDate;                 // EditScaleDate
    QString m_storedSerial;                // the stored employee shown; empty for none
    QString m_casualAsLoaded;
    QString m_earnedAsLoaded;
    QByteArray m_photo;
    employees::EmployeeRecord m_atEdit;    // what the boxes held when Edit was pressed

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
    QLineEdit *TxEmpType = nullptr;
    QLineEdit *TxClass = nullptr;
    QLineEdit *TxGroup = nullptr;
    QComboBox *CbCategory = nullptr;
    QComboBox *CmGender = nullptr;
    QLineEdit *TxBloodGroup = nullptr;
    QDateEdit *DtDob = nullptr;
    QLineEdit *TxAge = nullptr;
    QDateEdit *DtDoj = nullptr;
    QLineEdit *TxUnitCode = nullptr;
    QLineEdit *TxUnitName = nullptr;
    QLineEdit *TxCompCode = nullptr;
    QLineEdit *TxCompName = nullptr;
    QLineEdit *TxProductCode = nullptr;
    QLineEdit *TxWorkTime = nullptr;
    QLineEdit *TxSalaryScale = nullptr;
    QDateEdit *DtScale = nullptr;
    QLineEdit *Txemail = nullptr;
    QLineEdit *TxAlternateEMail = nullptr;
    QLabel *LbExit = nullptr;
    QDateEdit *DtExit = nullptr;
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
    QGroupBox *Frame8 = nullptr;
    QLineEdit *TxBasicPay = nullptr;
    QLineEdit *TxDA = nullptr;
    QLineEdit *TxInterimRelief = nullptr;
    QLineEdit *TxPerformancAllowance = nullptr;
    platform::FlexGrid *GrAdditions = nullptr;
    platform::CellEditor *m_addEditor = nullptr; // TxAddMove, DTAddMove
    QGroupBox *Frame7 = nullptr;
    QCheckBox *ChEmpEsiFlag = nullptr;
    QCheckBox *ChEmplrEsiFlag = nullptr;
    QCheckBox *ChAddPFFlag = nullptr;
    QLineEdit *TxAdditionalPFRate = nullptr;
    QCheckBox *ChWelfare = nullptr;
    QCheckBox *ChLWFund = nullptr;
    platform::FlexGrid *GrDeductions = nullptr;
    platform::CellEditor *m_dedEditor = nullptr; // TxDedMove, DtMove
    QGroupBox *Frame11 = nullptr;
    QLineEdit *TxEarned = nullptr;
    QLineEdit *TxCasual = nullptr;
    QGroupBox *Frame10 = nullptr;
    QLineEdit *TxMembershipNo = nullptr;
    QGroupBox *Frame9 = nullptr;
    QRadioButton *ChSun = nullptr;
    QRadioButton *ChMon = nullptr;
    QRadioButton *ChTue = nullptr;
    QRadioButton *ChWed = nullptr;
    QRadioButton *ChThurs = nullptr;
    QRadioButton *ChFri = nullptr;
    QRadioButton *ChSat = nullptr;
    QRadioButton *Option3 = nullptr;
};
