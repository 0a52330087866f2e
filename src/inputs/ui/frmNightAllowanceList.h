#pragma once

#include "inputs/ui/entrylistwindow.h"

#include <QString>

namespace shell::ui {
class EmployeeCodeBox;
}

// The night-allowance entries of the company on one day ("Night Allowance
// List"), of every unit or of one chosen employee: the way to a new entry of
// the day, into a listed entry, and the one place where an entry is cancelled.
class frmNightAllowanceList : public inputs::ui::EntryListWindow
{
    Q_OBJECT

public:
    explicit frmNightAllowanceList(QWidget *parent = nullptr);

    inline static const QString kCaption = QStringLiteral("Night Allowance List");
    inline static const QString kSalaryGenerated =
        QStringLiteral("Salary for this Period is already generated.  ");
    inline static const QString kConfirmCancel =
        QStringLiteral("Are you sure you want to Delete this Entry");
    inline static const QString kCancelled = QStringLiteral("Entry Cancelled");
    inline static const QString kEntryWindow = QStringLiteral("frmNightAllowance");
    static constexpr int kSerialColumn = 7;

    // The serial of the employee chosen in the code box; empty for none.
    QString employeeFilter() const;

protected:
    bool takeFilters(Listing &listing) override;
    std::vector<QStringList> rows(const Listing &listing) override;
    void newEntry() override;
    void openRow(int row) override;

private:
    void CmDelete_Click();

    shell::ui::EmployeeCodeBox *m_employee = nullptr;
};
