// How the employee form's fields behave while the clerk types: the rules both employee
// windows share, and the address copy by double click while a record is entered.

#include "frmEmployee.h"

#include "platform/ui/celleditor.h"

#include <QGroupBox>
#include <QTabWidget>

namespace {

enum Tab { kQualificationsTab = 2, kOtherTab = 3 };

} // namespace

void frmEmployee::connectFields()
{
    employees::ui::EntryHooks hooks;
    hooks.focusOn = [this](QWidget *control) { focusOn(control); };
    hooks.copyAddress = [this] { copyCommunicationAddress(); };
    hooks.placeQualificationEditor = [this](int row, int col) {
        placeQualificationEditor(row, col);
    };
    hooks.placeAdditionEditor = [this](int row, int col) { placeAdditionEditor(row, col); };
    hooks.editScaleCode = &m_editScaleCode;
    hooks.editScaleDate = &m_editScaleDate;
    employees::ui::EmployeeEntry entry(*this, m_qualEditor, m_addEditor, m_dedEditor, hooks);
    entry.connectFields();
    entry.connectEnterChain();
    entry.connectLookups();
    entry.connectGrids();

    // The communication address goes to the permanent one only while a record is entered.
    employees::ui::onDoubleClick(Frame3, [this] {
        if (entering())
            copyCommunicationAddress();
    });
}

void frmEmployee::placeQualificationEditor(int row, int col)
{
    SSTab1->setCurrentIndex(kQualificationsTab);
    m_qualEditor->place(row, col);
}

void frmEmployee::placeAdditionEditor(int row, int col)
{
    SSTab1->setCurrentIndex(kOtherTab);
    m_addEditor->place(row, col);
}
