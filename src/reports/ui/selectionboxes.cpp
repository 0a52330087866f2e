#include "reports/ui/selectionboxes.h"

#include "employees/ui/tag.h"
#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>

namespace reports::ui {

using employees::ui::setTag;
using employees::ui::Tag;

namespace {

const QString kSelectTheUnit = QStringLiteral("Please Select the Unit.   ");

// Opens the list of a box; the caller copies the row, then forgets the results.
std::optional<shell::LookupRow> lookUpFor(QWidget *box, const shell::LookupQuery &query)
{
    return frmListView::ShowForm(query, box->window());
}

void forgetResults()
{
    auto &help = mdlTarvelo::session().HelpValue;
    help[1].clear();
    help[2].clear();
}

// F1 opens the lookup; Delete, when given, empties the box.
void answerKeys(QLineEdit *box, std::function<void()> lookUp, std::function<void()> erase = {})
{
    platform::onKey(box, Qt::Key_F1, std::move(lookUp));
    if (erase)
        platform::onKey(box, Qt::Key_Delete, std::move(erase));
    platform::selectAllOnFocus(box);
}

// Enter in one box, answered before the window's own Enter chains.
class EnterFilter : public QObject
{
public:
    EnterFilter(QWidget *box, std::function<bool()> action)
        : QObject(box)
        , m_action(std::move(action))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        return m_action();
    }

private:
    std::function<bool()> m_action;
};

} // namespace

PeriodBox::PeriodBox(QLineEdit *period, QDateEdit *from, QDateEdit *to, PeriodStart start)
    : QObject(period)
    , m_period(period)
    , m_from(from)
    , m_to(to)
    , m_start(start)
{
    answerKeys(period, [this] { lookUp(); });
}

void PeriodBox::lookUp()
{
    const mdlTarvelo::SessionState &s = mdlTarvelo::session();
    const std::optional<shell::LookupRow> row =
        lookUpFor(m_period, periodLookup(s.CompCode, s.UnitCode));
    if (!row)
        return;
    const std::optional<PeriodChoice> chosen =
        periodChoice(row->value(1), row->value(2), m_start);
    if (!chosen)
        return;
    m_from->setDate(chosen->from);
    m_to->setDate(chosen->to);
    m_period->setText(chosen->text);
    forgetResults();
}

UnitBox::UnitBox(QLineEdit *box, UnitBoxKind kind, QWidget *next)
    : QObject(box)
    , m_box(box)
    , m_kind(kind)
    , m_next(next)
{
    answerKeys(box, [this] { lookUp(); },
               [this] {
                   setTag(m_box, QString());
                   m_box->clear();
               });
    if (kind == UnitBoxKind::UnitCode) {
        connect(box, &QLineEdit::textChanged, this, [this] { setTag(m_box, QString()); });
        new EnterFilter(box, [this] { return enter(); });
    }
}

void UnitBox::lookUp()
{
    const std::optional<shell::LookupRow> row = lookUpFor(m_box, unitLookup(m_kind));
    if (!row)
        return;
    m_box->setText(row->name());
    setTag(m_box, row->code());
    forgetResults();
}

QString UnitBox::code() const
{
    return m_box->text().isEmpty() ? QString() : Tag(m_box);
}

bool UnitBox::enter()
{
    if (m_box->text().isEmpty()) {
        platform::inform(kSelectTheUnit);
        m_box->setFocus();
    } else if (m_next) {
        m_next->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

DepartmentBox::DepartmentBox(QLineEdit *box)
    : QObject(box)
    , m_box(box)
{
    box->setReadOnly(true);
    answerKeys(box, [this] { lookUp(); });
}

void DepartmentBox::lookUp()
{
    const std::optional<shell::LookupRow> row = lookUpFor(m_box, departmentLookup());
    if (!row)
        return;
    setTag(m_box, row->code());
    m_box->setText(row->name());
    forgetResults();
}

QString DepartmentBox::code() const
{
    return Tag(m_box);
}

PayHeadBox::PayHeadBox(QLineEdit *code, QLineEdit *name, PayHeadList list)
    : QObject(code)
    , m_code(code)
    , m_name(name)
    , m_list(list)
{
    answerKeys(code, [this] { lookUp(); },
               [this] {
                   m_code->clear();
                   m_name->clear();
               });
    connect(code, &QLineEdit::textChanged, this, [this] { m_name->clear(); });
}

void PayHeadBox::lookUp()
{
    const std::optional<shell::LookupRow> row = lookUpFor(m_code, payHeadLookup(m_list));
    if (!row)
        return;
    m_code->setText(row->code());
    m_name->setText(row->name());
    forgetResults();
}

QString PayHeadBox::code() const
{
    return m_name->text().isEmpty() ? QString() : m_code->text();
}

EmployeeTypeBox::EmployeeTypeBox(QLineEdit *box)
    : QObject(box)
    , m_box(box)
{
    answerKeys(box, [this] { lookUp(); },
               [this] {
                   setTag(m_box, QString());
                   m_box->clear();
               });
    connect(box, &QLineEdit::textChanged, this, [this] { setTag(m_box, QString()); });
}

void EmployeeTypeBox::lookUp()
{
    const std::optional<shell::LookupRow> row = lookUpFor(m_box, employeeTypeLookup());
    if (!row)
        return;
    m_box->setText(row->name());
    setTag(m_box, row->code());
    forgetResults();
}

QString EmployeeTypeBox::code() const
{
    return m_box->text().isEmpty() ? QString() : Tag(m_box);
}

} // namespace reports::ui
