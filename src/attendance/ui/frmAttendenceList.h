#pragma once

#include "attendance/ui/filterboxes.h"

#include <QWidget>

class QCheckBox;
class QPushButton;

namespace platform {
class Sheet;
}

// The attendance register of a period: a row per employee of every company, a column per
// day, under the unit, department and designation chosen. The window only reads.
class frmAttendenceList : public QWidget
{
    Q_OBJECT

public:
    explicit frmAttendenceList(QWidget *parent = nullptr);

    // The heading row of the period on the pickers; the employee rows are emptied.
    void BuildSheetHeader();
    // The employee rows. The name boxes are taken first (shell::ui::LookupBox): a text that
    // names no entry is refused and the rows stay as they were. A failed query is shown and
    // the window stays usable.
    void FillSheet();

private:
    void CmExport_Click();

    attendance::ui::RegisterFilters m_filters;
    QCheckBox *ChPresent = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *CmView = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;
    platform::Sheet *FBAttendence = nullptr;
};
