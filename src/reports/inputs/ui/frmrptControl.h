#pragma once

#include "reports/ui/tickgrid.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace employees::ui {
class EmployeeBox;
}
namespace platform {
class DateBox;
class Sheet;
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

    reports::ui::TickGrid *unitList() const { return m_units; }
    reports::ui::TickGrid *companyList() const { return m_companies; }
    reports::ui::TickGrid *departmentList() const { return m_departments; }
    reports::ui::TickGrid *designationList() const { return m_designations; }
    reports::ui::TickGrid *typeList() const { return m_types; }

private:
    void LoadUnits();
    void LoadCompanies();
    void LoadDepartments();
    void LoadDesignations();
    void LoadEmpTypes();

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

    reports::ui::TickSwitch m_switch;
    reports::ui::TickGrid *m_units = nullptr;
    reports::ui::TickGrid *m_companies = nullptr;
    reports::ui::TickGrid *m_departments = nullptr;
    reports::ui::TickGrid *m_designations = nullptr;
    reports::ui::TickGrid *m_types = nullptr;
    employees::ui::EmployeeBox *m_employee = nullptr;
};

inline const QString kControlCompleted = QStringLiteral("Completed");
