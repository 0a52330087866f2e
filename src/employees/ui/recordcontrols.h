#pragma once

#include "employees/employeerecord.h"

class QWidget;

// Both employee windows hold one employee record in controls of the same names; these
// move a record between such a window and an EmployeeRecord, finding the controls by
// object name.
namespace employees::ui {

// The record as the window's controls hold it. The window adds what it keeps outside
// its controls (the photo, the leave credits as loaded, an exit date).
EmployeeRecord readRecord(const QWidget &window);

// Shows a record in the window's controls: the grids cut to their designed rows (more
// when the lists need them) and numbered when `numberGrids` holds. A weekly off other
// than 1 to 7 leaves the day buttons as they are.
void showRecord(QWidget &window, const EmployeeRecord &record, bool numberGrids);

// The boxes whose text the save stores as typed take no more than their column holds.
void limitToColumns(QWidget &window);

} // namespace employees::ui
