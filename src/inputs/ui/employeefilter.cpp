/*
 * Builds a list's employee filter: a typed code box and a read-only name box joined by an
 * EmployeeCodeBox over active employees listed by name, fetching basic pay as an extra field.
 */
#include "employeefilter.h"

#include "inputs/ui/entrywindow.h"
#include "platform/ui/conventions.h"
#include "shell/ui/employeecodebox.h"

#include <QLabel>
#include <QLineEdit>

namespace inputs::ui {

EmployeeFilter employeeFilter(QWidget *window, std::function<void()> enter)
{
    QLineEdit *code = typedBox(window, "TxEmpCode");
    QLineEdit *name = lockedBox(window, "TxName");
    // About 24 'M' widths in the box's own font, enough for a full name.
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    auto *label = new QLabel(QStringLiteral("Employee Code"), window);
    label->setBuddy(code);

    shell::EmployeeLookup listed =
        shell::listedEmployees(shell::Listed::Active, shell::ListedBy::Name);
    listed.extraFields = {QStringLiteral("emp_basic")};
    auto *box = new shell::ui::EmployeeCodeBox(code, {.name = name}, std::move(listed));
    // Enter fills the list only once the code has resolved to a shown name.
    platform::onEnter(code, [name, enter = std::move(enter)] {
        if (!name->text().isEmpty())
            enter();
    });
    platform::selectAllOnFocus(code);
    return {{label, code, name}, box};
}

} // namespace inputs::ui
