#pragma once

#include "employees/employeeloader.h"
#include "employees/employeerecord.h"
#include "employees/employeestore.h"
#include "employees/placements.h"
#include "employees/problem.h"
#include "shell/rights.h"

#include <QByteArray>
#include <QDate>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <utility>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class CellEditor;
class DateBox;
class FlexGrid;
}

namespace employees::ui {

// The controls both employee windows share and the pieces of their four tabs that they
// lay out alike. Each window creates its controls by calling the create steps in its own
// order, with its own controls between them: the order of creation is the order the Tab
// key moves in.
//
// The record cycle is theirs alike too (employeeform_cycle.cpp): the load, view and entry
// mode, New and Save, Edit, the loaded employee and the photo. Each window adds what its
// own rules make differ: its checks, the data class that stores and reads its employee,
// what a new record keeps, and the discontinuation's controls.
class EmployeeForm : public QWidget
{
    Q_OBJECT

public:
    explicit EmployeeForm(QWidget *parent = nullptr);

    inline static const QString kAddressQuestion = QStringLiteral(
        "Do you want to make Communication Address as Permenant Address... ");
    inline static const QString kNewCaption = QStringLiteral("New - F2");
    inline static const QString kSaveCaption = QStringLiteral("Save - F5");

public Q_SLOTS:
    // New in view mode, Save while a record is entered. Saving is entering too: a user
    // refused at New is refused at Save as well.
    void CmNew_Click();

protected:
    enum Tab { kDetailsTab = 0, kPersonalTab = 1, kQualificationsTab = 2, kOtherTab = 3 };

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
    virtual void CmEdit_Click() = 0;
    virtual void CmCancel_Click() = 0;
    void CmClose_Click();
    virtual void CmDiscontinue_Click() = 0;
    virtual void CmUploadImage_Click() = 0;
    // The fingerprint enrolment of a named employee, and the service book.
    void CmEnrollFP_Click();
    void CmServiceBook_Click();

    // How the fields behave while the clerk types (EmployeeEntry), the work-time box
    // reminding of an empty unit where `workTimeNeedsUnit`.
    void connectEntry(bool workTimeNeedsUnit);
    // The editor over the cell at (row, col), on the grid's tab.
    void placeQualificationEditor(int row, int col);
    void placeAdditionEditor(int row, int col);

    // The communication address copied to the permanent one, when the user agrees.
    void copyCommunicationAddress();
    // Messages, and the tab and control they point at.
    void showProblem(const employees::Problem &problem);
    void focusOn(QWidget *control);

    // Load: the lists, the grids and the buttons as designed, the window's start state,
    // the employee whose serial is in PassCode, and the caption with the company's name.
    void FormLoad();
    // The three detail grids' headings, widths and first rows.
    virtual void setUpGrids();
    // The window's own controls before an employee is loaded.
    virtual void setStartState() = 0;

    // Shows the stored employee `serial`; nothing changes when no employee has it.
    void LoadEmployee(const QString &serial);
    // The window's data class reads the employee.
    virtual std::optional<employees::LoadedEmployee> readEmployee(const QString &serial) = 0;
    // The loaded record in the window's controls, with the status it shows.
    virtual void showLoaded(const employees::EmployeeRecord &record) = 0;

    // View mode, or entry mode while a record is entered or edited: the entry controls
    // (the leave credits only for the users who may change them), the buttons, the caption
    // of New and the grid editors.
    void SetEditMode(bool editing);
    // The discontinuation's controls in the mode.
    virtual void switchDiscontinuation(bool editing) = 0;
    bool entering() const;
    // Whether the user has the right; the refusal is shown when not.
    bool permitted(shell::rights::Right right, const QString &refusal) const;

    // New: the record a new employee starts from, and the serial the window's data
    // class expects him to get (nothing when the counter row is missing).
    virtual void ClearEmployee() = 0;
    virtual std::optional<QString> nextSerial() = 0;
    // Edit: entry mode on the shown record, its scale code and date kept.
    void beginEdit();
    // Save: the window's checks, then its insert or update; view mode once stored.
    void save();
    virtual std::optional<employees::Problem> checkEntry(
        const employees::EmployeeRecord &entered,
        const employees::PlacementLists &lists) const = 0;
    virtual employees::InsertResult insert(const employees::EmployeeRecord &entered) = 0;
    virtual employees::UpdateResult update(const employees::EmployeeRecord &entered) = 0;
    // Shows a save's messages; whether it stored the record.
    bool stored(const employees::SaveResult &result);
    // After an update, the values it may have left as stored rather than taken from the window
    // (a pay a salary run raised since the window read it, a name only the administrator
    // changes), as the row holds them: the window shows what is stored, and a later save
    // compares the pay and the leave credits with these.
    void showKeptValues(const employees::UpdateResult &saved);

    // The record the window holds: the controls' (readRecord) with the photo, the
    // enrolment and the leave credits as loaded, which live outside them. A window adds
    // what it keeps of its own.
    virtual employees::EmployeeRecord record() const;
    // A new record starts without the status, the company mobile and the photo.
    void clearStatusAndPhoto();

    void showPhoto(const QByteArray &bytes);
    void showDefaultPicture();
    // Upload Image for the employee `serial`: once per loaded employee.
    void uploadPhotoOf(const QString &serial);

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
    platform::DateBox *DtScale = nullptr;
    QLineEdit *TxWorkTime = nullptr;
    QLineEdit *TxProductCode = nullptr;
    QComboBox *CbCategory = nullptr;
    QComboBox *CmGender = nullptr;
    platform::DateBox *DtDob = nullptr;
    platform::DateBox *DtDoj = nullptr;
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

    // Form state.
    bool m_editFlag = false;  // Save updates the shown employee
    QString m_editScaleCode;  // the scale code and date when Edit was pressed
    QDate m_editScaleDate;
    QString m_serial;         // the stored employee shown; empty for none
    EmployeeRecord::AsLoaded m_asLoaded;
    QByteArray m_photo;
};

} // namespace employees::ui
