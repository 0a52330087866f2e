#pragma once

class QLineEdit;
class QWidget;

namespace attendance::ui {

// The unit, department and designation boxes of the attendance reports. Each shows a name
// and keeps its code as its Tag; F1 opens the lookup of the names holding the box's text
// (all of them for an empty box), and a choice puts the name and the code into the box.
// A lookup that finds nothing leaves the box as it was. Delete in the unit box forgets
// the unit; the other two boxes do not answer Delete. The boxes select their text on focus.
void wireFilterBoxes(QWidget *window, QLineEdit *unit, QLineEdit *department,
                     QLineEdit *designation);

} // namespace attendance::ui
