#pragma once

#include "reports/selectionlookups.h"

#include "employees/ui/employeeboxes.h"

#include <QObject>
#include <QString>

class QDateEdit;
class QLineEdit;

// The selection boxes of the report windows. A window creates its own controls (with
// their object names) and lays them out; a box object attaches to them, answers their
// keys and keeps the choice in them: the visible text, the hidden Tag (a code, read
// with employees::ui::Tag) and the companions it fills. The box objects are children of
// their text box and live as long as it does.
//
// Common rules:
// - F1 (Shift and Ctrl too) opens the box's lookup list; the box copies the chosen row
//   into its controls and then empties the lookup results it used.
// - A lookup that finds nothing, or a list closed without a choice, leaves every
//   control of the box as it was.
// - Boxes that react to edits drop their code (or companions) on every change of their
//   text, also a change made by code; so a choice is in force only while the box shows
//   the text the lookup put there.
// - The employee boxes are employees::ui::EmployeeBox (code, name and serial in the
//   Tag) and employees::ui::EmployeeLabelsBox (the pay slip's six labels).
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
    PeriodBox(QLineEdit *period, QDateEdit *from, QDateEdit *to,
              PeriodStart start = PeriodStart::TextsFirstDay);
    void lookUp();

private:
    QLineEdit *m_period;
    QDateEdit *m_from;
    QDateEdit *m_to;
    PeriodStart m_start;
};

// A unit box: the unit's name in the text, the code in the Tag; every unit by priority.
// Delete empties code and text. `UnitBoxKind::UnitCode` (`TxUnitCode`) drops the code on
// any edit and answers Enter: when empty, "Please Select the Unit.   " and the focus
// stays; otherwise the focus moves to `next`. `UnitBoxKind::Unit` (`TxUnit`) keeps the
// code of the last choice when its text is overtyped, and leaves Enter to the window.
// Selects its text on focus.
class UnitBox : public QObject
{
public:
    UnitBox(QLineEdit *box, UnitBoxKind kind, QWidget *next = nullptr);
    void lookUp();
    // The unit code in force, "" when the box is empty (a hand-typed name in `TxUnit`
    // still gives the code chosen last).
    QString code() const;

private:
    bool enter();

    QLineEdit *m_box;
    UnitBoxKind m_kind;
    QWidget *m_next;
};

// `TxDeptCode`: read-only; the department's name in the text, the code in the Tag. It
// answers neither edits nor Delete: a department once chosen stays until another is.
// Selects its text on focus.
class DepartmentBox : public QObject
{
public:
    explicit DepartmentBox(QLineEdit *box);
    void lookUp();
    QString code() const;

private:
    QLineEdit *m_box;
};

// `TxDeductionCode` with the name box `TxDeduction` (read-only): the pay-head code in the
// code box's text and its name in the name box. An edit of the code empties the name;
// Delete empties both. Selects the code box's text on focus.
class PayHeadBox : public QObject
{
public:
    PayHeadBox(QLineEdit *code, QLineEdit *name, PayHeadList list);
    void lookUp();
    // The pay head in force: the code box's text while the name box is not empty, else "".
    QString code() const;

private:
    QLineEdit *m_code;
    QLineEdit *m_name;
    PayHeadList m_list;
};

// `TxEmpType`: the type's name in the text, the code in the Tag; an edit drops the code,
// Delete empties both. Selects its text on focus.
class EmployeeTypeBox : public QObject
{
public:
    explicit EmployeeTypeBox(QLineEdit *box);
    void lookUp();
    QString code() const;

private:
    QLineEdit *m_box;
};

} // namespace reports::ui
