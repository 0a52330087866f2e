#include "employees/ui/employeeboxes.h"

#include "employees/ui/tag.h"

#include "platform/ui/conventions.h"
#include "shell/session.h"

#include <QLabel>
#include <QLineEdit>

namespace employees::ui {

namespace {

const QString kByName = QStringLiteral("emp_name");
const QString kByCode = QStringLiteral("concat(emp_code_char,emp_code)");

// The company's employees that the box's text finds, in the order given.
shell::LookupQuery
employeeQuery(const QLineEdit *box, const QString &orderBy, Listed listed,
              const std::optional<QStringList> &units = {},
              shell::EmployeeColumns columns = shell::EmployeeColumns::WideDesignation)
{
    shell::EmployeeLookup lookup;
    lookup.compCode = mdlTarvelo::session().CompCode;
    lookup.typed = box->text();
    lookup.orderBy = orderBy;
    lookup.activeOnly = listed != Listed::Everyone;
    lookup.disabledToo = listed == Listed::InService;
    lookup.inServiceOnly = listed != Listed::NotDisabled;
    lookup.units = units;
    lookup.columns = columns;
    return lookup.query();
}

const QString kEmployee = QStringLiteral("employee");

} // namespace

EmployeeBox::EmployeeBox(QLineEdit *code, QLineEdit *name, Listed listed)
    : LookupBox(code, kEmployee)
    , m_name(name)
    , m_listed(listed)
{
    connect(code, &QLineEdit::textChanged, this, &EmployeeBox::edited);
}

shell::LookupQuery EmployeeBox::query() const
{
    return employeeQuery(box(), kByName, m_listed, m_units, m_columns);
}

// The code first: its change empties the name and the serial that follow.
void EmployeeBox::fill(const shell::LookupRow &row)
{
    box()->setText(row.value(1));
    m_name->setText(row.value(2));
    setTag(box(), row.value(7));
}

bool EmployeeBox::chosen() const
{
    return !serial().isEmpty();
}

QString EmployeeBox::serial() const
{
    return Tag(box());
}

void EmployeeBox::edited()
{
    m_name->clear();
    setTag(box(), QString());
}

EmployeeLabelsBox::EmployeeLabelsBox(QLineEdit *code, const EmployeeLabels &labels,
                                     Listed listed)
    : LookupBox(code, kEmployee)
    , m_labels(labels)
    , m_listed(listed)
{
    connect(code, &QLineEdit::textChanged, this, &EmployeeLabelsBox::edited);
    platform::selectAllOnFocus(code);
}

shell::LookupQuery EmployeeLabelsBox::query() const
{
    return employeeQuery(box(), kByCode, m_listed);
}

void EmployeeLabelsBox::fill(const shell::LookupRow &row)
{
    box()->setText(row.value(1));
    m_labels.name->setText(row.value(2));
    m_labels.designation->setText(row.value(3));
    m_labels.department->setText(row.value(4));
    m_labels.unit->setText(row.value(5));
    m_labels.company->setText(row.value(6));
    m_labels.serial->setText(row.value(7));
}

bool EmployeeLabelsBox::chosen() const
{
    return !serial().isEmpty();
}

QString EmployeeLabelsBox::serial() const
{
    return m_labels.serial->text();
}

void EmployeeLabelsBox::edited()
{
    for (QLabel *label : {m_labels.name, m_labels.serial, m_labels.designation, m_labels.unit,
                          m_labels.department, m_labels.company})
        label->clear();
}

} // namespace employees::ui
