#pragma once

#include "employees/employeerecord.h"
#include "employees/problem.h"
#include "employees/ui/employeeentry.h"
#include "employees/ui/employeeform.h"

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

    inline static const QString kNameMissing = employees::ui::kNameMissing;
    inline static const QString kDepartmentMissing = employees::ui::kDepartmentMissing;
    inline static const QString kDesignationMissing = employees::ui::kDesignationMissing;
    inline static const QString kBloodGroupMissing = employees::ui::kBloodGroupMissing;
    inline static const QString kUnitMissing = employees::kUnitMissing;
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

private:
    // Construction.
    void createControls();
    QWidget *employeeDetailsTab() override;
    QWidget *otherDetailsTab() override;
    void connectFields();
    void setStartState() override;

    // The record in the controls, and back.
    employees::EmployeeRecord record() const override;
    void showRecord(const employees::EmployeeRecord &record, bool numberGrids);
    std::optional<employees::LoadedEmployee> readEmployee(const QString &serial) override;
    void showLoaded(const employees::EmployeeRecord &record) override;
    void ClearEmployee() override;
    void clearEmployeeState();

    // The employee form's data side: its checks and its store.
    std::optional<QString> nextSerial() override;
    std::optional<employees::Problem> checkEntry(
        const employees::EmployeeRecord &entered,
        const employees::PlacementLists &lists) const override;
    employees::InsertResult insert(const employees::EmployeeRecord &entered) override;
    employees::UpdateResult update(const employees::EmployeeRecord &entered) override;

    // The discontinuation with its exit date.
    void switchDiscontinuation(bool editing) override;
    void CmDiscontinue_Click() override;
    void CmUploadImage_Click() override;

    employees::EmployeeRecord m_atEdit;    // what the boxes held when Edit was pressed

    // The controls the older window lacks: the exit date, and the hidden eighth
    // weekly-off option.
    QLabel *LbExit = nullptr;
    platform::DateBox *DtExit = nullptr;
    QRadioButton *Option3 = nullptr;
};
