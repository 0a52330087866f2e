#pragma once

#include "platform/ui/runprogress.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class DateBox;
}
namespace shell::ui {
class EmployeeCodeBox;
}

// The fill-in run over a period, for one employee chosen with the lookup or for the whole
// company: every day without a live attendance row gets a present or weekly-off row, and a
// half day the row of its other half.
class frmUpdateAttendance : public QWidget
{
    Q_OBJECT

public:
    explicit frmUpdateAttendance(QWidget *parent = nullptr);

    // The run. Refused without a word for a user without the right, as the menu item
    // refuses; ignored while another run is under way.
    void FillAttendance();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void proposePeriod();
    void showPeriodText();

    QLineEdit *TxEmpCode = nullptr;
    QLabel *LbName = nullptr;
    QLabel *LbDesig = nullptr;
    QLabel *LbDept = nullptr;
    QLabel *LbUnit = nullptr;
    QLabel *LbCompany = nullptr;
    QLabel *LbSerialNo = nullptr;
    platform::DateBox *DtFrom = nullptr;
    platform::DateBox *DtTo = nullptr;
    QLineEdit *TxPeriod = nullptr;
    platform::RunProgress m_progress;
    QPushButton *CmUpdate = nullptr;
    QPushButton *CmClose = nullptr;
    shell::ui::EmployeeCodeBox *m_employee = nullptr;
};
