#include "shell/ui/employeecodebox.h"

#include "shell/session.h"
#include "shell/ui/tag.h"

#include <QLineEdit>

namespace shell::ui {

namespace {

// Both kinds of control that show what a choice filled have a text property.
void showText(QWidget *control, const QString &text)
{
    if (control)
        control->setProperty("text", text);
}

} // namespace

EmployeeCodeBox::EmployeeCodeBox(QLineEdit *code, const EmployeeShown &shown,
                                 EmployeeLookup listed)
    : LookupBox(code, QStringLiteral("employee"))
    , m_shown(shown)
    , m_listed(std::move(listed))
{
}

EmployeeCodeBox::EmployeeCodeBox(QLineEdit *code, const EmployeeShown &shown, Lookup lookup)
    : LookupBox(code, QStringLiteral("employee"))
    , m_shown(shown)
    , m_lookup(std::move(lookup))
{
}

LookupQuery EmployeeCodeBox::query() const
{
    if (m_lookup)
        return m_lookup(box()->text());
    EmployeeLookup lookup = m_listed;
    lookup.compCode = mdlTarvelo::session().CompCode;
    lookup.typed = box()->text();
    return lookup.query();
}

// The choice is known before the box shows its code, so that this change of text keeps it.
void EmployeeCodeBox::fill(const LookupRow &row)
{
    holdChoice(row.code());
    box()->setText(row.code());
    setTag(box(), row.value(7));
    const EmployeeShown &s = m_shown;
    int column = 2;
    for (QWidget *control : {s.name, s.designation, s.department, s.unit, s.company, s.serial})
        showText(control, row.value(column++));
    if (m_fillAlso)
        m_fillAlso(row);
}

bool EmployeeCodeBox::chosen() const
{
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

} // namespace shell::ui
