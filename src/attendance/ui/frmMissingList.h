#pragma once

#include "attendance/daybyday.h"
#include "attendance/ui/filterboxes.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class Sheet;
}

namespace shell::ui {
class LookupBox;
}

// The day-by-day attendance report: employee by employee, every day of a period, and the
// way to mark an absent day present.
class frmMissingList : public QWidget
{
    Q_OBJECT

public:
    explicit frmMissingList(QWidget *parent = nullptr);

    void BuildReportHeader();
    // The employee and name boxes are taken first (shell::ui::LookupBox): a text that names
    // no entry is refused and the report stays as it was. A failed query is shown and the
    // window stays usable.
    void ShowAttendanceReport();

private:
    void openMark(int row);
    void CmExport_Click();

    attendance::ui::RegisterFilters m_filters;
    QLineEdit *TxEmpCode = nullptr;
    shell::ui::LookupBox *m_employee = nullptr;
    QLabel *LbName = nullptr;
    QLabel *LbSerialNo = nullptr;
    QPushButton *CmShow = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;
    platform::Sheet *FbEmployee = nullptr;
    // The absent days of the report shown, by row of FbEmployee.
    attendance::AbsentDays m_absentDays;
};
