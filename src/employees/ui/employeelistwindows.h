#pragma once

// Lets the employee list and the service book be shown by name.
void registerEmployeeListWindows();

class QString;

namespace employees::ui {

// The employee form on the employee with `serial`, in view mode: a form already open is
// told to show him; an empty serial opens the form with nobody loaded.
void openEmployeeForm(const QString &serial);

// New of an employee list: the employee form starts a new employee, for the users who may
// start one from a list; the others are refused.
void newEmployeeFromList();

} // namespace employees::ui
