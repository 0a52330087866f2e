#pragma once

#include "shell/employeelookup.h"
#include "shell/ui/lookupbox.h"

#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace employees::ui {

// Which employees a box lists: the active ones, those in service whether disabled or not,
// those not disabled whatever their service state (the fill-in run covers them), or
// everyone of the company (the pay slip of a past period is asked for employees who have
// left since).
enum class Listed { Active, InService, NotDisabled, Everyone };
// The order of the list: the report windows and the lists of entries by name, the runs and
// the slips by displayed code.
enum class ListedBy { Name, Code };

// The employees of the current company that a box lists, in every unit.
shell::EmployeeLookup listedEmployees(Listed listed, ListedBy by);

// The controls beside the code box that a choice fills, each a QLineEdit or a QLabel (left
// out where null): the chosen employee's name, designation, department, unit, company and
// serial.
struct EmployeeShown
{
    QWidget *name = nullptr;
    QWidget *designation = nullptr;
    QWidget *department = nullptr;
    QWidget *unit = nullptr;
    QWidget *company = nullptr;
    QWidget *serial = nullptr;
};

// The box that chooses an employee by displayed code, in every window that takes one. F1
// (Shift and Ctrl too) lists the employees of `listed` (of the current company, for the
// box's text: every one when the box is empty, else those whose displayed code or name
// holds it). A choice puts the displayed code into the box, the serial into its Tag and the
// rest into `shown`, and empties the lookup results it used; a lookup that finds nobody, or
// a list closed without a choice, leaves all of it as it was.
//
// A choice is in force only while the box shows the code it put there: a key, a Backspace
// or a paste that leaves another text drops it before anyone reading the box hears of the
// edit, and empties the Tag and `shown`. What the box shows then decides, as in every
// shell::ui::LookupBox: a displayed code or a name typed by hand is taken when it is one
// listed employee's, and fills the box as choosing that employee would.
class EmployeeCodeBox : public shell::ui::LookupBox
{
public:
    EmployeeCodeBox(QLineEdit *code, const EmployeeShown &shown,
                    shell::EmployeeLookup listed = listedEmployees(Listed::Active, ListedBy::Name));

    // The chosen employee's serial, "" when none is in force.
    QString serial() const;
    // From now on only employees posted in these units are listed.
    void restrictToUnits(const QStringList &units) { m_listed.units = units; }
    // How the list shares its width (the designation's column the wider by default).
    void setColumns(shell::EmployeeColumns columns) { m_listed.columns = columns; }

protected:
    shell::LookupQuery query() const override;
    void fill(const shell::LookupRow &row) override;
    bool chosen() const override;
    void choiceDropped() override;

private:
    EmployeeShown m_shown;
    shell::EmployeeLookup m_listed;
};

} // namespace employees::ui
