/*
 * Attaches behaviour to the line edits of the report windows' period, unit, department, pay-head
 * and employee-type boxes. Each box object wires keys and focus handling onto controls the window
 * created. The lookup boxes supply a query and, for the chosen row, a fill through their LookupBox
 * or NamedCodeBox base. PeriodBox runs its own lookup on F1, reading company and unit from the
 * session, then writes both pickers and its text.
 */
#include "reports/ui/selectionboxes.h"

#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/prompts.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"
#include "shell/ui/tag.h"

#include <QLineEdit>

namespace reports::ui {

using shell::ui::setTag;
using shell::ui::Tag;

namespace {

// The trailing spaces are part of the message as shown.
const QString kSelectTheUnit = QStringLiteral("Please Select the Unit.   ");

// Delete empties the box (what `erase` does); the box selects its text on focus.
void answerDelete(QLineEdit *box, std::function<void()> erase)
{
    platform::onKey(box, Qt::Key_Delete, std::move(erase));
    platform::selectAllOnFocus(box);
}

} // namespace

// Parenting to the period line edit deletes the box object together with it.
PeriodBox::PeriodBox(QLineEdit *period, platform::DateBox *from, platform::DateBox *to,
                     PeriodStart start)
    : QObject(period)
    , m_period(period)
    , m_from(from)
    , m_to(to)
    , m_start(start)
{
    platform::onKey(period, Qt::Key_F1, [this] { lookUp(); });
    platform::selectAllOnFocus(period);
}

void PeriodBox::lookUp()
{
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    const std::optional<shell::LookupRow> row =
        frmListView::ShowForm(periodLookup(s.CompCode, s.UnitCode), m_period->window());
    if (!row)
        return;
    const std::optional<PeriodChoice> chosen =
        periodChoice(row->value(1), row->value(2), m_start);
    if (!chosen)
        return;
    // Reached only when both dates were readable, so the pickers are never half-set.
    m_from->setDate(chosen->from);
    m_to->setDate(chosen->to);
    m_period->setText(chosen->text);
    // Help values 1 and 2 in the session are cleared only after the choice has been copied into
    // the controls.
    auto &help = mdlTarvelo::session().HelpValue;
    help[1].clear();
    help[2].clear();
}

// The lookup ignores the typed text and always returns the full unit list for the box's kind.
UnitBox::UnitBox(QLineEdit *box, UnitBoxKind kind, QWidget *next)
    : NamedCodeBox(
          box, QStringLiteral("unit"), [kind](const QString &) { return unitLookup(kind); },
          DeleteKey::Empties)
    , m_next(next)
{
    platform::selectAllOnFocus(box);
    if (kind == UnitBoxKind::UnitCode)
        platform::onEnter(box, [this] { enter(); });
}

void UnitBox::enter()
{
    // An empty box warns and keeps the focus; a filled one moves the focus on, or does nothing
    // when `next` is null.
    if (box()->text().isEmpty()) {
        platform::inform(kSelectTheUnit);
        box()->setFocus();
    } else if (m_next) {
        m_next->setFocus(Qt::OtherFocusReason);
    }
}

DepartmentBox::DepartmentBox(QLineEdit *box)
    : LookupBox(box, QStringLiteral("department"))
{
    // Read-only, so the text changes only through the lookup's fill, which also sets the Tag.
    box->setReadOnly(true);
    platform::selectAllOnFocus(box);
}

shell::LookupQuery DepartmentBox::query() const
{
    return departmentLookup();
}

void DepartmentBox::fill(const shell::LookupRow &row)
{
    setTag(box(), row.code());
    box()->setText(row.name());
}

bool DepartmentBox::chosen() const
{
    // The choice rests on the Tag, not on the visible text.
    return !Tag(box()).isEmpty();
}

QString DepartmentBox::code() const
{
    return Tag(box());
}

PayHeadBox::PayHeadBox(QLineEdit *code, QLineEdit *name, PayHeadList list)
    : LookupBox(code, QStringLiteral("pay head"))
    , m_name(name)
    , m_list(list)
{
    answerDelete(code, [code, name] {
        code->clear();
        name->clear();
    });
    // Every text change clears the name, including the one fill makes when it writes the code.
    connect(code, &QLineEdit::textChanged, this, [name] { name->clear(); });
}

shell::LookupQuery PayHeadBox::query() const
{
    return payHeadLookup(m_list);
}

void PayHeadBox::fill(const shell::LookupRow &row)
{
    // The code goes in first because its textChanged empties the name box; setting the name after
    // it keeps the name.
    box()->setText(row.code());
    m_name->setText(row.name());
}

bool PayHeadBox::chosen() const
{
    // The name box is non-empty only after a fill that no later edit of the code has followed.
    return !m_name->text().isEmpty();
}

QString PayHeadBox::code() const
{
    return m_name->text().isEmpty() ? QString() : box()->text();
}

// Like the unit box, the lookup ignores the typed text and always lists every employee type.
EmployeeTypeBox::EmployeeTypeBox(QLineEdit *box)
    : NamedCodeBox(box, QStringLiteral("employee type"),
                   [](const QString &) { return employeeTypeLookup(); }, DeleteKey::Empties)
{
    platform::selectAllOnFocus(box);
}

} // namespace reports::ui
