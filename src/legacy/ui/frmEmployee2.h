#pragma once

#include "employees/employeerecord.h"
#include "employees/problem.h"
#include "employees/ui/employeeentry.h"
#include "employees/ui/employeeform.h"

#include <QDate>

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
    // The employee type whose employees need a class.
    inline static const QString kClassedType = QStringLiteral("EMPT000000001");

public Q_SLOTS:
    // Cancel: view mode; the boxes keep what they show.
    void CmCancel_Click() override;
    // Edit of the shown employee.
    void CmEdit_Click() override;
    // New in view mode, Save while a record is entered.
    void CmNew_Click() override;

private:
    // Construction: the controls, the four tabs, the buttons, the small handlers.
    void createControls();
    QWidget *employeeDetailsTab() override;
    QWidget *otherDetailsTab() override;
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
    void CmClose_Click() override;

    // The actions on the shown employee.
    void CmDiscontinue_Click() override;
    void CmUploadImage_Click() override;
    // Discontinue acts only on a stored employee who is not discontinued yet.
    bool mayDiscontinue() const;

    // Form state.
    bool m_editFlag = false;  // Save updates the shown employee
    QString m_editScaleCode;  // the scale code and date when Edit was pressed
    QDate m_editScaleDate;
    QString m_serial;         // the stored employee shown; empty for none
    QString m_casualAsLoaded;
    QString m_earnedAsLoaded;
    QByteArray m_photo;

    // The fingerprint reader's place, hidden.
    QLabel *CZKEM1 = nullptr;
};
