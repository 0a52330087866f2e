#include "filterboxes.h"

#include "employees/employeelist.h"
#include "employees/ui/tag.h"
#include "platform/ui/conventions.h"
#include "platform/ui/datebox.h"
#include "platform/ui/gridform.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>

#include <functional>

namespace attendance::ui {

namespace {

using LookupFor = std::function<shell::LookupQuery(const QString &)>;

void lookUp(QWidget *window, QLineEdit *box, const LookupFor &lookup)
{
    const std::optional<shell::LookupRow> row = frmListView::ShowForm(lookup(box->text()), window);
    // The lookup's values are not left for the next window to find.
    auto &help = mdlTarvelo::session().HelpValue;
    help[1].clear();
    help[2].clear();
    if (!row)
        return;
    employees::ui::setTag(box, row->code());
    box->setText(row->name());
}

} // namespace

RegisterFilters::RegisterFilters(QWidget *window)
    : DtFrom(platform::namedDateBox(window, QStringLiteral("DtFrom")))
    , DtTo(platform::namedDateBox(window, QStringLiteral("DtTo")))
    , TxUnitName(platform::makeNamed<QLineEdit>(window, "TxUnitName"))
    , TxDeptName(platform::makeNamed<QLineEdit>(window, "TxDeptName"))
    , TxDesigName(platform::makeNamed<QLineEdit>(window, "TxDesigName"))
    , grid(new QGridLayout)
{
    const QDate today = QDate::currentDate();
    DtFrom->setDate(QDate(today.year(), today.month(), 1));
    DtTo->setDate(today);

    platform::addLabelled(grid, 0, 0, QStringLiteral("From"), DtFrom);
    platform::addLabelled(grid, 0, 2, QStringLiteral("To"), DtTo);
    platform::addLabelled(grid, 1, 0, QStringLiteral("Unit"), TxUnitName);
    platform::addLabelled(grid, 1, 2, QStringLiteral("Department"), TxDeptName);
    platform::addLabelled(grid, 1, 4, QStringLiteral("Designation"), TxDesigName);
    for (int col : {1, 3, 5})
        grid->setColumnStretch(col, 1);

    const std::pair<QLineEdit *, LookupFor> boxes[] = {
        {TxUnitName, &employees::EmployeeList::unitLookup},
        {TxDeptName, &employees::EmployeeList::departmentLookup},
        {TxDesigName, &employees::EmployeeList::designationLookup},
    };
    for (const auto &[box, lookup] : boxes) {
        platform::selectAllOnFocus(box);
        platform::onKey(box, Qt::Key_F1,
                        [window, box = box, lookup = lookup] { lookUp(window, box, lookup); });
    }
    platform::onKey(TxUnitName, Qt::Key_Delete, [unit = TxUnitName] {
        employees::ui::setTag(unit, QString());
        unit->clear();
    });
}

} // namespace attendance::ui
