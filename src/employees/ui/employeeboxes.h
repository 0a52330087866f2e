#pragma once

#include "shell/employeelookup.h"
#include "shell/ui/lookupbox.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QLabel;
class QLineEdit;

namespace employees::ui {

// The employee code boxes. F1 (Shift and Ctrl too) opens the company's active employees
// in the lookup list: every one when the box is empty, else those whose displayed code
// or name holds the box's text. A choice puts the displayed code into the box; any
// later edit of the box drops what the choice filled, so a chosen employee is in force
// only while the box shows the code the lookup put there. A lookup that finds nobody
// (or is closed without a choice) leaves the box and its companions as they were. Each
// box empties the lookup results (HelpValue1 to HelpValue7) it used. A report's Show asks
// the box to take() what it shows (shell::ui::LookupBox): a displayed code or a name
// typed by hand is taken when it is one employee's of the list.

// Which employees a box lists: the active ones, those in service whether disabled or not,
// those not disabled whatever their service state (the fill-in run covers them), or
// everyone of the company (the pay slip of a past period is asked for employees who have
// left since).
enum class Listed { Active, InService, NotDisabled, Everyone };

// The box with a name box: the name goes into `name`, the serial into the code box's Tag.
// The report windows list employees by name.
class EmployeeBox : public shell::ui::LookupBox
{
public:
    EmployeeBox(QLineEdit *code, QLineEdit *name, Listed listed = Listed::Active);

    // The chosen employee's serial, "" when none is in force.
    QString serial() const;
    // From now on only employees posted in these units are listed.
    void restrictToUnits(const QStringList &units) { m_units = units; }
    // How the list shares its width (the designation's column the wider by default).
    void setColumns(shell::EmployeeColumns columns) { m_columns = columns; }

protected:
    shell::LookupQuery query() const override;
    void fill(const shell::LookupRow &row) override;
    bool chosen() const override;

private:
    void edited();

    QLineEdit *m_name;
    Listed m_listed;
    std::optional<QStringList> m_units;
    shell::EmployeeColumns m_columns = shell::EmployeeColumns::WideDesignation;
};

// The box with the six particulars labels of the salary run and the pay slip, which list
// employees by displayed code. The serial shows in LbSerialNo; the box's own Tag is not
// used. The box selects its text when it gets the focus.
struct EmployeeLabels
{
    QLabel *name = nullptr;
    QLabel *designation = nullptr;
    QLabel *department = nullptr;
    QLabel *unit = nullptr;
    QLabel *company = nullptr;
    QLabel *serial = nullptr;
};

class EmployeeLabelsBox : public shell::ui::LookupBox
{
public:
    EmployeeLabelsBox(QLineEdit *code, const EmployeeLabels &labels,
                      Listed listed = Listed::Active);

    // LbSerialNo: the chosen employee's serial, "" when none is in force.
    QString serial() const;

protected:
    shell::LookupQuery query() const override;
    void fill(const shell::LookupRow &row) override;
    bool chosen() const override;

private:
    void edited();

    EmployeeLabels m_labels;
    Listed m_listed;
};

} // namespace employees::ui
