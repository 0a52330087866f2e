/*
 * The New/Save, Edit, Cancel and Close cycle shared by the code-and-name master windows. A member
 * hands over its controls through connectCycle and supplies the virtual hooks that clear the
 * boxes, copy a row, store an entry and fill the list. The mode lives in the buttons' caption;
 * m_editFlag picks update or insert at Save, and m_savedRowShown picks the message when an edit
 * matches no row. New in view mode clears the boxes, shows the counter's next code and disables
 * the list. Save stores the entry and reports any refusal; on success it shows the saved code and
 * returns to view mode.
 */
#include "recordwindow.h"

#include "platform/ui/conventions.h"
#include "platform/ui/listsheet.h"
#include "platform/ui/prompts.h"
#include "platform/ui/sheet.h"
#include "platform/ui/typedboxes.h"
#include "platform/ui/windows.h"
#include "shell/procedures.h"
#include "shell/ui/procedures_ui.h"

#include <QLineEdit>
#include <QPushButton>

namespace masters::ui {

RecordWindow::RecordWindow(const Texts &texts, QWidget *parent)
    : QWidget(parent),
      m_texts(texts),
      m_buttons(this)
{}

// Each call connects every button again, so calling it twice would make each click act twice.
void RecordWindow::connectCycle(const Controls &controls)
{
    m_controls = controls;
    connect(m_buttons.cmNew, &QPushButton::clicked, this, &RecordWindow::CmNew_Click);
    connect(m_buttons.cmEdit, &QPushButton::clicked, this, &RecordWindow::CmEdit_Click);
    connect(m_buttons.cmCancel, &QPushButton::clicked, this, &RecordWindow::CmCancel_Click);
    connect(m_buttons.cmClose, &QPushButton::clicked, this,
            [this] { platform::unloadWindow(this); });
    if (controls.listTakesClicks)
        connect(controls.list, &platform::Sheet::clicked, this, [this](int row, int) {
            // The heading row and the space below the last row name no record.
            if (platform::listRow(m_controls.list, row) == 0)
                return;
            CopyRowToFields(row);
            // A chosen row counts as stored, so an edit of it that matches nothing is reported as
            // another unit's row.
            m_savedRowShown = true;
        });

    platform::RecordActions keys;
    keys.newSave = [this] { CmNew_Click(); };
    // The key handler asks this whether Save's key applies; the other keys call the same slots as
    // the buttons.
    keys.saving = [this] { return entering(); };
    keys.edit = [this] { CmEdit_Click(); };
    keys.cancel = [this] { CmCancel_Click(); };
    keys.close = [this] { platform::unloadWindow(this); };
    platform::recordKeys(this, keys);
    platform::selectAllOnFocusIn(this);
}

QWidget *RecordWindow::nameBox() const
{
    return m_controls.name;
}

bool RecordWindow::nameEmpty() const
{
    // A name of spaces alone counts as empty.
    return m_controls.name->text().trimmed().isEmpty();
}

QWidget *RecordWindow::duplicateFocus() const
{
    return m_controls.code;
}

void RecordWindow::setListEnabled(bool enabled)
{
    m_controls.list->setEnabled(enabled);
}

void RecordWindow::SetEditMode(bool editing)
{
    setFieldsEnabled(editing);
    m_buttons.setEntering(editing);
}

void RecordWindow::FillListShowingErrors()
{
    platform::showingErrors([this] { FillList(); });
}

void RecordWindow::CmNew_Click()
{
    if (!platform::typedValuesHold(this))
        return;
    if (!mayChange()) {
        platform::refuse(kNotAllowed);
        return;
    }
    if (!entering()) {
        ClearFields();
        // The cleared boxes show no stored row, so an edit matching nothing after this reads
        // kNothingSaved.
        m_savedRowShown = false;
        platform::showingErrors(
            [this] { m_controls.code->setText(mdlTarvelo::GetNumberSetup(counterId())); });
        // Cleared so that this entry's Save inserts, even after an earlier Edit.
        m_editFlag = false;
        SetEditMode(true);
        newEntryFocus()->setFocus();
        setListEnabled(false);
        FillListShowingErrors();
        return;
    }
    if (nameEmpty()) {
        platform::inform(m_texts.emptyOnSave);
        nameBox()->setFocus();
        return;
    }
    // Only m_editFlag chooses between update and insert; CmEdit_Click sets it and CmNew_Click and
    // CmCancel_Click clear it.
    const SaveResult result = m_editFlag ? UpdateRecord() : InsertRecord();
    if (!result.saved()) {
        report(result);
        // insertRefused runs only for an insert that the store itself refused, such as a
        // duplicate, a failure or a missing counter. An empty name or a refused right never
        // reaches it. The window stays in entry mode in every case.
        if (!m_editFlag && result.outcome != Outcome::EmptyName
            && result.outcome != Outcome::NotAllowed) {
            insertRefused();
        }
        return;
    }
    // The boxes keep the saved row, under the code the counter actually gave it.
    m_controls.code->setText(result.code);
    m_savedRowShown = true;
    m_editFlag = false;
    SetEditMode(false);
    FillListShowingErrors();
}

void RecordWindow::CmEdit_Click()
{
    // Edit does nothing during an entry or when the member turns it off. It does not check that a
    // row is shown; report handles an edit that matched nothing.
    if (entering() || !editActs())
        return;
    m_editFlag = true;
    SetEditMode(true);
    setListEnabled(false);
}

void RecordWindow::CmCancel_Click()
{
    // The boxes keep their text and m_savedRowShown is unchanged. After a cancelled New it stays
    // false, so a later edit reports kNothingSaved.
    m_editFlag = false;
    SetEditMode(false);
    setListEnabled(true);
}

void RecordWindow::report(const SaveResult &result)
{
    switch (result.outcome) {
    case Outcome::Saved:
        return;
    case Outcome::NotAllowed:
        platform::refuse(kNotAllowed);
        return;
    case Outcome::EmptyName:
        platform::inform(m_texts.emptyOnSave);
        nameBox()->setFocus();
        return;
    case Outcome::Duplicate:
        platform::inform(m_texts.duplicate);
        duplicateFocus()->setFocus();
        return;
    case Outcome::NothingSaved:
        // After a list click or a save the flag is true, and a miss reads kRowOfAnotherUnit; after
        // New or at opening it reads kNothingSaved.
        platform::inform(m_savedRowShown ? kRowOfAnotherUnit : kNothingSaved);
        return;
    case Outcome::CounterMissing:
        platform::inform(mdlTarvelo::kNumberSetupMissing);
        return;
    case Outcome::Failed:
        platform::inform(result.error);
        return;
    }
}

} // namespace masters::ui
