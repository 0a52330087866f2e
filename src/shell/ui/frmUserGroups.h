#pragma once

#include "shell/usergroups.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
namespace platform {
class FlexGrid;
}

// The suite's user groups: a code from the unit's counter, a name, and the list of the
// groups of every unit. Edit renames the group chosen in the list; Esc closes the
// window. Groups carry no rights, so the window tests no user.
class frmUserGroups : public QWidget
{
    Q_OBJECT

public:
    explicit frmUserGroups(QWidget *parent = nullptr);

    inline static const QString kEmptyName = QStringLiteral("Please enter the group name.   ");
    inline static const QString kGroupExists =
        QStringLiteral("The Same user group already exists for this unit.   ");
    inline static const QString kNameTaken =
        QStringLiteral("User Group already exists for this unit.   ");
    // A rename that matched no group of the current unit.
    inline static const QString kNothingSaved = QStringLiteral(
        "Nothing was saved: only a group of the current unit can be renamed here.   ");

protected:
    bool event(QEvent *event) override;

private:
    void CmNew_Click();
    void CmEdit_Click();
    void CmCancel_Click();
    void CmClose_Click();

    void FillList();
    void SetEditMode(bool editing);
    void ClearFields();
    bool InsertRecord();
    bool UpdateRecord();
    bool report(const shell::GroupSaveResult &result, const QString &taken);
    void copyRow(int row);
    bool entering() const;

    shell::UserGroupStore m_store;
    QLineEdit *TxCode = nullptr;
    QLineEdit *TxName = nullptr;
    platform::FlexGrid *GrUser = nullptr;
    QPushButton *CmNew = nullptr;
    QPushButton *CmEdit = nullptr;
    QPushButton *CmCancel = nullptr;
    QPushButton *CmClose = nullptr;
    bool m_editFlag = false;
};
