#pragma once

#include "inputs/ui/entrylistwindow.h"

namespace shell::ui {
class EmployeeCodeBox;
}

namespace platform {
class DateBox;
}

// The company's overtime entries over a range of entry dates ("Overtime List"), of every
// unit or of one chosen employee, with the total of their hours below them: the way to a
// new overtime entry and into a listed one.
class frmOvertimeList : public inputs::ui::EntryListWindow
{
    Q_OBJECT

public:
    explicit frmOvertimeList(QWidget *parent = nullptr);

    inline static const QString kCaption = QStringLiteral("Overtime List");
    inline static const QString kEntryWindow = QStringLiteral("frmOvertime");
    static constexpr int kHoursColumn = 8;
    static constexpr int kSerialColumn = 9;
    // The rows the sheet shows at once: a longer list scrolls to keep its total in view.
    static constexpr int kRowsInView = 15;

    // The serial of the employee chosen in the code box; empty for none.
    QString employeeFilter() const;

protected:
    bool takeFilters(Listing &listing) override;
    std::vector<QStringList> rows(const Listing &listing) override;
    void newEntry() override;
    void openRow(int row) override;
    void listFilled(int listed) override;

private:
    platform::DateBox *DtTo = nullptr;
    shell::ui::EmployeeCodeBox *m_employee = nullptr;
};
