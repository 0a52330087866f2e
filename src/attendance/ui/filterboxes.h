#pragma once

class QGridLayout;
class QLineEdit;
class QWidget;

namespace platform {
class DateBox;
}

namespace attendance::ui {

// The period and the unit, department and designation boxes the attendance reports filter
// by, under the names the windows give them.
//
// The period opens on the month so far, from its first day to today. Each name box shows
// a name and keeps its code as its Tag; F1 opens the lookup of the names holding the box's
// text (all of them for an empty box), and a choice puts the name and the code into the
// box. A lookup that finds nothing leaves the box as it was. Delete in the unit box forgets
// the unit; the other two boxes do not answer Delete. The boxes select their text on focus.
struct RegisterFilters
{
    // A window makes them before its other controls, which follow them in the tab order.
    explicit RegisterFilters(QWidget *window);

    platform::DateBox *DtFrom;
    platform::DateBox *DtTo;
    QLineEdit *TxUnitName;
    QLineEdit *TxDeptName;
    QLineEdit *TxDesigName;
    // "From" and "To" in the cells 0 to 3 of the first row, "Unit", "Department" and
    // "Designation" in the cells 0 to 5 of the second; the boxes' columns stretch. The
    // window puts its own controls in the cells left free and lays the grid out.
    QGridLayout *grid;
};

} // namespace attendance::ui
