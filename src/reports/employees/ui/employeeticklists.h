#pragma once

#include "reports/ticklists.h"
#include "reports/ui/tickgrid.h"

#include <functional>

class QWidget;

namespace reports::employees::ui {

// The tick lists of the employee report windows, each window with its own instances and
// its one select-all switch: units, companies and departments on one page; designations
// (with their search box), employee types and employee groups on another; and, for the
// head-count summary, the products on a page of their own. The department button inverts
// every row, the spare rows below the list too; a match of the designation search leaves
// the designation's name and state in HelpValue1 and HelpValue2 (emptied when the search
// box is cleared); the product list opens with 19 rows and grows past them.
class EmployeeTickLists
{
public:
    EmployeeTickLists(QWidget *firstPage, QWidget *secondPage);
    EmployeeTickLists(const EmployeeTickLists &) = delete;
    EmployeeTickLists &operator=(const EmployeeTickLists &) = delete;

    // The product list with its select-all button `CmProducts`, added to `page`'s layout.
    void addProducts(QWidget *page);

    // Fills every list, in the order units, companies, departments, designations, types,
    // groups, products, each with every entry ticked; a failure is reported and leaves that
    // list empty.
    void loadAll();

    // Runs after a department row is toggled (not for a spare row).
    void onDepartmentToggled(std::function<void()> action);

    // The ticks of the five lists every employee report reads.
    TickChoices choices() const;

    reports::ui::TickGrid *units() const { return m_lists.units; }
    reports::ui::TickGrid *companies() const { return m_lists.companies; }
    reports::ui::TickGrid *departments() const { return m_lists.departments; }
    reports::ui::TickGrid *designations() const { return m_lists.designations; }
    reports::ui::TickGrid *types() const { return m_lists.types; }
    reports::ui::TickGrid *groups() const { return m_groups; }
    reports::ui::TickGrid *products() const { return m_products; }

private:
    reports::ui::EmployeeLists m_lists;
    reports::ui::TickGrid *m_groups = nullptr;
    reports::ui::TickGrid *m_products = nullptr;
};

} // namespace reports::employees::ui
