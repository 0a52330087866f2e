#pragma once

#include "employees/employeelist.h"
#include "shell/lookup.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <span>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QString;
class QWidget;

namespace platform {
class Worksheet;
}

// What the windows that list employees share: the way to the employee form from a row or
// by New, the sheet's headings, the filters and the keys.
namespace employees::ui {

// The employee form on the employee with `serial`, in view mode: a form already open is
// told to show him; an empty serial opens the form with nobody loaded.
void openEmployeeForm(const QString &serial);

// New of an employee list: the employee form starts a new employee, for the users who may
// start one from a list; the others are refused.
void newEmployeeFromList();

// The sheet of an employee list: the headings and widths of `columns` ([0] is not used)
// in row 1 of `rows` rows, the serial column hidden.
void setUpListSheet(platform::Worksheet &ws, std::span<const EmployeeListColumn> columns,
                    int rows, int serialColumn);

// The filters of an employee list, in a grid whose box columns 1, 3 and 5 take the room.
QGridLayout *filterGrid();
// A filter's caption, whose mnemonic moves to the box, and the box beside it over `span`
// columns.
void addFilter(QGridLayout *grid, int row, int col, const QString &caption, QWidget *box,
               int span = 1);
// The presence filter, "Select": the particular and whether the employees have it, side
// by side; `particulars` are the list's own, "Yes", "No" and "Both" the choices, none
// chosen.
void addPresenceFilter(QGridLayout *grid, int row, int col, QComboBox *items,
                       QComboBox *options, int span = 1);
void fillPresenceFilter(QComboBox *items, QComboBox *options, const QStringList &particulars);
// The Active and Inactive ticks of an employee list.
QHBoxLayout *activityRow(QCheckBox *active, QCheckBox *inactive);

// F1 in a filter box: a choice from the lookup list puts its code into the box's Tag and
// empties the lookup results it used; the box's text is the list's to set, as the lists
// refresh in ways of their own. Nothing when the lookup finds nothing or the list closes
// without a choice: the box keeps what it had.
std::optional<shell::LookupRow> chooseFilter(QWidget *window, QLineEdit *box,
                                             const shell::LookupQuery &query);
// Delete in a filter box: no text and no code.
void emptyFilter(QLineEdit *box);

// The keys of an employee list: F2 New, F5 refresh, F9 Close, F11 Export, and F3 opens
// the employee of the current row, as a double-click on it would.
struct ListActions
{
    std::function<void()> newEmployee;
    std::function<void()> refresh;
    std::function<void()> close;
    std::function<void()> exportList;
    std::function<void()> openCurrent;
};
void employeeListKeys(QWidget *window, const ListActions &actions);

} // namespace employees::ui
