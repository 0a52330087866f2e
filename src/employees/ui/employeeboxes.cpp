#include "employees/ui/employeeboxes.h"

#include "employees/ui/tag.h"

#include "platform/ui/conventions.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"

#include <QLabel>
#include <QLineEdit>

namespace employees::ui {

namespace {

const QString kByName = QStringLiteral("emp_name");
const QString kByCode = QStringLiteral("concat(emp_code_char,emp_code)");

// The company's employees that the box's text finds, in the order given.
std::optional<shell::LookupRow>
lookUpEmployee(QLineEdit *box, const QString &orderBy, Listed listed = Listed::Active,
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
    return frmListView::ShowForm(lookup.query(), box->window());
}

void forgetResults()
{
    auto &help = mdlTarvelo::session().HelpValue;
    for (size_t c = 1; c <= 7; ++c)
        help[c].clear();
}

} // namespace

EmployeeBox::EmployeeBox(QLineEdit *code, QLineEdit *name, Listed listed)
    : QObject(code)
    , m_code(code)
    , m_name(name)
    , m_listed(listed)
{
    connect(code, &QLineEdit::textChanged, this, &EmployeeBox::edited);
    platform::onKey(code, Qt::Key_F1, [this] { lookUp(); });
}

void EmployeeBox::lookUp()
{
    const std::optional<shell::LookupRow> row =
        lookUpEmployee(m_code, kByName, m_listed, m_units, m_columns);
    if (!row)
        return;
    m_code->setText(row->value(1));
    m_name->setText(row->value(2));
    setTag(m_code, row->value(7));
    forgetResults();
}

QString EmployeeBox::serial() const
{
    return Tag(m_code);
}

void EmployeeBox::edited()
{
    m_name->clear();
    setTag(m_code, QString());
}

EmployeeLabelsBox::EmployeeLabelsBox(QLineEdit *code, const EmployeeLabels &labels,
                                     Listed listed)
    : QObject(code)
    , m_code(code)
    , m_labels(labels)
    , m_listed(listed)
{
    connect(code, &QLineEdit::textChanged, this, &EmployeeLabelsBox::edited);
    platform::onKey(code, Qt::Key_F1, [this] { lookUp(); });
    platform::selectAllOnFocus(code);
}

void EmployeeLabelsBox::lookUp()
{
    const std::optional<shell::LookupRow> row = lookUpEmployee(m_code, kByCode, m_listed);
    if (!row)
        return;
    m_code->setText(row->value(1));
    m_labels.name->setText(row->value(2));
    m_labels.designation->setText(row->value(3));
    m_labels.department->setText(row->value(4));
    m_labels.unit->setText(row->value(5));
    m_labels.company->setText(row->value(6));
    m_labels.serial->setText(row->value(7));
    forgetResults();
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
