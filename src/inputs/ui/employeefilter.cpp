#include "employeefilter.h"

#include "inputs/ui/entrywindow.h"
#include "masters/ui/recordbuttons.h"
#include "platform/ui/conventions.h"
#include "shell/employeelookup.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace inputs::ui {

EmployeeFilter::EmployeeFilter(QWidget *window, std::function<void()> enter)
    : QObject(window)
    , m_window(window)
{
    TxEmpCode = typedBox(window, "TxEmpCode");
    TxName = lockedBox(window, "TxName");
    TxName->setMinimumWidth(TxName->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 24);
    auto *label = new QLabel(QStringLiteral("Employee Code"), window);
    label->setBuddy(TxEmpCode);
    m_label = label;

    platform::onKey(TxEmpCode, Qt::Key_F1, [this] { lookUp(); });
    TxEmpCode->installEventFilter(this);
    connect(TxEmpCode, &QLineEdit::textChanged, TxName, &QLineEdit::clear);
    masters::ui::onEnter(TxEmpCode, [this, enter = std::move(enter)] {
        if (!TxName->text().isEmpty())
            enter();
    });
    platform::selectAllOnFocus(TxEmpCode);
}

bool EmployeeFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Delete ends the filter and goes on to the box, which deletes as it always does.
    if (watched == TxEmpCode && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        m_serial.clear();
        TxName->clear();
    }
    return false;
}

QList<QWidget *> EmployeeFilter::widgets() const
{
    return {m_label, TxEmpCode, TxName};
}

void EmployeeFilter::lookUp()
{
    shell::EmployeeLookup lookup;
    lookup.compCode = mdlTarvelo::session().CompCode;
    lookup.typed = TxEmpCode->text();
    lookup.extraFields = {QStringLiteral("emp_basic")};
    const std::optional<shell::LookupRow> row = frmListView::ShowForm(lookup.query(), m_window);
    if (!row)
        return;
    TxEmpCode->setText(row->value(1));
    TxName->setText(row->value(2));
    m_serial = row->value(7);
}

} // namespace inputs::ui
