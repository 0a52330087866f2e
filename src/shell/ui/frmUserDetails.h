#pragma once

#include "shell/users.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
namespace platform {
class FlexGrid;
}
namespace shell::ui {
class UnitLists;
}

// The users of the suite: sign-in name, password, group, the linked employee and
// field-staff member, the applications a user may sign in to ("Modules") and the units
// the user may enter ("Permissions"). Edit loads the chosen user whole from the
// database and Save writes exactly what the window then shows; users are never
// deleted, only disabled.
class frmUserDetails : public QWidget
{
    Q_OBJECT

public:
    explicit frmUserDetails(QWidget *parent = nullptr);

    inline static const QString kGroupMissing = QStringLiteral("Please Enter the usergroup.   ");
    inline static const QString kNameMissing = QStringLiteral("Please Enter the User Name.   ");
    inline static const QString kNoUnits = QStringLiteral("Please Select Units.");
    inline static const QString kNoModule = QStringLiteral("Please Select Any Module");
    inline static const QString kUserExists =
        QStringLiteral("User Already Exists.  May be in Other Units.   ");
    inline static const QString kNameTaken = QStringLiteral("User Name Already Exists.   ");
    inline static const QString kDisableQuestion =
        QStringLiteral("Do you want to Disable This User... ");
    inline static const QString kDisabled = QStringLiteral("User Disabled.   ");
    // The edited user is gone (or none was chosen): nothing is written for a user
    // without an id.
    inline static const QString kNoUser =
        QStringLiteral("Nothing was saved: this user is no longer in the list.   ");

    // Tabs of SSTab.
    static constexpr int kDetailsTab = 0;
    static constexpr int kPermissionsTab = 1;
    static constexpr int kModulesTab = 2;

private:
    void buildControls();
    void buildLayout();
    void connectControls();

    void CmNew_Click();
    void CmEdit_Click();
    void CmCancel_Click();
    void CmClose_Click();
    void CmDisable_Click();
    void GrUserDetails_Click(int row);

    void FillList();
    void SetEditMode(bool editing);
    void ClearFields();
    bool InsertRecord();
    bool UpdateRecord();
    bool report(const shell::UserSaveResult &result, bool newUser);

    void showUser(const shell::UserRecord &user);
    void showEmployee(const QString &slno);
    void clearEmployee();
    shell::UserRecord enteredUser() const;
    int rowUserId(int row) const;
    void selectUser(int id);
    bool entering() const;

    void lookupGroup();
    void lookupFieldstaff();
    void deleteAssignedUnits();

    shell::UserStore m_store;
    QTabWidget *SSTab = nullptr;
    platform::FlexGrid *GrUserDetails = nullptr;
    QLineEdit *TxUserGroup = nullptr;
    QLineEdit *TxUserName = nullptr;
    QLineEdit *TxPwd = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLineEdit *TxEmpName = nullptr;
    QLineEdit *TxDesignation = nullptr;
    QLineEdit *TxDepartment = nullptr;
    QLineEdit *TxUnit = nullptr;
    QLineEdit *TxSlNo = nullptr;
    QLineEdit *TxFieldstaff = nullptr;
    QCheckBox *ChHr = nullptr;
    QCheckBox *ChAccounts = nullptr;
    QCheckBox *ChAdvertisement = nullptr;
    shell::ui::UnitLists *m_units = nullptr;
    QPushButton *CmNew = nullptr;
    QPushButton *CmEdit = nullptr;
    QPushButton *CmCancel = nullptr;
    QPushButton *CmClose = nullptr;
    QPushButton *CmDisable = nullptr;

    // The Tags of the boxes: the user's id, the group's code, the field-staff code.
    int m_userId = 0;
    QString m_groupCode;
    QString m_fieldstaffCode;
    bool m_editFlag = false;
};
