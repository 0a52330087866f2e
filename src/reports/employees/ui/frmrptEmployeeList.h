#pragma once

#include "reports/employees/employeelist.h"
#include "reports/employees/ui/employeereportframe.h"
#include "reports/ui/tickgrid.h"

#include <memory>

#include <QWidget>

class QCheckBox;
class QComboBox;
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

    reports::ui::TickGrid *unitList() const { return m_lists->units(); }
    reports::ui::TickGrid *companyList() const { return m_lists->companies(); }
    reports::ui::TickGrid *departmentList() const { return m_lists->departments(); }
    reports::ui::TickGrid *designationList() const { return m_lists->designations(); }
    reports::ui::TickGrid *typeList() const { return m_lists->types(); }
    reports::ui::TickGrid *groupList() const { return m_lists->groups(); }

private:
    // The publications of the product box.
    void LoadProducts();

    std::unique_ptr<reports::employees::ui::EmployeeReportFrame> m_frame;
    QTabWidget *SSTab1 = nullptr;
    platform::Sheet *FbookEmployee = nullptr;
    QRadioButton *opComp = nullptr;
    QRadioButton *opUnit = nullptr;
    QCheckBox *ChActive = nullptr;
    QCheckBox *ChInactive = nullptr;
    QComboBox *CbProduct = nullptr;
    QCheckBox *ChCompSubGroup = nullptr;
    reports::employees::ui::EmployeeTickLists *m_lists = nullptr;
};
