#pragma once

#include "shell/unitaccess.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QPushButton;
class QTreeWidget;

namespace shell::ui {

// The "Permissions" tab of the user window: the units not assigned to the user and the
// units assigned, with the buttons that move the selected ones across. Moves stay in
// the lists until the user is saved; only an explicit choice of a user reloads them.
class UnitLists : public QWidget
{
    Q_OBJECT

public:
    explicit UnitLists(QWidget *parent = nullptr);

    // Every unit available, none assigned.
    void FillAvailableUnits();
    // The user's units assigned, the others available.
    void loadUser(int userId);
    // Moves the selected units to the end of the other list, keeping their order.
    void CmAllow_Click();
    void CmDisallow_Click();

    int assignedCount() const;
    QStringList assignedCodes() const;
    QStringList availableCodes() const;
    // The code of the selected assigned unit that has the focus; empty when none.
    QString selectedAssignedUnit() const;
    // Takes units out of the assigned list (the Delete key already removed their rows).
    void giveBack(const QStringList &codes);

    void setEditing(bool editing);

Q_SIGNALS:
    // Delete in the assigned list.
    void deletePressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void fill(QTreeWidget *list, const std::vector<shell::Unit> &units);
    static void move(QTreeWidget *from, QTreeWidget *to);
    static QStringList codes(const QTreeWidget *list);

    QTreeWidget *LvAvailable = nullptr;
    QTreeWidget *LvAssigned = nullptr;
    QPushButton *CmAllow = nullptr;
    QPushButton *CmDisallow = nullptr;
};

} // namespace shell::ui
