#pragma once

#include "reports/employees/employeelist.h"
#include "reports/ui/tickgrid.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class DateBox;
class Sheet;
}

// The employee particulars list: the employees that the six tick lists and the options
// choose, one row each, on one sheet or a sheet per company or per unit. A double-click on
// a row opens its employee in the employee form.
class frmrptEmployeeList : public QWidget
{
    Q_OBJECT

public:
    explicit frmrptEmployeeList(QWidget *parent = nullptr);

    void SetupSheet(const QString &unitName, const QString &companyName, const QString &title);
    void BuildEmployeeList();
    void CmExport_Click();
    void CmClose_Click();
    // What a double-click on a row of the sheet on show does.
    void openEmployee(int row);

    // The choices of the frame as the builder reads them.
    reports::employees::EmployeeListRequest request() const;

    reports::ui::TickGrid *unitList() const { return m_units; }
    reports::ui::TickGrid *companyList() const { return m_companies; }
    reports::ui::TickGrid *departmentList() const { return m_departments; }
    reports::ui::TickGrid *designationList() const { return m_designations; }
    reports::ui::TickGrid *typeList() const { return m_types; }
    reports::ui::TickGrid *groupList() const { return m_groups; }

private:
    void LoadUnits();
    void LoadCompanies();
    void LoadDepartments();
    void LoadDesignations();
    void LoadEmpTypes();
    void LoadGroups();
    void LoadProducts();

    QTabWidget *SSTab1 = nullptr;
    platform::Sheet *FbookEmployee = nullptr;
    QCheckBox *ChFrom = nullptr;
    QCheckBox *ChTo = nullptr;
    platform::DateBox *DtFrom = nullptr;
    platform::DateBox *DtTo = nullptr;
    QRadioButton *opComp = nullptr;
    QRadioButton *opUnit = nullptr;
    QCheckBox *ChActive = nullptr;
    QCheckBox *ChInactive = nullptr;
    QComboBox *CbProduct = nullptr;
    QCheckBox *ChCompSubGroup = nullptr;
    QPushButton *CmNew = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;
    QPushButton *CmView = nullptr;
    QPushButton *Command2 = nullptr;

    reports::ui::TickSwitch m_switch;
    reports::ui::TickGrid *m_units = nullptr;
    reports::ui::TickGrid *m_companies = nullptr;
    reports::ui::TickGrid *m_departments = nullptr;
    reports::ui::TickGrid *m_designations = nullptr;
    reports::ui::TickGrid *m_types = nullptr;
    reports::ui::TickGrid *m_groups = nullptr;
};
