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

// The day-by-day attendance report: employee by employee, every day of a period, and the
// way to mark an absent day present.
class frmMissingList : public QWidget
{
    Q_OBJECT

public:
    explicit frmMissingList(QWidget *parent = nullptr);

    void BuildReportHeader();
    // A failed query is shown and the window stays usable.
    void ShowAttendanceReport();

private:
    void lookUpEmployee();
    void openMark(int row);
    void CmExport_Click();

    attendance::ui::RegisterFilters m_filters;
    QLineEdit *TxEmpCode = nullptr;
    QLabel *LbName = nullptr;
    QLabel *LbSerialNo = nullptr;
    QPushButton *CmShow = nullptr;
    QPushButton *CmExport = nullptr;
    QPushButton *CmClose = nullptr;
    platform::Sheet *FbEmployee = nullptr;
    // The absent days of the report shown, by row of FbEmployee.
    attendance::AbsentDays m_absentDays;
};
