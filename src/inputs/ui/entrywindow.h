#pragma once

#include "masters/savestatus.h"
#include "masters/ui/recordbuttons.h"

#include <QDate>
#include <QList>
#include <QWidget>

class QGridLayout;
class QLineEdit;

namespace platform {
class DateBox;
}
namespace shell::ui {
class EmployeeCodeBox;
}

namespace inputs::ui {

// The base of the entry windows of the month's inputs: one entry of one employee on one
// day, numbered from a counter of the current company and unit.
//
// What the base does for every member:
// - the controls every entry has, under their usual names: the serial box `LbSerialNo`,
//   the date picker `DtDate`, the employee boxes `TxEmpCode`, `TxSlNo`, `TxName`, `TxDept`,
//   `TxDesignation`, `TxUnit`, `TxCompany`, the title label and the buttons `CmNew`,
//   `CmEdit`, `CmCancel`, `CmClose` (`buttons()`);
// - view mode and entry mode (`SetEditMode`) and the edit state (`editFlag()`): New and
//   Save first ask the window's date and time boxes (platform::typedValuesHold), so that
//   neither reads a date or time the clerk did not type; New clears the boxes, takes the
//   day of the new entry (`newEntryDay`), shows the counter's next serial and ends the
//   edit state; Save runs `UpdateRecord` while the edit state is on, else `InsertRecord`,
//   and returns to view mode when it saved; Edit turns the edit state on (unless it needs
//   a serial and none is shown, or `editAllowed` says no) and disables the date picker
//   until the window closes (unless `setEditChangesDate`), and the boxes of
//   `setNewEntryOnlyBoxes` with it; Cancel only returns to view mode; Close unloads;
// - the public procedures the lists and reports call: `SetForm(day)`, `CmNew_Click`,
//   `CmCancel_Click`, and `ShowEntry(serial)` for an entry chosen while the window is open;
// - Load (`FormLoad`, which members call last in their constructor): view mode, the boxes
//   reset, and the entry whose serial is in PassCode loaded; PassCode is then cleared;
// - the employee code box (shell::ui::EmployeeCodeBox, `employeeBox()`): F1 lists the
//   active employees of the current company, a choice fills the employee boxes, and a
//   change of the code empties them, so that an employee is only ever taken whole from
//   the lookup;
// - `report`, which turns a save's outcome into the window's message.
//
// A member creates its own boxes, lays out the rows with `layOut`, names its boxes for
// the modes with `setEntryBoxes`, implements the hooks below and calls `FormLoad`. The
// windows' function keys are the ones their buttons' captions name.
class EntryWindow : public QWidget
{
    Q_OBJECT

public:
    bool editFlag() const { return m_editFlag; }
    bool entering() const { return m_buttons.entering(); }

    // Said where edits keep to the current unit when an edit matched no stored entry of it
    // (an entry never saved, an empty window, another unit's entry); the other windows say
    // masters::ui::kNothingSaved, as the masters do.
    inline static const QString kNothingSavedInUnit = QStringLiteral(
        "Nothing was saved: the entry shown is not a saved entry of this unit.   ");
    inline static const QString kEmployeeMissing =
        QStringLiteral("Please Enter the Employee Code.   ");
    inline static const QString kEmployeeNotChosen = QStringLiteral(
        "Please choose the employee from the list (F1 in Employee Code); only an active "
        "employee of this company can be entered.   ");

public Q_SLOTS:
    // Cancel: view mode; the boxes keep what they show.
    void CmCancel_Click();
    // New in view mode; Save in entry mode.
    void CmNew_Click();
    // The day for a new entry, then CmNew_Click.
    void SetForm(const QDate &day);
    // A list or report chose an entry while the window is open: it is shown in view mode,
    // unless an entry is being typed, which is kept. PassCode is cleared.
    void ShowEntry(const QString &serial);

protected:
    // One line of the form: a label and its box, and beside them a second box with or
    // without a label of its own; a line without a first box shows the second at the right.
    struct Row
    {
        Row(QString rowLabel, QWidget *rowBox, QString secondLabel = QString(),
            QWidget *secondBox = nullptr)
            : label(std::move(rowLabel))
            , box(rowBox)
            , label2(std::move(secondLabel))
            , box2(secondBox)
        {}

        QString label;
        QWidget *box;
        QString label2;
        QWidget *box2;
    };

    // `heading` is the title across the top when it differs from the caption.
    EntryWindow(const QString &objectName, const QString &caption, QWidget *parent,
                const QString &heading = QString());

