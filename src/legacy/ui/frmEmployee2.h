#pragma once

#include "employees/employeerecord.h"
#include "employees/problem.h"
#include "employees/ui/employeeentry.h"
#include "employees/ui/employeeform.h"

#include <optional>

// The older window of one employee: a stored employee (its serial in PassCode when the
// window opens), a new employee or the changes to the shown one, and the actions on the
// shown employee (discontinuation, fingerprint enrolment, service book, photo upload).
// No menu opens it; it is shown by name.
class frmEmployee2 : public employees::ui::EmployeeForm
{
    Q_OBJECT

public:
    explicit frmEmployee2(QWidget *parent = nullptr);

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
    // The employee type whose employees need a class.
    inline static const QString kClassedType = QStringLiteral("EMPT000000001");

public Q_SLOTS:
    // Cancel: view mode; the boxes keep what they show.
    void CmCancel_Click() override;
    // Edit of the shown employee.
    void CmEdit_Click() override;

private:
    // Construction: the controls, the four tabs, the buttons, the small handlers.
    void createControls();
    QWidget *employeeDetailsTab() override;
    QWidget *otherDetailsTab() override;
    void connectSmallHandlers();
    // The grids start with their designed rows; the window opens as in view mode.
    void setUpGrids() override;
    void setStartState() override;

    // The record in the controls, and back.
    employees::EmployeeRecord record() const override;
    std::optional<employees::LoadedEmployee> readEmployee(const QString &serial) override;
    void showLoaded(const employees::EmployeeRecord &record) override;
    void ClearEmployee() override;

    // The older window's data side: its checks and its saves.
    std::optional<QString> nextSerial() override;
    std::optional<employees::Problem> checkEntry(
        const employees::EmployeeRecord &entered,
        const employees::PlacementLists &lists) const override;
    employees::InsertResult insert(const employees::EmployeeRecord &entered) override;
    employees::UpdateResult update(const employees::EmployeeRecord &entered) override;

    // The actions on the shown employee.
    void switchDiscontinuation(bool editing) override;
    void CmDiscontinue_Click() override;
    void CmUploadImage_Click() override;
    // Discontinue acts only on a stored employee who is not discontinued yet.
    bool mayDiscontinue() const;

    // The fingerprint reader's place, hidden.
    QLabel *CZKEM1 = nullptr;
};
