/*
 * Declares the shift window: its store, the shared record buttons, a serial label, name and
 * work-hours boxes, two time boxes and the list grid. The only public slot is CmNew_Click, which
 * both starts an entry and saves it.
 */
#pragma once

#include "masters/shiftstore.h"
#include "masters/ui/recordbuttons.h"

#include <QWidget>

class QLabel;
class QLineEdit;
namespace platform {
class FlexGrid;
class TimeBox;
}

// The shifts: added here and never changed. Its function keys are the ones its buttons'
// captions name.
class frmShiftSettings : public QWidget
{
    Q_OBJECT

public:
    explicit frmShiftSettings(QWidget *parent = nullptr);

    inline static const QString kEmptyName = QStringLiteral("Please Enter the Shift Name.  ");

public Q_SLOTS:
    void CmNew_Click();

private:
    void ClearShift();
    void SetShiftEditMode(bool entering);
    bool InsertShift();
    void FillShiftList();
    void proposeEndTime();

    masters::ShiftStore m_store;
    masters::ui::RecordButtons m_buttons;
    QLabel *TxSerialNo = nullptr;
    QLineEdit *TxShiftName = nullptr;
    QLineEdit *TxWorkHours = nullptr;
    platform::TimeBox *DtStartTime = nullptr;
    platform::TimeBox *DtEndTime = nullptr;
    platform::FlexGrid *GrShift = nullptr;
};
