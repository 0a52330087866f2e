/*
 * Builds the employee lookup behind a code box and keeps the box, its Tag and the controls beside
 * it in step with a choice. listedEmployees turns Listed and ListedBy into lookup flags and an
 * order. query adds the session's company and the box's text each time it runs. fill writes the
 * code into the box, row value 7 into the Tag and values 2 to 7 into the shown controls;
 * choiceDropped empties the same places.
 */
#include "employees/ui/employeeboxes.h"

#include "employees/ui/tag.h"

#include "shell/session.h"

#include <QLineEdit>

namespace employees::ui {

namespace {

// Both kinds of control that show what a choice filled have a text property.
void showText(QWidget *control, const QString &text)
{
    if (control)
        control->setProperty("text", text);
}

} // namespace

shell::EmployeeLookup listedEmployees(Listed listed, ListedBy by)
{
    shell::EmployeeLookup lookup;
    // The code order sorts on the prefix joined to the number.
    lookup.orderBy = by == ListedBy::Name ? QStringLiteral("emp_name")
                                          : QStringLiteral("concat(emp_code_char,emp_code)");
    // For example, Active sets activeOnly and inServiceOnly but not disabledToo, while Everyone
    // sets only inServiceOnly.
    lookup.activeOnly = listed != Listed::Everyone;
    lookup.disabledToo = listed == Listed::InService;
    lookup.inServiceOnly = listed != Listed::NotDisabled;
    return lookup;
}

EmployeeCodeBox::EmployeeCodeBox(QLineEdit *code, const EmployeeShown &shown,
                                 shell::EmployeeLookup listed)
    : LookupBox(code, QStringLiteral("employee"))
    , m_shown(shown)
    , m_listed(std::move(listed))
{
}

shell::LookupQuery EmployeeCodeBox::query() const
{
    shell::EmployeeLookup lookup = m_listed;
    // The company is read from the session each time, not kept in m_listed.
    lookup.compCode = mdlTarvelo::session().CompCode;
    lookup.typed = box()->text();
    return lookup.query();
}

// The choice is known before the box shows its code, so that this change of text keeps it.
void EmployeeCodeBox::fill(const shell::LookupRow &row)
{
    holdChoice(row.code());
    box()->setText(row.code());
    setTag(box(), row.value(7));
    const EmployeeShown &s = m_shown;
    int column = 2;
    // Values 2 to 7 go in turn to name, designation, department, unit, company and serial, so
    // serial shows the same value as the Tag.
    for (QWidget *control : {s.name, s.designation, s.department, s.unit, s.company, s.serial})
        showText(control, row.value(column++));
}

bool EmployeeCodeBox::chosen() const
{
    // Both conditions are needed: the box must still show the chosen code, and the Tag must hold a
    // serial.
    return showsChoice() && !serial().isEmpty();
}

QString EmployeeCodeBox::serial() const
{
    return Tag(box());
}

void EmployeeCodeBox::choiceDropped()
{
    setTag(box(), QString());
    const EmployeeShown &s = m_shown;
    for (QWidget *control : {s.name, s.designation, s.department, s.unit, s.company, s.serial})
        showText(control, QString());
}

} // namespace employees::ui
