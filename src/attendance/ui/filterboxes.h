#pragma once

#include <QString>

#include <optional>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace employees::ui {
class NamedCodeBox;
}

namespace platform {
class DateBox;
}

namespace attendance::ui {

// The period and the unit, department and designation boxes the attendance reports filter
// by, under the names the windows give them.
//
// The period opens on the month so far, from its first day to today. Each name box shows
// a name and keeps its code as its Tag (employees::ui::NamedCodeBox); F1 opens the lookup
// of the names holding the box's text (all of them for an empty box), and a choice puts the
// name and the code into the box. A lookup that finds nothing leaves the box as it was.
// Delete in the unit box forgets the unit; the other two boxes delete as any box does. The
// boxes select their text on focus.
//
// What a box shows decides what a report takes from it: nothing for an empty box, the
// entry of a choice while the box shows its name, the one entry a typed name names; any
// other text is refused.
class RegisterFilters
{
public:
    // A window makes them before its other controls, which follow them in the tab order.
    explicit RegisterFilters(QWidget *window);

    // Whether a report may take what the name boxes show (shell::ui::LookupBox::take): a
    // typed name of one entry fills its box, any other text is refused with a message and
    // the focus on its box.
    bool take() const;
    // The codes of the boxes as taken; none for an empty box.
    struct Codes
    {
        std::optional<QString> unit;
        std::optional<QString> department;
        std::optional<QString> designation;
    };
    Codes codes() const;

    platform::DateBox *DtFrom;
    platform::DateBox *DtTo;
    QLineEdit *TxUnitName;
    QLineEdit *TxDeptName;
    QLineEdit *TxDesigName;
    // "From" and "To" in the cells 0 to 3 of the first row, "Unit", "Department" and
    // "Designation" in the cells 0 to 5 of the second; the boxes' columns stretch. The
    // window puts its own controls in the cells left free and lays the grid out.
    QGridLayout *grid;

private:
    employees::ui::NamedCodeBox *m_unit;
    employees::ui::NamedCodeBox *m_department;
    employees::ui::NamedCodeBox *m_designation;
};

} // namespace attendance::ui
