#pragma once

#include "masters/savestatus.h"
#include "masters/ui/recordbuttons.h"

#include <QWidget>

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

    RecordWindow(const Texts &texts, QWidget *parent);

    // Wires the buttons and the function keys; members call it once their controls exist.
    void connectCycle();
    // Switches the boxes and the buttons between view and entry; never the list.
    void SetEditMode(bool editing);
    // A list fill or a counter read that fails shows the server's text and goes on.
    void FillListShowingErrors();
    RecordButtons &buttons() { return m_buttons; }
    bool entering() const { return m_buttons.entering(); }

    virtual bool mayChange() const { return true; }
    virtual QString counterId() const = 0;
    virtual void ClearFields() = 0;
    virtual void setFieldsEnabled(bool enabled) = 0;
    virtual void showCode(const QString &code) = 0;
    virtual bool nameEmpty() const = 0;
    virtual QWidget *nameBox() const = 0;
    virtual QWidget *newEntryFocus() const { return nameBox(); }
    virtual QWidget *duplicateFocus() const = 0;
    virtual SaveResult InsertRecord() = 0;
    virtual SaveResult UpdateRecord() = 0;
    virtual void FillList() = 0;
    virtual void setListEnabled(bool enabled) = 0;
    // Whether Edit acts (the pay heads are only added).
    virtual bool editActs() const { return true; }

private:
    void report(const SaveResult &result);

    Texts m_texts;
    RecordButtons m_buttons;
    bool m_editFlag = false;
};

} // namespace masters::ui