    // Title, "Serial No" and the date, the employee's code and serial, name, `afterName`,
    // department, designation, unit, company, `afterCompany`, then the buttons.
    void layOut(const QString &dateLabel, const QList<Row> &afterName,
                const QList<Row> &afterCompany);
    // The boxes enabled exactly in entry mode, besides the employee boxes.
    void setEntryBoxes(const QList<QWidget *> &boxes) { m_entryBoxes = boxes; }
    // Of those, the boxes an edit leaves disabled: what the edit never stores.
    void setNewEntryOnlyBoxes(const QList<QWidget *> &boxes) { m_newEntryOnlyBoxes = boxes; }
    // Enter in the employee code box moves here once an employee is shown.
    void setAfterEmployee(QWidget *box) { m_afterEmployee = box; }
    // Edit does nothing while the serial box is empty.
    void setEditNeedsSerial(bool needsSerial) { m_editNeedsSerial = needsSerial; }
    // An edit stores the date too, so Edit leaves the date picker enabled.
    void setEditChangesDate(bool changes) { m_editChangesDate = changes; }
    // An edit changes only the entries keyed in the current unit.
    void setEditKeepsToUnit(bool keeps) { m_editKeepsToUnit = keeps; }
    void FormLoad();

    void SetEditMode(bool editing);
    masters::ui::RecordButtons &buttons() { return m_buttons; }
    // Empties the employee boxes, the code with them.
    void clearEmployee();
    // Shows the outcome of a save: true when saved, and the serial box then shows the
    // serial the entry was stored under. `duplicate` is said for a taken entry, with the
    // focus on `duplicateFocus` when one is given.
    bool report(const masters::SaveResult &result, const QString &duplicate,
                QWidget *duplicateFocus = nullptr);
    // A save check's refusal: the message (critical icon), the focus on the box to mend;
    // false, for the save to return.
    static bool refuseAt(const QString &message, QWidget *focus);

    virtual QString counterId() const = 0;
    // The table the window's entries are stored in, named to the lists beside it once a save
    // has stored one (platform::recordsSaved).
    virtual QString storedTable() const = 0;
    // New: the day of the new entry, given the day the picker shows.
    virtual QDate newEntryDay(const QDate &shown) const { return shown; }
    // Edit: whether the user may change a stored entry; a member that says no has told why.
    virtual bool editAllowed() { return true; }
    // New: every box but the serial box and the date picker.
    virtual void ClearFields() = 0;
    // Load: as ClearFields unless a member keeps something.
    virtual void ResetFields() { ClearFields(); }
    virtual bool InsertRecord() = 0;
    virtual bool UpdateRecord() = 0;
    // Shows the stored entry; false (boxes untouched) when there is none.
    virtual bool LoadRecord(const QString &serial) = 0;
    // Members that need more of the chosen employee select it and fill it from here.
    shell::ui::EmployeeCodeBox *employeeBox() const { return m_employee; }

    QLineEdit *LbSerialNo = nullptr;
    platform::DateBox *DtDate = nullptr;
    QLineEdit *TxEmpCode = nullptr;
    QLineEdit *TxSlNo = nullptr;
    QLineEdit *TxName = nullptr;
    QLineEdit *TxDept = nullptr;
    QLineEdit *TxDesignation = nullptr;
    QLineEdit *TxUnit = nullptr;
    QLineEdit *TxCompany = nullptr;

private:
    void CmEdit_Click();
    void loadShowingErrors(const QString &serial);

    masters::ui::RecordButtons m_buttons;
    shell::ui::EmployeeCodeBox *m_employee = nullptr;
    QString m_heading;
    QList<QWidget *> m_entryBoxes;
    QList<QWidget *> m_newEntryOnlyBoxes;
    QWidget *m_afterEmployee = nullptr;
    bool m_editFlag = false;
    bool m_editNeedsSerial = false;
    bool m_editChangesDate = false;
    bool m_editKeepsToUnit = false;
};

// A locked box: enabled and focusable in entry mode, but it takes no typing.
QLineEdit *lockedBox(QWidget *parent, const char *name);
// A box the user types into.
QLineEdit *typedBox(QWidget *parent, const char *name);

// Hands an entry to an entry window by name, as the lists and reports do: a window that
// is not loaded reads the serial from PassCode as it loads and is put into view mode; an
// open one is told to show it.
void openEntry(const QString &windowName, const QString &serial);

} // namespace inputs::ui
