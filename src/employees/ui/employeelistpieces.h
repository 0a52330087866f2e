#pragma once

#include <functional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QString;
class QWidget;

// What the windows that list employees share: the way to the employee form from a row or
// by New, the filter rows and the keys.
namespace employees::ui {

// The employee form on the employee with `serial`, in view mode: a form already open is
// told to show him; an empty serial opens the form with nobody loaded.
void openEmployeeForm(const QString &serial);

// New of an employee list: the employee form starts a new employee, for the users who may
// start one from a list; the others are refused.
void newEmployeeFromList();

// The presence filter of an employee list: the particular and whether the employees have
// it, side by side.
QHBoxLayout *presenceRow(QComboBox *items, QComboBox *options);
// The Active and Inactive ticks of an employee list.
QHBoxLayout *activityRow(QCheckBox *active, QCheckBox *inactive);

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
