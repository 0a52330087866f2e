#include "employeefilter.h"

#include "employees/ui/employeeboxes.h"
#include "inputs/ui/entrywindow.h"
#include "platform/ui/conventions.h"

#include <QLabel>
#include <QLineEdit>

namespace inputs::ui {

EmployeeFilter employeeFilter(QWidget *window, std::function<void()> enter)
{
    QLineEdit *code = typedBox(window, "TxEmpCode");
    QLineEdit *name = lockedBox(window, "TxName");
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    auto *label = new QLabel(QStringLiteral("Employee Code"), window);
    label->setBuddy(code);

    using employees::ui::ListedBy;
    shell::EmployeeLookup listed =
        employees::ui::listedEmployees(employees::ui::Listed::Active, ListedBy::Name);
    listed.extraFields = {QStringLiteral("emp_basic")};
    auto *box = new employees::ui::EmployeeCodeBox(code, {.name = name}, std::move(listed));
    platform::onEnter(code, [name, enter = std::move(enter)] {
        if (!name->text().isEmpty())
            enter();
    });
    platform::selectAllOnFocus(code);
    return {{label, code, name}, box};
}

} // namespace inputs::ui
