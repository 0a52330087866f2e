#pragma once

#include <QDate>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QWidget;

namespace platform {
class CellEditor;
}

namespace employees::ui {

// The messages of the Enter order and the detail grids; the unit box's is employees::kUnitMissing.
inline const QString kNameMissing = QStringLiteral("Please Enter the Employee's Name.   ");
inline const QString kDepartmentMissing = QStringLiteral("Please Select Department.   ");
inline const QString kDesignationMissing = QStringLiteral("Please Select The Designation.   ");
inline const QString kBloodGroupMissing = QStringLiteral("Please Enter the Blood Group.   ");
inline const QString kGenderMissing = QStringLiteral("Please Select Gender.  ");
inline const QString kDetailsMissing = QStringLiteral("Please Enter the Details Properly.   ");
inline const QString kEndDateQuestion = QStringLiteral("Do You Want to Set the End Date. ");

// Calls `action` on every double click on the control (the address frame's copy).
void onDoubleClick(QWidget *control, std::function<void()> action);

// What the typing rules of an employee window need of the window itself.
struct EntryHooks
{
    std::function<void(QWidget *)> focusOn;             // switches to the control's tab
    std::function<void()> copyAddress;                  // Enter in the communication mobile
    std::function<void(int row, int col)> placeQualificationEditor;
    std::function<void(int row, int col)> placeAdditionEditor;
    // The scale code and date as they were when Edit was pressed.
    const QString *editScaleCode = nullptr;
    const QDate *editScaleDate = nullptr;
    // The work-time box reminds of an empty unit as the unit box does.
    bool workTimeNeedsUnit = false;
};

// How both employee windows behave while the clerk types: select-all on focus, the Enter
// order through the four tabs with its checks, the lookups, the amount masks, the code
// boxes emptying their names, the scale date, and the editors of the three detail grids.
// The controls are the window's own, found by their object names.
class EmployeeEntry
{
public:
    EmployeeEntry(QWidget &window, platform::CellEditor *qualEditor,
                  platform::CellEditor *addEditor, platform::CellEditor *dedEditor,
                  EntryHooks hooks);

    void connectFields();
    void connectEnterChain();
    void connectLookups();
    void connectGrids();

private:
    template <typename T>
    T *find(const char *name) const;

    QWidget &m_window;
    platform::CellEditor *m_qualEditor;
    platform::CellEditor *m_addEditor;
    platform::CellEditor *m_dedEditor;
    EntryHooks m_hooks;
};

} // namespace employees::ui
