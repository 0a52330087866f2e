#pragma once

#include "masters/bulkitems.h"
#include "masters/overtimesettings.h"
#include "masters/payrollsettings.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace platform {
class CellEditor;
class FlexGrid;
} // namespace platform

// The payroll settings of the current unit and company, with the company's standing
// additions and deductions, its DA slabs and leave entitlements, and the overtime
// ceilings of its departments. Its function keys are the ones its buttons' captions name.
class frmMaster : public QWidget
{
    Q_OBJECT

public:
    explicit frmMaster(QWidget *parent = nullptr);

    inline static const QString kEditCaption = QStringLiteral("Edit - F5");
    inline static const QString kSaveCaption = QStringLiteral("Save - F5");
    inline static const QString kDetailsMissing =
        QStringLiteral("Please Enter the Details Properly.   ");
    // A standing item is paid under its pay head, so the head must come from the list.
    inline static const QString kChooseHead =
        QStringLiteral("Please Select the Particulars from the List (F1).   ");
    inline static const QString kSelectDepartment =
        QStringLiteral("Please Select Department.   ");
    inline static const QString kSaveHours = QStringLiteral("Do You Want to Save this Value ? ");
    // Shown above the boxes when the unit has no settings row of its own and the window
    // shows (and saves) the row of the company's lowest unit instead; %1 its name, %2 its
    // code.
    inline static const QString kOtherUnitsSettings = QStringLiteral(
        "This unit has no settings of its own: these are the settings of unit %1 (%2), "
        "and a save changes them.");
    inline static const QString kSettingsMissing = QStringLiteral(
        "The payroll settings of this company are missing: nothing was saved.   ");

    // The standing-items grid's columns.
    enum BulkColumn { kBulkNo, kBulkName, kBulkAddition, kBulkDeduction, kBulkFlag, kBulkCode };

    void SetSettingsEditMode(bool editing);
    void LoadSettings();

public Q_SLOTS:
    void CmAccept_Click();

private:
    QWidget *buildSettingsTab();
    QWidget *buildSlabTab();
    QWidget *buildOtherTab();
    void connectBulkEditor();
    void connectOvertime();

    bool editing() const;
    void fillSettings();
    void fillOvertime();
    void fillLeaveSettings();
    void fillSlabs();
    void fillBulk();
    std::vector<masters::StandingItem> bulkItems() const;
    void lookUpHead(int row);
    void lookUpDepartment();
    void departmentEntered();
    void SaveOvertimeHours();

    masters::PayrollSettingsStore m_settings;
    masters::StandingItemStore m_items;
    masters::OvertimeStore m_overtime;

    std::array<QLineEdit *, masters::kSettingCount> m_boxes{};
    QTabWidget *SSTab1 = nullptr;
    platform::FlexGrid *GrBulk = nullptr;
    platform::CellEditor *m_bulkEditor = nullptr;
    platform::FlexGrid *GrSlab = nullptr;
    platform::FlexGrid *GrOvertime = nullptr;
    platform::FlexGrid *GrLeaveSettings = nullptr;
    QLineEdit *TxDeptCode = nullptr;
    QLineEdit *TxHours = nullptr;
    QString m_deptCode; // the department chosen in the list for TxDeptCode
    QLabel *LbSettingsUnit = nullptr; // whose settings these are, when not this unit's
    QPushButton *CmAccept = nullptr;
    QPushButton *CmClose = nullptr;
};
