#pragma once

#include "reports/ui/tickgrid.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace platform {
class DateBox;
class Sheet;
}
namespace shell::ui {
class EmployeeCodeBox;
}

// The control statement: the salary lines of a range of dates added up per pay head for
// the employees that the five tick lists (and the employee box, when filled) choose.
class frmrptControl : public QWidget
{
    Q_OBJECT

public:
    explicit frmrptControl(QWidget *parent = nullptr);

    void SetupSheet(const QString &title, const QString &subtitle);
    void CmShow_Click();
    void CmExport_Click();
    void CmClose_Click();

    reports::ui::TickGrid *unitList() const { return m_lists.units; }
    reports::ui::TickGrid *companyList() const { return m_lists.companies; }
    reports::ui::TickGrid *departmentList() const { return m_lists.departments; }
    reports::ui::TickGrid *designationList() const { return m_lists.designations; }
    reports::ui::TickGrid *typeList() const { return m_lists.types; }

private:
    QLineEdit *TxPeriod = nullptr;
    platform::DateBox *DtFrom = nullptr;
    platform::DateBox *DtTo = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLineEdit *TxName = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QPushButton *CmShow = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;
    platform::Sheet *FbSalary = nullptr;

    reports::ui::EmployeeLists m_lists;
    shell::ui::EmployeeCodeBox *m_employee = nullptr;
};

inline const QString kControlCompleted = QStringLiteral("Completed");
