#pragma once

#include "shell/employeelookup.h"
#include "shell/ui/lookupbox.h"

#include <QString>
#include <QStringList>

#include <functional>

class QLineEdit;
class QWidget;

namespace shell::ui {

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
// LookupBox: a displayed code or a name typed by hand is taken when it is one listed
// employee's, and fills the box as choosing that employee would.
class EmployeeCodeBox : public LookupBox
{
public:
    // A window's own list for the box's text, in the columns of EmployeeLookup.
    using Lookup = std::function<LookupQuery(const QString &typed)>;

    EmployeeCodeBox(QLineEdit *code, const EmployeeShown &shown,
                    EmployeeLookup listed = listedEmployees(Listed::Active, ListedBy::Name));
    EmployeeCodeBox(QLineEdit *code, const EmployeeShown &shown, Lookup lookup);

    // The chosen employee's serial, "" when none is in force.
    QString serial() const;
    // From now on only employees posted in these units are listed.
    void restrictToUnits(const QStringList &units) { m_listed.units = units; }
    // How the list shares its width (the designation's column the wider by default).
    void setColumns(EmployeeColumns columns) { m_listed.columns = columns; }
    // The list selects these fields after the serial, as hidden columns 8 onward.
    void selectAlso(const QStringList &fields) { m_listed.extraFields = fields; }
    // What else a choice fills from the chosen row, once `shown` holds it.
    void fillAlso(std::function<void(const LookupRow &row)> fill) { m_fillAlso = std::move(fill); }

protected:
    LookupQuery query() const override;
    void fill(const LookupRow &row) override;
    bool chosen() const override;
    void choiceDropped() override;

private:
    EmployeeShown m_shown;
    EmployeeLookup m_listed;
    Lookup m_lookup; // the window's own list, instead of m_listed's
    std::function<void(const LookupRow &)> m_fillAlso;
};

} // namespace shell::ui
