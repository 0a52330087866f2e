#pragma once

#include "shell/ui/codenamelistwindow.h"
#include "shell/usergroups.h"

class QPushButton;

// The suite's user groups: a code from the unit's counter, a name, and the list of the
// groups of every unit. Edit renames the group chosen in the list; Esc closes the
// window. Groups carry no rights, so the window tests no user.
class frmUserGroups : public CodeNameListWindow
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
    void CmClose_Click();

    bool entering() const override;
    void setEntering(bool entering) override;
    std::optional<QString> nextCode() override;
    std::vector<Row> listRows() override;
    bool InsertRecord() override;
    bool UpdateRecord() override;
    bool report(const shell::GroupSaveResult &result, const QString &taken);

    shell::UserGroupStore m_store;
    QPushButton *CmNew = nullptr;
    QPushButton *CmEdit = nullptr;
    QPushButton *CmCancel = nullptr;
    QPushButton *CmClose = nullptr;
};
