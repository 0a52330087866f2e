#pragma once

#include "employees/employeerecord.h"
#include "employees/problem.h"
#include "employees/ui/employeeentry.h"
#include "employees/ui/employeeform.h"

#include <QDate>

// The window of one employee: a stored employee in view mode, a new employee or the
// changes to the shown one in edit mode, and the actions on one employee
// (discontinuation, fingerprint enrolment, service book, photo upload).
//
// Other windows show a stored employee by putting its serial into PassCode, showing the
// form (its load reads PassCode) and calling CmCancel_Click; they start a new employee
// by showing the form and calling CmNew_Click.
class frmEmployee : public employees::ui::EmployeeForm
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
    inline static const QString kEndDateQuestion = employees::ui::kEndDateQuestion;
    // The discontinuation ends edit mode; typed changes must not vanish with it.
    inline static const QString kUnsavedChanges = QStringLiteral(
        "Please Save or Cancel your changes before you Discontinue this Employee.   ");

public Q_SLOTS:
    // Cancel: view mode; the boxes keep what they show.
    void CmCancel_Click() override;
    // Another employee chosen in a list while the form is open: shown in view mode,
    // unless an entry is under way, which is kept.
    void ShowEmployee(const QString &serial);
    // Edit of the shown employee.
    void CmEdit_Click() override;
    // New in view mode, Save while a record is entered.
    void CmNew_Click() override;

private:
    // Construction.
    void createControls();
    QWidget *employeeDetailsTab() override;
    QWidget *otherDetailsTab() override;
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
    void CmDiscontinue_Click() override;
    void CmClose_Click() override;
    void CmUploadImage_Click() override;

    // The editor over the cell at (row, col), on the grid's tab.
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

    // The controls the older window lacks: the exit date, and the hidden eighth
    // weekly-off option.
    QLabel *LbExit = nullptr;
    QDateEdit *DtExit = nullptr;
    QRadioButton *Option3 = nullptr;
};
