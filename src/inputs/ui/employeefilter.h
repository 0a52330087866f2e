#pragma once

#include <QList>

#include <functional>

class QWidget;

namespace shell::ui {
class EmployeeCodeBox;
}

namespace inputs::ui {

// The employee filter of a list: the code box `TxEmpCode` ("Employee Code"), an
// shell::ui::EmployeeCodeBox over the active employees of the current company by name
// (their basic pay a hidden eighth column), and the read-only name box `TxName`. The chosen
// employee's serial is the filter; the box is read as every shell::ui::LookupBox is: an
// empty box lists every employee, the code of a choice that employee, a typed code or name
// of one employee that employee, and the list's F5 refuses any other text (take()). The
// code box selects its text on focus; Enter in it while a name is shown runs `enter` (the
// list's fill).
struct EmployeeFilter
{
    QList<QWidget *> widgets; // the label and the two boxes, in the order they stand
    shell::ui::EmployeeCodeBox *box = nullptr;
};

EmployeeFilter employeeFilter(QWidget *window, std::function<void()> enter);

} // namespace inputs::ui
