#include "filterboxes.h"

#include "employees/employeelist.h"
#include "employees/ui/tag.h"
#include "platform/ui/conventions.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"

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

void wireFilterBoxes(QWidget *window, QLineEdit *unit, QLineEdit *department,
                     QLineEdit *designation)
{
    const std::pair<QLineEdit *, LookupFor> boxes[] = {
        {unit, &employees::EmployeeList::unitLookup},
        {department, &employees::EmployeeList::departmentLookup},
        {designation, &employees::EmployeeList::designationLookup},
    };
    for (const auto &[box, lookup] : boxes) {
        platform::selectAllOnFocus(box);
        platform::onKey(box, Qt::Key_F1,
                        [window, box = box, lookup = lookup] { lookUp(window, box, lookup); });
    }
    platform::onKey(unit, Qt::Key_Delete, [unit] {
        employees::ui::setTag(unit, QString());
        unit->clear();
    });
}

} // namespace attendance::ui
