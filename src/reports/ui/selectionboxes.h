#pragma once

#include "reports/selectionlookups.h"

#include "employees/ui/namedcodebox.h"
#include "shell/ui/employeecodebox.h"
#include "shell/ui/lookupbox.h"

#include <QObject>
#include <QString>

class QLineEdit;
namespace platform {
class DateBox;
}

// The selection boxes of the report windows. A window creates its own controls (with
// their object names) and lays them out; a box object attaches to them, answers their
// keys and keeps the choice in them: the visible text, the hidden Tag (a code, read
// with shell::ui::Tag) and the companions it fills. The box objects are children of
// their text box and live as long as it does.
//
// Common rules:
// - F1 (Shift and Ctrl too) opens the box's lookup list; the box copies the chosen row
//   into its controls and then empties the lookup results it used.
// - A lookup that finds nothing, or a list closed without a choice, leaves every
//   control of the box as it was.
// - Boxes that react to edits drop their code (or companions) on every change of their
//   text that leaves another text than the lookup put there, also a change made by code;
//   so a choice is in force only while the box shows the text the lookup put there.
// - The unit, pay-head, employee-type and employee boxes are shell::ui::LookupBox: a
//   window's Show first asks them to take() what they show (LookupBox::takeAll), so a
//   text typed by hand is either the one entry it names or refused, never an old code.
// - The employee boxes are shell::ui::EmployeeCodeBox (code in the text, serial in the
//   Tag, name in the name box, or in the six labels of the pay slip).
// - Enter chains between boxes are the window's (platform::enterMovesAlong); only the
//   `TxUnitCode` box moves the focus on Enter itself, after its emptiness test. Create
//   that box after the window's chains: the filter installed last sees the key first.
namespace reports::ui {

// `TxPeriod` with the pickers `DtFrom` and `DtTo`: lists the salary periods that the
// current company ran in the current unit. A choice sets `DtFrom` to the period's first
// day (or the first day of the marker's month, as `start` says), `DtTo` to the marker's
// day, then the box's text to the period text. Typing changes only the text; the pickers
// keep their dates. Selects its text on focus.
class PeriodBox : public QObject
{
public:
    PeriodBox(QLineEdit *period, platform::DateBox *from, platform::DateBox *to,
              PeriodStart start = PeriodStart::TextsFirstDay);
    void lookUp();

private:
    QLineEdit *m_period;
    platform::DateBox *m_from;
    platform::DateBox *m_to;
    PeriodStart m_start;
};

// A unit box (employees::ui::NamedCodeBox): every unit by priority; Delete empties code and
// text, and the box selects its text on focus. `UnitBoxKind::UnitCode` (`TxUnitCode`) answers
// Enter: when empty, "Please Select the Unit.   " and the focus stays; otherwise the focus
// moves to `next`. `UnitBoxKind::Unit` (`TxUnit`) leaves Enter to the window.
class UnitBox : public ::employees::ui::NamedCodeBox
{
public:
    UnitBox(QLineEdit *box, UnitBoxKind kind, QWidget *next = nullptr);

private:
    void enter();

    QWidget *m_next;
};

// `TxDeptCode`: read-only; the department's name in the text, the code in the Tag. It
// answers neither edits nor Delete: a department once chosen stays until another is.
// Selects its text on focus.
class DepartmentBox : public shell::ui::LookupBox
{
public:
    explicit DepartmentBox(QLineEdit *box);
    QString code() const;

protected:
    shell::LookupQuery query() const override;
    void fill(const shell::LookupRow &row) override;
    bool chosen() const override;
};

// `TxDeductionCode` with the name box `TxDeduction` (read-only): the pay-head code in the
// code box's text and its name in the name box. An edit of the code empties the name;
// Delete empties both. A typed code or name of one listed head is taken by Show. Selects
// the code box's text on focus.
class PayHeadBox : public shell::ui::LookupBox
{
public:
    PayHeadBox(QLineEdit *code, QLineEdit *name, PayHeadList list);
    // The pay head in force: the code box's text while the name box is not empty, else "".
    QString code() const;

protected:
    shell::LookupQuery query() const override;
    void fill(const shell::LookupRow &row) override;
    bool chosen() const override;

private:
    QLineEdit *m_name;
    PayHeadList m_list;
};

// `TxEmpType` (employees::ui::NamedCodeBox): every employee type by name; Delete empties
// code and text, and the box selects its text on focus.
class EmployeeTypeBox : public ::employees::ui::NamedCodeBox
{
public:
    explicit EmployeeTypeBox(QLineEdit *box);
};

} // namespace reports::ui
