#include "reports/employees/ui/employeeticklists.h"

#include "shell/session.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QWidget>

using reports::ui::SelectAll;
using reports::ui::TickGrid;
using reports::ui::TickGridSetup;
using Toggle = platform::FlexGrid::TickToggle;

namespace reports::employees::ui {

namespace {

// The page's row of lists, made on first use; the lists sit at its left.
QBoxLayout *rowOf(QWidget *page)
{
    if (auto *l = qobject_cast<QBoxLayout *>(page->layout()))
        return l;
    auto *l = new QHBoxLayout(page);
    l->addStretch(1);
    return l;
}

TickGrid *addList(QWidget *page, const TickGridSetup &setup, reports::ui::TickSwitch &tickSwitch)
{
    auto *list = new TickGrid(setup, tickSwitch, page);
    QBoxLayout *row = rowOf(page);
    row->insertWidget(row->count() - 1, list, 0, Qt::AlignTop);
    return list;
}

} // namespace

EmployeeTickLists::EmployeeTickLists(QWidget *firstPage, QWidget *secondPage)
{
    m_units = addList(firstPage,
                      {QStringLiteral("FrUnit"), QStringLiteral("GrUnit"), QStringLiteral("Units"),
                       QStringLiteral("CmSelectAllUnit"), 18},
                      m_switch);
    m_companies = addList(firstPage,
                          {QStringLiteral("FrCompany"), QStringLiteral("GrCompany"),
                           QStringLiteral("Company"), QStringLiteral("CmSelectAllCompany"), 14,
                           SelectAll::Invert},
                          m_switch);
    // The department button of these windows inverts the spare rows below the list too.
    m_departments = addList(firstPage,
                            {QStringLiteral("FrDepartment"), QStringLiteral("GrDepartment"),
                             QStringLiteral("Department"), QStringLiteral("CmSelectAllDept"), 15,
                             SelectAll::InvertEveryRow},
                            m_switch);
    m_designations = addList(secondPage,
                             {.frameName = QStringLiteral("FrDesignation"),
                              .gridName = QStringLiteral("GrDesignation"),
                              .heading = QStringLiteral("Designation"),
                              .buttonName = QStringLiteral("CmSelectAllDesig"),
                              .visibleRows = 15,
                              .toggle = Toggle::ClickOrEnter,
                              .searchName = QStringLiteral("TxDesignationSearch"),
                              .searchFillsHelpValues = true},
                             m_switch);
    m_types = addList(secondPage,
                      {QStringLiteral("FrType"), QStringLiteral("GrType"),
                       QStringLiteral("Employee Type"), QStringLiteral("CmSelectAllType"), 7},
                      m_switch);
    m_groups = addList(secondPage,
                       {QStringLiteral("FrGroup"), QStringLiteral("GrGroup"),
                        QStringLiteral("Employee Group"), QStringLiteral("CmSelectAllGroup"), 16},
                       m_switch);
}

void EmployeeTickLists::addProducts(QWidget *page)
{
    // The list opens with its 19 rows and grows with its products like the others, so
    // none is left without a row.
    m_products = addList(page,
                         {.frameName = QStringLiteral("FrProducts"),
                          .gridName = QStringLiteral("GrProducts"),
                          .heading = QStringLiteral("Products"),
                          .buttonName = QStringLiteral("CmProducts"),
                          .visibleRows = 7,
                          .leastRows = reports::ui::kLeastProductRows},
                         m_switch);
}

void EmployeeTickLists::LoadUnits()
{
    m_units->load([] {
        return reports::unitTicks(mdlTarvelo::Conn(), mdlTarvelo::session().UserId);
    });
}

void EmployeeTickLists::LoadCompanies()
{
    m_companies->load([] { return reports::companyTicks(mdlTarvelo::Conn()); });
}

void EmployeeTickLists::LoadDepartments()
{
    m_departments->load([] { return reports::departmentTicks(mdlTarvelo::Conn()); });
}

void EmployeeTickLists::LoadDesignations()
{
    m_designations->load([] { return reports::designationTicks(mdlTarvelo::Conn()); });
}

void EmployeeTickLists::LoadEmpTypes()
{
    m_types->load([] { return reports::employeeTypeTicks(mdlTarvelo::Conn()); });
}

void EmployeeTickLists::LoadGroups()
{
    m_groups->load([] { return reports::groupTicks(mdlTarvelo::Conn()); });
}

void EmployeeTickLists::LoadProducts()
{
    if (m_products)
        m_products->load([] { return reports::productTicks(mdlTarvelo::Conn()); });
}

void EmployeeTickLists::loadAll()
{
    LoadUnits();
    LoadCompanies();
    LoadDepartments();
    LoadDesignations();
    LoadEmpTypes();
    LoadGroups();
    LoadProducts();
}

void EmployeeTickLists::onDepartmentToggled(std::function<void()> action)
{
    QObject::connect(m_departments->grid(), &platform::FlexGrid::tickToggled, m_departments,
                     [action = std::move(action)](int) { action(); });
}

TickChoices EmployeeTickLists::choices() const
{
    return reports::ui::tickChoices(*m_units, *m_companies, *m_departments, *m_designations,
                                    *m_types);
}

} // namespace reports::employees::ui
