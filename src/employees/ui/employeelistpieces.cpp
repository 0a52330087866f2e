/*
 * Gathers the pieces that every employee list shares. A row or New reaches the single employee
 * window by its registered name, with the serial passed through the session's PassCode. The rest
 * sets up the sheet headings, lays out the filters and binds the list's keys. A filter box chosen
 * through a lookup keeps its code in the box's Tag, and this code leaves the box's text to the
 * list.
 */
#include "employeelistpieces.h"

#include "employees/ui/controls.h"
#include "platform/ui/conventions.h"
#include "platform/ui/prompts.h"
#include "platform/ui/windows.h"
#include "platform/workbook.h"
#include "shell/rights.h"
#include "shell/session.h"
#include "shell/ui/frmListView.h"
#include "shell/ui/tag.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>

using shell::ui::setTag;

namespace employees::ui {

namespace {

const QString kEmployeeWindow = QStringLiteral("frmEmployee");

} // namespace

void openEmployeeForm(const QString &serial)
{
    // Set before the window is shown, so a newly created form reads it in FormLoad.
    mdlTarvelo::session().PassCode = serial;
    // A new form reads PassCode as it loads and Cancel puts it in view mode; a form
    // already open is told which employee to show.
    const bool wasOpen = platform::Windows::find(kEmployeeWindow) != nullptr;
    QWidget *form = platform::Windows::showByName(kEmployeeWindow);
    if (!form)
        return;
    // There are two cases. When the window was already open and a serial is given, ShowEmployee is
    // invoked with it; in every other case CmCancel_Click is. A direct connection runs the named
    // method before this returns, and the method must be invokable by that name.
    if (wasOpen && !serial.isEmpty())
        QMetaObject::invokeMethod(form, "ShowEmployee", Qt::DirectConnection, Q_ARG(QString, serial));
    else
        QMetaObject::invokeMethod(form, "CmCancel_Click", Qt::DirectConnection);
}

void newEmployeeFromList()
{
    if (!shell::rights::allowed(shell::rights::Right::NewEmployeeFromList)) {
        platform::refuse(QStringLiteral("You are Not Allowed to do this task.   "));
        return;
    }
    // When the window cannot be shown, nothing happens; otherwise its New is clicked as if by
    // hand.
    if (QWidget *form = platform::Windows::showByName(kEmployeeWindow))
        QMetaObject::invokeMethod(form, "CmNew_Click", Qt::DirectConnection);
}

void setUpListSheet(platform::Worksheet &ws, std::span<const EmployeeListColumn> columns,
                    int rows, int serialColumn)
{
    // Entry [0] is skipped, so eight entries give seven columns, numbered 1 to 7. Each heading
    // goes in row 1.
    const int count = int(columns.size()) - 1;
    ws.setMaxCols(count);
    ws.setMaxRows(rows);
    for (int c = 1; c <= count; ++c) {
        ws.setColWidthChars(c, columns[size_t(c)].width);
        ws.setText(1, c, columns[size_t(c)].heading);
    }
    ws.setColHidden(serialColumn, true);
}

QGridLayout *filterGrid()
{
    auto *filters = new QGridLayout;
    filters->setHorizontalSpacing(8);
    filters->setVerticalSpacing(6);
    // Labels sit in columns 0, 2 and 4; only the box columns stretch.
    for (int col : {1, 3, 5})
        filters->setColumnStretch(col, 1);
    return filters;
}

void addFilter(QGridLayout *grid, int row, int col, const QString &caption, QWidget *box,
               int span)
{
    // The label goes in `col` and the box in `col + 1`, spanning `span` columns.
    grid->addWidget(buddyLabel(box->parentWidget(), caption, box), row, col);
    grid->addWidget(box, row, col + 1, 1, span);
}

void addPresenceFilter(QGridLayout *grid, int row, int col, QComboBox *items,
                       QComboBox *options, int span)
{
    grid->addWidget(buddyLabel(items->parentWidget(), QStringLiteral("Select"), items), row, col);
    auto *presence = new QHBoxLayout;
    items->setMinimumWidth(130);
    options->setMinimumWidth(80);
    presence->addWidget(items);
    presence->addWidget(options);
    presence->addStretch(1);
    grid->addLayout(presence, row, col + 1, 1, span);
}

void fillPresenceFilter(QComboBox *items, QComboBox *options, const QStringList &particulars)
{
    items->addItems(particulars);
    options->addItems({QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("Both")});
    items->setCurrentIndex(-1);
    options->setCurrentIndex(-1);
}

QHBoxLayout *activityRow(QCheckBox *active, QCheckBox *inactive)
{
    auto *ticks = new QHBoxLayout;
    ticks->addWidget(active);
    ticks->addSpacing(12);
    ticks->addWidget(inactive);
    ticks->addStretch(1);
    return ticks;
}

std::optional<shell::LookupRow> chooseFilter(QWidget *window, QLineEdit *box,
                                             const shell::LookupQuery &query)
{
    // No row from the lookup returns nothing and leaves the box and the session unchanged.
    std::optional<shell::LookupRow> row = frmListView::ShowForm(query, window);
    if (!row)
        return std::nullopt;
    auto &session = mdlTarvelo::session();
    session.HelpValue[1].clear();
    session.HelpValue[2].clear();
    // Only the Tag is set; the box's text is left for the list to fill.
    setTag(box, row->code());
    return row;
}

void emptyFilter(QLineEdit *box)
{
    setTag(box, QString());
    box->clear();
}

void employeeListKeys(QWidget *window, const ListActions &actions)
{
    // F11 and F3 are chained onto the standard list keys that listKeys binds.
    platform::listKeys(window, actions.newEmployee, actions.refresh, actions.close)
        ->on(Qt::Key_F11, actions.exportList)
        .on(Qt::Key_F3, actions.openCurrent);
}

} // namespace employees::ui
