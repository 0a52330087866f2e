#include "employeefilter.h"

#include "inputs/ui/entrywindow.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/conventions.h"
#include "shell/employeelookup.h"
#include "shell/session.h"

#include <QLabel>
#include <QLineEdit>

namespace inputs::ui {

EmployeeFilter::EmployeeFilter(QWidget *window, std::function<void()> enter)
    : LookupBox(typedBox(window, "TxEmpCode"), QStringLiteral("employee"))
{
    QLineEdit *code = box();
    TxName = lockedBox(window, "TxName");
    TxName->setMinimumWidth(TxName->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    auto *label = new QLabel(QStringLiteral("Employee Code"), window);
    label->setBuddy(code);
    m_label = label;

    connect(code, &QLineEdit::textChanged, this, [this] {
        TxName->clear();
        m_serial.clear();
    });
    platform::onEnter(code, [this, enter = std::move(enter)] {
        if (!TxName->text().isEmpty())
            enter();
    });
    platform::selectAllOnFocus(code);
}

QList<QWidget *> EmployeeFilter::widgets() const
{
    return {m_label, box(), TxName};
}

shell::LookupQuery EmployeeFilter::query() const
{
    shell::EmployeeLookup lookup;
    lookup.compCode = mdlTarvelo::session().CompCode;
    lookup.typed = box()->text();
    lookup.extraFields = {QStringLiteral("emp_basic")};
    return lookup.query();
}

// The code first: its change empties the name and the serial that follow.
void EmployeeFilter::fill(const shell::LookupRow &row)
{
    box()->setText(row.value(1));
    TxName->setText(row.value(2));
    m_serial = row.value(7);
}

bool EmployeeFilter::chosen() const
{
    return !m_serial.isEmpty();
}

} // namespace inputs::ui
