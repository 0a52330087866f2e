/*
 * Builds the report filter controls on a given window: two date boxes and three named line edits,
 * each edit tied to a lookup by a NamedCodeBox, all placed into a grid the window lays out itself.
 * take() checks what the three boxes show, and codes() reads the code each box holds, turning an
 * empty one into no filter.
 */
#include "filterboxes.h"

#include "employees/employeelist.h"
#include "employees/ui/namedcodebox.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/gridform.h"

#include <QGridLayout>
#include <QLineEdit>

namespace attendance::ui {

namespace {

using employees::ui::NamedCodeBox;

// An empty code becomes nullopt, so a report can tell "no filter" from a code.
std::optional<QString> codeOf(const NamedCodeBox *box)
{
    const QString code = box->code();
    return code.isEmpty() ? std::nullopt : std::optional<QString>(code);
}

} // namespace

RegisterFilters::RegisterFilters(QWidget *window)
    : DtFrom(platform::namedDateBox(window, QStringLiteral("DtFrom")))
    , DtTo(platform::namedDateBox(window, QStringLiteral("DtTo")))
    , TxUnitName(platform::makeNamed<QLineEdit>(window, "TxUnitName"))
    , TxDeptName(platform::makeNamed<QLineEdit>(window, "TxDeptName"))
    , TxDesigName(platform::makeNamed<QLineEdit>(window, "TxDesigName"))
    , grid(new QGridLayout)
    , m_unit(new NamedCodeBox(TxUnitName, QStringLiteral("unit"),
                              &employees::EmployeeList::unitLookup,
                              NamedCodeBox::DeleteKey::Empties))
    , m_department(new NamedCodeBox(TxDeptName, QStringLiteral("department"),
                                    &employees::EmployeeList::departmentLookup))
    , m_designation(new NamedCodeBox(TxDesigName, QStringLiteral("designation"),
                                     &employees::EmployeeList::designationLookup))
{
    // The period opens on the first of the current month; on the first day of a month both boxes
    // hold the same date.
    const QDate today = QDate::currentDate();
    DtFrom->setDate(QDate(today.year(), today.month(), 1));
    DtTo->setDate(today);

    platform::addLabelled(grid, 0, 0, QStringLiteral("From"), DtFrom);
    platform::addLabelled(grid, 0, 2, QStringLiteral("To"), DtTo);
    platform::addLabelled(grid, 1, 0, QStringLiteral("Unit"), TxUnitName);
    platform::addLabelled(grid, 1, 2, QStringLiteral("Department"), TxDeptName);
    platform::addLabelled(grid, 1, 4, QStringLiteral("Designation"), TxDesigName);
    // The labels sit in columns 0, 2 and 4 and the controls in 1, 3 and 5, so only the controls
    // widen.
    for (int col : {1, 3, 5})
        grid->setColumnStretch(col, 1);

    for (QLineEdit *box : {TxUnitName, TxDeptName, TxDesigName})
        platform::selectAllOnFocus(box);
}

bool RegisterFilters::take() const
{
    return shell::ui::LookupBox::takeAll({m_unit, m_department, m_designation});
}

RegisterFilters::Codes RegisterFilters::codes() const
{
    return {codeOf(m_unit), codeOf(m_department), codeOf(m_designation)};
}

} // namespace attendance::ui
