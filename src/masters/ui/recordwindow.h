#pragma once

#include "masters/savestatus.h"
#include "masters/ui/recordbuttons.h"

#include <QWidget>

class QLineEdit;
namespace platform {
class Sheet;
}

namespace masters::ui {

// The record window of the code-and-name masters: a view mode and an entry mode, New
// that shows the counter's next code and Save that stores the entry, Edit of the row
// the boxes show, Cancel, Close and their function keys. Members give the boxes, the
// list and the store; the cycle is the same for all of them.
class RecordWindow : public QWidget
{
    Q_OBJECT

public:
    bool editFlag() const { return m_editFlag; }

public Q_SLOTS:
    // New in view mode, Save in entry mode (F2, and F5 while saving).
    void CmNew_Click();
    // F3: only in view mode, so that an entry never turns into an edit of its own code.
    void CmEdit_Click();
    void CmCancel_Click();

protected:
    struct Texts
    {
        QString emptyOnSave; // Save with an empty name
        QString duplicate;   // the name (or date) is taken
    };

    // The controls every member has and the cycle itself reads and writes.
    struct Controls
    {
        QLineEdit *code; // shows the counter's next code, then the code saved
        QLineEdit *name; // the name (or description) that may not be empty
        platform::Sheet *list;
        bool listTakesClicks = true; // a click shows its row in the boxes
    };

    RecordWindow(const Texts &texts, QWidget *parent);

    // Wires the buttons and the function keys to the controls; members call it once their
    // controls exist.
    void connectCycle(const Controls &controls);
    // Switches the boxes and the buttons between view and entry; never the list.
    void SetEditMode(bool editing);
    // A list fill or a counter read that fails shows the server's text and goes on.
    void FillListShowingErrors();
    RecordButtons &buttons() { return m_buttons; }
    bool entering() const { return m_buttons.entering(); }
    QWidget *nameBox() const;
    void setListEnabled(bool enabled);

    virtual bool mayChange() const { return true; }
    virtual QString counterId() const = 0;
    virtual void ClearFields() = 0;
    // Shows the list's row `row` (a row below the heading) in the boxes.
    virtual void CopyRowToFields(int row) = 0;
    virtual void setFieldsEnabled(bool enabled) = 0;
    virtual QWidget *newEntryFocus() const { return nameBox(); }
    // Where a taken name sends the focus: the code box unless a member says otherwise.
    virtual QWidget *duplicateFocus() const;
    virtual SaveResult InsertRecord() = 0;
    virtual SaveResult UpdateRecord() = 0;
    virtual void FillList() = 0;
    // Whether Edit acts (the pay heads are only added).
    virtual bool editActs() const { return true; }
    // A new row's save that the store refused (a taken name, a database error).
    virtual void insertRefused() {}

private:
    void report(const SaveResult &result);
    bool nameEmpty() const;

    Texts m_texts;
    Controls m_controls{};
    RecordButtons m_buttons;
    bool m_editFlag = false;
    // The boxes show a stored row (chosen in the list, or just saved), so an edit that
    // matches none was refused for the unit or company, not for a row never saved.
    bool m_savedRowShown = false;
};

} // namespace masters::ui
