/*
 * Builds the employee report windows' tick lists as TickGrid widgets on the pages they are given,
 * all of them sharing the one TickSwitch held in m_lists. The constructor places units, companies
 * and departments on the first page and designations, types and groups on the second. addProducts
 * can add a product list on a further page. Each page gets a horizontal row made on its first
 * list, with a trailing stretch so the lists pack to the left in the order they are added. loadAll
 * fills the lists, so addProducts must come first for the products to be loaded; choices reads
 * only the lists held in m_lists.
 */
#include "reports/employees/ui/employeeticklists.h"

#include "shell/session.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QWidget>

using reports::ui::SelectAll;
using reports::ui::TickGrid;
using reports::ui::TickGridSetup;
using reports::ui::TickSwitch;
using Toggle = platform::FlexGrid::TickToggle;

namespace reports::employees::ui {

namespace {

// The page's row of lists, made on first use; the lists sit at its left.
QBoxLayout *rowOf(QWidget *page)
{
    // A page that already has a box layout keeps it, so the second and later lists on a page join
    // the row made by the first.
    if (auto *l = qobject_cast<QBoxLayout *>(page->layout()))
        return l;
    auto *l = new QHBoxLayout(page);
    // The stretch stays the last item, so every list inserted before it packs to the left.
    l->addStretch(1);
    return l;
}

TickGrid *addList(QWidget *page, const TickGridSetup &setup, reports::ui::TickSwitch &tickSwitch)
{
    // Every grid shares the one tickSwitch and is parented to its page, so Qt deletes it with the
    // page.
    auto *list = new TickGrid(setup, tickSwitch, page);
    QBoxLayout *row = rowOf(page);
    // The list is inserted just before the stretch. For example, on an empty page the row holds
    // only the stretch, so count() is 1 and the list goes to index 0; the next list goes to index
    // 1, which keeps the lists in creation order.
    row->insertWidget(row->count() - 1, list, 0, Qt::AlignTop);
    return list;
}

} // namespace

// The number last in each positional setup is the visible row count, as the designated fields of
// the designations list show.
EmployeeTickLists::EmployeeTickLists(QWidget *firstPage, QWidget *secondPage)
{
    TickSwitch &tickSwitch = m_lists.tickSwitch;
    m_lists.units = addList(firstPage,
                            {QStringLiteral("FrUnit"), QStringLiteral("GrUnit"),
                             QStringLiteral("Units"), QStringLiteral("CmSelectAllUnit"), 18},
                            tickSwitch);
    m_lists.companies = addList(firstPage,
                                {QStringLiteral("FrCompany"), QStringLiteral("GrCompany"),
                                 QStringLiteral("Company"), QStringLiteral("CmSelectAllCompany"),
                                 14, SelectAll::Invert},
                                tickSwitch);
    // The department button of these windows inverts the spare rows below the list too.
    m_lists.departments = addList(firstPage,
                                  {QStringLiteral("FrDepartment"), QStringLiteral("GrDepartment"),
                                   QStringLiteral("Department"),
                                   QStringLiteral("CmSelectAllDept"), 15,
                                   SelectAll::InvertEveryRow},
                                  tickSwitch);
    // Only this list names a search box and toggles on a click or Enter; the other fields keep
    // their defaults.
    m_lists.designations = addList(secondPage,
                                   {.frameName = QStringLiteral("FrDesignation"),
                                    .gridName = QStringLiteral("GrDesignation"),
                                    .heading = QStringLiteral("Designation"),
                                    .buttonName = QStringLiteral("CmSelectAllDesig"),
                                    .visibleRows = 15,
                                    .toggle = Toggle::ClickOrEnter,
                                    .searchName = QStringLiteral("TxDesignationSearch"),
                                    .searchFillsHelpValues = true},
                                   tickSwitch);
    m_lists.types = addList(secondPage,
                            {QStringLiteral("FrType"), QStringLiteral("GrType"),
                             QStringLiteral("Employee Type"), QStringLiteral("CmSelectAllType"), 7},
                            tickSwitch);
    // Groups are kept outside m_lists, so loadAll loads them separately and choices() leaves them
    // out; callers read them through groups().
    m_groups = addList(secondPage,
                       {QStringLiteral("FrGroup"), QStringLiteral("GrGroup"),
                        QStringLiteral("Employee Group"), QStringLiteral("CmSelectAllGroup"), 16},
                       tickSwitch);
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
                         m_lists.tickSwitch);
}

void EmployeeTickLists::loadAll()
{
    // m_lists is loaded first, then groups, then products.
    m_lists.load();
    m_groups->load([] { return reports::groupTicks(mdlTarvelo::Conn()); });
    // m_products is null unless addProducts ran before this call.
    if (m_products)
        m_products->load([] { return reports::productTicks(mdlTarvelo::Conn()); });
}

void EmployeeTickLists::onDepartmentToggled(std::function<void()> action)
{
    // The department grid is the connection's context, so the connection ends with that list. The
    // toggled row number is dropped. Each call adds one more connection, so two calls run both
    // actions.
    QObject::connect(m_lists.departments->grid(), &platform::FlexGrid::tickToggled,
                     m_lists.departments, [action = std::move(action)](int) { action(); });
}

TickChoices EmployeeTickLists::choices() const
{
    // Groups and products are not part of this result.
    return m_lists.choices();
}

} // namespace reports::employees::ui
