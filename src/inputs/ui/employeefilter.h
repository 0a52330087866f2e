#pragma once

#include "shell/ui/lookupbox.h"

#include <QList>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace inputs::ui {

// The employee filter of a list: the code box `TxEmpCode` ("Employee Code"), where F1
// opens the lookup of the active employees of the current company, and the name box
// `TxName`. The chosen employee's serial is the filter. The box is read as every
// shell::ui::LookupBox is: an empty box lists every employee, the code of a choice that
// employee, a typed code or name of one employee that employee, and the list's F5 refuses
// any other text (take()). Typing in the code box, Delete included, empties the name and
// drops the choice; Enter while a name is shown runs `enter` (the list's fill).
class EmployeeFilter : public shell::ui::LookupBox
{
public:
    EmployeeFilter(QWidget *window, std::function<void()> enter);

    // The label and the two boxes, in the order they stand in the list's top row.
    QList<QWidget *> widgets() const;
    // The chosen employee's serial; empty for every employee.
    QString serial() const { return m_serial; }

protected:
    shell::LookupQuery query() const override;
    void fill(const shell::LookupRow &row) override;
    bool chosen() const override;

private:
    QWidget *m_label = nullptr;
    QLineEdit *TxName = nullptr;
    QString m_serial;
};

} // namespace inputs::ui
